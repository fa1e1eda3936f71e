// TOVI Theme Studio
// CBatteryView: the battery screen, the charge level read from the battery device. The desktop
// has no battery, so Option steps through the three charge pictures of the skin instead.
#pragma once

#include <cstdint>

#include "core/view.h"
#include "draw/surface.h"

// The battery device gives six samples per reading.
constexpr int kBatterySamples = 6;

// The value of one reading: one largest and one smallest sample left out, the mean of the other
// four, truncated.
int BatteryValue(const uint16_t* samples);
// The charge level (0 full, 1 middle, 2 low) a value stands for; a value of 0 (no reading) keeps
// `current`.
int BatteryLevel(int value, int current);
// Reads six samples from the open battery device `fd` and asks it for the next reading; 0 when
// the samples could not all be read.
int ReadBatteryValue(int fd);

class CBatteryView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;

  int level = 0;  // 0 full, 1 middle, 2 low; kept between visits

 private:
  SurfacePtr body_, status_;
};
