// TOVI Theme Studio
// glyphgen: outline fonts drawn in monochrome into the 12-row cell, for the scripts no bitmap
// source draws.
#pragma once

#include <string>
#include <vector>

#include "glyph.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace glyphgen {

class COutlineFonts {
 public:
  COutlineFonts();
  ~COutlineFonts();
  COutlineFonts(const COutlineFonts&) = delete;
  COutlineFonts& operator=(const COutlineFonts&) = delete;

  // Adds a font after those added before: the first that draws a code point wins.
  bool Add(const std::string& path, std::string& error);

  // Draws `code` with the first font that has ink for it. The letters stand on the baseline of the
  // bitmap Latin (rows 0 to 9 above it, 10 and 11 below); a glyph that does not fit the cell is
  // moved up or down into it, or drawn again a pixel smaller. A wide glyph is centred in columns 1
  // to 11 of a 12-wide cell; a narrow one in a cell 6 to 12 wide whose column 0 stays blank.
  // False when no font draws the code point.
  bool Draw(unsigned code, bool wide, Glyph* glyph) const;

 private:
  FT_Library library_ = nullptr;
  std::vector<FT_Face> faces_;
};

}  // namespace glyphgen
