// TOVI Theme Studio
// Error diffusion to 5-6-5 levels on small pictures whose outcome is worked out by hand, and on
// noise pictures of every shape against a plain transcription of the method.
#include "skin/dither.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "draw/surface.h"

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

// The method cell by cell, written for reading rather than speed: one accumulator per picture
// byte, 23 fractional bits, 7/16 right, 1/16 below right, 5/16 below, 3/16 below left.
void ReferenceDither(int w, int h, int bpp, std::vector<Pixel>* pixels) {
  std::vector<uint32_t> error(static_cast<size_t>(w) * bpp * h, 0);
  const auto cell = [&](int x, int y, int c) -> uint32_t& {
    return error[(static_cast<size_t>(y) * w + x) * bpp + c];
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Pixel& pixel = (*pixels)[y * w + x];
      if (bpp == 4 && pixel[3] == 0) continue;
      for (int c = 0; c < 3; ++c) {
        uint32_t value = cell(x, y, c) + (static_cast<uint32_t>(pixel[c]) << 23);
        if (value > 0x7F800000u) value = 0x7F800000u;
        pixel[c] = static_cast<int>((value >> 23) & mask565[c]);
        const uint32_t rest = value - (static_cast<uint32_t>(pixel[c]) << 23);
        if (x + 1 < w) cell(x + 1, y, c) += rest * 7 >> 4;
        if (y + 1 == h) continue;
        if (x + 1 < w) cell(x + 1, y + 1, c) += rest >> 4;
        cell(x, y + 1, c) += rest * 5 >> 4;
        if (x > 0) cell(x - 1, y + 1, c) += rest * 3 >> 4;
      }
    }
  }
}

// Noise from a fixed seed; with 4 bytes about one pixel in six is fully transparent.
std::vector<Pixel> Noise(int w, int h, int bpp, uint32_t seed) {
  std::vector<Pixel> pixels(static_cast<size_t>(w) * h);
  for (Pixel& pixel : pixels) {
    for (int& byte : pixel) {
      seed = seed * 1664525u + 1013904223u;
      byte = static_cast<int>(seed >> 24);
    }
    if (bpp == 3) pixel[3] = 0;
    if (bpp == 4 && pixel[3] < 43) pixel[3] = 0;
  }
  return pixels;
}

}  // namespace

TEST(DitherTest, NoiseOfEveryShapeComesOutAsTheMethodSays) {
  const struct {
    int w, h;
  } shapes[] = {{1, 1}, {1, 6}, {6, 1}, {2, 2}, {7, 5}, {13, 3}, {320, 240}, {321, 17}};
  for (int bpp : {3, 4}) {
    for (const auto& shape : shapes) {
      SCOPED_TRACE(std::to_string(bpp) + " bytes, " + std::to_string(shape.w) + " x " +
                   std::to_string(shape.h));
      std::vector<Pixel> expected = Noise(shape.w, shape.h, bpp, shape.w * 977u + shape.h);
      const SurfacePtr picture = Picture(shape.w, shape.h, bpp, expected);
      ReferenceDither(shape.w, shape.h, bpp, &expected);
      ASSERT_TRUE(Dither565(picture.get()));
      EXPECT_EQ(Bytes(picture.get()), expected);
    }
  }
}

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
