// TOVI Theme Studio
// glyphgen: fits the half-width source glyphs to the cell the layouts assume (baseline, ASCII
// columns and rows).
#pragma once

#include "glyph.h"

namespace glyphgen {

// Returns the half-width source glyph of `code` as it goes into the image (still unmasked).
Glyph FitNarrow(unsigned code, const Glyph& source);

}  // namespace glyphgen
