// TOVI Theme Studio
// Error diffusion to 5-6-5 levels on small pictures whose outcome is worked out by hand.
#include "skin/dither.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/surface.h"

namespace {

using Pixel = std::array<int, 4>;

// A w x h picture of `bpp` bytes per pixel holding `pixels` (bytes in memory order).
SurfacePtr Picture(int w, int h, int bpp, const std::vector<Pixel>& pixels) {
  SurfacePtr picture(
      bpp == 3 ? SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF, 0xFF00, 0xFF0000, 0)
               : SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Uint8* at = static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * bpp;
      for (int c = 0; c < bpp; ++c) at[c] = static_cast<Uint8>(pixels[y * w + x][c]);
    }
  }
  return picture;
}

std::vector<Pixel> Bytes(SDL_Surface* picture) {
  const int bpp = picture->format->BytesPerPixel;
  std::vector<Pixel> pixels;
  for (int y = 0; y < picture->h; ++y) {
    for (int x = 0; x < picture->w; ++x) {
      const Uint8* at = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * bpp;
      pixels.push_back({at[0], at[1], at[2], bpp == 4 ? at[3] : 0});
    }
  }
  return pixels;
}

}  // namespace

TEST(DitherTest, SpreadsErrorLikeTheWorkedExamples) {
  const Pixel grey = {0x0B, 0x0B, 0x0B, 0xFF};
  const Pixel clear = {0x0B, 0x0B, 0x0B, 0x00};
  const Pixel white = {0xFF, 0xFF, 0xFF, 0xFF};
  const struct {
    const char* name;
    int w, h, bpp;
    std::vector<Pixel> in, out;
  } cases[] = {
      // 0x0B becomes 0x08 and passes 3 on; the last pixel gathers enough to reach the next level.
      {"grey",
       3,
       2,
       3,
       {grey, grey, grey, grey, grey, grey},
       {{8, 8, 8, 0}, {8, 12, 8, 0}, {8, 8, 8, 0}, {8, 8, 8, 0}, {8, 12, 8, 0}, {16, 12, 16, 0}}},
      // A transparent pixel keeps its bytes, and the error aimed at it is lost.
      {"transparent",
       3,
       2,
       4,
       {grey, clear, grey, grey, grey, grey},
       {{8, 8, 8, 255},
        {11, 11, 11, 0},
        {8, 8, 8, 255},
        {8, 8, 8, 255},
        {8, 12, 8, 255},
        {8, 12, 8, 255}}},
      // Saturated values stay put: the accumulator is capped, nothing overflows.
      {"white",
       2,
       2,
       3,
       {white, white, white, white},
       {{248, 252, 248, 0}, {248, 252, 248, 0}, {248, 252, 248, 0}, {248, 252, 248, 0}}},
      // One column: no right neighbour, so all the error goes straight down.
      {"column", 1, 2, 3, {{7, 3, 7, 0}, {7, 3, 7, 0}}, {{0, 0, 0, 0}, {8, 0, 8, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SurfacePtr picture = Picture(c.w, c.h, c.bpp, c.in);
    ASSERT_TRUE(Dither565(picture.get()));
    EXPECT_EQ(Bytes(picture.get()), c.out);
  }
}

TEST(DitherTest, OtherPixelSizesAreLeftAlone) {
  SDL_Surface* wide = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, 0xF800, 0x07E0, 0x001F, 0);
  SDL_FillRect(wide, nullptr, 0x1234);
  EXPECT_TRUE(Dither565(wide));
  EXPECT_EQ(static_cast<Uint16*>(wide->pixels)[5], 0x1234);
  SDL_FreeSurface(wide);
}
