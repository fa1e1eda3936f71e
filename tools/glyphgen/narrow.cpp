// TOVI Theme Studio
// glyphgen: fits the half-width source glyphs to the cell the layouts assume (baseline, ASCII
// columns and rows).
#include "narrow.h"

namespace glyphgen {

namespace {

// The source sets its letters on row 9 with two-row descenders down to row 11; the layouts leave
// row 11 to brackets and expect the baseline on row 8 and descenders ending on row 10. Lifting a
// glyph drops its first blank row: the empty top row in most glyphs, so dots and commas move with
// the letters and all stand on one baseline; the gap under the accent of a capital that starts at
// row 0. A letter lit on every row from row 0 down to the baseline (Å) has no such row: it loses
// the first of two neighbouring rows whose ink the other holds (where its accent meets it), so
// the merge loses no pixel. Other glyphs without a blank row above their foot keep their drawing:
// squeezing a circled digit, a fraction or a half-width kana would spoil it.
constexpr int kSourceBaseline = 9;

void Lift(Rows& rows, bool letter) {
  int gap = 0;
  while (gap < kRows && rows[gap] != 0) ++gap;
  if (gap == kRows) return;
  if (gap == kSourceBaseline + 1 && letter) {
    gap = 0;
    for (int r = 0; r < kSourceBaseline; ++r) {
      const uint16_t both = rows[r] | rows[r + 1];
      if (both == rows[r] || both == rows[r + 1]) {
        gap = r;
        break;
      }
    }
    rows[gap + 1] |= rows[gap];
  }
  for (int k = gap; k + 1 < kRows; ++k) rows[k] = rows[k + 1];
  rows[kRows - 1] = 0;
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

Glyph FitNarrow(unsigned code, const Glyph& source, bool letter) {
  Glyph glyph = source;
  switch (code) {
    case '(':
    case ')':
      // Spanning rows 2 to 10 already, from the top of the capitals to the end of the descenders.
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
      Lift(glyph.rows, false);
      ShiftColumns(glyph.rows, -1);
      break;
    default:
      if (!IsCellGraphic(code)) Lift(glyph.rows, letter);
      break;
  }
  return glyph;
}

}  // namespace glyphgen
