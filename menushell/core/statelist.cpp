// TOVI Theme Studio
// stateList: every state a screen draws something of the skin in, and the way there.
#include "core/statelist.h"

#include "core/mainmenuapp.h"
#include "core/viewlist.h"

const std::vector<SScreenState>& ScreenStates() {
  static const std::vector<SScreenState> states = [] {
    std::vector<SScreenState> list;
    for (const SViewRow& row : viewList) list.push_back({row.id, "entered", "as the screen opens"});
    return list;
  }();
  return states;
}

const SScreenState* FindState(const std::string& screen, const std::string& name) {
  for (const SScreenState& state : ScreenStates()) {
    if (ScreenName(state.view) == screen && name == state.name) return &state;
  }
  return nullptr;
}

bool ReachState(const SScreenState& state, std::string* error) {
  theApp.SetView(VIEW_MAIN);
  if (state.view != VIEW_MAIN) theApp.SetView(state.view);
  if (theApp.currentViewMode != state.view) {
    *error = "the screen " + ScreenName(state.view) + " did not open";
    return false;
  }
  return true;
}
