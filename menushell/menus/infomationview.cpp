// TOVI Theme Studio
// CInfomationView: the information screen.
#include "menus/infomationview.h"

#include "core/mainmenuapp.h"

void CInfomationView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CInfomationView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CInfomationView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
