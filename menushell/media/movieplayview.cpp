// TOVI Theme Studio
// CMoviePlayView: the movie player screen.
#include "media/movieplayview.h"

#include "core/mainmenuapp.h"

void CMoviePlayView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CMoviePlayView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CMoviePlayView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
