// TOVI Theme Studio
// CSpyView: a screen that writes down every call the framework makes on it.
#pragma once

#include <string>
#include <vector>

#include "core/view.h"

// Calls are logged as short words: "init0"/"init1", "exit0"/"exit1", "draw", "timer",
// "down<button>", "up<button>", "event<type>" for events the standard dispatch ignores.
class CSpyView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnTimerProc(SDL_Surface* screen) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;
  int GetMode() override { return mode; }

  // Returns the log and starts a new one.
  std::vector<std::string> Take();

  int mode = 0;
  std::vector<std::string> log;
  // Pixel value OnDraw fills the surface with.
  Uint32 fill = 0;
};
