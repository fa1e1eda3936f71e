// TOVI Theme Studio
// glyphgen: reads a bitmap font (.pcf or .pcf.gz, through FreeType) into tables indexed by code
// point: 12-row cells for the 12-pixel fonts, 16-row cells for the 16-pixel one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glyph.h"

namespace glyphgen {

// One entry per code point U+0000..U+FFFF; empty where the font has no glyph.
using SourceTable = std::vector<std::optional<Glyph>>;

// A glyph of a 16-pixel font: 16 rows, bit 15 is column 0.
struct TallGlyph {
  std::array<uint16_t, 16> rows{};
  int width = 0;
};
using TallTable = std::vector<std::optional<TallGlyph>>;

// Loads a font whose only strike is `height` pixels high into 12-row cells: each glyph is placed
// by the font's ascent, then moved `raise` rows up (a taller strike drawing 12-pixel glyphs lower
// in its line); its width is the font's advance. False and a message in `error` when the file
// cannot be read or is not such a font.
bool LoadBitmapFont(const std::string& path, int height, int raise, SourceTable& table,
                    std::string& error);

// Loads a 16-pixel font into 16-row cells placed by its ascent.
bool LoadTallBitmapFont(const std::string& path, TallTable& table, std::string& error);

}  // namespace glyphgen
