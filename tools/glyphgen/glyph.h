// TOVI Theme Studio
// glyphgen: the 12-row glyph cell every stage of the generator hands on, and small bit helpers.
#pragma once

#include <array>
#include <cstdint>

namespace glyphgen {

constexpr int kRows = 12;
constexpr int kMaxWidth = 12;

// Row words as the library hands them out: bit 15 is column 0.
using Rows = std::array<uint16_t, kRows>;

struct Glyph {
  Rows rows{};
  int width = 0;
};

inline uint16_t ColumnBit(int column) { return static_cast<uint16_t>(0x8000u >> column); }

inline bool IsBlank(const Rows& rows) {
  for (uint16_t row : rows) {
    if (row != 0) return false;
  }
  return true;
}

// Clears every bit at or right of the width: a source bitmap may be wider than its advance.
inline void MaskToWidth(Glyph& glyph) {
  const uint16_t keep = glyph.width <= 0 ? 0 : static_cast<uint16_t>(0xFFFFu << (16 - glyph.width));
  for (uint16_t& row : glyph.rows) row &= keep;
}

// Moves the drawing dx columns right (negative: left); bits pushed out of the word are lost.
inline void ShiftColumns(Rows& rows, int dx) {
  for (uint16_t& row : rows) {
    row = static_cast<uint16_t>(dx >= 0 ? row >> dx : row << -dx);
  }
}

}  // namespace glyphgen
