// TOVI Theme Studio
// DeviceTest: the device screens headless, with pictures a test paints and the sounds they request.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "support/apptest.h"
#include "support/probepicture.h"

class DeviceTest : public AppTest {
 protected:
  void TearDown() override;

  // Writes the default picture of (category, name), w x h, each pixel coloured by `colour` (as
  // 0xRRGGBB). Use colours the screen's 5-6-5 pixels hold exactly.
  static void WritePicture(const char* category, const char* name, int w, int h,
                           const std::function<uint32_t(int x, int y)>& colour);
  static void WriteSolid(const char* category, const char* name, int w, int h, uint32_t rgb);
  // Replaces root/common.ini.
  static void WriteSettings(const std::string& text);
  static std::string ReadFile(const std::string& path);
  // Puts the folder skin "Dev" (a skin.ini and nothing else, so every picture falls back to the
  // defaults) in use.
  static void UseDevSkin();
  // Ends the program and starts it again in the same working directory, as a new start does.
  static void RestartHere();

  // The screen pixel value of 0xRRGGBB.
  static Uint16 Screen(uint32_t rgb);
  // True when the w x 12 band at (x, y) shows exactly `text` in `textRgb` on `backRgb`.
  static bool BandShows(int x, int y, int w, const char* text, uint32_t textRgb, uint32_t backRgb);
  // Pixels of the area (x, y, w, h) whose value is `value`.
  static int CountPixels(int x, int y, int w, int h, Uint16 value);
  // What `body` writes on standard output.
  static std::string Output(const std::function<void()>& body);

  // Sound requests become visible in theApp.pendingSound (999: none).
  static void HearSounds();
};
