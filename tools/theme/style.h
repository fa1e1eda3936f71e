// TOVI Theme Studio
// Style: the default theme's palette and the pieces every screen shares (backdrop, panels,
// dialogs).
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "pictogram.h"
#include "textdraw.h"

namespace tovitheme {

// One palette for the whole theme: a deep blue night with a cyan accent and warm highlights.
namespace palette {
constexpr uint32_t kSkyTop = 0x0C1424;
constexpr uint32_t kSkyBottom = 0x1A2B47;
constexpr uint32_t kPanel = 0x121E33;
constexpr uint32_t kPanelEdge = 0x35507A;
constexpr uint32_t kAccent = 0x38B6F0;
constexpr uint32_t kAccentDeep = 0x1C6AA8;
constexpr uint32_t kAmber = 0xFFB547;
constexpr uint32_t kGreen = 0x4CCB72;
constexpr uint32_t kRed = 0xF0585C;
constexpr uint32_t kText = 0xFFFFFF;
constexpr uint32_t kTextDim = 0x9DB0C8;
constexpr uint32_t kKeyCap = 0xE8EEF6;
// A mid-tone behind the system settings rows: both the white labels and the black selected label
// that the default colours give read on it.
constexpr uint32_t kSteel = 0x5A7A96;

// Right edge of a list screen's panel: the list controls draw their scroll arrows from x 306,
// and an arrow laid on the panel's border reads as a flaw.
constexpr float kListPanelRight = 303;

// Section hues of the icon menus.
constexpr uint32_t kMovie = 0xF0655A;
constexpr uint32_t kGame = 0x8C7BF0;
constexpr uint32_t kMusic = 0x38B6F0;
constexpr uint32_t kPhoto = 0x4CCB72;
constexpr uint32_t kBook = 0xF2AE45;
constexpr uint32_t kExplorer = 0x4F8EF7;
constexpr uint32_t kUtility = 0x8FA3BC;
constexpr uint32_t kSetting = 0x37C9B8;
constexpr uint32_t kCredits = 0xF07FB8;
}  // namespace palette

// A two-stop vertical gradient with a soft cyan glow and faint sweeping lines; `glowX` moves the
// glow so screens do not all look stamped from one mould.
void PaintBackdrop(Canvas& c, float glowX = 250);
// A rounded translucent panel with a hairline edge.
void PaintPanel(Canvas& c, float x0, float y0, float x1, float y1, float opacity = 0.72f,
                uint32_t fill = palette::kPanel);
// A faint large pictogram in a corner, so each screen can be told apart at a glance.
void PaintWatermark(Canvas& c, Picto p, float cx, float cy, float size);
// The 320 x 36 title bar: band, accent line, shadow, pictogram at the left and the title ending at
// x 308 with its capitals centred on y 16 (where the system's fallback draws a title).
void PaintTitleBar(Canvas& c, TextDraw& t, const std::string& title, bool withPicto, Picto p);
// A console button cap such as "A" or "MENU", its left edge at x, centred on cy; returns its width.
float PaintKeyCap(Canvas& c, TextDraw& t, float x, float cy, const std::string& key,
                  uint32_t color = palette::kKeyCap);
// A key cap followed by a label; returns the total width.
float PaintHint(Canvas& c, TextDraw& t, float x, float cy, const std::string& key,
                const std::string& label, uint32_t labelColor = palette::kText);
float HintWidth(TextDraw& t, const std::string& key, const std::string& label);

struct Hint {
  std::string key;
  std::string label;
};
// A dialog card filling the canvas: pictogram in a coloured disc, a heading, message lines and a
// row of button hints at the bottom.
void PaintDialog(Canvas& c, TextDraw& t, Picto p, uint32_t hue, const std::string& heading,
                 const std::vector<std::string>& lines, const std::vector<Hint>& hints);

// A menu tile: a rounded square in `hue` with the pictogram in white; `lift` raises it and adds
// a glow (the selected look), `dim` sinks it (the normal look).
void PaintTile(Canvas& c, Picto p, uint32_t hue, float cx, float cy, float size, float lift,
               float glow, float dim);

}  // namespace tovitheme
