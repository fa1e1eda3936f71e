// TOVI Theme Studio
// glyphgen: reads one 12-pixel bitmap font of the efont family into a table indexed by code point.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "glyph.h"

namespace glyphgen {

// One entry per code point U+0000..U+FFFF; empty where the font has no glyph.
using SourceTable = std::vector<std::optional<Glyph>>;

// Loads the font at `path` (a .pcf or .pcf.gz file; FreeType unpacks it). Each glyph is placed in
// the 12-row cell by the font's ascent, its width is the font's advance. False and a message in
// `error` when the file cannot be read or is not a 12-pixel monochrome bitmap font.
bool LoadBitmapFont(const std::string& path, SourceTable& table, std::string& error);

}  // namespace glyphgen
