// TOVI Theme Studio
// stateList: every state a screen draws something of the skin in, and the way there.
#include "core/statelist.h"

#include <string>

#include "core/mainmenuapp.h"
#include "core/statereach.h"
#include "core/viewlist.h"
#include "skin/skinkeys.h"

namespace {

// Where the ways go in the demo storage (below root/).
const char kGames[] = "sd/games";
const char kUtilities[] = "sd/utilities";
// A folder with a subfolder and files, so both kinds of mark box show.
const char kExplorerFolder[] = "sd/books";
const char kMusicFolder[] = "sd/music/Northern Lights";
// A file inside kMusicFolder, with the folder spelled out again: renaming it means changing both.
const char kSong[] = "sd/music/Northern Lights/01 - Northern Road.mp3";
const char kMovies[] = "sd/movies";
const char kFilm[] = "sd/movies/Harbour Lights.avi";
const char kPhotos[] = "sd/photos";
const char kPhoto[] = "sd/photos/meadow_640x480.jpg";
// A JPEG cut short: listed as a photo, decoded by no loader.
const char kBrokenPhoto[] = "sd/photos/formats/cut_short.jpg";
const char kComicFolder[] = "sd/photos/comics";
// Has to lie in kComicFolder, because the comic state builds the path of the mark file it keeps
// from that folder.
const char kComicPage[] = "sd/photos/comics/kiteday_01.jpg";
// The same folder as kExplorerFolder, and written out once more in the explorer's overwrite state.
const char kBooks[] = "sd/books";
const char kBook[] = "sd/books/story.txt";
const char kFonts[] = "sd/fonts";
// What a comic read in a folder leaves there (browse/dirlist reads it).
const char kMarkFile[] = "tovimark.ini";

// The icons of the main menu and of the settings menu.
enum {
  // Passed to OpenSection as a number counted from 0, so MAIN_SETTING is 7. A name inserted in the
  // middle shifts those after it.
  MAIN_MOVIE,
  MAIN_GAME,
  MAIN_MUSIC,
  MAIN_PHOTO,
  MAIN_EBOOK,
  MAIN_EXPLORER,
  MAIN_UTILITY,
  MAIN_SETTING
};
// Counted from 0 as well, but for OpenSetting: 3 is SET_TVOUT here and MAIN_PHOTO above, so the
// two lists must not be mixed.
enum { SET_TESTMODE, SET_BATTERY, SET_USB, SET_TVOUT, SET_INFO, SET_LCD, SET_SYSTEM, SET_CREDITS };

using Way = void (*)(CStateReach& r);

// Pairs a state's public description with the function that gets there. Only the description
// leaves this file: ScreenStates copies it out, and ReachState matches it back to its row to find
// the way. Way is a plain function pointer, so the lambdas in the table cannot capture anything.
struct SStateRow {
  SScreenState state;
  Way way;  // from the main menu, the reach done
};

// The system settings' cursor moved down onto the row of `key`.
void SystemRow(CStateReach& r, const char* key) {
  // A reference to the live view, so the cursor read after a press is the one that press left
  // behind.
  const CSystemView& system = theApp.systemView;
  // Starts at the row under the cursor and presses only Down, so a key already there costs no
  // press, and chained calls should name their rows in menu order. The search gives up at the end
  // row, when a press no longer moves the cursor, after 32 turns, or once the reach has failed; a
  // cursor that went round in circles could not hang it.
  for (int guard = 0; guard < 32 && !r.failed(); ++guard) {
    if (menuList[system.cursor].type == ITEM_END) break;
    if (std::string(menuList[system.cursor].key) == key) return;
    const int before = system.cursor;
    r.Press(BTN_DOWN);
    if (system.cursor == before) break;
  }
  r.Fail(std::string("the system settings have no row ") + key);
}

// Ends inside the folder with nothing marked; the marked, copy and move states carry on from here.
void Explorer(CStateReach& r) {
  r.OpenSection(MAIN_EXPLORER);
  r.Walk(theApp.explorerView.browser, kExplorerFolder);
}
// The folder's subfolder and its first file marked.
void ExplorerMarked(CStateReach& r) {
  Explorer(r);
  CBrowser& browser = theApp.explorerView.browser;
  // Chosen by name, not by position, so other entries may be added to the folder, but these two
  // have to exist in it.
  r.Select(browser, "licenses");
  r.Press(BTN_MARK);
  r.Select(browser, "hangul.txt");
  r.Press(BTN_MARK);
}
// The battery is set before the screen opens, so the first reading already gives the wanted level.
void BatteryWith(CStateReach& r, int level, bool charging) {
  theApp.devices.batteryLevel = level;
  theApp.devices.charging = charging;
  r.OpenSetting(SET_BATTERY);
}
// The output turned on in the standard chosen, and the screen opened again, with a television.
void TvOn(CStateReach& r, bool pal) {
  theApp.devices.television = true;
  r.OpenSetting(SET_TVOUT);
  // The screen opens on NTSC, so one press to the right chooses PAL.
  if (pal) r.Press(BTN_RIGHT);
  r.Press(BTN_B);  // back to the settings menu, its cursor still on TV-out
  r.Press(BTN_B);  // the screen again, now with the output on
}
// L and R together move the test screen on: the first time from its prompt to the button test,
// after that from page to page.
void TestButtons(CStateReach& r) {
  r.OpenSetting(SET_TESTMODE);
  r.PressTogether(BTN_L, BTN_R);
}
// The number of presses after the button test picks the page: 1 black, 2 white, 3 red, 4 green, 5
// blue. For blue the pair is therefore pressed six times in all.
void TestPage(CStateReach& r, int colours) {
  TestButtons(r);
  for (int i = 0; i < colours; ++i) r.PressTogether(BTN_L, BTN_R);
}
// Stops with YES chosen but not confirmed, so the format state shows the question; the formatting
// state adds the press that confirms.
void SystemFormat(CStateReach& r) {
  r.OpenSetting(SET_SYSTEM);
  SystemRow(r, "nandformat");
  r.Press(BTN_RIGHT);  // YES
}
void Movie(CStateReach& r) {
  r.OpenSection(MAIN_MOVIE);
  r.Walk(theApp.movieView.browser, kMovies);
}
void Film(CStateReach& r) {
  r.OpenSection(MAIN_MOVIE);
  // The path ends in a file, and Walk opens that too, so the player is reached without another
  // press.
  r.Walk(theApp.movieView.browser, kFilm);
}
void Song(CStateReach& r) {
  r.OpenSection(MAIN_MUSIC);
  r.Walk(theApp.musicView.browser, kSong);
}
// The false leaves the cursor on the photo without opening it. The states that use this press B
// themselves, and so can set a hold first.
void BrokenPhoto(CStateReach& r) {
  r.OpenSection(MAIN_PHOTO);
  r.Walk(theApp.photoView.browser, kBrokenPhoto, false);
}
// Waits for the picture before returning, so the presses a state adds afterwards meet the photo
// itself.
void Photo(CStateReach& r, const char* path) {
  r.OpenSection(MAIN_PHOTO);
  r.Walk(theApp.photoView.browser, path);
  r.AwaitPhoto();
}
void Book(CStateReach& r) {
  r.OpenSection(MAIN_EBOOK);
  r.Walk(theApp.ebookView.browser, kBook);
}
// Two screens lie above the book here: the display settings, then the font selection. The count of
// 2 depends on the font row's place, and a row added above it would change the count.
void FontSelection(CStateReach& r) {
  Book(r);
  r.Press(BTN_A);        // the display settings
  r.Press(BTN_DOWN, 2);  // onto the font row
  r.Press(BTN_A);
}

// In the order of viewList, each screen's "entered" first.
const SStateRow stateList[] = {
    {{VIEW_MAIN, "entered", "as the screen opens"}, [](CStateReach&) {}},
    {{VIEW_MAIN, "skinexport", "F8: the notice while the package is written"},
     [](CStateReach& r) {
       // The hold is set before the export, because the notice goes up in the middle of that call
       // and would be missed afterwards.
       r.HoldAtNotice();
       r.ExportRefused();
     }},
    {{VIEW_MAIN, "skinerror", "F8: the notice of a refused export, shown for 2 s"},
     [](CStateReach& r) {
       // The same refused export, but held at the wait that keeps the error notice up, not at the
       // notice shown before it.
       r.HoldAtWait();
       r.ExportRefused();
     }},

    {{VIEW_UTILITY, "entered", "as the screen opens: the storages"},
     [](CStateReach& r) { r.OpenSection(MAIN_UTILITY); }},
    {{VIEW_UTILITY, "folder", "a folder of programs and subfolders"},
     [](CStateReach& r) {
       r.OpenSection(MAIN_UTILITY);
       r.Walk(theApp.utilView.browser, kUtilities);
     }},

    {{VIEW_GAME, "entered", "as the screen opens: the storages"},
     [](CStateReach& r) { r.OpenSection(MAIN_GAME); }},
    {{VIEW_GAME, "folder", "a folder of games and subfolders"},
     [](CStateReach& r) {
       r.OpenSection(MAIN_GAME);
       r.Walk(theApp.gameView.browser, kGames);
     }},

    {{VIEW_EXPLORER, "entered", "as the screen opens: the storages"},
     [](CStateReach& r) { r.OpenSection(MAIN_EXPLORER); }},
    {{VIEW_EXPLORER, "folder", "a folder with a subfolder and files, nothing marked"}, Explorer},
    {{VIEW_EXPLORER, "marked", "the subfolder and a file marked"}, ExplorerMarked},
    {{VIEW_EXPLORER, "copy", "the operation strip on copy"},
     [](CStateReach& r) {
       Explorer(r);
       r.Press(BTN_OPTION);
     }},
    {{VIEW_EXPLORER, "move", "the operation strip on move"},
     [](CStateReach& r) {
       Explorer(r);
       // Each press of Option moves the strip on by one operation: copy after the first, move
       // after the second.
       r.Press(BTN_OPTION, 2);
     }},
    {{VIEW_EXPLORER, "delete", "the question before the marked entries are deleted"},
     [](CStateReach& r) {
       ExplorerMarked(r);
       // With the strip untouched, A asks about deleting. After one press of Option, as in the
       // overwrite state, the same button starts a copy.
       r.Press(BTN_A);
     }},
    {{VIEW_EXPLORER, "working", "the notice while an operation runs"},
     [](CStateReach& r) {
       ExplorerMarked(r);
       r.Press(BTN_A);
       // Goes between the question and its answer: set after B, the hold would come too late for
       // the notice.
       r.HoldAtWait();
       r.Press(BTN_B);
     }},
    {{VIEW_EXPLORER, "overwrite", "the question when a copy meets a name that is there already"},
     [](CStateReach& r) {
       r.OpenSection(MAIN_EXPLORER);
       CBrowser& browser = theApp.explorerView.browser;
       // The false keeps the cursor on the folder instead of going into it, so Mark takes the
       // folder itself.
       r.Walk(browser, "sd/books", false);  // sd/books marked, to be copied into the internal
       r.Press(BTN_MARK);                   // storage, which has a books folder of its own
       // Left, Down and B change over to the internal storage while the folder on the card stays
       // marked.
       r.Press(BTN_LEFT);
       r.Press(BTN_DOWN);
       r.Press(BTN_B);
       r.Press(BTN_OPTION);  // copy
       r.Press(BTN_A);
     }},

    {{VIEW_SETTING, "entered", "as the screen opens"},
     [](CStateReach& r) { r.OpenSection(MAIN_SETTING); }},

    // No screen opens it: the console starts the program on it after an update.
    {{VIEW_UPDATE, "entered", "the notice after a system update (B or Back ends the program)"},
     [](CStateReach&) { theApp.SetView(VIEW_UPDATE); }},

    {{VIEW_TESTMODE, "entered", "as the screen opens: the prompt and the serial number"},
     [](CStateReach& r) { r.OpenSetting(SET_TESTMODE); }},
    {{VIEW_TESTMODE, "buttons", "the button test, every button up"}, TestButtons},
    {{VIEW_TESTMODE, "pressed", "the button test with every button held but R and the diagonals"},
     [](CStateReach& r) {
       TestButtons(r);
       for (const SDLKey key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) r.HoldKey(key);
       // R is left out because with L held it would complete the pair that turns to the black
       // page.
       for (const uint8_t button : {BTN_MENU, BTN_MARK, BTN_L, BTN_A, BTN_B, BTN_BACK, BTN_OPTION,
                                    BTN_VOLUP, BTN_VOLDOWN, BTN_ENTER}) {
         r.Hold(button);
       }
     }},
    {{VIEW_TESTMODE, "black", "the black page"}, [](CStateReach& r) { TestPage(r, 1); }},
    {{VIEW_TESTMODE, "white", "the white page"}, [](CStateReach& r) { TestPage(r, 2); }},
    {{VIEW_TESTMODE, "red", "the red page"}, [](CStateReach& r) { TestPage(r, 3); }},
    {{VIEW_TESTMODE, "green", "the green page"}, [](CStateReach& r) { TestPage(r, 4); }},
    {{VIEW_TESTMODE, "blue", "the blue page"}, [](CStateReach& r) { TestPage(r, 5); }},

    {{VIEW_BATTERY, "entered", "as the screen opens on the desktop: no battery answers"},
     [](CStateReach& r) { r.OpenSetting(SET_BATTERY); }},
    {{VIEW_BATTERY, "full", "a full battery"},
     [](CStateReach& r) { BatteryWith(r, CDevices::BATTERY_FULL, false); }},
    {{VIEW_BATTERY, "middle", "a battery half empty"},
     [](CStateReach& r) { BatteryWith(r, CDevices::BATTERY_MIDDLE, false); }},
    {{VIEW_BATTERY, "low", "a battery nearly empty"},
     [](CStateReach& r) { BatteryWith(r, CDevices::BATTERY_LOW, false); }},
    {{VIEW_BATTERY, "charging", "a low battery on its charger, which reads as full"},
     [](CStateReach& r) { BatteryWith(r, CDevices::BATTERY_LOW, true); }},

    {{VIEW_USB, "entered", "as the screen opens: the storage choice"},
     [](CStateReach& r) { r.OpenSetting(SET_USB); }},
    {{VIEW_USB, "connected", "the SD card handed to a computer"},
     [](CStateReach& r) {
       // The cable is in before the screen opens. B then takes the storage the cursor starts on,
       // the SD card.
       theApp.devices.usbCable = true;
       r.OpenSetting(SET_USB);
       r.Press(BTN_B);
     }},

    {{VIEW_TVOUT, "entered", "as the screen opens: the output off, NTSC chosen"},
     [](CStateReach& r) { r.OpenSetting(SET_TVOUT); }},
    {{VIEW_TVOUT, "pal", "the output off, PAL chosen"},
     [](CStateReach& r) {
       r.OpenSetting(SET_TVOUT);
       // Chosen but not switched on; that takes the further press of B that TvOn makes.
       r.Press(BTN_RIGHT);
     }},
    {{VIEW_TVOUT, "on-ntsc", "the output on in NTSC, a television plugged in"},
     [](CStateReach& r) { TvOn(r, false); }},
    {{VIEW_TVOUT, "on-pal", "the output on in PAL, a television plugged in"},
     [](CStateReach& r) { TvOn(r, true); }},
    {{VIEW_TVOUT, "moving", "the output on, the picture moved up: the up arrow held"},
     [](CStateReach& r) {
       TvOn(r, false);
       // Held, not pressed: the arrow shows while the button is down, so it has to be down still
       // when the reach ends.
       r.Hold(BTN_UP);
     }},

    {{VIEW_INFOMATION, "entered", "as the screen opens: version, model and serial number"},
     [](CStateReach& r) { r.OpenSetting(SET_INFO); }},

    {{VIEW_LCD, "entered", "as the screen opens"}, [](CStateReach& r) { r.OpenSetting(SET_LCD); }},

    {{VIEW_SYSTEM, "entered", "as the screen opens"},
     [](CStateReach& r) { r.OpenSetting(SET_SYSTEM); }},
    {{VIEW_SYSTEM, "format", "the question whether to format the internal storage, on YES"},
     SystemFormat},
    {{VIEW_SYSTEM, "formatting", "the notice while the internal storage is formatted"},
     [](CStateReach& r) {
       SystemFormat(r);
       r.KeepSettings();  // confirming saves the settings
       // As in the explorer's working state, the hold has to be in place before B starts the work.
       r.HoldAtWait();
       r.Press(BTN_B);
     }},
    {{VIEW_SYSTEM, "services", "the menu extension on: the services, one of them running"},
     [](CStateReach& r) {
       r.OpenSetting(SET_SYSTEM);
       SystemRow(r, "menuext");
       // The extension goes on before any service is looked for, because the services belong to
       // it.
       r.Press(BTN_RIGHT);
       SystemRow(r, "webserver");
       r.Press(BTN_LEFT, 2);  // off, on, running
       // Moves the cursor to another service, so the running one is seen without the cursor on it.
       SystemRow(r, "sambaserver");
     }},

    {{VIEW_CREDITS, "entered", "as the screen opens"},
     [](CStateReach& r) { r.OpenSetting(SET_CREDITS); }},

    {{VIEW_MOVIE, "entered", "as the screen opens: the storages"},
     [](CStateReach& r) { r.OpenSection(MAIN_MOVIE); }},
    {{VIEW_MOVIE, "folder", "a folder of films, the option strip on its first frame"}, Movie},
    {{VIEW_MOVIE, "full-screen", "the option strip on its second frame"},
     [](CStateReach& r) {
       Movie(r);
       r.Press(BTN_OPTION);
     }},
    {{VIEW_MOVIE, "actual-size", "the option strip on its third frame"},
     [](CStateReach& r) {
       Movie(r);
       // One frame for each press: none shows the first, one the second, two the third.
       r.Press(BTN_OPTION, 2);
     }},

    {{VIEW_MOVIEPLAY, "entered", "a film playing: the still picture alone"}, Film},
    {{VIEW_MOVIEPLAY, "overlay", "the overlay: name, time, progress, volume and menu"},
     [](CStateReach& r) {
       Film(r);
       r.Press(BTN_OPTION);
     }},

    {{VIEW_MUSIC, "entered", "as the screen opens: the storages"},
     [](CStateReach& r) { r.OpenSection(MAIN_MUSIC); }},
    {{VIEW_MUSIC, "folder", "a folder of songs"},
     [](CStateReach& r) {
       r.OpenSection(MAIN_MUSIC);
       r.Walk(theApp.musicView.browser, kMusicFolder);
     }},

    {{VIEW_MUSICPLAY, "entered", "a song playing, the menu bar hidden"}, Song},
    {{VIEW_MUSICPLAY, "menu", "the menu bar open"},
     [](CStateReach& r) {
       Song(r);
       r.Press(BTN_OPTION);
     }},
    {{VIEW_MUSICPLAY, "info", "the song information on"},
     [](CStateReach& r) {
       Song(r);
       r.Press(BTN_OPTION);
       // Counted from the icon the bar opens on, so an icon added between them changes the number.
       r.Press(BTN_LEFT, 2);  // the song information icon
       r.Press(BTN_B);
       r.Press(BTN_OPTION);
     }},
    {{VIEW_MUSICPLAY, "repeat", "repeat on"},
     [](CStateReach& r) {
       Song(r);
       r.Press(BTN_A);
     }},
    {{VIEW_MUSICPLAY, "repeat-all", "repeat all on"},
     [](CStateReach& r) {
       Song(r);
       // A steps through the repeat modes: one press gives repeat, two give repeat all.
       r.Press(BTN_A, 2);
     }},
    {{VIEW_MUSICPLAY, "mono", "a mono song"},
     [](CStateReach& r) {
       // The device is told to answer mono before the song opens, so the same song serves as in
       // the other states and no mono file is needed.
       theApp.devices.mono = true;
       Song(r);
     }},

    {{VIEW_PHOTO, "entered", "as the screen opens: the storages"},
     [](CStateReach& r) { r.OpenSection(MAIN_PHOTO); }},
    {{VIEW_PHOTO, "folder", "a folder of photos and subfolders"},
     [](CStateReach& r) {
       r.OpenSection(MAIN_PHOTO);
       r.Walk(theApp.photoView.browser, kPhotos);
     }},
    {{VIEW_PHOTO, "loading", "the notice while a photo opens"},
     [](CStateReach& r) {
       BrokenPhoto(r);
       // The file is still unopened here, so the hold is ready when B starts the load.
       r.HoldAtNotice();
       r.Press(BTN_B);
     }},
    {{VIEW_PHOTO, "notsupported", "a photo that cannot be shown"},
     [](CStateReach& r) {
       BrokenPhoto(r);
       // The same press without a hold: the load runs to its end and fails, and the picture for
       // that stays up.
       r.Press(BTN_B);
     }},

    {{VIEW_PHOTOIMAGE, "entered", "a photo fitted to the screen"},
     [](CStateReach& r) { Photo(r, kPhoto); }},
    {{VIEW_PHOTOIMAGE, "menu", "the photo menu open over a fitted photo"},
     [](CStateReach& r) {
       Photo(r, kPhoto);
       r.Press(BTN_OPTION);
     }},
    {{VIEW_PHOTOIMAGE, "zoom", "the photo menu open over a zoomed photo"},
     [](CStateReach& r) {
       Photo(r, kPhoto);
       r.Press(BTN_OPTION);
       r.Press(BTN_B);  // its first button: zoom in
       // A second wait, since the one in Photo covered the fitted picture and not the zoomed one.
       r.AwaitPhoto();
     }},
    {{VIEW_PHOTOIMAGE, "comic", "the photo menu open over a comic page"},
     [](CStateReach& r) {
       // Reading a comic leaves a mark file in its folder.
       r.KeepFile(std::string("root/") + kComicFolder + "/" + kMarkFile);
       Photo(r, kComicPage);
       r.Press(BTN_OPTION);
       // Counted from the button the menu opens on, which is zoom in; a change to the menu's
       // buttons can change the 3.
       r.Press(BTN_LEFT, 3);  // comic "Left"
       r.Press(BTN_B);
       r.AwaitPhoto();
     }},

    {{VIEW_EBOOK, "entered", "as the screen opens: the storages"},
     [](CStateReach& r) { r.OpenSection(MAIN_EBOOK); }},
    {{VIEW_EBOOK, "folder", "a folder of books and a subfolder"},
     [](CStateReach& r) {
       r.OpenSection(MAIN_EBOOK);
       r.Walk(theApp.ebookView.browser, kBooks);
     }},

    {{VIEW_EBOOKTEXT, "entered", "a book open"}, Book},
    {{VIEW_EBOOKTEXT, "status", "the status line with its two buttons"},
     [](CStateReach& r) {
       Book(r);
       r.Press(BTN_OPTION);
     }},

    {{VIEW_EBOOKMARK, "entered", "as the screen opens over a book"},
     [](CStateReach& r) {
       Book(r);
       // Over an open book each button leads elsewhere: B to the bookmarks, A to the display
       // settings, Option to the status line.
       r.Press(BTN_B);
     }},

    {{VIEW_EBOOKSETTING, "entered", "as the screen opens over a book"},
     [](CStateReach& r) {
       Book(r);
       r.Press(BTN_A);
     }},

    {{VIEW_EBOOKFONT, "entered", "as the screen opens: the storages"}, FontSelection},
    {{VIEW_EBOOKFONT, "folder", "a folder of fonts"},
     [](CStateReach& r) {
       FontSelection(r);
       // The font screen has a browser of its own; ebookView's was used to open the book.
       r.Walk(theApp.ebookFontView.browser, kFonts);
     }},
};

}  // namespace

// Built from stateList on the first call and kept in that order. The vector is static and never
// changed afterwards, so references to it and pointers into it stay valid while the program runs.
const std::vector<SScreenState>& ScreenStates() {
  static const std::vector<SScreenState> states = [] {
    std::vector<SScreenState> list;
    for (const SStateRow& row : stateList) list.push_back(row.state);
    return list;
  }();
  return states;
}

// Both texts must match exactly, the screen as ScreenName spells it. The pointer returned leads
// into the list of ScreenStates, so the caller must not free it; null means no such pair.
const SScreenState* FindState(const std::string& screen, const std::string& name) {
  for (const SScreenState& state : ScreenStates()) {
    if (ScreenName(state.view) == screen && name == state.name) return &state;
  }
  return nullptr;
}

// Drives the shell to a state and tells whether it got there. An unknown state, a reach already
// under way and a closed screen are refused before any button is pressed. The error text is
// written without a null check, so the caller has to supply a string.
bool ReachState(const SScreenState& state, std::string* error) {
  const SStateRow* row = nullptr;
  // Matched by view and name, not by address, so a copy of a state works too. The loop runs on
  // after a match, so a name used twice on one screen would pick the later row.
  for (const SStateRow& candidate : stateList) {
    if (candidate.state.view == state.view && std::string(candidate.state.name) == state.name) {
      row = &candidate;
    }
  }
  if (row == nullptr) {
    *error = "no state " + ScreenName(state.view) + "-" + state.name;
    return false;
  }
  // Asked before this call makes its own reach below, so the answer concerns an earlier one, as
  // when a way called ReachState again.
  if (!CStateReach::Idle()) {
    *error = "a state is being reached already";
    return false;
  }
  if (theApp.screen == nullptr) {
    *error = "the screen is not open";
    return false;
  }
  // Lives until the function returns, so it is destroyed only after Finish has produced the
  // result.
  CStateReach reach;
  row->way(reach);
  // A way returns nothing: problems are recorded on the reach, as SystemRow does with Fail. Finish
  // turns them into the result and is given the view the state belongs to.
  return reach.Finish(state.view, error);
}
