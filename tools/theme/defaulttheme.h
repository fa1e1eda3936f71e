// TOVI Theme Studio
// Default theme: draws each manifest picture of the default skin at the size the manifest states.
#pragma once

#include "canvas.h"
#include "manifest.h"
#include "pictogram.h"
#include "textdraw.h"

namespace tovitheme {

// Draws the default picture of `item` into `out` (already sized width x height). Returns false
// when the theme has no drawing for the item.
bool PaintDefault(const ThemeItem& item, TextDraw& text, Canvas& out);

// Icons of the two icon menus; the sample skin draws its animation frames with them too.
struct MenuIcon {
  Picto picto;
  uint32_t hue;
  const char* caption;
};
extern const MenuIcon kMainMenuIcons[8];
extern const MenuIcon kSettingMenuIcons[8];

// One icon cell of an icon menu sheet, as the default theme draws it: `t` 0 is the normal look,
// above 0 the selected look (t shapes the lift and the glow, for animation frames).
void PaintMenuCell(Canvas& c, TextDraw& text, int x, int y, int w, int h, const MenuIcon& icon,
                   bool selected, float lift, float glow, uint32_t captionColor, uint32_t dimColor);

}  // namespace tovitheme
