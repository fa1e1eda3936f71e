// TOVI Theme Studio
// CLCDView: the LCD timing screen, and the stored timing applied at start-up.
#pragma once

#include <cstdint>

#include "core/view.h"
#include "draw/surface.h"

// Sends the console's video control request (command 7 set LCD timing, 8 read it, 11 open the
// TV output) and returns the device's answer; -1 on the desktop.
int VideoControl(uint16_t command, uint32_t value);

// Tries each of the 14 timing steps on the display as the user moves the mark along the scale;
// B saves the step, Back and Menu put the saved one back.
class CLCDView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  // In full the first time after entering, afterwards only the scale and the mark.
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;

  // Puts the saved step ([display] lcdtiming) on the display unless it already shows it.
  void ApplyLCDTiming();

  int timing = 0;  // step being shown, 0..13
  bool drawn = false;

 private:
  // Writes the step to the settings file; when that fails the saved step is put back instead,
  // so the display never keeps a step the file does not hold.
  void SaveTiming();
  void Leave(ViewMode to);

  SurfacePtr body_, gauge_, image_, button_, mark_;
};
