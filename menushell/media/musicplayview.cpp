// TOVI Theme Studio
// CMusicPlayView: the music player screen.
#include "media/musicplayview.h"

#include "core/mainmenuapp.h"

void CMusicPlayView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CMusicPlayView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CMusicPlayView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
