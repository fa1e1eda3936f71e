// TOVI Theme Studio
// glyphbank: one 12-pixel glyph for every code point of the Basic Multilingual Plane.
#pragma once

#include <cstdint>

extern "C" {

// Copies the 12 rows of `code` (bit 15 = leftmost column) into `rows`, the cell height (12) into
// `height` and the advance width (0..12) into `width`. Codes below 32 give the space glyph and -1.
int GetFont(uint16_t code, uint16_t* rows, int* height, int* width);
}
