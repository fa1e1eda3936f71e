// TOVI Theme Studio
// glyphgen: outline fonts drawn in monochrome into the 12-row cell.
#include "outline.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <utility>

namespace glyphgen {

namespace {

constexpr int kBaseline = 10;  // the first row below the Latin letters' baseline
constexpr int kLargestSize = 12;
// A font whose glyph still does not fit at this size is given up, and Draw turns to the next one.
constexpr int kSmallestSize = 7;

// The lit pixels of a rendered glyph, in cell coordinates before any move.
struct SInk {
  std::vector<std::pair<int, int>> pixels;  // row, column
  // The start values lie beyond every real coordinate, so the first pixel sets all four bounds.
  // Without pixels Height and Width mean nothing, so Draw asks Empty first.
  int top = 1 << 20, bottom = -(1 << 20), left = 1 << 20, right = -(1 << 20);

  bool Empty() const { return pixels.empty(); }
  int Height() const { return bottom - top + 1; }
  int Width() const { return right - left + 1; }
};

bool Render(FT_Face face, unsigned code, int size, SInk* ink) {
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
  const FT_UInt index = FT_Get_Char_Index(face, code);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
    return false;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return false;
  *ink = SInk();
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    // The pitch is the signed byte distance between rows, padding included. The cast keeps the
    // product signed.
    const unsigned char* line = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      // Eight pixels share a byte, the leftmost in the high bit: x = 10 tests 0x20 in line[1].
      if (!(line[x / 8] & (0x80 >> (x % 8)))) continue;
      // bitmap_top counts upwards from the baseline: with 9, the bitmap's first row lands on row 1
      // and its ninth on row 9.
      const int row = kBaseline - slot->bitmap_top + static_cast<int>(y);
      const int column = slot->bitmap_left + static_cast<int>(x);
      ink->pixels.emplace_back(row, column);
      ink->top = std::min(ink->top, row);
      ink->bottom = std::max(ink->bottom, row);
      ink->left = std::min(ink->left, column);
      ink->right = std::max(ink->right, column);
    }
  }
  return true;
}

// Lays `ink` into a cell of `width`, centred in columns 1 to width - 1, moved vertically into
// rows 0 to 11 when it sticks out.
Glyph Lay(const SInk& ink, int width) {
  Glyph glyph;
  glyph.width = width;
  int dy = 0;
  if (ink.top < 0) dy = -ink.top;
  // Ink in rows 3 to 13 gets dy = -2 and ends on row 11. Draw passes no ink taller than the cell,
  // so this cannot undo the move down above.
  if (ink.bottom + dy >= kRows) dy = kRows - 1 - ink.bottom;
  // Ink 5 wide in a 12-wide cell starts at column 1 + (11 - 5) / 2 = 4. An odd spare column falls
  // on the right.
  const int dx = 1 + (width - 1 - ink.Width()) / 2 - ink.left;
  for (const auto& [row, column] : ink.pixels) {
    glyph.rows[row + dy] |= ColumnBit(column + dx);
  }
  return glyph;
}

}  // namespace

COutlineFonts::COutlineFonts() { FT_Init_FreeType(&library_); }

COutlineFonts::~COutlineFonts() {
  // Faces belong to the library and must be released before it.
  for (FT_Face face : faces_) FT_Done_Face(face);
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

bool COutlineFonts::Add(const std::string& path, std::string& error) {
  FT_Face face = nullptr;
  if (library_ == nullptr || FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
    error = path + ": cannot be read as a font";
    return false;
  }
  if (!FT_IS_SCALABLE(face)) {
    // Only faces kept in faces_ are released by the destructor, so a refused one is closed here.
    FT_Done_Face(face);
    error = path + ": not an outline font";
    return false;
  }
  faces_.push_back(face);
  return true;
}

bool COutlineFonts::Draw(unsigned code, bool wide, Glyph* glyph) const {
  const int widest = kMaxWidth - 1;  // column 0 stays blank
  for (FT_Face face : faces_) {
    if (FT_Get_Char_Index(face, code) == 0) continue;
    for (int size = kLargestSize; size >= kSmallestSize; --size) {
      SInk ink;
      // A failed or blank rendering ends this font's turn; ink that is merely too large goes on to
      // the next smaller size.
      if (!Render(face, code, size, &ink) || ink.Empty()) break;
      if (ink.Height() > kRows || ink.Width() > widest) continue;
      const int width = wide ? kMaxWidth : std::clamp(ink.Width() + 1, kMaxWidth / 2, kMaxWidth);
      *glyph = Lay(ink, width);
      return true;
    }
  }
  return false;
}

}  // namespace glyphgen
