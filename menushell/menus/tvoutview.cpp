// TOVI Theme Studio
// CTvOutView: the TV-out screen.
#include "menus/tvoutview.h"

#include "core/mainmenuapp.h"

void CTvOutView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CTvOutView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CTvOutView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
