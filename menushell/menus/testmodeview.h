// TOVI Theme Studio
// CTestModeView: the factory test: a page with the serial number, the button test and five plain
// colour pages, each left by holding L and pressing R (or the other way round).
#pragma once

#include <SDL.h>

#include "core/view.h"
#include "draw/surface.h"

// The area of each console button on the button test page, in button order.
extern const SDL_Rect rectButton[19];

class CTestModeView : public CView {
 public:
  // Pages: 0 serial number, 1 button test drawn in full (it then becomes 2), 2 button test,
  // 3 black, 4 white, 5 red, 6 green, 7 blue.
  enum { PAGE_SERIAL = 0, PAGE_BUTTONS_FULL = 1, PAGE_BUTTONS = 2, PAGE_LAST = 7 };

  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;

  int page = PAGE_SERIAL;
  bool pressed[19] = {};  // the button is held
  bool shown[19] = {};    // the state last drawn for the button

 private:
  void DrawButtons(SDL_Surface* screen, bool all);

  SurfacePtr body_;  // with the button frame drawn into it
  SurfacePtr buttonUp_, buttonDown_;
};
