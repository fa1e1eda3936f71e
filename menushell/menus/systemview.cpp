// TOVI Theme Studio
// CSystemView: the system settings screen.
#include "menus/systemview.h"

#include "core/mainmenuapp.h"

void CSystemView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CSystemView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CSystemView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}

int CSystemView::GetMode() { return 17; }
