// TOVI Theme Studio
// SkinTest: the application headless in a copy of the "theme" fixture (default pictures and the
// folder skin "Blue"), with helpers to pick a skin and read picture pixels.
#pragma once

#include <string>

#include "support/apptest.h"

class SkinTest : public AppTest {
 protected:
  std::string Fixture() const override { return std::string(TOVI_TEST_FIXTURES) + "/theme"; }
  void TearDown() override;

  // Puts the skin `name` in use ("" for none) and loads it.
  static void UseSkin(const std::string& name);
  // Red, green and blue of pixel (x, y) of `picture` as 0xRRGGBB.
  static uint32_t Rgb(SDL_Surface* picture, int x, int y);
};
