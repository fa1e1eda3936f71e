// TOVI Theme Studio
// CLCDView: the LCD timing screen, and the stored timing applied at start-up.
#include "menus/lcdview.h"

#include <sys/ioctl.h>

#include <cstdio>

#include "core/mainmenuapp.h"
#include "platform/inifile.h"
#include "tovi/tovi.h"

namespace {

constexpr unsigned kTimingSteps = 14;
constexpr int kDefaultTiming = 8;

}  // namespace

int VideoControl(uint16_t command, uint32_t value) {
  uint32_t request[9] = {};
  request[0] = command;
  request[1] = value;
  return ioctl(SDL_videofd, kVideoControlRequest, request);
}

void CLCDView::ApplyLCDTiming() {
  INI_Open("root/common.ini");
  unsigned saved = static_cast<uint8_t>(INI_ReadInt("display", "lcdtiming", kDefaultTiming));
  INI_Close();
  if (saved >= kTimingSteps) saved = kDefaultTiming;
  timing = static_cast<int>(saved);

  unsigned shown = static_cast<unsigned>(VideoControl(8, 0));
  if (shown >= kTimingSteps) shown = kDefaultTiming;
  if (shown == saved) return;
  VideoControl(7, saved);
  std::printf("Apply LCD Timing\n");
}

void CLCDView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CLCDView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CLCDView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  ApplyLCDTiming();
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
