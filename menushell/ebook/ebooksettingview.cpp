// TOVI Theme Studio
// CEBookSettingView: the e-book display settings screen.
#include "ebook/ebooksettingview.h"

#include "core/mainmenuapp.h"

void CEBookSettingView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CEBookSettingView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CEBookSettingView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
