// TOVI Theme Studio
// glyphgen: which advance width each code point gets before any glyph is chosen for it.
#pragma once

namespace glyphgen {

enum class WidthClass {
  Zero,    // combining marks and invisible controls: width 0, never drawn
  Narrow,  // 6 wide unless only a full-width source glyph exists
  Wide,    // 12 wide whatever the sources hold
};

// Selects the Unicode tables the classes are read from. False when the C library lacks the
// "C.UTF-8" locale: the generator then refuses to run rather than produce a different image.
bool InitWidthTables();

WidthClass ClassOf(unsigned code);

// The width of a space character: 12 for the em spaces and the ideographic space, 2 to 4 for the
// five narrow spaces, 6 for the others.
int SpaceWidth(unsigned code);

}  // namespace glyphgen
