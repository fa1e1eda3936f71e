// TOVI Theme Studio
// CTvOutView: the TV-out screen, which turns the television output on in NTSC or PAL and moves
// the picture on the television.
#pragma once

#include "core/view.h"
#include "draw/surface.h"

class CTvOutView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;

  // Direction 0 left, 1 right, 2 up, 3 down. A press asks the TV output to move its picture; both
  // a press and a release redraw the four arrows.
  void MoveTVScreen(SDL_Surface* screen, int direction, bool pressed);

  int tvHandle = -1;  // the TV output as the video controller opened it, or -1
  int tvMode = 0;     // 0 output off, 1 on in NTSC, 2 on in PAL; kept for the whole run
  int standard = 0;   // chosen while the output is off: 0 NTSC, 1 PAL
  bool arrowPressed[4] = {};

 private:
  // The direction of a stick button, or -1.
  static int Direction(uint8_t button);
  void Leave(ViewMode to);

  SurfacePtr body_, button_, text_, box_, arrow_;
};
