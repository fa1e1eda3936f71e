// TOVI Theme Studio
// glyphbank: constant-time lookup into the glyph image (row table, height block, width table).
#include "glyphbank/glyphbank.h"

#include <cstring>

namespace {

constexpr int kFirstCode = 32;
constexpr int kGlyphCount = 0x10000 - kFirstCode;
constexpr int kRows = 12;

// The image layout the font tools and callers agree on. Until the font generator lands the image is
// blank: every glyph is empty and 0 wide.
struct GlyphImage {
  uint16_t rows[kGlyphCount][kRows];
  int32_t height[8];
  uint8_t width[kGlyphCount];
};
static_assert(sizeof(GlyphImage) == 1637632, "glyph image layout");

const GlyphImage image = {{}, {kRows}, {}};

}  // namespace

extern "C" __attribute__((visibility("default"))) int GetFont(uint16_t code, uint16_t* rows,
                                                              int* height, int* width) {
  int result = 0;
  if (code < kFirstCode) {
    code = kFirstCode;
    result = -1;
  }
  const int index = code - kFirstCode;
  std::memcpy(rows, image.rows[index], sizeof(image.rows[index]));
  *height = image.height[0];
  *width = image.width[index];
  return result;
}
