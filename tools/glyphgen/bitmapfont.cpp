// TOVI Theme Studio
// glyphgen: reads a bitmap font into tables indexed by code point.
#include "bitmapfont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <functional>
#include <memory>

namespace glyphgen {

namespace {

// Turns a bitmap font file into a table of fixed-size cells. Both loaders clear their table and
// hand ReadStrike a callback; ReadStrike opens the file with FreeType, checks the strike and walks
// the character map, and the callback copies each glyph into its cell through PlaceBitmap. The two
// closers let unique_ptr release the FreeType handles on every return path.
struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// Sets the bits of the slot's bitmap in `rows` (bit 15 of a word is column 0), the font's ascent
// landing on row `top`; what falls outside the rows or 16 columns is dropped.
template <size_t N>
void PlaceBitmap(FT_GlyphSlot slot, int top, std::array<uint16_t, N>& rows) {
  const FT_Bitmap& bitmap = slot->bitmap;
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    // bitmap_top counts upwards from the baseline, rows count downwards: with top 10 and
    // bitmap_top 8 the bitmap starts on row 2.
    const int row = top - slot->bitmap_top + static_cast<int>(y);
    if (row < 0 || row >= static_cast<int>(N)) continue;
    // The cast keeps the product signed. pitch can be negative in FreeType, and multiplying it by
    // an unsigned y would wrap.
    const unsigned char* line = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      const int column = slot->bitmap_left + static_cast<int>(x);
      if (column < 0 || column >= 16) continue;
      // Monochrome bitmaps pack eight pixels to a byte, leftmost in the high bit: x = 10 is bit
      // 0x20 of byte 1.
      if (line[x / 8] & (0x80 >> (x % 8))) rows[row] |= ColumnBit(column);
    }
  }
}

// Calls `take` for every glyph of the BMP in code point order with the loaded slot and the
// font's ascent.
bool ReadStrike(const std::string& path, int height,
                const std::function<void(unsigned, FT_GlyphSlot, int)>& take, std::string& error) {
  FT_Library rawLibrary = nullptr;
  if (FT_Init_FreeType(&rawLibrary) != 0) {
    error = "cannot start FreeType";
    return false;
  }
  // Owned before the face is opened, so it is destroyed after it; FT_Done_FreeType also frees open
  // faces, and the reverse order would release the face twice.
  LibraryPtr library(rawLibrary);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace) != 0) {
    error = path + ": cannot be read as a font";
    return false;
  }
  FacePtr face(rawFace);
  // The count is tested first because available_sizes has no entry to read in a font without
  // strikes.
  if (face->num_fixed_sizes < 1 || face->available_sizes[0].height != height ||
      FT_Select_Size(face.get(), 0) != 0) {
    error = path + ": not a " + std::to_string(height) + "-pixel bitmap font";
    return false;
  }
  // FreeType metrics are in 1/64 pixel, so 704 becomes 11.
  const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  FT_UInt index = 0;
  // An index of 0 marks the end of the map. Codes arrive in ascending order, so the first one
  // beyond the BMP can stop the loop.
  for (FT_ULong code = FT_Get_First_Char(face.get(), &index); index != 0 && code < 0x10000;
       code = FT_Get_Next_Char(face.get(), code, &index)) {
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_DEFAULT) != 0) {
      error = path + ": glyph " + std::to_string(code) + " cannot be loaded";
      return false;
    }
    // The face has one slot that the next load overwrites, so take must copy what it needs before
    // returning.
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
      error = path + ": glyph " + std::to_string(code) + " is not a monochrome bitmap";
      return false;
    }
    take(static_cast<unsigned>(code), slot, ascent);
  }
  return true;
}

}  // namespace

bool LoadBitmapFont(const std::string& path, int height, int raise, SourceTable& table,
                    std::string& error) {
  // Cleared before the file is opened: after a failure the old content is gone and the table may
  // be partly filled.
  table.assign(0x10000, std::nullopt);
  return ReadStrike(
      path, height,
      [&](unsigned code, FT_GlyphSlot slot, int ascent) {
        Glyph glyph;
        glyph.width = static_cast<int>(slot->advance.x >> 6);
        // A smaller top shifts the glyph up: ascent 13 with raise 2 puts the baseline at 11.
        PlaceBitmap(slot, ascent - raise, glyph.rows);
        table[code] = glyph;
      },
      error);
}

// Same path as LoadBitmapFont, but with the height fixed at 16 and no raise; the 16-row cell
// selects the other PlaceBitmap instance.
bool LoadTallBitmapFont(const std::string& path, TallTable& table, std::string& error) {
  table.assign(0x10000, std::nullopt);
  return ReadStrike(
      path, 16,
      [&](unsigned code, FT_GlyphSlot slot, int ascent) {
        TallGlyph glyph;
        glyph.width = static_cast<int>(slot->advance.x >> 6);
        PlaceBitmap(slot, ascent, glyph.rows);
        table[code] = glyph;
      },
      error);
}

}  // namespace glyphgen
