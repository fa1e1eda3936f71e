// TOVI Theme Studio
// CUpdateView: the notice after a system update; B or Back ends the program.
#pragma once

#include "core/view.h"
#include "draw/surface.h"

class CUpdateView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;

 private:
  SurfacePtr picture_;
};
