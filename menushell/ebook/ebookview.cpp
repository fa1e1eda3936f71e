// TOVI Theme Studio
// CEBookView: the e-book browser.
#include "ebook/ebookview.h"

#include "core/mainmenuapp.h"

void CEBookView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CEBookView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CEBookView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
