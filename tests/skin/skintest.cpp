// TOVI Theme Studio
// SkinTest: the application headless in a copy of the "theme" fixture.
#include "skintest.h"

void SkinTest::TearDown() {
  UseSkin("");
  theApp.config.skinDither = true;
  AppTest::TearDown();
}

void SkinTest::UseSkin(const std::string& name) {
  theApp.config.skinUse = !name.empty();
  theApp.config.skinName = name;
  theApp.SkinLoad();
}

uint32_t SkinTest::Rgb(SDL_Surface* picture, int x, int y) {
  const int bpp = picture->format->BytesPerPixel;
  const Uint8* at = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * bpp;
  Uint32 value = 0;
  for (int i = 0; i < bpp; ++i) value |= static_cast<Uint32>(at[i]) << (8 * i);
  Uint8 r, g, b;
  SDL_GetRGB(value, picture->format, &r, &g, &b);
  return static_cast<uint32_t>(r) << 16 | g << 8 | b;
}
