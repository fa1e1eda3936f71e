// TOVI Theme Studio
// CTestModeView: the factory test mode screen.
#include "menus/testmodeview.h"

#include "core/mainmenuapp.h"

void CTestModeView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CTestModeView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CTestModeView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
