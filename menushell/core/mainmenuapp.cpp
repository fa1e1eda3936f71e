// TOVI Theme Studio
// CMainMenuApp: construction, SDL start-up and shutdown, screen switching.
#include "core/mainmenuapp.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/busguard.h"
#include "core/menuapp.h"
#include "core/screenareas.h"
#include "skin/picturefile.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"
#include "tovi/tovi.h"

namespace {

constexpr int kDefaultClock = 10;

// Should the null device be missing the stream simply stays where it was.
void SendToNullDevice(FILE* stream) {
  if (std::freopen("/dev/null", "w", stream) == nullptr) return;
}

// The stream's descriptor made a copy of `fd`, a line at a time: a reader of the lines sees each
// one as it is printed, not a buffer's worth later.
void SendToDescriptor(FILE* stream, int fd) {
  std::fflush(stream);
  // Renewing the stream first lets its buffering be chosen before anything is written to it.
  if (std::freopen("/dev/null", "w", stream) == nullptr) return;
  if (dup2(fd, fileno(stream)) < 0) return;
  std::setvbuf(stream, nullptr, _IOLBF, BUFSIZ);
}

}  // namespace

CMainMenuApp::CMainMenuApp() {
  std::memset(axisState, BTN_NONE, sizeof(axisState));
  ReadConfig();
  UseConfiguredCharset(&config.charset);
}

CMainMenuApp::~CMainMenuApp() {
  if (currentView != nullptr) currentView->Exitialize(false);
  skin.items.clear();
  skin.colors.clear();
  UseConfiguredCharset(nullptr);
}

void CMainMenuApp::SendDiagnostics() {
  const int fd = hooks.diagnostics ? hooks.diagnostics() : -1;
  if (fd >= 0) {
    SendToDescriptor(stdout, fd);
    SendToDescriptor(stderr, fd);
    return;
  }
  // The console's diagnostics are not meant for the desktop user.
  SendToNullDevice(stdout);
  SendToNullDevice(stderr);
}

void CMainMenuApp::ReportFailure(const char* what) {
  std::printf("%s\n", what);
  if (hooks.userFailure) hooks.userFailure(what);
}

SDL_Surface* CMainMenuApp::SDL_Initialize() {
  if (hooks.beforeSdlStarts) hooks.beforeSdlStarts();
  {
    const CBusGuard guard;
    // The joysticks start after the first frame (OpenJoysticks): their scan of the system's
    // devices is the largest part of SDL's start, and the first frame needs no input.
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) < 0) {
      std::printf("Unable to init SDL : %s\n", SDL_GetError());
      std::exit(1);
    }
  }
  SendDiagnostics();

  SDL_EnableKeyRepeat(500, 30);
  SDL_WM_SetCaption("TOVI Theme Studio", nullptr);

  if (windowIcon != nullptr) {
    SDL_RWops* iconStream = SDL_RWFromConstMem(windowIcon, windowIconSize);
    if (const SurfacePtr icon = DecodePicture(iconStream)) SDL_WM_SetIcon(icon.get(), nullptr);
    if (iconStream != nullptr) SDL_RWclose(iconStream);
  }

  audioOpen = false;
  pendingSound = 999;
  appliedLevel = 0;

  if (hooks.beforeVideoMode) hooks.beforeVideoMode();
  screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, kScreenDepth, 0);
  if (screen == nullptr) {
    std::printf("Unable to set %d*%d*%d video : %s\n", kScreenWidth, kScreenHeight, kScreenDepth,
                SDL_GetError());
    std::exit(1);
  }

  lcdView.ApplyLCDTiming();

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  TTF_Init();
  return screen;
}

void CMainMenuApp::OpenJoysticks() {
  {
    const CBusGuard guard;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) return;
  }
  const int count = SDL_NumJoysticks();
  if (count > 0) {
    joystick = SDL_JoystickOpen(0);
    if (joystick == nullptr) std::printf("Couldn't open Joystick 0\n");
    for (int i = 1; i < count; ++i) {
      if (SDL_JoystickOpen(i) == nullptr) std::printf("Couldn't open Joystick %d\n", i);
    }
  }
}

void CMainMenuApp::SetCPUClock(int clock) {
  if (!config.cpuAdjust || joystick == nullptr || clock == cpuClock) return;
  SDL_SYS_JoystickToviSys(joystick, clock);
  cpuClock = clock;
}

void CMainMenuApp::SDL_Exitialize(int clock) {
  if (SDL_JoystickOpened(0)) {
    SetCPUClock(clock == -1 ? kDefaultClock : clock);
    std::printf("Set CPU Clock...(%d)\n", clock);
  }
  if (audioOpen) {
    for (int i = 0; i < 5; ++i) {
      if (wavBuffer[i] == nullptr) continue;
      std::printf("free wav(%d)...\n", i);
      SDL_FreeWAV(wavBuffer[i]);
      wavBuffer[i] = nullptr;
    }
    std::printf("audio closed...\n");
  }
  // The reading screen keeps its font open between visits; it must go before SDL_ttf does.
  ebookTextView.CloseFont();
  TTF_Quit();
  if (bootThread != nullptr) {
    SDL_WaitThread(bootThread, nullptr);
    bootThread = nullptr;
  }
  for (SurfacePtr& surface : swapSurface) surface.reset();
  if (hooks.beforeSdlQuits) hooks.beforeSdlQuits();
  std::printf("SDL Quit...\n");
  SDL_Quit();
  // SDL_Quit closed every joystick and the window.
  joystick = nullptr;
  screen = nullptr;
  std::printf("EXIT\n");
}

void CMainMenuApp::StartBootThread() {
  if (!bootThreadPending) {
    sync();
    return;
  }
  bootThread = SDL_CreateThread(thread_init, this);
  bootThreadPending = false;
}

CView* CMainMenuApp::ViewOf(ViewMode id) {
  const SViewRow* row = FindView(id);
  return row != nullptr ? &row->screen(*this) : nullptr;
}

namespace {

// Where SetView keeps each media section's last screen, and the screen the section opens with.
struct SSectionMemory {
  ViewSection section;
  ViewMode first;
  ViewMode CMainMenuApp::*last;
};

const SSectionMemory sectionMemoryList[] = {
    {SECTION_MOVIE, VIEW_MOVIE, &CMainMenuApp::lastMovieView},
    {SECTION_MUSIC, VIEW_MUSIC, &CMainMenuApp::lastMusicView},
    {SECTION_PHOTO, VIEW_PHOTO, &CMainMenuApp::lastPhotoView},
    {SECTION_EBOOK, VIEW_EBOOK, &CMainMenuApp::lastEBookView},
};

}  // namespace

void CMainMenuApp::SetView(ViewMode id) {
  // A program started on another screen never returns to the main menu by request.
  if (startViewMode != VIEW_MAIN && id == VIEW_MAIN) {
    swapReverse = false;
    return;
  }
  // From the main menu a section's icon reopens the screen last used in the section.
  if (currentView != nullptr && currentView->GetMode() == MODE_MAIN) {
    for (const SSectionMemory& memory : sectionMemoryList) {
      if (id == memory.first) id = this->*memory.last;
    }
  }
  if (id == VIEW_PREVIOUS) id = previousViewMode;
  if (const SViewRow* row = FindView(id)) {
    row->screen(*this).ActiveView(&currentView);
    for (const SSectionMemory& memory : sectionMemoryList) {
      if (row->section == memory.section) this->*memory.last = id;
    }
  }
  previousViewMode = currentViewMode;
  currentViewMode = id;
  if (currentView != nullptr) currentView->OnDraw(screen);
  swapReverse = false;
}

void CMainMenuApp::Present(SDL_Surface* surface) { PresentRect(surface, 0, 0, 0, 0); }

void CMainMenuApp::PresentRect(SDL_Surface* surface, int x, int y, int w, int h) {
  if (surface == nullptr) return;
  if (hooks.present) {
    hooks.present(surface, x, y, w, h);
  } else {
    SDL_UpdateRect(surface, x, y, w, h);
  }
}

void CMainMenuApp::PresentClipped(SDL_Surface* surface, int x, int y, int w, int h) {
  if (surface == nullptr) return;
  const SDL_Rect part = ClipToSurface(surface, x, y, w, h);
  if (part.w > 0 && part.h > 0) PresentRect(surface, part.x, part.y, part.w, part.h);
}

void CMainMenuApp::OnPrintMessage(SDL_Surface* surface, int x, int y, const char* text, uint8_t red,
                                  uint8_t green, uint8_t blue) {
  uint16_t* units = OnUTF8ToUnicode(text, 0);
  if (units == nullptr) return;
  DrawText(surface, x, y, units, -1, red, green, blue);
  std::free(units);
}
