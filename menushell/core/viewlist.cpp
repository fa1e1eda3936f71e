// TOVI Theme Studio
// viewList: every screen of the shell in one table.
#include "core/viewlist.h"

#include <cstdlib>
#include <iterator>

#include "core/mainmenuapp.h"

// The captureless lambda converts to SViewRow's plain function pointer, so the table needs no
// application object until a caller passes one in.
#define TOVI_VIEW_ROW(id, type, member, name, option, category, background, title, section) \
  {id,       [](CMainMenuApp& app) -> CView& { return app.member; },                                           \
   name,     option,                                                                        \
   category, background,                                                                    \
   title,    section},
const SViewRow viewList[kViewCount] = {TOVI_VIEW_LIST(TOVI_VIEW_ROW)};
#undef TOVI_VIEW_ROW

#define TOVI_VIEW_ONE(...) +1
// Expands to 0 +1 +1 and so on, one per row. With too few rows the array alone would still
// compile, ending in zeroed entries whose null name FindScreen would compare with.
static_assert(0 TOVI_VIEW_LIST(TOVI_VIEW_ONE) == kViewCount, "one row per screen");
#undef TOVI_VIEW_ONE

const SViewRow* FindView(ViewMode id) {
  for (const SViewRow& row : viewList) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

std::string ScreenName(ViewMode id) {
  const SViewRow* row = FindView(id);
  return row != nullptr ? row->name : "";
}

ViewMode FindScreen(const std::string& text) {
  for (const SViewRow& row : viewList) {
    if (text == row.name) return row.id;
  }
  // At most two digits reach atoi: "07" gives 7, "007" is refused, and "26" passes here but has no
  // row.
  if (text.empty() || text.size() > 2 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return VIEW_NONE;
  }
  const ViewMode id = static_cast<ViewMode>(std::atoi(text.c_str()));
  return FindView(id) != nullptr ? id : VIEW_NONE;
}
