// TOVI Theme Studio
// glyphgen: fits the half-width source glyphs to the cell the layouts assume (baseline, ASCII
// columns and rows).
#pragma once

#include "glyph.h"

namespace glyphgen {

// Returns the half-width source glyph of `code` as it goes into the image (still unmasked);
// `letter` when the code point is a letter (general category L), which must reach the baseline.
Glyph FitNarrow(unsigned code, const Glyph& source, bool letter);

}  // namespace glyphgen
