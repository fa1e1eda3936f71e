// TOVI Theme Studio
// Button sheets the menu tests paint: cell (column, row) is red 24 × (column + 1) and green
// 32 × (row + 1), and its blue tells one sheet from another, so a screen pixel names its cell.
#pragma once

#include <SDL.h>

#include <utility>

#include "support/apptest.h"

constexpr int kBlueSheet = 8;  // blue of every button sheet cell

// The sheet cell (column, row) shown at screen pixel (x, y), or (-1, -1) when no cell of the sheet
// painted with `blue` is there.
inline std::pair<int, int> CellAt(int x, int y, int blue = kBlueSheet) {
  const auto* row = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(theApp.screen->pixels) +
                                                    y * theApp.screen->pitch);
  const Uint16 pixel = row[x];
  const int red = (pixel >> 11) << 3, green = ((pixel >> 5) & 0x3F) << 2, b = (pixel & 0x1F) << 3;
  if (b != blue || red % 24 != 0 || green % 32 != 0 || red == 0 || green == 0) return {-1, -1};
  return {red / 24 - 1, green / 32 - 1};
}
