// TOVI Theme Studio
// glyphgen: reads one 12-pixel bitmap font of the efont family into a table indexed by code point.
#include "efont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace glyphgen {

namespace {

struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// Copies the slot's bitmap into the cell. Pixels that fall outside 12 rows or 16 columns are
// dropped here; those right of the advance are masked later, with the final width.
Glyph PlaceGlyph(FT_GlyphSlot slot, int ascent) {
  Glyph glyph;
  glyph.width = static_cast<int>(slot->advance.x >> 6);
  const FT_Bitmap& bitmap = slot->bitmap;
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    const int row = ascent - slot->bitmap_top + static_cast<int>(y);
    if (row < 0 || row >= kRows) continue;
    const unsigned char* line = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      const int column = slot->bitmap_left + static_cast<int>(x);
      if (column < 0 || column >= 16) continue;
      if (line[x / 8] & (0x80 >> (x % 8))) glyph.rows[row] |= ColumnBit(column);
    }
  }
  return glyph;
}

}  // namespace

bool LoadBitmapFont(const std::string& path, SourceTable& table, std::string& error) {
  FT_Library rawLibrary = nullptr;
  if (FT_Init_FreeType(&rawLibrary) != 0) {
    error = "cannot start FreeType";
    return false;
  }
  LibraryPtr library(rawLibrary);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace) != 0) {
    error = path + ": cannot be read as a font";
    return false;
  }
  FacePtr face(rawFace);
  if (face->num_fixed_sizes < 1 || face->available_sizes[0].height != kRows ||
      FT_Select_Size(face.get(), 0) != 0) {
    error = path + ": not a 12-pixel bitmap font";
    return false;
  }
  const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);

  table.assign(0x10000, std::nullopt);
  FT_UInt index = 0;
  for (FT_ULong code = FT_Get_First_Char(face.get(), &index); index != 0 && code < 0x10000;
       code = FT_Get_Next_Char(face.get(), code, &index)) {
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_DEFAULT) != 0) {
      error = path + ": glyph " + std::to_string(code) + " cannot be loaded";
      return false;
    }
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
      error = path + ": glyph " + std::to_string(code) + " is not a monochrome bitmap";
      return false;
    }
    table[code] = PlaceGlyph(slot, ascent);
  }
  return true;
}

}  // namespace glyphgen
