// TOVI Theme Studio
// viewList: every screen of the shell in one table, read wherever the program lists screens.
//
// Each row gives the screen's identifier; its class and the member of the application object
// that is the screen (the members are declared in the order of the rows, which is the order of
// construction); its name, the identifier's own word in lower case, as skintool, screenshots and
// the soak name it; the command-line option that starts the program on it ("--view-" and the
// name); the skin category of its pictures, the item of its full-screen background and the title
// laid over that; and the media section whose last screen SetView remembers. A new screen is its
// own files, a row here and its identifier in ViewMode.
#pragma once

#include <string>

#include "browse/explorerview.h"
#include "browse/gameview.h"
#include "browse/utilview.h"
#include "core/view.h"
#include "ebook/ebookfontview.h"
#include "ebook/ebookmarkview.h"
#include "ebook/ebooksettingview.h"
#include "ebook/ebooktextview.h"
#include "ebook/ebookview.h"
#include "media/movieplayview.h"
#include "media/movieview.h"
#include "media/musicplayview.h"
#include "media/musicview.h"
#include "menus/batteryview.h"
#include "menus/creditsview.h"
#include "menus/infomationview.h"
#include "menus/lcdview.h"
#include "menus/mainview.h"
#include "menus/settingview.h"
#include "menus/systemview.h"
#include "menus/testmodeview.h"
#include "menus/tvoutview.h"
#include "menus/updateview.h"
#include "menus/usbview.h"
#include "photo/photoimageview.h"
#include "photo/photoview.h"

// The media sections: leaving one for the main menu and choosing its icon again reopens the
// screen last used in it.
enum ViewSection { SECTION_NONE, SECTION_MOVIE, SECTION_MUSIC, SECTION_PHOTO, SECTION_EBOOK };

// X(id, class, member, name, option, category, background, title, section); null where a screen has
// no background of its own.
// clang-format off
#define TOVI_VIEW_LIST(X)                                                                          \
  X(VIEW_MAIN, CMainView, mainView, "main", "--view-main",                                         \
    "main", "body", "PERSONAL ENTERTAINMENT PLAYER", SECTION_NONE)                                 \
  X(VIEW_UTILITY, CUtilView, utilView, "utility", "--view-utility",                                \
    "utility", "body", "UTILITY", SECTION_NONE)                                                    \
  X(VIEW_GAME, CGameView, gameView, "game", "--view-game",                                         \
    "game", "body", "GAME", SECTION_NONE)                                                          \
  X(VIEW_EXPLORER, CExplorerView, explorerView, "explorer", "--view-explorer",                     \
    "explorer", "body", "EXPLORER", SECTION_NONE)                                                  \
  X(VIEW_SETTING, CSettingView, settingView, "setting", "--view-setting",                          \
    "setting", "body", "SETTING", SECTION_NONE)                                                    \
  X(VIEW_UPDATE, CUpdateView, updateView, "update", "--view-update",                               \
    "common", nullptr, nullptr, SECTION_NONE)                                                      \
  X(VIEW_TESTMODE, CTestModeView, testModeView, "testmode", "--view-testmode",                     \
    "tmode", "body", "T-Mode", SECTION_NONE)                                                       \
  X(VIEW_BATTERY, CBatteryView, batteryView, "battery", "--view-battery",                          \
    "battery", "body", "BATTERY", SECTION_NONE)                                                    \
  X(VIEW_USB, CUSBView, usbView, "usb", "--view-usb",                                              \
    "usb", "body", "USB MODE", SECTION_NONE)                                                       \
  X(VIEW_TVOUT, CTvOutView, tvOutView, "tvout", "--view-tvout",                                    \
    "tvout", "body", "TV-OUT", SECTION_NONE)                                                       \
  X(VIEW_INFOMATION, CInfomationView, infomationView, "infomation", "--view-infomation",           \
    "info", "body", "INFORMATION", SECTION_NONE)                                                   \
  X(VIEW_LCD, CLCDView, lcdView, "lcd", "--view-lcd",                                              \
    "lcd", "body", "LCD", SECTION_NONE)                                                            \
  X(VIEW_SYSTEM, CSystemView, systemView, "system", "--view-system",                               \
    "system", "body", "SYSTEM", SECTION_NONE)                                                      \
  X(VIEW_CREDITS, CCreditsView, creditsView, "credits", "--view-credits",                          \
    "credits", "body", "CREDITS", SECTION_NONE)                                                    \
  X(VIEW_MOVIE, CMovieView, movieView, "movie", "--view-movie",                                    \
    "movie", "body", "MOVIE PLAYER", SECTION_MOVIE)                                                \
  X(VIEW_MOVIEPLAY, CMoviePlayView, moviePlayView, "movieplay", "--view-movieplay",                \
    "movie", nullptr, nullptr, SECTION_MOVIE)                                                      \
  X(VIEW_MUSIC, CMusicView, musicView, "music", "--view-music",                                    \
    "music", "body", "MUSIC PLAYER", SECTION_MUSIC)                                                \
  X(VIEW_MUSICPLAY, CMusicPlayView, musicPlayView, "musicplay", "--view-musicplay",                \
    "music", "player", "Music Player", SECTION_MUSIC)                                              \
  X(VIEW_PHOTO, CPhotoView, photoView, "photo", "--view-photo",                                    \
    "photo", "body", "PHOTO VIEWER", SECTION_PHOTO)                                                \
  X(VIEW_PHOTOIMAGE, CPhotoImageView, photoImageView, "photoimage", "--view-photoimage",           \
    "photo", nullptr, nullptr, SECTION_PHOTO)                                                      \
  X(VIEW_EBOOK, CEBookView, ebookView, "ebook", "--view-ebook",                                    \
    "ebook", "body", "E-BOOK VIEWER", SECTION_EBOOK)                                               \
  X(VIEW_EBOOKTEXT, CEBookTextView, ebookTextView, "ebooktext", "--view-ebooktext",                \
    "ebook", nullptr, nullptr, SECTION_EBOOK)                                                      \
  X(VIEW_EBOOKMARK, CEBookMarkView, ebookMarkView, "ebookmark", "--view-ebookmark",                \
    "ebook", nullptr, nullptr, SECTION_EBOOK)                                                      \
  X(VIEW_EBOOKSETTING, CEBookSettingView, ebookSettingView, "ebooksetting", "--view-ebooksetting", \
    "ebook", nullptr, nullptr, SECTION_EBOOK)                                                      \
  X(VIEW_EBOOKFONT, CEBookFontView, ebookFontView, "ebookfont", "--view-ebookfont",                \
    "ebook", "font", "FONT SELECT", SECTION_EBOOK)
// clang-format on

class CMainMenuApp;

struct SViewRow {
  ViewMode id;
  CView& (*screen)(CMainMenuApp& app);  // the application member that is the screen
  const char* name;                     // "main" for VIEW_MAIN, "ebookfont" for VIEW_EBOOKFONT
  const char* option;                   // "--view-" and the name: starts the program on it
  const char* category;                 // skin category of its pictures and list colour
  const char* background;               // its full-screen background item, or null
  const char* title;                    // laid over the background (LoadImage's title)
  ViewSection section;
};

// One row per screen, in the order of construction.
constexpr int kViewCount = 25;
extern const SViewRow viewList[kViewCount];

// The row of screen `id`; null for ids that show no screen (0, 26, 27 and any other number).
const SViewRow* FindView(ViewMode id);

// The name of screen `id`; "" for an id that shows no screen.
std::string ScreenName(ViewMode id);
// The screen named `text`, or numbered by it ("3", 1 to 25); VIEW_NONE when it names none.
ViewMode FindScreen(const std::string& text);
