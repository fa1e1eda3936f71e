// TOVI Theme Studio
// glyphgen: 16-pixel glyphs reduced to the 12-row cell.
#include "reduce.h"

namespace glyphgen {

namespace {

// 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 -> 0 1 2 2 3 4 5 5 6 7 8 8 9 10 11 11
int Reduced(int index) { return index - (index + 1) / 4; }

bool ColumnLit(const Rows& rows, int column) {
  for (uint16_t row : rows) {
    if (row & ColumnBit(column)) return true;
  }
  return false;
}

}  // namespace

Glyph Reduce(const TallGlyph& tall) {
  Glyph glyph;
  glyph.width = tall.width >= 16 ? kMaxWidth : kMaxWidth / 2;
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) {
      // Merged rows and columns are ORed together: source columns 6 and 7 both land on column 5,
      // the last of a 6-wide cell.
      if (tall.rows[r] & ColumnBit(c)) glyph.rows[Reduced(r)] |= ColumnBit(Reduced(c));
    }
  }
  if (glyph.rows[0] == 0) {
    for (int r = 0; r + 1 < kRows; ++r) glyph.rows[r] = glyph.rows[r + 1];
    glyph.rows[kRows - 1] = 0;
  }
  // With both edge columns lit a shift would lose ink, so the glyph stays put; ClearColumnZero and
  // KeepEdgesApart handle that case by merging.
  if (ColumnLit(glyph.rows, 0) && !ColumnLit(glyph.rows, glyph.width - 1)) {
    ShiftColumns(glyph.rows, 1);
  }
  return glyph;
}

void ClearColumnZero(Glyph& glyph) {
  if (!ColumnLit(glyph.rows, 0)) return;
  if (!ColumnLit(glyph.rows, glyph.width - 1)) {
    ShiftColumns(glyph.rows, 1);
    return;
  }
  // Both edges are lit here, so only column 0 moves; a row already lit in column 1 just loses its
  // separate edge pixel.
  for (uint16_t& row : glyph.rows) {
    if (row & ColumnBit(0)) row = static_cast<uint16_t>((row & ~ColumnBit(0)) | ColumnBit(1));
  }
}

void KeepEdgesApart(Glyph& glyph) {
  const int last = glyph.width - 1;
  // A width below 2 has no column to merge into. After ClearColumnZero this does nothing, since
  // column 0 is then blank.
  if (last < 1 || !ColumnLit(glyph.rows, 0) || !ColumnLit(glyph.rows, last)) return;
  for (uint16_t& row : glyph.rows) {
    if (row & ColumnBit(last)) {
      row = static_cast<uint16_t>((row & ~ColumnBit(last)) | ColumnBit(last - 1));
    }
  }
}

}  // namespace glyphgen
