// TOVI Theme Studio
// Text drawing: pixels on every surface depth, the "..." cut, clipping at the surface edges.
#include "text/FontDisplay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/mainmenuapp.h"
#include "draw/surface.h"
#include "glyphbank/glyphbank.h"

namespace {

// SDL_FillRect takes this as a raw pixel value, so it reads back as the same number at every depth
// without SDL_MapRGB.
constexpr Uint32 kBackground = 0x5A;  // a value no text colour below maps to

// The 24-bit masks put red in the lowest byte and the 32-bit ones put blue there, so drawing code
// that assumes one channel order fails at one of the two depths.
SurfacePtr MakeSurface(int bpp, int w = 120, int h = 40) {
  Uint32 r = 0, g = 0, b = 0;
  switch (bpp) {
    case 16:
      r = 0xF800, g = 0x07E0, b = 0x001F;
      break;
    case 24:
      r = 0x0000FF, g = 0x00FF00, b = 0xFF0000;
      break;
    case 32:
      r = 0x00FF0000, g = 0x0000FF00, b = 0x000000FF;
      break;
    default:
      break;
  }
  SurfacePtr surface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bpp, r, g, b, 0));
  if (bpp == 8) {
    SDL_Color palette[256];
    // In this grey ramp an index equals its brightness, so SDL_MapRGB gives 255 for white, well
    // away from the background index.
    for (int i = 0; i < 256; ++i) palette[i] = {Uint8(i), Uint8(i), Uint8(i), 0};
    SDL_SetColors(surface.get(), palette, 0, 256);
  }
  SDL_FillRect(surface.get(), nullptr, kBackground);
  return surface;
}

// Does no bounds check; x and y must lie on the surface. Rows are stepped by pitch, since SDL may
// pad them beyond width times pixel size.
Uint32 PixelAt(SDL_Surface* surface, int x, int y) {
  const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                    x * surface->format->BytesPerPixel;
  Uint32 value = 0;
  switch (surface->format->BytesPerPixel) {
    case 1:
      value = at[0];
      break;
    case 2:
      value = *reinterpret_cast<const Uint16*>(at);
      break;
    case 3:
      // Put together byte by byte, lowest first, because a four-byte read would take in the first
      // byte of the next pixel.
      value = at[0] | at[1] << 8 | at[2] << 16;
      break;
    default:
      std::memcpy(&value, at, 4);
      break;
  }
  return value;
}

// Every pixel of the surface, row by row, for whole-picture comparisons.
std::vector<Uint32> Pixels(SDL_Surface* surface) {
  std::vector<Uint32> all;
  for (int y = 0; y < surface->h; ++y) {
    // Going through PixelAt leaves row padding out of the comparison.
    for (int x = 0; x < surface->w; ++x) all.push_back(PixelAt(surface, x, y));
  }
  return all;
}

// The result points into the string. A temporary made from a literal in the argument lives until
// the drawing call returns, so the pointer must not be kept longer.
const uint16_t* Units(const std::u16string& text) {
  return reinterpret_cast<const uint16_t*>(text.c_str());
}

// Adds up the advance widths GetFont reports, the blank column of a cell included, not the lit
// pixels.
int Width(const std::u16string& text) {
  int total = 0;
  for (char16_t unit : text) {
    uint16_t rows[12];
    int height, width;
    GetFont(unit, rows, &height, &width);
    total += width;
  }
  return total;
}

}  // namespace

// The parameter is the surface depth in bits; each TEST_P below runs once for every depth listed.
class FontDisplayTest : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Depths, FontDisplayTest, ::testing::Values(8, 16, 24, 32),
                         [](const auto& info) { return std::to_string(info.param) + "bit"; });

TEST_P(FontDisplayTest, TextLightsOnlyItsGlyphCells) {
  SurfacePtr surface = MakeSurface(GetParam());
  DrawText(surface.get(), 10, 20, Units(u"AB"), -1, 255, 255, 255);
  const Uint32 white = SDL_MapRGB(surface->format, 255, 255, 255);
  int lit = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 value = PixelAt(surface.get(), x, y);
      if (value == kBackground) continue;
      EXPECT_EQ(value, white) << x << "," << y;
      // Cells are 6 wide with their first column blank: A owns 10 to 15 and lights 11 to 15, B
      // owns 16 to 21 and lights 17 to 21.
      const bool inA = x >= 11 && x <= 15, inB = x >= 17 && x <= 21;
      EXPECT_TRUE((inA || inB) && y >= 20 && y <= 29) << x << "," << y;
      ++lit;
    }
  }
  // Without a minimum, a call that drew nothing would pass the checks in the loop.
  EXPECT_GT(lit, 20);
}

TEST_P(FontDisplayTest, PixelValueLandsAtItsAddress) {
  SurfacePtr surface = MakeSurface(GetParam());
  SetPixel(surface.get(), 7, 3, 0x12, 0x34, 0x56);
  const Uint32 value = SDL_MapRGB(surface->format, 0x12, 0x34, 0x56);
  const int bpp = surface->format->BytesPerPixel;
  const Uint8* at = static_cast<const Uint8*>(surface->pixels) + 3 * surface->pitch + 7 * bpp;
  // The lowest byte of the value comes first. For this colour the 24-bit surface holds 12 34 56,
  // and the 32-bit one 56 34 12 00.
  for (int i = 0; i < bpp; ++i) EXPECT_EQ(at[i], (value >> (8 * i)) & 0xFF) << i;
  // Catches a four-byte store on a 24-bit surface, which would spill into the neighbour.
  EXPECT_EQ(at[bpp], kBackground & 0xFF);  // the next pixel is untouched
}

// DrawTextOut must give the same picture as DrawText given the shortened string at the same place.
// Text whose width only equals the limit is already cut, which is why even an empty text turns
// into dots at width 0.
TEST_P(FontDisplayTest, CutTextMatchesTheTextItKeeps) {
  const struct {
    int width;
    std::u16string text;
    std::u16string shown;
  } cases[] = {
      {60, u"ABCDEFGHIJ", u"ABCDEF..."},  // 60 does not fit in 60
      {60, u"ABCDEFGHI", u"ABCDEFGHI"},   // 54 fits
      {24, u"ABCD", u"A..."},             // position 1 is recorded again at position 2
      {24, u"AB", u"AB"},
      {28, u"\u4E00\u4E8C\u4E09", u"..."},  // the first glyph alone leaves no room
      {28, u"\u4E00\u4E8C", u"\u4E00\u4E8C"},
      {18, u"ABC", u"..."},
      {10, u"", u""},
      {0, u"", u"..."},
      {-5, u"A", u"..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " length " << c.text.size());
    SurfacePtr cut = MakeSurface(GetParam());
    SurfacePtr expected = MakeSurface(GetParam());
    DrawTextOut(cut.get(), 5, 4, c.width, Units(c.text), 200, 40, 90);
    DrawText(expected.get(), 5, 4, Units(c.shown), -1, 200, 40, 90);
    EXPECT_EQ(Pixels(cut.get()), Pixels(expected.get()));
    // At width 0 or below the dots are drawn although they cannot fit, so those rows are left out.
    // Equality is allowed: "A..." is 4 times 6, exactly 24.
    if (!c.shown.empty() && c.width > 0) {
      EXPECT_LE(Width(c.shown), c.width);
    }
  }
}

TEST_P(FontDisplayTest, CountDrawsExactlyThatManyUnits) {
  // The explicit length keeps the zero and the C; built from the literal alone, the string would
  // end after AB.
  const std::u16string text(u"AB\0C", 4);
  SurfacePtr counted = MakeSurface(GetParam());
  SurfacePtr expected = MakeSurface(GetParam());
  // Four units, the 0 among them drawn as the space: C lands at the fourth cell.
  DrawText(counted.get(), 0, 0, Units(text), 4, 255, 255, 255);
  DrawText(expected.get(), 0, 0, Units(u"AB C"), -1, 255, 255, 255);
  EXPECT_EQ(Pixels(counted.get()), Pixels(expected.get()));

  // Only -1 is seen to mean "up to the terminator"; a count of 0 or -2 draws nothing.
  SurfacePtr none = MakeSurface(GetParam());
  const std::vector<Uint32> blank = Pixels(none.get());
  DrawText(none.get(), 0, 0, Units(u"AB"), 0, 255, 255, 255);
  DrawText(none.get(), 0, 0, Units(u"AB"), -2, 255, 255, 255);
  DrawText(none.get(), 0, 0, Units(u""), -1, 255, 255, 255);
  EXPECT_EQ(Pixels(none.get()), blank);
}

TEST_P(FontDisplayTest, ZeroWidthAndControlCodes) {
  SurfacePtr marked = MakeSurface(GetParam());
  SurfacePtr plain = MakeSurface(GetParam());
  // The combining accent neither paints nor advances, so B still lands at x = 6.
  DrawText(marked.get(), 0, 0, Units(u"A\u0301B"), -1, 255, 255, 255);
  DrawText(plain.get(), 0, 0, Units(u"AB"), -1, 255, 255, 255);
  EXPECT_EQ(Pixels(marked.get()), Pixels(plain.get()));
  // A line feed is the space: blank and 6 wide.
  EXPECT_EQ(DrawFont(marked.get(), 0, 0, '\n', 255, 255, 255), 6);
  // The space was drawn on top of A, so an unchanged picture shows that blank glyph pixels leave
  // what is beneath them alone.
  EXPECT_EQ(Pixels(marked.get()), Pixels(plain.get()));
}

TEST_P(FontDisplayTest, TextPastTheEdgesIsClipped) {
  SurfacePtr small = MakeSurface(GetParam(), 30, 14);
  // Drawn near the right edge, a glyph must not wrap into the start of the next row.
  DrawText(small.get(), 27, 0, Units(u"WW"), -1, 255, 255, 255);
  // Starts left of the surface and runs off its bottom: the text begins at row 8, and the surface
  // ends at row 13.
  DrawText(small.get(), -4, 8, Units(u"MMMM\u4E00"), -1, 255, 255, 255);
  DrawTextOut(small.get(), 20, -6, 300, Units(u"\u4E00\u4E00\u4E00"), 255, 255, 255);
  // Stops before row 8, where the M row begins, and before column 27, where the first W begins.
  // Anything lit in between, apart from the ideographs, was wrapped or misplaced.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 27; ++x) {
      if (y < 6 && x >= 20) continue;  // the ideographs above reach rows 0-5 there
      EXPECT_EQ(PixelAt(small.get(), x, y), kBackground) << x << "," << y;
    }
  }
  // One step past the right, left and bottom edges. At 32 bits a row is 30 times 4 = 120 bytes, so
  // an unchecked write at x = 30 would land on (0, 1), the pixel read afterwards.
  SetPixel(small.get(), 30, 0, 255, 255, 255);
  SetPixel(small.get(), -1, 0, 255, 255, 255);
  SetPixel(small.get(), 0, 14, 255, 255, 255);
  EXPECT_EQ(PixelAt(small.get(), 0, 1), kBackground);
}

TEST(MessagePrinterTest, PrintsUtf8AsText) {
  SurfacePtr printed = MakeSurface(16, 200, 20);
  SurfacePtr expected = MakeSurface(16, 200, 20);
  // The message is UTF-8: EC 8A A4 is U+C2A4 and ED 82 A8 is U+D0A8, the two syllables in the
  // expected text.
  theApp.OnPrintMessage(printed.get(), 3, 2, "Skin \xEC\x8A\xA4\xED\x82\xA8 ok", 10, 200, 30);
  DrawText(expected.get(), 3, 2, Units(u"Skin \uC2A4\uD0A8 ok"), -1, 10, 200, 30);
  EXPECT_EQ(Pixels(printed.get()), Pixels(expected.get()));
  // Two blank surfaces would also be equal, so the printed one must differ from an untouched one.
  EXPECT_NE(Pixels(printed.get()), Pixels(MakeSurface(16, 200, 20).get()));
}
