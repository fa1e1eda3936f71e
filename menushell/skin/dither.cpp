// TOVI Theme Studio
// Error diffusion of 24- and 32-bit pictures down to the screen's 5-6-5 levels.
#include "skin/dither.h"

#include <algorithm>
#include <cstdint>
#include <vector>

const Uint8 mask565[3] = {0xF8, 0xFC, 0xF8};

namespace {

constexpr int kFraction = 23;
constexpr uint32_t kCeiling = 255u << kFraction;

// What one byte position passes on along a row. The accumulators of the row hold what the row
// above passed down; what a pixel passes to its right neighbour and to the three cells below is
// gathered in registers, each cell below being stored once it has all three shares. Sums of
// unsigned cells come out the same in any order, so the pixels are exactly those of adding every
// share into the cells one by one.
struct SSpread {
  uint32_t right = 0;      // to the next pixel of this row
  uint32_t belowLeft = 0;  // gathered for the cell below the previous pixel
  uint32_t below = 0;      // gathered for the cell below this pixel
};

// Byte `c` of the pixel at x (with accumulator `cell` and the spread of the pixel before); `rest`
// is what it leaves over, 0 for a transparent pixel, which neither takes nor passes error.
template <int c, int bpp, bool hasBelow>
inline void DitherByte(Uint8* pixel, const uint32_t* cell, uint32_t* under, bool transparent,
                       bool hasLeft, bool hasRight, SSpread* spread) {
  uint32_t rest = 0;
  if (!transparent) {
    // Only the additions, the cap and the mask lie on the chain from pixel to pixel: the level's
    // bits are masked out of the accumulator instead of being shifted down and back up.
    const uint32_t value = std::min(
        cell[c] + (static_cast<uint32_t>(pixel[c]) << kFraction) + spread->right, kCeiling);
    pixel[c] = static_cast<Uint8>((value >> kFraction) & mask565[c]);
    rest = value & ~(static_cast<uint32_t>(mask565[c]) << kFraction);
  }
  spread->right = rest * 7 >> 4;
  if (!hasBelow) return;
  if (hasLeft) under[c - bpp] += spread->belowLeft + (rest * 3 >> 4);
  spread->belowLeft = spread->below + (rest * 5 >> 4);
  spread->below = hasRight ? rest >> 4 : 0;
  if (!hasRight) under[c] += spread->belowLeft;
}

// One row of a picture of `bpp` bytes per pixel; `below` is the next row's accumulators, if any.
template <int bpp, bool hasBelow>
void DitherRow(Uint8* row, int width, const uint32_t* here, uint32_t* below) {
  SSpread spread0, spread1, spread2;
  for (int x = 0; x < width; ++x) {
    Uint8* pixel = row + x * bpp;
    const bool transparent = bpp == 4 && pixel[3] == 0;
    const uint32_t* cell = here + x * bpp;
    uint32_t* under = hasBelow ? below + x * bpp : nullptr;
    const bool hasLeft = x > 0;
    const bool hasRight = x + 1 < width;
    DitherByte<0, bpp, hasBelow>(pixel, cell, under, transparent, hasLeft, hasRight, &spread0);
    DitherByte<1, bpp, hasBelow>(pixel, cell, under, transparent, hasLeft, hasRight, &spread1);
    DitherByte<2, bpp, hasBelow>(pixel, cell, under, transparent, hasLeft, hasRight, &spread2);
  }
}

template <int bpp>
void DitherRows(Uint8* pixels, int pitch, int width, int height, uint32_t* error) {
  const size_t rowCells = static_cast<size_t>(width) * bpp;
  for (int y = 0; y < height; ++y) {
    Uint8* row = pixels + static_cast<size_t>(y) * pitch;
    uint32_t* here = error + static_cast<size_t>(y) * rowCells;
    if (y + 1 < height) {
      DitherRow<bpp, true>(row, width, here, here + rowCells);
    } else {
      DitherRow<bpp, false>(row, width, here, nullptr);
    }
  }
}

}  // namespace

bool Dither565(SDL_Surface* picture) {
  const int bpp = picture->format->BytesPerPixel;
  if (bpp != 3 && bpp != 4) return true;
  const int width = picture->w;
  const int height = picture->h;
  std::vector<uint32_t> error;
  try {
    error.assign(static_cast<size_t>(width) * bpp * height, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
  auto* pixels = static_cast<Uint8*>(picture->pixels);
  if (bpp == 3) {
    DitherRows<3>(pixels, picture->pitch, width, height, error.data());
  } else {
    DitherRows<4>(pixels, picture->pitch, width, height, error.data());
  }
  if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
  return true;
}
