// TOVI Theme Studio
// CPhotoImageView: the photo display.
#include "photo/photoimageview.h"

#include "core/mainmenuapp.h"

void CPhotoImageView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CPhotoImageView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CPhotoImageView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}
