// TOVI Theme Studio
// CUpdateView: the firmware update screen.
#include "menus/updateview.h"

#include "core/mainmenuapp.h"

void CUpdateView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CUpdateView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CUpdateView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
