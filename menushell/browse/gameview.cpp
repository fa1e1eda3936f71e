// TOVI Theme Studio
// CGameView: the game launcher.
#include "browse/gameview.h"

#include "core/mainmenuapp.h"

void CGameView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CGameView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CGameView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
