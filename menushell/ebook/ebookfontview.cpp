// TOVI Theme Studio
// CEBookFontView: the e-book font selection.
#include "ebook/ebookfontview.h"

#include "core/mainmenuapp.h"

void CEBookFontView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CEBookFontView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CEBookFontView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
