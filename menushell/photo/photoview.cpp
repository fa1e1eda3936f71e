// TOVI Theme Studio
// CPhotoView: the photo browser.
#include "photo/photoview.h"

#include "core/mainmenuapp.h"

void CPhotoView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CPhotoView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CPhotoView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
