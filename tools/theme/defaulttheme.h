// TOVI Theme Studio
// Default theme: draws each manifest picture of the default skin at the size the manifest states.
#pragma once

#include "canvas.h"
#include "pictogram.h"
#include "skin/manifest.h"
#include "style.h"
#include "textdraw.h"

namespace tovitheme {

// Draws the default picture of `item` into `out` (already sized width x height). Returns false
// when the theme has no drawing for the item.
bool PaintDefault(const ThemeItem& item, TextDraw& text, Canvas& out);

// The text of a screen's title bar in the default theme, in capitals on every screen; null for an
// item that is not a title bar with text.
const char* TitleText(const char* category, const char* name);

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

// The sub-heading of the font selection under the shared e-book title bar: the e-book title bar
// names the reader, the tab says which of its screens this is. `hue` fills the tab; its text is
// dark, so the hue must be light.
void PaintFontTab(Canvas& c, TextDraw& text, uint32_t hue = palette::kBook);

// The words on the system settings' switch cells, so that a translated skin can say them in its
// language: the two switch states, the answers of an action, the two service states.
struct SwitchWords {
  const char* on;
  const char* off;
  const char* yes;
  const char* no;
  const char* stopped;
  const char* running;
};
extern const SwitchWords kSwitchWords;  // the default theme's English words
// The switch cell sheet of the system settings screen (system/button).
void PaintSystemButtons(Canvas& c, TextDraw& text, const SwitchWords& words);

}  // namespace tovitheme
