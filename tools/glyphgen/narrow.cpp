// TOVI Theme Studio
// glyphgen: fits the half-width source glyphs to the cell the layouts assume (baseline, ASCII
// columns and rows).
#include "narrow.h"

namespace glyphgen {

namespace {

// The source sets its letters on row 9 with two-row descenders down to row 11; the layouts leave
// row 11 to brackets and expect descenders to end on row 10. Lifting a glyph drops its first blank
// row: the empty top row in most glyphs, the gap under the accent of a capital that starts at row
// 0. A glyph without any blank row is left as it is.
void Lift(Rows& rows) {
  for (int r = 0; r < kRows; ++r) {
    if (rows[r] != 0) continue;
    for (int k = r; k + 1 < kRows; ++k) rows[k] = rows[k + 1];
    rows[kRows - 1] = 0;
    return;
  }
}

// Brackets, braces and the bar grow by a row at each end, about row 6, the middle of the lowercase
// letters: they reach row 1 above the capitals and row 11 below the descenders.
void Stretch(Rows& rows) {
  Rows tall{};
  for (int r = 0; r <= 4; ++r) tall[r] = rows[r + 1];
  tall[5] = rows[5];
  tall[6] = rows[6];
  tall[7] = rows[7];
  for (int r = 8; r < kRows; ++r) tall[r] = rows[r - 1];
  rows = tall;
}

// Box drawing and block elements fill their cell edge to edge and must meet their neighbours.
bool IsCellGraphic(unsigned code) { return code >= 0x2500 && code <= 0x259F; }

}  // namespace

Glyph FitNarrow(unsigned code, const Glyph& source) {
  Glyph glyph = source;
  switch (code) {
    case '(':
    case ')':
    case ',':
    case ':':
    case ';':
      // Already spanning rows 2 to 10, or with their dots on rows 8 and 9 where the full stop is.
      break;
    case '.':
      // One column wide at column 3, on rows 8 and 9: three of them make the ellipsis of a cut
      // line, which must look the same in every list.
      glyph.rows = Rows{};
      glyph.rows[8] = glyph.rows[9] = ColumnBit(3);
      break;
    case '[':
    case ']':
    case '{':
    case '}':
    case '|':
      Stretch(glyph.rows);
      break;
    case '#':
    case '\\':
      // The console's font draws these two one column further left: the only ASCII in column 0.
      Lift(glyph.rows);
      ShiftColumns(glyph.rows, -1);
      break;
    default:
      if (!IsCellGraphic(code)) Lift(glyph.rows);
      break;
  }
  return glyph;
}

}  // namespace glyphgen
