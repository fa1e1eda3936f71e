// TOVI Theme Studio
// CMusicView: the music browser.
#include "media/musicview.h"

#include "core/mainmenuapp.h"

void CMusicView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CMusicView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CMusicView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
