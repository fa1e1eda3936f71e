// TOVI Theme Studio
// CScreenShots: the screens in each of their states, with the skin items on them.
#include "screenshots.h"

#include <algorithm>

#include "core/mainmenuapp.h"
#include "core/viewlist.h"
#include "headlessstudio.h"

std::string CScreenShots::NameOf(const SScreenState& state) {
  return ScreenName(state.view) + "-" + state.name;
}

bool CScreenShots::Take(const std::vector<SScreenState>& states, const Keep& keep,
                        std::string* error) {
  bool ok = true;
  for (const SScreenState& state : states) {
    // Started afresh for every state: nothing another state drew is counted, and every picture
    // is labelled as the way there loads it again.
    outlines_.SetOn(true, theApp.screen);
    std::string why;
    if (!ReachState(state, &why)) {
      *error = "the state " + NameOf(state) + " was not reached: " + why;
      ok = false;
      break;
    }
    SShot shot{&state, pictures_ ? CHeadlessStudio::Grab() : nullptr, {}};
    for (const CElementOutlines::SOutline& outline : outlines_.Outlines()) {
      shot.labels.push_back(outline.label);
    }
    std::sort(shot.labels.begin(), shot.labels.end());
    shot.labels.erase(std::unique(shot.labels.begin(), shot.labels.end()), shot.labels.end());
    if (!keep(std::move(shot), error)) {
      ok = false;
      break;
    }
  }
  outlines_.SetOn(false, nullptr);
  return ok;
}
