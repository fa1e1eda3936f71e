// TOVI Theme Studio
// glyphgen: the box that stands for a code point no character is assigned to.
#include "hexbox.h"

namespace glyphgen {

namespace {

// Digits 0 to F, 3 columns by 5 rows, each row's bits 2..0 the columns left to right.
const uint8_t digitList[16][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6},
    {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 7, 4, 7}, {7, 4, 7, 4, 4},
};

void PutDigit(Rows& rows, int digit, int top, int left) {
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (digitList[digit][r] & (4 >> c)) rows[top + r] |= ColumnBit(left + c);
    }
  }
}

}  // namespace

Glyph HexBox(unsigned code) {
  Glyph glyph;
  glyph.width = kMaxWidth;
  for (int c = 1; c <= 11; ++c) {
    glyph.rows[0] |= ColumnBit(c);
    glyph.rows[11] |= ColumnBit(c);
  }
  for (int r = 1; r <= 10; ++r) glyph.rows[r] |= ColumnBit(1) | ColumnBit(11);
  PutDigit(glyph.rows, (code >> 12) & 0xF, 1, 3);
  PutDigit(glyph.rows, (code >> 8) & 0xF, 1, 7);
  PutDigit(glyph.rows, (code >> 4) & 0xF, 6, 3);
  PutDigit(glyph.rows, code & 0xF, 6, 7);
  return glyph;
}

}  // namespace glyphgen
