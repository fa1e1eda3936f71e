// TOVI Theme Studio
// CSettingView: the settings menu.
#include "menus/settingview.h"

#include "core/mainmenuapp.h"

void CSettingView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CSettingView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CSettingView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
