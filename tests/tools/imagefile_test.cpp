// TOVI Theme Studio
// The theme tools' GIF writer: what a decoder reads back from EncodeGif, picture by picture.
#include "imagefile.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "canvas.h"

using namespace tovitheme;

namespace {

// A GIF as giflib's decoder reads it: each pixel 0xAARRGGBB, alpha 0 for the transparent entry.
struct SDecodedGif {
  std::string version;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

struct SGifInput {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

int ReadGifBytes(GifFileType* gif, GifByteType* into, int count) {
  auto* input = static_cast<SGifInput*>(gif->UserData);
  const size_t left = input->bytes->size() - input->at;
  const size_t n = std::min(left, static_cast<size_t>(count));
  std::copy_n(input->bytes->data() + input->at, n, into);
  input->at += n;
  return static_cast<int>(n);
}

bool DecodeGif(const std::vector<uint8_t>& bytes, SDecodedGif* out) {
  if (bytes.size() < 6) return false;
  out->version.assign(bytes.begin(), bytes.begin() + 6);
  SGifInput input{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&input, ReadGifBytes, &error);
  if (gif == nullptr) return false;
  bool ok = DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1;
  if (ok) {
    GraphicsControlBlock control = {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    DGifSavedExtensionToGCB(gif, 0, &control);
    const SavedImage& image = gif->SavedImages[0];
    const ColorMapObject* map =
        image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    out->width = gif->SWidth;
    out->height = gif->SHeight;
    const int count = image.ImageDesc.Width * image.ImageDesc.Height;
    ok = map != nullptr && count == out->width * out->height;
    for (int i = 0; ok && i < count; ++i) {
      const int index = image.RasterBits[i];
      ok = index < map->ColorCount;
      if (!ok) break;
      const GifColorType c = map->Colors[index];
      out->pixels.push_back(index == control.TransparentColor
                                ? 0
                                : 0xFF000000u | c.Red << 16 | c.Green << 8 | c.Blue);
    }
  }
  DGifCloseFile(gif, &error);
  return ok;
}

void SetPixel(Canvas& c, int x, int y, uint32_t rgb, uint8_t alpha) {
  uint8_t* p = &c.pixels()[(static_cast<size_t>(y) * c.width() + x) * 4];
  p[0] = static_cast<uint8_t>(rgb >> 16);
  p[1] = static_cast<uint8_t>(rgb >> 8);
  p[2] = static_cast<uint8_t>(rgb);
  p[3] = alpha;
}

// Three colours; the corners fully clear, one column at alpha 127 (clear) and one at 128 (kept).
Canvas ColoursWithCutOuts() {
  Canvas c(9, 7);
  const uint32_t colours[3] = {0xC0392B, 0x1ABC9C, 0x2C3E50};
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      const bool corner = (x == 0 || x == c.width() - 1) && (y == 0 || y == c.height() - 1);
      const uint8_t alpha = corner ? 0 : x == 3 ? 127 : x == 4 ? 128 : 255;
      SetPixel(c, x, y, colours[(x + y) % 3], alpha);
    }
  }
  return c;
}

// One colour: a two-entry palette, the smallest LZW code size.
Canvas OneColour() {
  Canvas c(5, 3);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) SetPixel(c, x, y, 0x336699, 255);
  return c;
}

// `count` (at most 256) distinct greys, in turn over the 256 pixels of a 16 x 16 picture.
Canvas DistinctGreys(int count) {
  Canvas c(16, 16);
  for (int i = 0; i < 256; ++i) SetPixel(c, i % 16, i / 16, (i % count) * 0x010101u, 255);
  return c;
}

// 200 greys in a repeatable noise over 60,000 pixels: the LZW table fills and starts again.
Canvas LongNoise() {
  Canvas c(300, 200);
  uint32_t state = 12345;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      state = state * 1103515245u + 12345u;
      SetPixel(c, x, y, ((state >> 16) % 200) * 0x010101u, 255);
    }
  }
  return c;
}

struct SGifCase {
  const char* name;
  Canvas (*picture)();
  bool exact;  // false: more than 255 colours, each channel within one step of the colour cube
};

const SGifCase gifCaseList[] = {
    {"colours with cut-outs", ColoursWithCutOuts, true},
    {"one colour", OneColour, true},
    {"255 colours", [] { return DistinctGreys(255); }, true},
    {"256 colours", [] { return DistinctGreys(256); }, false},
    {"long noise", LongNoise, true},
};

}  // namespace

TEST(GifWriter, DecodesToThePicture) {
  for (const SGifCase& test : gifCaseList) {
    SCOPED_TRACE(test.name);
    const Canvas c = test.picture();
    SDecodedGif gif;
    ASSERT_TRUE(DecodeGif(EncodeGif(c), &gif));
    EXPECT_EQ(gif.version, "GIF89a");
    ASSERT_EQ(gif.width, c.width());
    ASSERT_EQ(gif.height, c.height());
    int wrong = 0;
    for (int i = 0; i < c.width() * c.height(); ++i) {
      const uint8_t* p = &c.pixels()[static_cast<size_t>(i) * 4];
      const uint32_t got = gif.pixels[i];
      bool right;
      if (p[3] < 128) {
        right = got == 0;
      } else if (test.exact) {
        right = got == (0xFF000000u | p[0] << 16 | p[1] << 8 | p[2]);
      } else {
        // Cube steps: 51 for red and blue (6 levels), 42.5 for green (7 levels).
        right = got >> 24 == 0xFF && std::abs(static_cast<int>(got >> 16 & 0xFF) - p[0]) <= 51 &&
                std::abs(static_cast<int>(got >> 8 & 0xFF) - p[1]) <= 43 &&
                std::abs(static_cast<int>(got & 0xFF) - p[2]) <= 51;
      }
      if (!right && ++wrong <= 3) {
        ADD_FAILURE() << "pixel " << i % c.width() << ", " << i / c.width() << ": " << std::hex
                      << got;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}
