// TOVI Theme Studio
// viewList: every screen of the shell in one table.
#include "core/viewlist.h"

#include <iterator>

#include "core/mainmenuapp.h"

// Expands the rows of TOVI_VIEW_LIST into a constant table, searched by identifier; each lambda
// captures nothing, so it converts to the plain function pointer a row holds.
#define TOVI_VIEW_ROW(id, type, member, option, category, background, title, section) \
  {id,         [](CMainMenuApp& app) -> CView& { return app.member; },                                   \
   option,     category,                                                              \
   background, title,                                                                 \
   section},
const SViewRow viewList[kViewCount] = {TOVI_VIEW_LIST(TOVI_VIEW_ROW)};
#undef TOVI_VIEW_ROW

#define TOVI_VIEW_ONE(...) +1
// Each row adds 1. With too few rows the array would still compile, ending in zero-filled ones.
static_assert(0 TOVI_VIEW_LIST(TOVI_VIEW_ONE) == kViewCount, "one row per screen");
#undef TOVI_VIEW_ONE

const SViewRow* FindView(ViewMode id) {
  for (const SViewRow& row : viewList) {
    if (row.id == id) return &row;
  }
  return nullptr;
}
