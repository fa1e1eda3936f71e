// TOVI Theme Studio
// The names skintool and the studio's screenshots give the shell's screens.
#include "studio/screennames.h"

#include <cstdlib>

#include "core/viewlist.h"

namespace {

struct SScreenName {
  ViewMode id;
  const char* name;
};

// Both lookups walk this table row by row, so its order carries no meaning. Screenshot file names
// are built from these words too: changing one starts a new numbering for that screen.
const SScreenName screenNameList[] = {
    {VIEW_MAIN, "main"},
    {VIEW_MOVIE, "movie"},
    {VIEW_GAME, "game"},
    {VIEW_MUSIC, "music"},
    {VIEW_PHOTO, "photo"},
    {VIEW_EBOOK, "ebook"},
    {VIEW_EXPLORER, "explorer"},
    {VIEW_UTILITY, "utility"},
    {VIEW_SETTING, "setting"},
    {VIEW_UPDATE, "update"},
    {VIEW_TESTMODE, "testmode"},
    {VIEW_BATTERY, "battery"},
    {VIEW_USB, "usb"},
    {VIEW_TVOUT, "tvout"},
    {VIEW_INFOMATION, "infomation"},
    {VIEW_LCD, "lcd"},
    {VIEW_SYSTEM, "system"},
    {VIEW_CREDITS, "credits"},
    {VIEW_MOVIEPLAY, "movieplay"},
    {VIEW_MUSICPLAY, "musicplay"},
    {VIEW_PHOTOIMAGE, "photoimage"},
    {VIEW_EBOOKTEXT, "ebooktext"},
    {VIEW_EBOOKMARK, "ebookmark"},
    {VIEW_EBOOKSETTING, "ebooksetting"},
    {VIEW_EBOOKFONT, "ebookfont"},
};

// Ties the number of rows to kViewCount, so a screen added there without a row here stops the
// build.
static_assert(sizeof(screenNameList) / sizeof(screenNameList[0]) == kViewCount,
              "every screen of viewList has a name");

}  // namespace

std::string ScreenName(ViewMode id) {
  for (const SScreenName& screen : screenNameList) {
    if (screen.id == id) return screen.name;
  }
  return "";
}

ViewMode FindScreen(const std::string& text) {
  for (const SScreenName& screen : screenNameList) {
    if (text == screen.name) return screen.id;
  }
  // Names were tried first; what is left must be one or two digits. That keeps signs, blanks and
  // overflow away from atoi: "03" reads as 3, while "-1" and "100" name no screen.
  if (text.empty() || text.size() > 2 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return VIEW_NONE;
  }
  // The cast can give a value that is no screen, such as 99, so FindView decides whether it
  // counts.
  const ViewMode id = static_cast<ViewMode>(std::atoi(text.c_str()));
  return FindView(id) != nullptr ? id : VIEW_NONE;
}
