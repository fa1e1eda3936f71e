// TOVI Theme Studio
// CUSBView: the USB mode screen.
#include "menus/usbview.h"

#include "core/mainmenuapp.h"

void CUSBView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CUSBView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CUSBView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
