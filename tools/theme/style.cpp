// TOVI Theme Studio
// Style: the default theme's palette and the pieces every screen shares (backdrop, panels,
// dialogs).
#include "style.h"

#include <algorithm>
#include <cmath>

namespace tovitheme {

using namespace palette;

// Paint this before anything else on the canvas, since it covers the full surface. With a 320-wide
// canvas and the default glowX of 250, the cyan light sits at x 250 and the violet one is mirrored
// to x 70.
void PaintBackdrop(Canvas& c, float glowX) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // The box reaches 10 px past each side, so its edge falls outside the canvas and the gradient
  // runs right to the border.
  c.Fill(0, 0, w, h, RoundBox(-10, -10, w + 10, h + 10, 0),
         VGradient(0, Hex(kSkyTop), h, Hex(kSkyBottom)));
  // Soft light from above, and a cooler violet pool low on the other side.
  c.FillSoft(0, 0, w, h, Circle(glowX, 30, 40), Solid(Hex(kAccent, 0.16f)), 260);
  c.FillSoft(0, 0, w, h, Circle(w - glowX, h + 20, 30), Solid(Hex(0x6B5BD6, 0.12f)), 220);
  // Two long faint curves across the lower half.
  c.Fill(0, 0, w, h, Outline(Circle(w * 0.3f, h * 2.3f, h * 1.75f), 0.6f),
         Solid(Hex(0xFFFFFF, 0.07f)));
  // Both circles are centred far below the canvas and crest at the same height: 2.6h - 2.05h here
  // and 2.3h - 1.75h above both give 0.55h, so only their shallow tops show.
  c.Fill(0, 0, w, h, Outline(Circle(w * 0.75f, h * 2.6f, h * 2.05f), 0.5f),
         Solid(Hex(kAccent, 0.10f)));
}

void PaintPanel(Canvas& c, float x0, float y0, float x1, float y1, float opacity, uint32_t fill) {
  const Sdf box = RoundBox(x0, y0, x1, y1, 8);
  // The shadow is dropped by 2 px, so its rectangle allows less room above the panel (4) than
  // below (8).
  c.FillSoft(x0 - 6, y0 - 4, x1 + 6, y1 + 8, Offset(box, 0, 2), Solid(Hex(0x000000, 0.35f)), 6);
  c.Fill(x0, y0, x1, y1, box,
         VGradient(y0, Hex(fill, opacity), y1,
                   Mix(Hex(fill, opacity), Hex(0x000000, opacity), 0.25f)));
  // Shrinking the shape by half a pixel first keeps the hairline inside the fill rectangle, which
  // ends exactly at the panel's edge.
  c.Fill(x0, y0, x1, y1, Outline(Grow(box, -0.5f), 0.5f), Solid(Hex(kPanelEdge, 0.85f)));
  // A thin light along the top edge.
  c.Fill(x0, y0, x1, y0 + 3, Intersect(Segment(x0 + 10, y0 + 1.2f, x1 - 10, y0 + 1.2f, 0.4f), box),
         HGradient(x0, Hex(0xFFFFFF, 0.0f), (x0 + x1) / 2, Hex(0xFFFFFF, 0.18f)));
}

void PaintWatermark(Canvas& c, Picto p, float cx, float cy, float size) {
  DrawPicto(c, p, cx, cy, size, Solid(Hex(0xFFFFFF, 0.045f)));
}

// The layers add up to 36 px: a 30 px band, 2 px of accent line and 4 px of shadow. The band
// follows the canvas width, but the emblem and title use fixed positions meant for 320 px.
void PaintTitleBar(Canvas& c, TextDraw& t, const std::string& title, bool withPicto, Picto p) {
  const float w = static_cast<float>(c.width());
  const float band = 30;
  c.Fill(0, 0, w, band, RoundBox(-10, -10, w + 10, band, 0),
         VGradient(0, Hex(0x22406A, 0.94f), band, Hex(0x13223A, 0.94f)));
  // Gloss on the upper half.
  c.Fill(0, 0, w, 13, RoundBox(-10, -10, w + 10, 13, 0),
         VGradient(0, Hex(0xFFFFFF, 0.10f), 13, Hex(0xFFFFFF, 0.02f)));
  // Accent line fading in from the left, and a shadow under it.
  c.Fill(0, band, w, band + 2, RoundBox(-10, band, w + 10, band + 2, 0),
         HGradient(0, Hex(kAccentDeep), w * 0.6f, Hex(kAccent)));
  c.Fill(0, band + 2, w, band + 6, RoundBox(-10, band + 2, w + 10, band + 6, 0),
         VGradient(band + 2, Hex(0x000000, 0.35f), band + 6, Hex(0x000000, 0.0f)));
  if (withPicto) {
    c.Fill(6, 3, 32, 29, Circle(19, 16, 11.5f), VGradient(4, Hex(kAccent), 28, Hex(kAccentDeep)));
    DrawPicto(c, p, 19, 16, 14, Solid(Hex(0xFFFFFF)));
  }
  if (!title.empty()) {
    // Long titles shrink until they clear the emblem on the left.
    float px = 13;
    while (px > 9 && 308 - t.Width(Face::SansBold, px, title) < (withPicto ? 44 : 66)) px -= 0.5f;
    // The dark copy goes first, one pixel right and down, so the white text lands on top of its
    // shadow.
    t.DrawRight(c, Face::SansBold, px, 309, 17, title, Hex(0x000000, 0.45f));
    t.DrawRight(c, Face::SansBold, px, 308, 16, title, Hex(kText));
  }
}

float PaintKeyCap(Canvas& c, TextDraw& t, float x, float cy, const std::string& key,
                  uint32_t color) {
  const float px = key.size() > 1 ? 8.5f : 10;
  const float tw = t.Width(Face::SansBold, px, key);
  const float h = 13;
  // A word gets 4 px of padding on each side, so text 28 px wide makes a cap of 36. A single
  // letter gets none: the width stays at the 13 px height, and with a radius of 6.5 the cap is a
  // circle.
  const float w = std::max(h, tw + (key.size() > 1 ? 8 : 0));
  const Sdf cap = RoundBox(x, cy - h / 2, x + w, cy + h / 2, key.size() > 1 ? 4 : h / 2);
  c.Fill(x - 1, cy - h / 2 - 1, x + w + 1, cy + h / 2 + 2, Offset(cap, 0, 1),
         Solid(Hex(0x000000, 0.35f)));
  c.Fill(x - 1, cy - h / 2 - 1, x + w + 1, cy + h / 2 + 1, cap,
         VGradient(cy - h / 2, Hex(color), cy + h / 2, Mix(Hex(color), Hex(0x7A8CA3), 0.35f)));
  t.DrawCentred(c, Face::SansBold, px, x + w / 2, cy, key, Hex(0x14213A));
  return w;
}

// Measures without painting, so that PaintDialog can centre a row of hints beforehand. The sizes,
// padding and 4 px gap repeat those in PaintKeyCap and PaintHint; change them together or the row
// drifts off centre.
float HintWidth(TextDraw& t, const std::string& key, const std::string& label) {
  const float px = key.size() > 1 ? 8.5f : 10;
  const float cap = std::max(13.0f, t.Width(Face::SansBold, px, key) + (key.size() > 1 ? 8 : 0));
  return cap + 4 + t.Width(Face::Sans, 10, label);
}

float PaintHint(Canvas& c, TextDraw& t, float x, float cy, const std::string& key,
                const std::string& label, uint32_t labelColor) {
  const float cap = PaintKeyCap(c, t, x, cy, key);
  t.DrawLeft(c, Face::Sans, 10, x + cap + 4, cy, label, Hex(labelColor));
  return cap + 4 + t.Width(Face::Sans, 10, label);
}

void PaintDialog(Canvas& c, TextDraw& t, Picto p, uint32_t hue, const std::string& heading,
                 const std::vector<std::string>& lines, const std::vector<Hint>& hints) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // The uneven margins leave room for the shadow, with the most at the bottom. The card's middle
  // is therefore (h - 3) / 2, and a hint row moves the content up by 12 px.
  const Sdf card = RoundBox(3, 2, w - 3, h - 5, 10);
  c.FillSoft(0, 0, w, h, Offset(card, 0, 2), Solid(Hex(0x000000, 0.55f)), 5);
  c.Fill(0, 0, w, h, card, VGradient(2, Hex(0x1D3150, 0.97f), h - 5, Hex(0x101C30, 0.97f)));
  c.Fill(0, 0, w, h, Outline(Grow(card, -0.5f), 0.6f), Solid(Hex(hue, 0.9f)));
  // Coloured disc with the pictogram on the left.
  // Content centred in the card, above the hint row when there is one.
  const float disc = 15, dx = 24, dy = std::round(hints.empty() ? (h - 3) / 2 : (h - 27) / 2);
  c.FillSoft(0, 0, w, h, Circle(dx, dy, disc + 1), Solid(Hex(hue, 0.35f)), 6);
  c.Fill(0, 0, w, h, Circle(dx, dy, disc),
         VGradient(dy - disc, Mix(Hex(hue), Hex(0xFFFFFF), 0.2f), dy + disc, Hex(hue)));
  DrawPicto(c, p, dx, dy, 17, Solid(Hex(0xFFFFFF)));
  const float tx = 48;
  // Raises the heading so that it and the lines below are centred on the disc as a block. One line
  // puts the heading at dy - 7 and the line at dy + 7; two lines give dy - 13.5, dy + 0.5 and dy +
  // 14.5. The empty check also keeps the unsigned size() - 1 from wrapping.
  float y = dy - (lines.empty() ? 0 : 7 + 6.5f * (lines.size() - 1));
  t.DrawLeft(c, Face::SansBold, 12, tx, y, heading, Hex(kText));
  for (const std::string& line : lines) {
    y += 14;
    t.DrawLeft(c, Face::Sans, 10, tx, y, line, Hex(kTextDim));
  }
  if (!hints.empty()) {
    float total = 0;
    for (const Hint& hint : hints) total += HintWidth(t, hint.key, hint.label);
    // There is one gap fewer than there are hints; the enclosing check guarantees at least one
    // hint, so the subtraction cannot wrap. Widths of 50 and 60 total 122, which starts the row at
    // x 79 on a 280 px card.
    total += 12 * (hints.size() - 1);
    float x = std::round((w - total) / 2);
    const float cy = h - 18;
    c.Fill(8, cy - 11, w - 8, cy - 10, RoundBox(10, cy - 11, w - 10, cy - 10.2f, 0),
           Solid(Hex(0xFFFFFF, 0.08f)));
    for (const Hint& hint : hints) x += PaintHint(c, t, x, cy, hint.key, hint.label) + 12;
  }
}

void PaintTile(Canvas& c, Picto p, uint32_t hue, float cx, float cy, float size, float lift,
               float glow, float dim) {
  const float h = size / 2;
  // Moves the whole tile up; everything below is placed from the raised centre.
  cy -= lift;
  const Sdf tile = RoundBox(cx - h, cy - h, cx + h, cy + h, size * 0.24f);
  const Rgba base = Mix(Hex(hue), Hex(0x1A2436), dim);
  if (glow > 0) {
    c.FillSoft(cx - h - 14, cy - h - 14, cx + h + 14, cy + h + 16, Grow(tile, 3),
               Solid(Hex(hue, 0.55f * glow)), 10);
  }
  // Adding the lift back to the offset leaves the shadow where it was, 3 px below the unraised
  // tile, so a larger lift widens the gap between them.
  c.FillSoft(cx - h - 6, cy - h - 2, cx + h + 6, cy + h + 8 + lift, Offset(tile, 0, 3 + lift),
             Solid(Hex(0x000000, 0.45f)), 6);
  c.Fill(
      cx - h, cy - h, cx + h, cy + h, tile,
      VGradient(cy - h, Mix(base, Hex(0xFFFFFF), 0.22f), cy + h, Mix(base, Hex(0x000000), 0.22f)));
  // Glassy highlight across the upper part of the tile.
  c.Fill(cx - h, cy - h, cx + h, cy,
         Intersect(tile, Circle(cx - h * 0.2f, cy - h * 1.9f, h * 1.75f)),
         Solid(Hex(0xFFFFFF, 0.14f)));
  c.Fill(cx - h, cy - h, cx + h, cy + h, Outline(Grow(tile, -0.5f), 0.5f),
         Solid(Hex(0xFFFFFF, 0.18f + 0.3f * glow)));
  const Sdf glyph = PictoShape(p, cx, cy, size * 0.6f);
  c.FillSoft(cx - h, cy - h, cx + h, cy + h + 2, Offset(glyph, 0, 1.2f), Solid(Hex(0x000000, 0.3f)),
             1.5f);
  // The pictogram takes on only half the dimming, so it stays readable on a sunken tile: a dim of
  // 0.4 mixes in 20% of the tile colour.
  c.Fill(cx - h, cy - h, cx + h, cy + h, glyph, Solid(Mix(Hex(0xFFFFFF), base, dim * 0.5f)));
}

}  // namespace tovitheme
