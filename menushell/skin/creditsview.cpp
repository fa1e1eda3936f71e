// TOVI Theme Studio
// CCreditsView: the skin's credits screen.
#include "skin/creditsview.h"

#include "core/mainmenuapp.h"

void CCreditsView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  // With x, y, width and height all 0, SDL updates the entire screen, so the fill above is shown
  // in full.
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CCreditsView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CCreditsView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  // Any other button leaves the view unchanged.
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
