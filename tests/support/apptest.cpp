// TOVI Theme Studio
// AppTest: runs the real application object headless, one test at a time.
#include "support/apptest.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// The application object outlives the tests and saves its e-book state as the process ends, into
// the working directory of the moment: make that a folder which is gone by then, so that a run
// started in the build folder leaves no root/ebook.ini beside the default pictures there.
class CExitElsewhere : public ::testing::Environment {
 public:
  void TearDown() override {
    char folder[] = "/tmp/tovi-exit-XXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) return;
    rmdir(folder);
  }
};

::testing::Environment* const exitElsewhere =
    ::testing::AddGlobalTestEnvironment(new CExitElsewhere);

}  // namespace

void RenewApp() {
  theApp.~CMainMenuApp();
  new (&theApp) CMainMenuApp();
}

void AppTest::SetUp() {
  environment.Unset("DBUS_SESSION_BUS_ADDRESS");
  environment.Unset(CMprisStatus::kPlayerVariable);
  {
    // The application of the test before saves its e-book state as it ends: in a folder of its
    // own, not in this test's.
    const CWorkdir scratch;
    theApp.~CMainMenuApp();
  }
  workdir = std::make_unique<CWorkdir>(Fixture());
  new (&theApp) CMainMenuApp();  // reads the settings of the new working directory, as at start
  CFakeClock::Install();
  KeepOutput([] { theApp.SDL_Initialize(); });
  ASSERT_NE(theApp.screen, nullptr);
  theApp.SkinLoad();  // as the program's entry does before the first screen
}

void AppTest::TearDown() {
  if (theApp.currentView != nullptr) theApp.currentView->Exitialize(false);
  theApp.currentView = nullptr;
  // Keeps later tests from starting a thread this test asked for but never waited on.
  theApp.bootThreadPending = false;
  KeepOutput([] { theApp.SDL_Exitialize(-1); });
  CFakeClock::Uninstall();
  workdir.reset();
}

void AppTest::Restart() {
  AppTest::TearDown();
  AppTest::SetUp();
}

void AppTest::RestartHere() {
  if (theApp.currentView != nullptr) theApp.currentView->Exitialize(false);
  theApp.currentView = nullptr;
  theApp.bootThreadPending = false;
  KeepOutput([] { theApp.SDL_Exitialize(-1); });
  RenewApp();
  KeepOutput([] { theApp.SDL_Initialize(); });
  ASSERT_NE(theApp.screen, nullptr);
  theApp.SkinLoad();
}

void AppTest::UseSpy() {
  spy.log.clear();
  theApp.currentView = &spy;
}

void AppTest::PushKey(SDLKey key, bool down, SDLMod mod) {
  SDL_Event event = {};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void AppTest::PressKeys(const std::string& keys, KeyLetters letters) {
  static const std::pair<char, SDLKey> common[] = {
      {'U', SDLK_UP},  {'D', SDLK_DOWN},   {'L', SDLK_LEFT},     {'X', SDLK_RIGHT},
      {'M', SDLK_F10}, {'P', SDLK_PAGEUP}, {'N', SDLK_PAGEDOWN},
  };
  for (const char k : keys) {
    if (k == ' ') continue;
    SDLKey key = static_cast<SDLKey>(k);
    bool found = false;
    for (const auto& letter : letters) {
      if (letter.first == k) {
        key = letter.second;
        found = true;
        break;
      }
    }
    for (const auto& letter : common) {
      if (!found && letter.first == k) {
        key = letter.second;
        found = true;
      }
    }
    if (!found && k >= 'A' && k <= 'Z') {
      ADD_FAILURE() << "no key for " << k;
      continue;
    }
    PushKey(key, true);
    Run();
    PushKey(key, false);
    Run();
  }
}

void AppTest::PushButton(int joystick, int button, bool down) {
  SDL_Event event = {};
  event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  event.jbutton.which = static_cast<Uint8>(joystick);
  event.jbutton.button = static_cast<Uint8>(button);
  event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void AppTest::PushAxis(int joystick, int axis, int value) {
  SDL_Event event = {};
  event.type = SDL_JOYAXISMOTION;
  event.jaxis.which = static_cast<Uint8>(joystick);
  event.jaxis.axis = static_cast<Uint8>(axis);
  event.jaxis.value = static_cast<Sint16>(value);
  ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void AppTest::PushUser(int code) {
  SDL_Event event = {};
  event.type = SDL_USEREVENT;
  event.user.code = code;
  ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void AppTest::PushQuit() {
  SDL_Event event = {};
  event.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&event), 0);
}

bool AppTest::Run(int turns) {
  bool quit = false;
  for (int i = 0; i < turns; ++i) quit = theApp.MsgTurn() || quit;
  return quit;
}

Uint16 AppTest::Pixel(int x, int y) {
  SDL_Surface* screen = theApp.screen;
  SDL_LockSurface(screen);
  const auto* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
  const Uint16 value = reinterpret_cast<const Uint16*>(row)[x];
  SDL_UnlockSurface(screen);
  return value;
}

int AppTest::SaveStream(int fd) {
  std::fflush(fd == 1 ? stdout : stderr);
  return dup(fd);
}

void AppTest::RestoreStream(int saved, int fd) {
  std::fflush(fd == 1 ? stdout : stderr);
  dup2(saved, fd);
  close(saved);
}
