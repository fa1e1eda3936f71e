// TOVI Theme Studio
// glyphgen: 16-pixel glyphs reduced to the 12-row cell, for code points no 12-pixel or outline
// source draws, and the column moves that keep neighbouring glyphs apart.
#pragma once

#include "bitmapfont.h"
#include "glyph.h"

namespace glyphgen {

// Three rows and columns of every four: each fourth one is merged into the one before it, so no
// stroke is lost. The result is lifted a row when that keeps it whole, to stand on the Latin
// baseline, and moved off column 0 when its last column is free. An 8-wide glyph becomes 6 wide,
// a 16-wide one 12 wide.
Glyph Reduce(const TallGlyph& tall);

// Moves a glyph whose column 0 is lit one column right when its last column is free; otherwise
// merges column 0 into column 1. Afterwards column 0 is blank.
void ClearColumnZero(Glyph& glyph);

// When both column 0 and the last column are lit, merges the last column into the one before it,
// so that two such glyphs side by side never touch.
void KeepEdgesApart(Glyph& glyph);

}  // namespace glyphgen
