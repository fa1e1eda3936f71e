// TOVI Theme Studio
// CHeadlessStudio: the application object run without a window, on a clock of its own.
#include "headlessstudio.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "core/mainmenuapp.h"
#include "draw/clock.h"
#include "platform/atomicfile.h"
#include "skin/skinfiles.h"
#include "workdir.h"

namespace fs = std::filesystem;

namespace {

const char kEbookState[] = "root/ebook.ini";

// A fresh folder that no longer exists once the caller has entered it.
bool EnterVanishedFolder() {
  char folder[] = "/tmp/skintool-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) return false;
  rmdir(folder);
  return true;
}

}  // namespace

uint32_t CHeadlessStudio::now_ = 1000;
std::function<void(uint32_t ms)> CHeadlessStudio::onWait;

bool CHeadlessStudio::Enter(const std::string& workdir, std::string* error) {
  // The application object was made in the folder the program started in; it is made again in
  // the working directory. What it saves as it goes must not land in either.
  const fs::path start = fs::current_path();
  const fs::path target = workdir.empty() ? start : fs::absolute(workdir);
  if (!fs::is_directory(target)) {
    *error = "the working directory " + target.string() + " is not a folder";
    return false;
  }
  if (!EnterVanishedFolder()) {
    *error = "no temporary folder could be made";
    return false;
  }
  theApp.~CMainMenuApp();
  if (!EnterWorkdir(target.string(), error)) {
    chdir(start.c_str());
    new (&theApp) CMainMenuApp();
    return false;
  }
  new (&theApp) CMainMenuApp();
  return true;
}

void CHeadlessStudio::Leave() { EnterVanishedFolder(); }

CHeadlessStudio::~CHeadlessStudio() {
  if (started_) Stop();
}

bool CHeadlessStudio::Start(const std::string& skin, uint8_t effect, std::string* error) {
  if (!skin.empty() && !PathExists(SkinPath(skin))) {
    *error = "no skin \"" + skin + "\" in skin/ of the working directory";
    return false;
  }
  hadEbookState_ = ReadWholeFile(kEbookState, &ebookState_);
  // Neither a media player on the desktop nor its choice may show in what is drawn.
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  unsetenv(CMprisStatus::kPlayerVariable);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  theApp.config.skinUse = !skin.empty();
  theApp.config.skinName = skin;
  theApp.config.skinEffect = effect;
  now_ = 1000;
  CClock::SetSource(Ticks, Wait);
  std::fflush(stdout);
  std::fflush(stderr);
  savedOut_ = dup(1);
  savedErr_ = dup(2);
  theApp.SDL_Initialize();
  // No console's start-up has given the shell its number; the information screen shows the demo
  // one, as in the studio.
  CMainMenuApp::UseDemoSerial();
  theApp.SkinLoad();
  started_ = true;
  if (!skin.empty() && !theApp.config.skinUse) {
    *error = SkinPath(skin) + ": the package cannot be read (skintool check names what is wrong)";
    Stop();
    return false;
  }
  return true;
}

void CHeadlessStudio::Stop() {
  if (!started_) return;
  started_ = false;
  if (theApp.currentView != nullptr) theApp.currentView->Exitialize(false);
  theApp.currentView = nullptr;
  theApp.currentViewMode = VIEW_NONE;
  theApp.SDL_Exitialize(-1);
  CClock::SetSource(nullptr, nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  dup2(savedOut_, 1);
  dup2(savedErr_, 2);
  close(savedOut_);
  close(savedErr_);
  if (hadEbookState_) {
    ReplaceFile(kEbookState, ebookState_);
  } else {
    std::remove(kEbookState);
  }
}

SurfacePtr CHeadlessStudio::Grab() {
  SDL_Surface* screen = theApp.screen;
  return SurfacePtr(SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE));
}

uint32_t CHeadlessStudio::Ticks() { return now_; }

void CHeadlessStudio::Wait(uint32_t ms) {
  if (onWait) onWait(ms);
  now_ += ms;
}
