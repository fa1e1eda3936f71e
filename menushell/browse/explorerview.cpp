// TOVI Theme Studio
// CExplorerView: the file explorer.
#include "browse/explorerview.h"

#include "core/mainmenuapp.h"

void CExplorerView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CExplorerView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CExplorerView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
