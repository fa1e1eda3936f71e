// TOVI Theme Studio
// glyphgen: the 11,172 Hangul syllables, taken from the full-width source font where it draws them
// and composed from parts of its own syllables where it does not.
#pragma once

#include <vector>

#include "bitmapfont.h"
#include "glyph.h"

namespace glyphgen {

constexpr unsigned kFirstSyllable = 0xAC00;
constexpr int kSyllableCount = 11172;

struct HangulResult {
  std::vector<Rows> syllables;  // kSyllableCount cells, U+AC00 first
  int fromSource = 0;
  int composed = 0;
  int reshaped = 0;  // source syllables redrawn: yae above a final
};

// `wide` is the full-width source table. Fails (false) only when the source has no Hangul to
// learn from at all.
bool BuildHangul(const SourceTable& wide, HangulResult& result);

}  // namespace glyphgen
