// TOVI Theme Studio
// CUpdateView: the notice after a system update; B or Back ends the program.
#include "menus/updateview.h"

#include "core/mainmenuapp.h"
#include "core/screenareas.h"
#include "draw/blit.h"

void CUpdateView::Initialize(bool) {
  picture_.reset(theApp.LoadImage("common", "update", nullptr));
}

void CUpdateView::Exitialize(bool) { picture_.reset(); }

void CUpdateView::OnDraw(SDL_Surface* screen) {
  FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  if (picture_ != nullptr) {
    BlitAt(picture_.get(), nullptr, screen, (screen->w - picture_->w) / 2,
           (screen->h - picture_->h) / 2);
  }
  theApp.Present(screen);
}

void CUpdateView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CUpdateView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_B && button != BTN_BACK) return;
  // The event loop ends at the end of the turn that takes this event.
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void CUpdateView::OnJoystickUp(SDL_Surface*, uint8_t) {}
