// TOVI Theme Studio
// SkinTest: the application headless in a copy of the "theme" fixture (default pictures and the
// folder skin "Blue"), with helpers to pick a skin, build packages and read picture pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/apptest.h"

class SkinTest : public AppTest {
 protected:
  std::string Fixture() const override { return std::string(TOVI_TEST_FIXTURES) + "/theme"; }
  void TearDown() override;

  // Puts the skin `name` in use ("" for none) and loads it.
  static void UseSkin(const std::string& name);
  // Red, green and blue of pixel (x, y) of `picture` as 0xRRGGBB.
  static uint32_t Rgb(SDL_Surface* picture, int x, int y);
  // Writes the folder skin `name`, made from the default pictures, for the export's choices:
  // battery/status as a GIF that does not decode before a PNG that differs from its default only
  // in its last row; battery/title a copy of its default; common/title its default's pixels
  // written anew; music/title a PNG cut short, with nothing else to fall back on; and skin.ini.
  // Returns the PNG that differs.
  std::string WriteMixedSkin(const std::string& name) const;
  // An 8-bit RGB or RGBA picture, its bytes in that order, as a PNG file (at another compression
  // level than the theme's); empty when it cannot be.
  static std::string PngOf(SDL_Surface* picture);
  // `picture` (8-bit RGB or RGBA) with the first pixel of its last row changed, as a PNG file.
  static std::string LastRowChanged(SDL_Surface* picture);
};

// `value` as 4 bytes, least significant first.
std::string Le(uint32_t value);
// `value` as 4 bytes, most significant first, as PNG stores numbers.
std::string Be32(uint32_t value);
// A text field of a package index: the text and 1 to 4 zero bytes up to a multiple of 4.
std::string Field(const std::string& text);

struct SEntry {
  std::string category, name, data;
};
// A package built by the rules of the format, independently of the program's writer.
std::string MakePackage(const std::vector<SEntry>& entries);

// The bytes of every pixel row of `picture`, without padding; empty for no picture.
std::vector<uint8_t> PixelBytes(SDL_Surface* picture);
