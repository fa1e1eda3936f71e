// TOVI Theme Studio
// CMainMenuApp: construction, SDL start-up and shutdown, screen switching.
#include "core/mainmenuapp.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/clock.h"
#include "core/menuapp.h"
#include "core/winicon.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"
#include "tovi/tovi.h"

namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kScreenDepth = 16;
constexpr int kDefaultClock = 10;

// Should the null device be missing the stream simply stays where it was.
void SendToNullDevice(FILE* stream) {
  if (std::freopen("/dev/null", "w", stream) == nullptr) return;
}

}  // namespace

const SEffect effectList[] = {
    {"none", "None", 0},   {"blink", "Blink", 1},   {"overlap", "Overlap", 2}, {"wipe", "Wipe", 3},
    {"blind", "Blind", 4}, {"scroll", "Scroll", 5}, {nullptr, nullptr, 0},
};

CMainMenuApp::CMainMenuApp() {
  std::memset(axisState, BTN_NONE, sizeof(axisState));
  ReadConfig();
}

CMainMenuApp::~CMainMenuApp() {
  if (currentView != nullptr) currentView->Exitialize(false);
  skin.items.clear();
  skin.colors.clear();
}

SDL_Surface* CMainMenuApp::SDL_Initialize() {
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
    std::printf("Unable to init SDL : %s\n", SDL_GetError());
    std::exit(1);
  }
  // The console's diagnostics are not meant for the desktop user.
  SendToNullDevice(stdout);
  SendToNullDevice(stderr);

  const int count = SDL_NumJoysticks();
  if (count > 0) {
    joystick = SDL_JoystickOpen(0);
    if (joystick == nullptr) std::printf("Couldn't open Joystick 0\n");
    for (int i = 1; i < count; ++i) {
      if (SDL_JoystickOpen(i) == nullptr) std::printf("Couldn't open Joystick %d\n", i);
    }
  }

  SDL_EnableKeyRepeat(500, 30);
  SDL_WM_SetCaption("TOVI Theme Studio", nullptr);

  if (const SurfacePtr icon{IMG_Load_RW(SDL_RWFromConstMem(winicon, size_winicon), 1)}) {
    SDL_WM_SetIcon(icon.get(), nullptr);
  }

  audioOpen = false;
  pendingSound = 999;
  appliedLevel = 0;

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
  TTF_Quit();
  if (bootThread != nullptr) {
    SDL_WaitThread(bootThread, nullptr);
    bootThread = nullptr;
  }
  for (SurfacePtr& surface : swapSurface) surface.reset();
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
  switch (id) {
    case VIEW_MAIN:
      return &mainView;
    case VIEW_MOVIE:
      return &movieView;
    case VIEW_GAME:
      return &gameView;
    case VIEW_MUSIC:
      return &musicView;
    case VIEW_PHOTO:
      return &photoView;
    case VIEW_EBOOK:
      return &ebookView;
    case VIEW_EXPLORER:
      return &explorerView;
    case VIEW_UTILITY:
      return &utilView;
    case VIEW_SETTING:
      return &settingView;
    case VIEW_UPDATE:
      return &updateView;
    case VIEW_TESTMODE:
      return &testModeView;
    case VIEW_BATTERY:
      return &batteryView;
    case VIEW_USB:
      return &usbView;
    case VIEW_TVOUT:
      return &tvOutView;
    case VIEW_INFOMATION:
      return &infomationView;
    case VIEW_LCD:
      return &lcdView;
    case VIEW_SYSTEM:
      return &systemView;
    case VIEW_CREDITS:
      return &creditsView;
    case VIEW_MOVIEPLAY:
      return &moviePlayView;
    case VIEW_MUSICPLAY:
      return &musicPlayView;
    case VIEW_PHOTOIMAGE:
      return &photoImageView;
    case VIEW_EBOOKTEXT:
      return &ebookTextView;
    case VIEW_EBOOKMARK:
      return &ebookMarkView;
    case VIEW_EBOOKSETTING:
      return &ebookSettingView;
    case VIEW_EBOOKFONT:
      return &ebookFontView;
    default:
      return nullptr;
  }
}

void CMainMenuApp::SetView(ViewMode id) {
  // A program started on another screen never returns to the main menu by request.
  if (startViewMode != VIEW_MAIN && id == VIEW_MAIN) {
    swapReverse = false;
    return;
  }
  if (currentView != nullptr && currentView->GetMode() == 1) {
    switch (id) {
      case VIEW_MOVIE:
        id = lastMovieView;
        break;
      case VIEW_MUSIC:
        id = lastMusicView;
        break;
      case VIEW_PHOTO:
        id = lastPhotoView;
        break;
      case VIEW_EBOOK:
        id = lastEBookView;
        break;
      default:
        break;
    }
  }
  if (id == VIEW_PREVIOUS) id = previousViewMode;
  if (CView* incoming = ViewOf(id)) incoming->ActiveView(&currentView);

  switch (id) {
    case VIEW_MOVIE:
    case VIEW_MOVIEPLAY:
      lastMovieView = id;
      break;
    case VIEW_MUSIC:
    case VIEW_MUSICPLAY:
      lastMusicView = id;
      break;
    case VIEW_PHOTO:
    case VIEW_PHOTOIMAGE:
      lastPhotoView = id;
      break;
    case VIEW_EBOOK:
    case VIEW_EBOOKTEXT:
    case VIEW_EBOOKMARK:
    case VIEW_EBOOKSETTING:
    case VIEW_EBOOKFONT:
      lastEBookView = id;
      break;
    default:
      break;
  }
  previousViewMode = currentViewMode;
  currentViewMode = id;
  if (currentView != nullptr) currentView->OnDraw(screen);
  swapReverse = false;
}

void CMainMenuApp::SwapReverse(bool reverse) { swapReverse = reverse; }

SDL_Surface* CMainMenuApp::SwapSurface(int which) {
  if (which != 0 && which != 1) return nullptr;
  if (swapSurface[which] == nullptr) {
    swapSurface[which].reset(SDL_CreateRGBSurface(SDL_SWSURFACE, kScreenWidth, kScreenHeight,
                                                  kScreenDepth, 0xF800, 0x07E0, 0x001F, 0));
  }
  return swapSurface[which].get();
}

namespace {

constexpr int kSteps = 9;       // wipe, blind and scroll stop at 288 of 320 columns
constexpr int kStepWidth = 32;  // columns added per wipe or scroll step
constexpr int kSlats = 16;
constexpr int kSlatWidth = 20;

void Copy(SDL_Surface* from, int x, int width, SDL_Surface* to, int to_x) {
  SDL_Rect source = {static_cast<Sint16>(x), 0, static_cast<Uint16>(width), kScreenHeight};
  SDL_Rect place = {static_cast<Sint16>(to_x), 0, 0, 0};
  SDL_BlitSurface(from, &source, to, &place);
}

void Show(SDL_Surface* screen, uint32_t wait) {
  SDL_UpdateRect(screen, 0, 0, 0, 0);
  CClock::Wait(wait);
}

}  // namespace

void CMainMenuApp::SwapScreen() {
  SDL_Surface* before = swapSurface[0].get();
  SDL_Surface* after = swapSurface[1].get();
  if (before == nullptr || after == nullptr || screen == nullptr) {
    swapReverse = false;
    return;
  }
  const bool reverse = swapReverse;
  switch (config.skinEffect) {
    case 1:  // blink
      SDL_FillRect(screen, nullptr, 0);
      Show(screen, 70);
      break;
    case 2:  // overlap
      for (int k = 1; k <= 4; ++k) {
        SDL_BlitSurface(before, nullptr, screen, nullptr);
        SDL_SetAlpha(after, SDL_SRCALPHA, static_cast<Uint8>(50 * k));
        SDL_BlitSurface(after, nullptr, screen, nullptr);
        Show(screen, 20);
      }
      // The black is never seen: the opaque copy below lands before the next update.
      SDL_FillRect(screen, nullptr, 0);
      SDL_SetAlpha(after, SDL_SRCALPHA, 255);
      break;
    case 3:  // wipe
      SDL_BlitSurface(before, nullptr, screen, nullptr);
      for (int k = 1; k <= kSteps; ++k) {
        const int width = kStepWidth * k;
        const int x = reverse ? kScreenWidth - width : 0;
        Copy(after, x, width, screen, x);
        Show(screen, 10);
      }
      break;
    case 4:  // blind
      SDL_BlitSurface(before, nullptr, screen, nullptr);
      for (int k = 1; k <= kSteps; ++k) {
        const int width = 2 * k;
        for (int j = 0; j < kSlats; ++j) {
          const int x = kSlatWidth * j + (reverse ? kSlatWidth - width : 0);
          Copy(after, x, width, screen, x);
        }
        Show(screen, 10);
      }
      break;
    case 5:  // scroll
      for (int k = 1; k <= kSteps; ++k) {
        const int width = kStepWidth * k;
        if (reverse) {
          Copy(before, 0, kScreenWidth - width, screen, width);
          Copy(after, kScreenWidth - width, width, screen, 0);
        } else {
          Copy(before, width, kScreenWidth - width, screen, 0);
          Copy(after, 0, width, screen, kScreenWidth - width);
        }
        Show(screen, 10);
      }
      break;
    default:  // none, and any number the table does not know
      break;
  }
  SDL_BlitSurface(after, nullptr, screen, nullptr);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
  swapReverse = false;
}

void CMainMenuApp::OnPrintMessage(SDL_Surface* surface, int x, int y, const char* text, uint8_t red,
                                  uint8_t green, uint8_t blue) {
  uint16_t* units = OnUTF8ToUnicode(text, 0);
  if (units == nullptr) return;
  DrawText(surface, x, y, units, -1, red, green, blue);
  std::free(units);
}
