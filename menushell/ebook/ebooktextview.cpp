// TOVI Theme Studio
// CEBookTextView: the e-book reading screen.
#include "ebook/ebooktextview.h"

#include "core/mainmenuapp.h"

void CEBookTextView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CEBookTextView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CEBookTextView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}

int CEBookTextView::GetMode() { return MODE_EBOOKTEXT; }
