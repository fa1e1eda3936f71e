// TOVI Theme Studio
// CBatteryView: the battery screen.
#include "menus/batteryview.h"

#include "core/mainmenuapp.h"

void CBatteryView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CBatteryView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CBatteryView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
