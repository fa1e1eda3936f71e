// TOVI Theme Studio
// Probe pictures for screen tests.
#include "support/probepicture.h"

// Paints a 24-bit BMP by calling a function for each pixel, and converts 0xRRGGBB colours to the
// 16-bit value to expect on screen.
void SaveBmp(const std::filesystem::path& path, int w, int h, const Paint& paint) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      SDL_Rect dot = {Sint16(x), Sint16(y), 1, 1};
      SDL_FillRect(picture, &dot, paint(x, y));
    }
  }
  SDL_SaveBMP(picture, path.c_str());
  SDL_FreeSurface(picture);
}

Uint16 Screen565(Uint32 rgb) {
  // The low bits of each part are dropped: 0x102030 gives red 2, green 8 and blue 6, packed as
  // 0x1106.
  return static_cast<Uint16>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 |
                             (rgb >> 3 & 0x1F));
}
