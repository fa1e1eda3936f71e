// TOVI Theme Studio
// Error diffusion of 24- and 32-bit pictures down to the screen's 5-6-5 levels.
#include "skin/dither.h"

#include <cstdint>
#include <vector>

const Uint8 mask565[3] = {0xF8, 0xFC, 0xF8};

namespace {

constexpr int kFraction = 23;
constexpr uint32_t kCeiling = 255u << kFraction;

}  // namespace

bool Dither565(SDL_Surface* picture) {
  const int bpp = picture->format->BytesPerPixel;
  if (bpp != 3 && bpp != 4) return true;
  const int width = picture->w;
  const int height = picture->h;
  const size_t rowCells = static_cast<size_t>(width) * bpp;
  std::vector<uint32_t> error;
  try {
    error.assign(rowCells * height, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
  auto* pixels = static_cast<Uint8*>(picture->pixels);
  for (int y = 0; y < height; ++y) {
    Uint8* row = pixels + static_cast<size_t>(y) * picture->pitch;
    const bool lastRow = y == height - 1;
    for (int x = 0; x < width; ++x) {
      Uint8* pixel = row + static_cast<size_t>(x) * bpp;
      if (bpp == 4 && pixel[3] == 0) continue;  // transparent: neither takes nor passes error
      const bool hasRight = x < width - 1;
      for (int c = 0; c < 3; ++c) {
        const size_t at = y * rowCells + static_cast<size_t>(x) * bpp + c;
        uint32_t value = error[at] + (static_cast<uint32_t>(pixel[c]) << kFraction);
        if (value > kCeiling) value = kCeiling;
        pixel[c] = static_cast<Uint8>((value >> kFraction) & mask565[c]);
        const uint32_t rest = value - (static_cast<uint32_t>(pixel[c]) << kFraction);
        if (hasRight) error[at + bpp] += rest * 7 >> 4;
        if (lastRow) continue;
        const size_t below = at + rowCells;
        if (hasRight) error[below + bpp] += rest >> 4;
        error[below] += rest * 5 >> 4;
        if (x > 0) error[below - bpp] += rest * 3 >> 4;
      }
    }
  }
  if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
  return true;
}
