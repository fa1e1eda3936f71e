// TOVI Theme Studio
// CMovieView: the movie browser.
#include "media/movieview.h"

#include "core/mainmenuapp.h"

void CMovieView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CMovieView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CMovieView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
