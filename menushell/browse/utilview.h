// TOVI Theme Studio
// CUtilView: the utility launcher.
#pragma once

#include "core/view.h"

// Until this screen's own layout lands it shows a blank screen and leaves on BTN_MENU.
class CUtilView : public CView {
 public:
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
};
