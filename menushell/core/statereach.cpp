// TOVI Theme Studio
// CStateReach: the steps every state's way is made of, and the clean slate before each.
#include "core/statereach.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <queue>
#include <thread>
#include <utility>
#include <vector>

#include "browse/browser.h"
#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "draw/clock.h"
#include "platform/atomicfile.h"

namespace {

// The reach's buttons come from a joystick of their own: joystick 0's button 8 quits the studio
// when it was started with --enable-terminate, and its stick is the designer's.
constexpr Uint8 kReachJoystick = 1;
constexpr Sint16 kStickFull = 32767;
// A storage root's place among the three roots of every browser.
const char* const rootNames[3] = {"sd", "nand", "ext"};
// How long the photo loader may take for a picture, in real time.
constexpr auto kPhotoLimit = std::chrono::seconds(20);
// A folder the export finds at the package's place, and so refuses: the working directory itself.
const char kRefusedTarget[] = ".";
const char kSettingsFile[] = "root/common.ini";

bool reaching = false;

// The PC joystick button the event loop maps to console button `button`; -1 for none (the stick
// directions).
int PcButtonOf(uint8_t button) {
  for (int pc = 0; pc < 32; ++pc) {
    if (CMainMenuApp::MapJoystickButton(static_cast<uint8_t>(pc)) == button) return pc;
  }
  return -1;
}

// Icon menus: the shortest run of stick buttons from icon `from` to icon `to` (a ring of eight
// left and right, rows of four up and down).
std::vector<uint8_t> IconRoute(int from, int to) {
  std::vector<int> previous(8, -1);
  std::vector<uint8_t> step(8, BTN_NONE);
  std::queue<int> open;
  previous[from] = from;
  open.push(from);
  while (!open.empty()) {
    const int at = open.front();
    open.pop();
    const std::pair<uint8_t, int> moves[] = {{BTN_RIGHT, (at + 1) % 8},
                                             {BTN_LEFT, (at + 7) % 8},
                                             {BTN_DOWN, at + 4 <= 7 ? at + 4 : -1},
                                             {BTN_UP, at - 4 >= 0 ? at - 4 : -1}};
    for (const auto& [button, next] : moves) {
      if (next < 0 || previous[next] >= 0) continue;
      previous[next] = at;
      step[next] = button;
      open.push(next);
    }
  }
  std::vector<uint8_t> route;
  for (int at = to; at != from; at = previous[at]) route.insert(route.begin(), step[at]);
  return route;
}

// Every screen's kept state, the players' and the engines' back to what a start gives, as far as
// a reach or the designer can have changed it. Only while no screen is current.
void ResetScreens(CMainMenuApp& app) {
  for (CIconMenu* menu : {&app.mainView.menu, &app.settingView.menu}) {
    menu->cursor = 0;
    menu->frame = 0;
    menu->loopsLeft = 0;
  }
  CSystemView& system = app.systemView;
  system.cursor = 1;  // the first row that is no title
  system.top = 0;
  system.field = 0;
  system.holdStart = 0;
  system.holdButton = 0;
  // The one value of the working copy the screen does not read again when it is entered.
  system.values["nandformat"] = 0;
  app.batteryView.level = 0;
  app.usbView.view = SViewInfomation{0, 2, 0, 0};
  app.usbView.connected = false;
  CTvOutView& tv = app.tvOutView;
  tv.tvMode = 0;
  tv.standard = 0;
  tv.tvHandle = -1;
  for (bool& pressed : tv.arrowPressed) pressed = false;
  app.lcdView.ApplyLCDTiming();

  // The engine reads the photo browser's listing while it works: stopped before it is dropped.
  CPhotoViewer& photo = app.photoViewer;
  if (photo.viewMode != PHOTO_FIT) photo.setSetting(PHOTO_SET_VIEW, PHOTO_FIT);
  if (photo.Working()) photo.Break();
  app.photoView.notSupportedShown = false;
  app.photoImageView.menuOpen = false;
  app.photoImageView.menuItem = 0;
  app.photoImageView.showStatus = false;

  CExplorerView& explorer = app.explorerView;
  explorer.opState = OP_IDLE;
  CExplorerView::ResetProgress();
  explorer.list.CheckFree();
  for (CBrowser* browser : {&app.gameView.browser, &app.utilView.browser, &explorer.browser,
                            &app.musicView.browser, &app.movieView.browser, &app.photoView.browser,
                            &app.ebookView.browser, &app.ebookFontView.browser}) {
    browser->Forget();
  }

  app.musicPlayer.Reset();
  app.moviePlayer.Reset();
  app.musicPlayView.menuSelection = 0;
  app.musicPlayView.menuShown = false;
  app.musicPlayView.infoShown = false;
  app.moviePlayView.menuSelection = 0;
  app.moviePlayView.overlayShown = false;

  app.ebookReader.setPath("");  // the e-book browser's folder
  app.ebookTextView.HideStatusLine();
  app.ebookMarkView.slot = 0;
  app.ebookSettingView.row = 0;

  app.lastMovieView = VIEW_MOVIE;
  app.lastMusicView = VIEW_MUSIC;
  app.lastPhotoView = VIEW_PHOTO;
  app.lastEBookView = VIEW_EBOOK;
  app.devices.Reset();
  app.exportTarget.clear();
}

}  // namespace

bool CStateReach::Idle() { return !reaching; }

CStateReach::CStateReach() : startView_(theApp.startViewMode) {
  reaching = true;
  // The walk's waits (transitions, notices, the explorer's work) pass at once; at the moment a
  // way asks for, the screen is kept first.
  CClock::SetWaitHook([this](uint32_t) {
    if (armed_ == Moment::Wait) TakeFrame();
    return true;
  });
  theApp.noticeShown = [this] {
    if (armed_ == Moment::Notice) TakeFrame();
  };

  CMainMenuApp& app = theApp;
  SReachLeftOver& leftOver = app.reachLeftOver;
  // Buttons a reach before left held are let go of where they were pressed; anywhere else the
  // release would be a press of its own (the main menu chooses on release).
  const bool there = app.currentView != nullptr && app.currentViewMode == leftOver.heldOn;
  if (there) {
    for (const uint8_t button : leftOver.buttons) Button(button, false);
    for (const SDLKey key : leftOver.keys) KeyEvent(key, false);
    if (leftOver.stick) Stick(BTN_UP, false);
  }
  app.buttonReleased = 1;
  app.axisState[kReachJoystick] = BTN_NONE;
  if (app.currentView != nullptr) app.currentView->Exitialize(false);
  app.currentView = nullptr;
  ResetScreens(app);
  for (const SReachLeftOver::SFile& file : leftOver.files) {
    if (file.existed) {
      // The designer's own file (the settings, a comic's mark) comes back whole or not at all.
      ReplaceFile(file.path, file.bytes);
    } else {
      std::remove(file.path.c_str());
    }
  }
  if (leftOver.settings != nullptr) {
    app.config = *leftOver.settings;
    app.SkinLoad();
  }
  leftOver = SReachLeftOver();
  error_.clear();

  // As a program start on the main menu: a studio started on another screen still gets there.
  app.startViewMode = VIEW_MAIN;
  app.previousViewMode = VIEW_NONE;
  app.currentViewMode = VIEW_MAIN;
  app.swapReverse = false;
  app.SetView(VIEW_MAIN);
}

CStateReach::~CStateReach() {
  CClock::SetWaitHook(nullptr);
  theApp.noticeShown = nullptr;
  theApp.startViewMode = startView_;
  reaching = false;
}

void CStateReach::Fail(const std::string& why) {
  if (error_.empty()) error_ = why;
}

void CStateReach::Deliver(SDL_Event* event) {
  if (theApp.currentView == nullptr) {
    Fail("no screen is shown");
    return;
  }
  if (theApp.HandleEvent(event)) quit_ = true;
}

void CStateReach::Button(uint8_t button, bool down) {
  if (button <= BTN_UPRIGHT) {
    Stick(button, down);
    return;
  }
  const int pc = PcButtonOf(button);
  if (pc < 0) {
    Fail("no joystick button gives console button " + std::to_string(button));
    return;
  }
  SDL_Event event = {};
  event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  event.jbutton.which = kReachJoystick;
  event.jbutton.button = static_cast<Uint8>(pc);
  event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  Deliver(&event);
}

void CStateReach::Stick(uint8_t button, bool down) {
  Uint8 axis;
  Sint16 value;
  switch (button) {
    case BTN_UP:
      axis = 1;
      value = -kStickFull;
      break;
    case BTN_DOWN:
      axis = 1;
      value = kStickFull;
      break;
    case BTN_LEFT:
      axis = 0;
      value = -kStickFull;
      break;
    case BTN_RIGHT:
      axis = 0;
      value = kStickFull;
      break;
    default:
      Fail("the diagonals are not pressed on the way to a state");
      return;
  }
  SDL_Event event = {};
  event.type = SDL_JOYAXISMOTION;
  event.jaxis.which = kReachJoystick;
  event.jaxis.axis = axis;
  event.jaxis.value = down ? value : 0;
  Deliver(&event);
}

void CStateReach::KeyEvent(SDLKey key, bool down) {
  SDL_Event event = {};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = KMOD_NONE;
  Deliver(&event);
}

void CStateReach::Press(uint8_t button, int times) {
  for (int i = 0; i < times && !failed(); ++i) {
    Button(button, true);
    Button(button, false);
  }
}

void CStateReach::PressTogether(uint8_t first, uint8_t second) {
  if (failed()) return;
  Button(first, true);
  Button(second, true);
  Button(second, false);
  Button(first, false);
}

void CStateReach::Hold(uint8_t button) {
  if (failed()) return;
  SReachLeftOver& leftOver = theApp.reachLeftOver;
  Button(button, true);
  leftOver.heldOn = theApp.currentViewMode;
  if (button == BTN_UP) {
    leftOver.stick = true;
  } else if (button > BTN_UPRIGHT) {
    leftOver.buttons.push_back(button);
  }
}

void CStateReach::Key(SDLKey key) {
  if (failed()) return;
  KeyEvent(key, true);
  KeyEvent(key, false);
}

void CStateReach::HoldKey(SDLKey key) {
  if (failed()) return;
  SReachLeftOver& leftOver = theApp.reachLeftOver;
  KeyEvent(key, true);
  leftOver.heldOn = theApp.currentViewMode;
  leftOver.keys.push_back(key);
}

void CStateReach::ChooseIcon(int cursor, int icon) {
  for (const uint8_t button : IconRoute(cursor, icon)) Press(button);
  Press(BTN_B);
}

void CStateReach::OpenSection(int icon) {
  if (failed()) return;
  if (theApp.currentViewMode != VIEW_MAIN) {
    Fail("the main menu is not shown");
    return;
  }
  ChooseIcon(theApp.mainView.menu.cursor, icon);
}

void CStateReach::OpenSetting(int icon) {
  OpenSection(7);
  if (failed()) return;
  if (theApp.currentViewMode != VIEW_SETTING) {
    Fail("the settings menu did not open");
    return;
  }
  ChooseIcon(theApp.settingView.menu.cursor, icon);
}

void CStateReach::Select(CBrowser& browser, const std::string& name) {
  if (failed()) return;
  const std::vector<SDirEntry>& entries = browser.listing.entries;
  const int count = browser.listing.count;
  int wanted = -1;
  for (int i = 0; i < count && i < static_cast<int>(entries.size()); ++i) {
    if (entries[i].name == name) wanted = i;
  }
  if (wanted < 0) {
    Fail("\"" + name + "\" is not in " + browser.listing.path);
    return;
  }
  // The cursor runs round the folder either way.
  const int cursor = browser.view.cursor;
  const int down = (wanted - cursor + count) % count;
  const int up = (cursor - wanted + count) % count;
  if (down <= up) {
    Press(BTN_DOWN, down);
  } else {
    Press(BTN_UP, up);
  }
}

void CStateReach::Walk(CBrowser& browser, const std::string& path, bool choose) {
  if (failed()) return;
  if (browser.view.level != 0) {
    Fail("the browser is not at its storage roots");
    return;
  }
  size_t from = 0;
  bool first = true;
  while (from <= path.size() && !failed()) {
    const size_t slash = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, slash - from);
    const bool last = slash == path.size();
    from = slash + 1;
    if (first) {
      int root = -1;
      for (int i = 0; i < 3; ++i) {
        if (name == rootNames[i]) root = i;
      }
      if (root < 0) {
        Fail("\"" + name + "\" is no storage root");
        return;
      }
      // The roots wrap as a folder's entries do.
      const int cursor = browser.view.cursor;
      Press(BTN_DOWN, (root - cursor + 3) % 3);
      first = false;
    } else {
      const std::string folder = browser.listing.path;
      Select(browser, name);
      if (failed()) {
        error_ = "root/" + path + " is missing from the demo storage (" + folder + " has no \"" +
                 name + "\"; tools/workspace/prepare.sh writes it)";
        return;
      }
    }
    if (!last || choose) Press(BTN_B);
  }
}

void CStateReach::ExportRefused() {
  if (failed()) return;
  SShellHooks& hooks = theApp.hooks;
  auto starts = std::move(hooks.skinKeyStarts);
  auto ends = std::move(hooks.skinKeyEnds);
  hooks.skinKeyStarts = nullptr;
  hooks.skinKeyEnds = nullptr;
  theApp.exportTarget = kRefusedTarget;
  Key(SDLK_F8);
  theApp.exportTarget.clear();
  hooks.skinKeyStarts = std::move(starts);
  hooks.skinKeyEnds = std::move(ends);
}

void CStateReach::AwaitPhoto() {
  if (failed()) return;
  const auto start = std::chrono::steady_clock::now();
  // The loader is another thread, working in real time whatever the clock of the screens says.
  while (theApp.photoViewer.Working() && std::chrono::steady_clock::now() - start < kPhotoLimit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (theApp.photoViewer.Working()) {
    Fail("the photo loader did not finish");
    return;
  }
  if (theApp.currentView != nullptr) theApp.currentView->OnDraw(theApp.screen);
}

void CStateReach::HoldAtWait() { armed_ = Moment::Wait; }
void CStateReach::HoldAtNotice() { armed_ = Moment::Notice; }

void CStateReach::TakeFrame() {
  armed_ = Moment::None;
  SDL_Surface* screen = theApp.screen;
  if (screen == nullptr) return;
  const SDL_PixelFormat* format = screen->format;
  held_.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, format->BitsPerPixel,
                                   format->Rmask, format->Gmask, format->Bmask, 0));
  // A blit, so that what the studio notes of the screen's pictures goes along with the copy.
  if (held_ != nullptr) BlitSurface(screen, nullptr, held_.get(), nullptr);
  heldView_ = theApp.currentViewMode;
}

void CStateReach::KeepFile(const std::string& path) {
  SReachLeftOver& leftOver = theApp.reachLeftOver;
  for (const SReachLeftOver::SFile& file : leftOver.files) {
    if (file.path == path) return;
  }
  SReachLeftOver::SFile file{path, false, ""};
  file.existed = ReadWholeFile(path, &file.bytes);
  leftOver.files.push_back(std::move(file));
}

void CStateReach::KeepSettings() {
  SReachLeftOver& leftOver = theApp.reachLeftOver;
  KeepFile(kSettingsFile);
  if (leftOver.settings == nullptr) leftOver.settings = std::make_unique<SConfig>(theApp.config);
}

bool CStateReach::Finish(ViewMode view, std::string* error) {
  CMainMenuApp& app = theApp;
  const bool held = held_ != nullptr && app.screen != nullptr;
  if (held) {
    BlitSurface(held_.get(), nullptr, app.screen, nullptr);
    app.Present(app.screen);
    // Kept until the designer acts: then the next drawing of a menu repaints it whole rather than
    // only the icons that change.
    if (app.currentView != nullptr) app.currentView->redrawMark = -1;
    app.HoldTimerUntilInput();
  }
  // A kept frame shows the state's screen as it was at the moment, whatever the screens went on to.
  const ViewMode shown = held ? heldView_ : app.currentViewMode;
  if (!failed() && shown != view) {
    Fail("the screen " + ScreenName(view) + " was not reached (on " + ScreenName(shown) + ")");
  }
  if (quit_) {
    // A quit asked for on the way is the designer's: the event loop sees it next.
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
  if (failed()) {
    *error = error_;
    return false;
  }
  return true;
}
