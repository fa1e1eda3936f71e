// TOVI Theme Studio
// Error diffusion of 24- and 32-bit pictures down to the screen's 5-6-5 levels.
#include "skin/dither.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

const Uint8 mask565[3] = {0xF8, 0xFC, 0xF8};

namespace {

constexpr int kFraction = 23;
constexpr uint32_t kCeiling = 255u << kFraction;

// The three accumulators of a pixel side by side (the fourth lane stays 0): the three bytes go
// the same way at once.
using Cells = uint32_t __attribute__((vector_size(16)));

// One row of a picture of `bpp` bytes per pixel; `below` is the next row's accumulators, if any.
// The accumulators of the row hold what the row above passed down; what a pixel passes to its
// right neighbour and to the three cells below is gathered in registers, each cell below being
// stored once it has all three shares. Sums of unsigned cells come out the same in any order, so
// the pixels are exactly those of adding every share into the cells one by one.
template <int bpp, bool hasBelow>
void DitherRow(Uint8* row, int width, const uint32_t* here, uint32_t* below) {
  const Cells ceiling = {kCeiling, kCeiling, kCeiling, 0};
  const Cells levelBits = {uint32_t{mask565[0]} << kFraction, uint32_t{mask565[1]} << kFraction,
                           uint32_t{mask565[2]} << kFraction, 0};
  Cells right = {};      // to the next pixel of this row
  Cells belowLeft = {};  // gathered for the cells below the previous pixel
  Cells belowHere = {};  // gathered for the cells below this pixel
  for (int x = 0; x < width; ++x) {
    Uint8* pixel = row + x * bpp;
    Cells rest = {};  // a transparent pixel neither takes nor passes error
    if (bpp == 3 || pixel[3] != 0) {
      const uint32_t* cell = here + x * bpp;
      Cells value = Cells{cell[0], cell[1], cell[2], 0} +
                    (Cells{pixel[0], pixel[1], pixel[2], 0} << kFraction) + right;
      const Cells over = reinterpret_cast<Cells>(value > ceiling);
      value = (value & ~over) | (ceiling & over);
      // The level's bits are masked out of the accumulator rather than shifted down and up.
      const Cells level = (value & levelBits) >> kFraction;
      pixel[0] = static_cast<Uint8>(level[0]);
      pixel[1] = static_cast<Uint8>(level[1]);
      pixel[2] = static_cast<Uint8>(level[2]);
      rest = value & ~levelBits;
    }
    right = ((rest << 3) - rest) >> 4;
    if (!hasBelow) continue;
    uint32_t* under = below + x * bpp;
    if (x > 0) {
      const Cells left = belowLeft + (((rest << 1) + rest) >> 4);
      for (int c = 0; c < 3; ++c) under[c - bpp] += left[c];
    }
    belowLeft = belowHere + (((rest << 2) + rest) >> 4);
    if (x + 1 < width) {
      belowHere = rest >> 4;
    } else {
      for (int c = 0; c < 3; ++c) under[c] += belowLeft[c];
    }
  }
}

// Two rows of accumulators are all the diffusion ever holds: the row being dithered and the one
// below it, which takes the row's place next and starts from zero again, as every cell of a
// whole-picture array would.
template <int bpp>
void DitherRows(Uint8* pixels, int pitch, int width, int height, uint32_t* error) {
  const size_t rowCells = static_cast<size_t>(width) * bpp;
  uint32_t* here = error;
  uint32_t* below = error + rowCells;
  for (int y = 0; y < height; ++y) {
    Uint8* row = pixels + static_cast<size_t>(y) * pitch;
    if (y + 1 < height) {
      DitherRow<bpp, true>(row, width, here, below);
    } else {
      DitherRow<bpp, false>(row, width, here, nullptr);
    }
    std::fill(here, here + rowCells, 0u);
    std::swap(here, below);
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
    error.assign(static_cast<size_t>(width) * bpp * 2, 0);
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
