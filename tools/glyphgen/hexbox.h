// TOVI Theme Studio
// glyphgen: the box that stands for a code point no character is assigned to, showing its four
// hexadecimal digits, so a designer sees which code point a name uses.
#pragma once

#include "glyph.h"

namespace glyphgen {

// A 12-wide glyph: a frame in columns 1 to 11, the code point's digits two by two inside.
Glyph HexBox(unsigned code);

}  // namespace glyphgen
