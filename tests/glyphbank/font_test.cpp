// TOVI Theme Studio
// glyphbank tests: the properties the screens' layouts rely on, checked over the whole image.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "glyphbank/glyphbank.h"
#include "ucd.h"

namespace {

// Reads glyphs out of the font image through GetFont and checks the widths, ink positions and
// blankness that text layout depends on. Get packs one lookup into a Cell, and small predicates
// then ask about its twelve row masks, so the tests work on pixels rather than on bits. They go
// from single glyphs to sweeps of the range up to 0xFFFF. Two of the Coverage tests compare the
// image with a Unicode character table that Ucd loads on first use and they share. Distinctness is
// tested by putting row arrays into a set and watching for a refused insert.
struct Cell {
  std::array<uint16_t, 12> rows{};
  int height = 0;
  int width = 0;
  int result = 0;
};

// The cast keeps the low 16 bits, so a code must not exceed 0xFFFF: 0x10000 would silently fetch
// code 0.
Cell Get(unsigned code) {
  Cell cell;
  cell.result = GetFont(static_cast<uint16_t>(code), cell.rows.data(), &cell.height, &cell.width);
  return cell;
}

// Column 0 is the top bit, so column 3 tests 0x1000. Columns 12 to 15 may be asked for too, which
// lets a test look right of the cell; the row must be 0 to 11, as the array index is not checked.
bool Lit(const Cell& cell, int row, int column) {
  return (cell.rows[row] & (0x8000u >> column)) != 0;
}

// Looks at whole 16-bit rows, so ink outside the glyph's width also makes it not blank.
bool Blank(const Cell& cell) {
  for (uint16_t row : cell.rows) {
    if (row != 0) return false;
  }
  return true;
}

bool RowUsed(const Cell& cell, int row) { return cell.rows[row] != 0; }

bool ColumnUsed(const Cell& cell, int column) {
  for (int r = 0; r < 12; ++r) {
    if (Lit(cell, r, column)) return true;
  }
  return false;
}

std::string Hex(unsigned code) {
  char text[16];
  std::snprintf(text, sizeof(text), "U+%04X", code);
  return text;
}

TEST(GetFont, CapitalA) {
  const Cell a = Get(0x41);
  EXPECT_EQ(a.result, 0);
  EXPECT_EQ(a.height, 12);
  EXPECT_EQ(a.width, 6);
  EXPECT_FALSE(Blank(a));
  // The equality works both ways: columns 1 to 5 must each hold ink, and column 0 and columns 6 to
  // 15 must hold none.
  for (int c = 0; c < 16; ++c) EXPECT_EQ(ColumnUsed(a, c), c >= 1 && c <= 5) << "column " << c;
}

TEST(GetFont, CodesBelowSpaceGiveTheSpaceAndMinusOne) {
  const Cell space = Get(0x20);
  EXPECT_EQ(space.result, 0);
  EXPECT_TRUE(Blank(space));
  EXPECT_EQ(space.width, 6);
  // The two ends of the range below space and a line feed. The cell is still filled with the
  // space, so a caller that ignores the -1 advances 6 pixels and draws nothing.
  for (unsigned code : {0u, 0x0Au, 31u}) {
    const Cell cell = Get(code);
    EXPECT_EQ(cell.result, -1) << Hex(code);
    EXPECT_EQ(cell.rows, space.rows) << Hex(code);
    EXPECT_EQ(cell.width, 6) << Hex(code);
    EXPECT_EQ(cell.height, 12) << Hex(code);
  }
}

TEST(GetFont, WritesTwelveRowsAndNothingBeyond) {
  // Two rows more than GetFont may write, as guards. Filling by bytes with 0xA5 makes each row
  // 0xA5A5 whatever the byte order.
  uint16_t rows[14];
  std::memset(rows, 0xA5, sizeof(rows));
  // A value that no glyph can have, so the checks below show that both sizes were really written.
  int height = -7;
  int width = -7;
  EXPECT_EQ(GetFont(0x4E00, rows, &height, &width), 0);
  EXPECT_EQ(rows[12], 0xA5A5);
  EXPECT_EQ(rows[13], 0xA5A5);
  EXPECT_EQ(height, 12);
  EXPECT_EQ(width, 12);
}

TEST(GetFont, IdeographOneHasOneLitRow) {
  const Cell one = Get(0x4E00);
  EXPECT_EQ(one.width, 12);
  int lit = 0;
  for (int r = 0; r < 12; ++r) lit += RowUsed(one, r);
  EXPECT_EQ(lit, 1);
}

TEST(GetFont, LastCodePointIsBlankAndZeroWide) {
  const Cell last = Get(0xFFFF);
  EXPECT_EQ(last.result, 0);
  EXPECT_EQ(last.width, 0);
  EXPECT_EQ(last.height, 12);
  EXPECT_TRUE(Blank(last));
}

TEST(FontImage, EveryCellIsTwelveHighAndNothingLiesRightOfItsWidth) {
  // The counter is wider than 16 bits on purpose: a uint16_t would wrap from 0xFFFF to 0 and the
  // loop would not end.
  for (unsigned code = 0x20; code <= 0xFFFF; ++code) {
    const Cell cell = Get(code);
    ASSERT_EQ(cell.height, 12) << Hex(code);
    // The width has to be proved before it is used as a shift count below, since a negative shift
    // is undefined. ASSERT also ends the sweep at the first bad glyph instead of reporting
    // thousands.
    ASSERT_GE(cell.width, 0) << Hex(code);
    ASSERT_LE(cell.width, 12) << Hex(code);
    // A mask of the columns right of the width: width 6 gives 0x03FF, columns 6 to 15, and width
    // 12 gives 0x000F. Width 0 gives 0xFFFF, so such a glyph may have no ink.
    const uint16_t outside = static_cast<uint16_t>(0xFFFFu >> cell.width);
    for (int r = 0; r < 12; ++r) ASSERT_EQ(cell.rows[r] & outside, 0) << Hex(code) << " row " << r;
  }
}

// Both ends are part of the range, so a single code has first equal to last.
struct WidthRange {
  unsigned first;
  unsigned last;
  int width;
  bool blank;  // every glyph of the range must be blank
};

TEST(FontImage, WidthsByRange) {
  // The ranges need not be in order or cover everything; a code left out, such as 0x00A2, has no
  // width pinned here.
  const WidthRange kRanges[] = {
      {0x0020, 0x0020, 6, true},
      {0x0021, 0x007E, 6, false},
      {0x00A0, 0x00A0, 6, true},
      // Latin-1 letters with diacritics, and the Latin-1 characters drawn full width.
      {0x00C0, 0x00C5, 6, false},
      {0x00C6, 0x00C6, 12, false},
      {0x00C7, 0x00CF, 6, false},
      {0x00D0, 0x00D0, 12, false},
      {0x00D1, 0x00D6, 6, false},
      {0x00D7, 0x00D8, 12, false},
      {0x00D9, 0x00DD, 6, false},
      {0x00DE, 0x00DF, 12, false},
      {0x00E0, 0x00E5, 6, false},
      {0x00E6, 0x00E6, 12, false},
      {0x00E7, 0x00EF, 6, false},
      {0x00F0, 0x00F0, 12, false},
      {0x00F1, 0x00F6, 6, false},
      {0x00F7, 0x00F8, 12, false},
      {0x00F9, 0x00FD, 6, false},
      {0x00FE, 0x00FE, 12, false},
      {0x00FF, 0x00FF, 6, false},
      {0x00A1, 0x00A1, 12, false},
      {0x00A4, 0x00A4, 12, false},
      {0x00A7, 0x00A8, 12, false},
      {0x00AA, 0x00AA, 12, false},
      {0x00AD, 0x00AE, 12, false},
      {0x00B0, 0x00B4, 12, false},
      {0x00B6, 0x00BA, 12, false},
      {0x00BC, 0x00BF, 12, false},
      // Wide blocks.
      {0x3040, 0x30FF, 12, false},
      {0x4E00, 0x9FFF, 12, false},
      {0xAC00, 0xD7A3, 12, false},
      {0xE000, 0xF8FF, 12, true},
      {0xFF00, 0xFF5F, 12, false},
      {0xFF61, 0xFF9F, 12, false},
      // Combining marks and invisible controls.
      {0x0300, 0x036F, 0, true},
      {0x0E31, 0x0E31, 0, true},
      {0x0E34, 0x0E3A, 0, true},
      {0x0085, 0x0085, 0, true},
      {0x200B, 0x200F, 0, true},
      {0x202A, 0x202E, 0, true},
      {0x206A, 0x206F, 0, true},
      {0xFEFF, 0xFEFF, 0, true},
      {0xFFFE, 0xFFFF, 0, true},
  };
  for (const WidthRange& range : kRanges) {
    for (unsigned code = range.first; code <= range.last; ++code) {
      const Cell cell = Get(code);
      EXPECT_EQ(cell.width, range.width) << Hex(code);
      // A false flag makes no claim about ink; it just leaves blankness unchecked here.
      if (range.blank) {
        EXPECT_TRUE(Blank(cell)) << Hex(code);
      }
    }
  }
}

TEST(FontImage, ZeroWidthGlyphsAreBlank) {
  int zero = 0;
  for (unsigned code = 0x20; code <= 0xFFFF; ++code) {
    const Cell cell = Get(code);
    if (cell.width != 0) continue;
    ++zero;
    EXPECT_TRUE(Blank(cell)) << Hex(code);
  }
  // Without this the test would pass even if the image had no zero-width glyph left to check.
  EXPECT_GT(zero, 0);
}

TEST(FontImage, LatinOneLettersAreDrawn) {
  for (unsigned code = 0xC0; code <= 0xFF; ++code) {
    EXPECT_FALSE(Blank(Get(code))) << Hex(code);
  }
}

bool IsLetterOrDigit(unsigned code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
         (code >= 'a' && code <= 'z');
}

TEST(AsciiCell, LettersAndDigitsStayInColumnsOneToFiveAndAboveRowEleven) {
  const std::set<unsigned> descenders = {'g', 'j', 'p', 'q', 'y'};
  for (unsigned code = 0x21; code <= 0x7E; ++code) {
    if (!IsLetterOrDigit(code)) continue;
    const Cell cell = Get(code);
    EXPECT_FALSE(Blank(cell)) << Hex(code);
    // The right edge needs no check here: these codes are 6 wide and nothing lies right of the
    // width, as the FontImage tests establish.
    EXPECT_FALSE(ColumnUsed(cell, 0)) << Hex(code);
    EXPECT_FALSE(RowUsed(cell, 11)) << Hex(code);
    // Fails in both directions: 'g' must reach row 10, and 'a' must stay above it.
    EXPECT_EQ(RowUsed(cell, 10), descenders.count(code) == 1) << Hex(code);
  }
}

TEST(AsciiCell, OnlyBracketsBracesAndBarReachRowEleven) {
  const std::set<unsigned> tall = {'[', ']', '{', '}', '|'};
  for (unsigned code = 0x20; code <= 0x7E; ++code) {
    EXPECT_EQ(RowUsed(Get(code), 11), tall.count(code) == 1) << Hex(code);
  }
}

TEST(AsciiCell, OnlyHashAndBackslashUseColumnZero) {
  // With ink starting at column 1 in a cell 6 wide, neighbouring characters keep a blank column
  // between them; the two exceptions can meet the character on their left.
  for (unsigned code = 0x20; code <= 0x7E; ++code) {
    EXPECT_EQ(ColumnUsed(Get(code), 0), code == '#' || code == '\\') << Hex(code);
  }
}

int TopRow(const Cell& cell) {
  for (int r = 0; r < 12; ++r) {
    if (RowUsed(cell, r)) return r;
  }
  return -1;
}

int BottomRow(const Cell& cell) {
  for (int r = 11; r >= 0; --r) {
    if (RowUsed(cell, r)) return r;
  }
  return -1;
}

int LeftColumn(uint16_t row) {
  for (int c = 0; c < 16; ++c) {
    if (row & (0x8000u >> c)) return c;
  }
  return 16;
}

// The ink of `.` fills its bounding box, no taller than wide: a dot, where a comma is taller than
// wide or has a tail.
bool IsDot(const Cell& cell) {
  const int top = TopRow(cell);
  const int bottom = BottomRow(cell);
  int left = 16;
  int right = -1;
  for (int c = 0; c < 16; ++c) {
    if (!ColumnUsed(cell, c)) continue;
    left = std::min(left, c);
    right = c;
  }
  if (top < 0 || bottom - top > right - left) return false;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      if (!Lit(cell, r, c)) return false;
    }
  }
  return true;
}

enum Placement {
  SITS,      // its lowest ink is on the baseline
  DESCENDS,  // reaches below the baseline
  DOT,       // a lone dot standing on the baseline, apart from any stroke above it
  COMMA,     // a body on the baseline with a tail below it, to the left
};

struct PlacementRule {
  unsigned first;
  unsigned last;
  Placement placement;
};

// The Latin-1 block's letters and the punctuation that marks file names and messages, against
// the baseline of `x`. Symbols drawn about the middle of the line (+ = ~ × ÷ ±) have no rule.
const PlacementRule placementList[] = {
    {'0', '9', SITS},       {'A', 'Z', SITS},       {'a', 'f', SITS},       {'g', 'g', DESCENDS},
    {'h', 'i', SITS},       {'j', 'j', DESCENDS},   {'k', 'o', SITS},       {'p', 'q', DESCENDS},
    {'r', 'x', SITS},       {'y', 'y', DESCENDS},   {'z', 'z', SITS},       {'.', '.', DOT},
    {':', ':', DOT},        {'!', '!', DOT},        {'?', '?', DOT},        {',', ',', COMMA},
    {';', ';', COMMA},      {0xC0, 0xC6, SITS},     {0xC7, 0xC7, DESCENDS}, {0xC8, 0xD6, SITS},
    {0xD8, 0xE6, SITS},     {0xE7, 0xE7, DESCENDS}, {0xE8, 0xF6, SITS},     {0xF8, 0xFC, SITS},
    {0xFD, 0xFD, DESCENDS}, {0xFF, 0xFF, DESCENDS}, {0xB5, 0xB5, DESCENDS}, {0xA3, 0xA3, SITS},
    {0xA5, 0xA5, SITS},
};

TEST(Baseline, LettersDigitsAndPunctuationStandOnTheBaselineOfX) {
  const int baseline = BottomRow(Get('x'));
  ASSERT_GT(baseline, 0);
  for (const PlacementRule& rule : placementList) {
    for (unsigned code = rule.first; code <= rule.last; ++code) {
      const Cell cell = Get(code);
      const int bottom = BottomRow(cell);
      switch (rule.placement) {
        case SITS:
          EXPECT_EQ(bottom, baseline) << Hex(code);
          break;
        case DESCENDS:
          EXPECT_GT(bottom, baseline) << Hex(code);
          EXPECT_TRUE(RowUsed(cell, baseline)) << Hex(code);
          break;
        case DOT:
          EXPECT_EQ(bottom, baseline) << Hex(code);
          // At most two rows high, with a blank row between it and any stroke above.
          EXPECT_FALSE(RowUsed(cell, baseline - 1) && RowUsed(cell, baseline - 2)) << Hex(code);
          break;
        case COMMA:
          EXPECT_GT(bottom, baseline) << Hex(code);
          EXPECT_TRUE(RowUsed(cell, baseline)) << Hex(code);
          // The row under the baseline is already the tail, left of the body.
          EXPECT_LT(LeftColumn(cell.rows[baseline + 1]), LeftColumn(cell.rows[baseline]))
              << Hex(code);
          break;
      }
    }
  }
}

TEST(Baseline, FullStopIsADotAndNotAComma) {
  const Cell stop = Get('.');
  EXPECT_EQ(stop.width, 6);
  EXPECT_TRUE(IsDot(stop));
  EXPECT_FALSE(IsDot(Get(',')));
  EXPECT_NE(stop.rows, Get(',').rows);
  // Three of them end a cut line: each keeps a blank column on both sides.
  EXPECT_FALSE(ColumnUsed(stop, 0));
  EXPECT_FALSE(ColumnUsed(stop, 5));
}

TEST(Baseline, DigitsShareTheCapHeight) {
  const int capTop = TopRow(Get('H'));
  for (unsigned code = '0'; code <= '9'; ++code) EXPECT_EQ(TopRow(Get(code)), capTop) << Hex(code);
}

TEST(Baseline, OnlyTheSpacesOfAsciiAndLatinOneAreBlank) {
  for (unsigned code = 0x20; code <= 0xFF; ++code) {
    if (code >= 0x7F && code < 0xA0) continue;
    EXPECT_EQ(Blank(Get(code)), code == 0x20 || code == 0xA0) << Hex(code);
  }
}

// The table is built on the first call and kept until the process ends. A failed load is recorded
// against the test that called first, and the object is returned all the same; ASSERT cannot be
// used here because it needs a function returning void.
const glyphgen::CUnicodeData& Ucd() {
  static glyphgen::CUnicodeData* ucd = [] {
    auto* data = new glyphgen::CUnicodeData;
    std::string error;
    EXPECT_TRUE(data->Load(TOVI_UNICODE_DATA, error)) << error;
    return data;
  }();
  return *ucd;
}

// A blank glyph stands for nothing a designer could miss: a zero-width code point, a space, the
// private use area, a control, format character or separator. Every other assigned character
// leaves ink, and every unassigned code point or surrogate shows its hex box.
TEST(Coverage, OnlyInvisibleCharactersAreBlank) {
  const glyphgen::CUnicodeData& ucd = Ucd();
  int blankGraphic = 0;
  for (unsigned code = 0x20; code <= 0xFFFF; ++code) {
    const Cell cell = Get(code);
    if (!Blank(cell)) continue;
    // Surrogates are excluded explicitly, because one that counts as assigned but not graphic
    // would otherwise be allowed to be blank.
    const bool allowed = cell.width == 0 || ucd.Space(code) || ucd.PrivateUse(code) ||
                         (ucd.Assigned(code) && !ucd.Graphic(code) && !ucd.Surrogate(code));
    // The counter moves only for a glyph that is not allowed. The first ten are named and the rest
    // just counted, which keeps a broken image from flooding the log.
    if (!allowed && ++blankGraphic <= 10) ADD_FAILURE() << Hex(code) << " is blank";
  }
  EXPECT_EQ(blankGraphic, 0);
}

TEST(Coverage, UnassignedCodePointsShowTheirHexBox) {
  const glyphgen::CUnicodeData& ucd = Ucd();
  std::set<std::array<uint16_t, 12>> boxes;
  int count = 0;
  // Stops at 0xFFFD because 0xFFFE and 0xFFFF are blank and zero wide, with no box to check.
  for (unsigned code = 0x20; code <= 0xFFFD; ++code) {
    if (ucd.Assigned(code) && !ucd.Surrogate(code)) continue;
    const Cell cell = Get(code);
    ++count;
    EXPECT_EQ(cell.width, 12) << Hex(code);
    // The frame: rows 0 and 11 lit from column 1 to 11, column 0 blank.
    EXPECT_EQ(cell.rows[0], 0x7FF0) << Hex(code);
    // 0x7FF0 sets bits 14 down to 4, which are columns 1 to 11.
    EXPECT_EQ(cell.rows[11], 0x7FF0) << Hex(code);
    // The second member is false when an equal picture is already in the set, so two codes sharing
    // one box fail at the later code.
    EXPECT_TRUE(boxes.insert(cell.rows).second) << Hex(code) << " shows the digits of another";
  }
  // The surrogates 0xD800 to 0xDFFF number exactly 2048, so a greater count proves that unassigned
  // code points were met as well.
  EXPECT_GT(count, 2048);  // the surrogates alone
}

TEST(Coverage, ScriptsOnceBlankAreDrawn) {
  // One range of each script the efont fonts left blank, whole: letters only (marks stay zero).
  const struct {
    const char* name;
    unsigned first, last;
  } ranges[] = {
      {"Hebrew letters", 0x05D0, 0x05EA},
      {"Arabic letters", 0x0621, 0x063A},
      {"Devanagari letters", 0x0915, 0x0939},
      {"Thai consonants", 0x0E01, 0x0E2E},
      {"Georgian letters", 0x10D0, 0x10FA},
      {"Ethiopic syllables", 0x1200, 0x1248},
      {"Hangul jamo", 0x1100, 0x11FF},
      {"Vietnamese letters", 0x1EA0, 0x1EF9},
      {"Greek Extended", 0x1F00, 0x1F15},
      {"CJK Extension A", 0x3400, 0x4DBF},
      {"the end of the ideographs", 0x9FA6, 0x9FFF},
  };
  for (const auto& range : ranges) {
    for (unsigned code = range.first; code <= range.last; ++code) {
      const Cell cell = Get(code);
      EXPECT_GT(cell.width, 0) << range.name << " " << Hex(code);
      EXPECT_FALSE(Blank(cell)) << range.name << " " << Hex(code);
    }
  }
}

// Two ideographs or kana side by side are one blank column apart.
TEST(Coverage, KanaAndIdeographsLeaveColumnZeroBlank) {
  // The first element spells out std::pair so that the type of the list can be deduced; the braces
  // after it convert to that type.
  for (auto [first, last] : {std::pair{0x3040u, 0x30FFu}, {0x3400u, 0x4DBFu}, {0x4E00u, 0x9FFFu}}) {
    for (unsigned code = first; code <= last; ++code) {
      EXPECT_FALSE(ColumnUsed(Get(code), 0)) << Hex(code);
    }
  }
}

TEST(Coverage, NoTwoHangulSyllablesTouch) {
  for (unsigned code = 0xAC00; code <= 0xD7A3; ++code) {
    const Cell cell = Get(code);
    EXPECT_FALSE(ColumnUsed(cell, 0) && ColumnUsed(cell, 11)) << Hex(code);
  }
}

// Widths 1 to 5 belong to five blank spaces only.
TEST(Coverage, NarrowSpacesAreTheOnlyGlyphsNarrowerThanSix) {
  const std::map<unsigned, int> narrow = {
      {0x2005, 3}, {0x2006, 2}, {0x2009, 2}, {0x200A, 2}, {0x202F, 4}};
  for (unsigned code = 0x20; code <= 0xFFFF; ++code) {
    const Cell cell = Get(code);
    const auto found = narrow.find(code);
    if (found == narrow.end()) {
      // Zero stays allowed for marks and controls; a width of 1 to 5 outside the map fails.
      EXPECT_TRUE(cell.width == 0 || cell.width >= 6) << Hex(code) << " " << cell.width;
      continue;
    }
    EXPECT_EQ(cell.width, found->second) << Hex(code);
    EXPECT_TRUE(Blank(cell)) << Hex(code);
  }
}

// Every one of the 11,172 syllables can appear in a file name; each must be visible and none may
// look like another.
TEST(Hangul, EverySyllableIsDrawnAndDistinct) {
  std::set<std::array<uint16_t, 12>> seen;
  for (unsigned code = 0xAC00; code <= 0xD7A3; ++code) {
    const Cell cell = Get(code);
    EXPECT_FALSE(Blank(cell)) << Hex(code);
    // The pictures are compared by their twelve rows alone. The message names the later syllable
    // of a matching pair, and a second blank one would be reported here too.
    EXPECT_TRUE(seen.insert(cell.rows).second) << Hex(code) << " repeats an earlier syllable";
  }
}

}  // namespace
