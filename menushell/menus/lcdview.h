// TOVI Theme Studio
// CLCDView: the LCD timing screen, and the stored timing applied at start-up.
#pragma once

#include <cstdint>

#include "core/view.h"

// Sends the console's video control request (command 7 set LCD timing, 8 read it, 11 open the
// TV output) and returns the device's answer; -1 on the desktop.
int VideoControl(uint16_t command, uint32_t value);

// Until this screen's own layout lands it shows a blank screen and leaves on BTN_MENU.
class CLCDView : public CView {
 public:
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;

  // Puts the saved step ([display] lcdtiming) on the display unless it already shows it.
  void ApplyLCDTiming();

  int timing = 0;  // step being shown, 0..13
  bool drawn = false;
};
