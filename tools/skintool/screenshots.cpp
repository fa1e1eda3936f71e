// TOVI Theme Studio
// CScreenShots: every screen of the shell, reached the way a user reaches it.
#include "screenshots.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/mainmenuapp.h"
#include "core/viewlist.h"
#include "headlessstudio.h"

namespace {

// Where each browser is photographed and what its file opens (below root/ of the demo storage).
const char kGames[] = "sd/games";
const char kUtilities[] = "sd/utilities";
const char kExplorer[] = "sd";
const char kSong[] = "sd/music/Northern Lights/01 - Northern Road.mp3";
const char kFilm[] = "sd/movies/Harbour Lights.avi";
const char kPhoto[] = "sd/photos/meadow_640x480.jpg";
const char kBook[] = "sd/books/story.txt";
const char kFonts[] = "sd/fonts";

// How long the photo loader may take for one picture in real time.
constexpr auto kLoadLimit = std::chrono::seconds(20);

// The folder part of `path`.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

bool CScreenShots::Take(std::vector<SShot>* shots, std::string* error) {
  taken_.clear();
  error_.clear();
  // The screens that need nothing open, as they open.
  for (ViewMode id :
       {VIEW_MAIN, VIEW_SETTING, VIEW_SYSTEM, VIEW_UPDATE, VIEW_TESTMODE, VIEW_BATTERY, VIEW_USB,
        VIEW_TVOUT, VIEW_INFOMATION, VIEW_LCD, VIEW_CREDITS}) {
    if (!Show(id) || !Keep(id)) break;
  }
  // The browsers inside a folder of the demo storage; the players, the photo and the book opened
  // from them.
  bool ok = error_.empty() && Show(VIEW_GAME) && Walk(theApp.gameView.browser, kGames) &&
            Keep(VIEW_GAME) && Show(VIEW_UTILITY) && Walk(theApp.utilView.browser, kUtilities) &&
            Keep(VIEW_UTILITY) && Show(VIEW_EXPLORER) &&
            Walk(theApp.explorerView.browser, kExplorer) && Keep(VIEW_EXPLORER);
  ok = ok && Show(VIEW_MUSIC) && Walk(theApp.musicView.browser, FolderOf(kSong)) &&
       Keep(VIEW_MUSIC) && Walk(theApp.musicView.browser, kSong) && Keep(VIEW_MUSICPLAY);
  ok = ok && Show(VIEW_MOVIE) && Walk(theApp.movieView.browser, FolderOf(kFilm)) &&
       Keep(VIEW_MOVIE) && Walk(theApp.movieView.browser, kFilm) && Keep(VIEW_MOVIEPLAY);
  if (ok && Show(VIEW_PHOTO) && Walk(theApp.photoView.browser, FolderOf(kPhoto)) &&
      Keep(VIEW_PHOTO) && Walk(theApp.photoView.browser, kPhoto)) {
    // The picture is read by the loader thread; it is drawn once the loader is done.
    const auto start = std::chrono::steady_clock::now();
    while (theApp.photoViewer.Working() && std::chrono::steady_clock::now() - start < kLoadLimit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (theApp.photoViewer.Working()) error_ = "the photo " + std::string(kPhoto) + " did not load";
    if (theApp.currentView != nullptr) theApp.currentView->OnDraw(theApp.screen);
    ok = error_.empty() && Keep(VIEW_PHOTOIMAGE);
  } else {
    ok = false;
  }
  // The reading screen with its status line, and the three screens opened from it.
  ok = ok && Show(VIEW_EBOOK) && Walk(theApp.ebookView.browser, FolderOf(kBook)) &&
       Keep(VIEW_EBOOK) && Walk(theApp.ebookView.browser, kBook);
  if (ok) {
    Press(BTN_OPTION);
    ok = Keep(VIEW_EBOOKTEXT);
  }
  if (ok) {
    Press(BTN_B);
    ok = Keep(VIEW_EBOOKMARK);
  }
  if (ok) {
    Press(BTN_BACK);
    Press(BTN_A);
    ok = Keep(VIEW_EBOOKSETTING);
  }
  if (ok) {
    Press(BTN_DOWN);
    Press(BTN_DOWN);
    Press(BTN_A);
    ok = theApp.currentViewMode == VIEW_EBOOKFONT && Walk(theApp.ebookFontView.browser, kFonts) &&
         Keep(VIEW_EBOOKFONT);
  }
  if (!ok) {
    *error = error_;
    return false;
  }
  std::sort(taken_.begin(), taken_.end(),
            [](const SShot& a, const SShot& b) { return a.id < b.id; });
  *shots = std::move(taken_);
  return true;
}

bool CScreenShots::Show(ViewMode id) {
  theApp.SetView(VIEW_MAIN);
  if (id != VIEW_MAIN) theApp.SetView(id);
  Drain();
  if (theApp.currentViewMode != id) {
    error_ = "the screen " + ScreenName(id) + " did not open";
    return false;
  }
  return true;
}

bool CScreenShots::Walk(CBrowser& browser, const std::string& path) {
  // Back to the storage roots first, as a fresh visit of the screen would show them.
  for (int guard = 0; browser.view.level != 0 && guard < 16; ++guard) Press(BTN_LEFT);
  size_t from = 0;
  bool first = true;
  while (from <= path.size()) {
    const size_t slash = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, slash - from);
    from = slash + 1;
    if (first) {
      // The roots are sd, nand and ext, in that order.
      const int root = name == "sd" ? 0 : name == "nand" ? 1 : 2;
      for (int guard = 0; browser.view.cursor > root && guard < 3; ++guard) Press(BTN_UP);
      for (int guard = 0; browser.view.cursor < root && guard < 3; ++guard) Press(BTN_DOWN);
      first = false;
    } else {
      for (int guard = 0; guard <= browser.listing.count; ++guard) {
        const SDirEntry* entry = browser.Selected();
        if (entry != nullptr && entry->name == name) break;
        Press(BTN_DOWN);
      }
      const SDirEntry* entry = browser.Selected();
      if (entry == nullptr || entry->name != name) {
        error_ =
            "root/" + path + " is missing from the demo storage (run tools/workspace/prepare.sh)";
        return false;
      }
    }
    Press(BTN_B);
  }
  return true;
}

void CScreenShots::Press(uint8_t button) {
  if (theApp.currentView == nullptr) return;
  theApp.currentView->OnJoystickDown(theApp.screen, button);
  theApp.currentView->OnJoystickUp(theApp.screen, button);
  Drain();
}

void CScreenShots::Drain() {
  SDL_Event event;
  for (int guard = 0; guard < 64 && SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
       ++guard) {
    theApp.MsgTurn();
  }
}

bool CScreenShots::Keep(ViewMode id) {
  if (theApp.currentViewMode != id) {
    error_ = "the screen " + ScreenName(id) + " was not reached (on " +
             ScreenName(theApp.currentViewMode) + ")";
    return false;
  }
  taken_.push_back({id, CHeadlessStudio::Grab()});
  return true;
}
