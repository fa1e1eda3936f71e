// TOVI Theme Studio
// fontcheck: measures the glyph font libglyphbank hands out against the Unicode character data:
// which glyphs are blank and why, the widths, and the columns that keep neighbours apart.
// Usage: fontcheck UNICODE_DATA
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "glyphbank/glyphbank.h"
#include "ucd.h"

namespace {

// Audits the glyph font by fetching each code point from U+0020 to U+FFFF through GetFont and
// sorting the results into counters with the help of the Unicode data. Cell wraps the library
// call, SCell answers questions about the pixels, and main does the counting, prints the report
// and turns three of the counts into the exit status. The character data must load first, since
// the classification depends on it.
struct SCell {
  uint16_t rows[12] = {};
  int width = 0;

  bool Blank() const {
    for (uint16_t row : rows) {
      if (row != 0) return false;
    }
    return true;
  }
  // Bit 15 is column 0, so column 11 tests the mask 0x0010. One lit row is enough.
  bool ColumnLit(int column) const {
    for (uint16_t row : rows) {
      if (row & (0x8000u >> column)) return true;
    }
    return false;
  }
};

SCell Cell(unsigned code) {
  SCell cell;
  int height = 0;
  GetFont(static_cast<uint16_t>(code), cell.rows, &height, &cell.width);
  return cell;
}

bool In(unsigned code, unsigned first, unsigned last) { return code >= first && code <= last; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fontcheck UNICODE_DATA\n");
    return 2;
  }
  glyphgen::CUnicodeData ucd;
  std::string error;
  if (!ucd.Load(argv[1], error)) {
    std::fprintf(stderr, "fontcheck: %s\n", error.c_str());
    return 1;
  }
  int blank = 0, zero = 0, spaces = 0, privateUse = 0, nonGraphic = 0, graphic = 0, boxes = 0;
  int columnZero = 0, hangulEdges = 0, rowEleven = 0;
  std::map<int, int> widths;
  std::string graphicList;
  // The counter is wider than 16 bits on purpose: a uint16_t would wrap from 0xFFFF to 0 and the
  // loop would not end.
  for (unsigned code = 0x20; code <= 0xFFFF; ++code) {
    const SCell cell = Cell(code);
    ++widths[cell.width];
    if (cell.rows[11] != 0) ++rowEleven;
    if (!ucd.Assigned(code) || ucd.Surrogate(code)) {
      if (!cell.Blank() && cell.width > 0) ++boxes;
    }
    // Ink in column 0 leaves no gap to the character on the left.
    if ((In(code, 0x3040, 0x30FF) || In(code, 0x3400, 0x4DBF) || In(code, 0x4E00, 0x9FFF)) &&
        cell.ColumnLit(0)) {
      ++columnZero;
    }
    // Syllables count only when both edge columns are lit; one free edge still separates two
    // neighbours.
    if (In(code, 0xAC00, 0xD7A3) && cell.ColumnLit(0) && cell.ColumnLit(11)) ++hangulEdges;
    if (!cell.Blank()) continue;
    ++blank;
    // The first match wins, so the five classes don't overlap and add up to the blank total. A
    // space of zero width counts as zero width.
    if (cell.width == 0) {
      ++zero;
    } else if (ucd.Space(code)) {
      ++spaces;
    } else if (ucd.PrivateUse(code)) {
      ++privateUse;
    } else if (!ucd.Graphic(code)) {
      ++nonGraphic;
    } else {
      ++graphic;
      // Only the first 20 are listed; the count itself goes on.
      if (graphic <= 20) {
        char text[8];
        std::snprintf(text, sizeof(text), " %04X", code);
        graphicList += text;
      }
    }
  }
  std::printf("Blank glyphs: %d (the console's font: 6,595)\n", blank);
  std::printf("  zero width:                         %6d (the console's font: 173)\n", zero);
  std::printf("  spaces (Zs):                        %6d\n", spaces);
  std::printf("  private use area:                   %6d\n", privateUse);
  std::printf("  controls, format and separators:    %6d\n", nonGraphic);
  std::printf("  other graphic characters:           %6d (goal 0)%s\n", graphic,
              graphicList.c_str());
  std::printf("Unassigned code points and surrogates drawn as a box: %d\n", boxes);
  std::printf("Widths:");
  for (const auto& [width, count] : widths) std::printf(" %d:%d", width, count);
  std::printf("\n");
  std::printf("Kana and ideographs lighting column 0: %d (goal 0)\n", columnZero);
  std::printf("Hangul syllables lighting columns 0 and 11: %d (goal 0)\n", hangulEdges);
  std::printf("Glyphs using row 11: %d (the console's font: 356)\n", rowEleven);
  // Status 0 needs all three goals met. A missed goal shares status 1 with a failed load, while
  // wrong usage gives 2.
  return graphic == 0 && columnZero == 0 && hangulEdges == 0 ? 0 : 1;
}
