// TOVI Theme Studio
// CUtilView: the utility launcher.
#include "browse/utilview.h"

#include "core/mainmenuapp.h"

void CUtilView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CUtilView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CUtilView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
