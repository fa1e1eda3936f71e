// TOVI Theme Studio
// CEBookMarkView: the e-book bookmark screen.
#include "ebook/ebookmarkview.h"

#include "core/mainmenuapp.h"

void CEBookMarkView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CEBookMarkView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CEBookMarkView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
