// TOVI Theme Studio
// Default theme: draws each manifest picture of the default skin at the size the manifest states.
#include "defaulttheme.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "style.h"

namespace tovitheme {

using namespace palette;

// MenuSheet draws entry i in column i, so the order here fixes where an icon stands in
// "main/button", and a swap of two rows moves both pictures and captions. MenuSheet takes the
// table as a bare pointer and reads eight entries, so the table must not get shorter.
const MenuIcon kMainMenuIcons[8] = {
    {Picto::Movie, kMovie, "MOVIE"},       {Picto::Game, kGame, "GAME"},
    {Picto::Music, kMusic, "MUSIC"},       {Picto::Photo, kPhoto, "PHOTO"},
    {Picto::Book, kBook, "E-BOOK"},        {Picto::Explorer, kExplorer, "EXPLORER"},
    {Picto::Utility, kUtility, "UTILITY"}, {Picto::Setting, kSetting, "SETTING"},
};

// The hues are borrowed from the main menu's sections: TEST MODE takes kMovie, USB takes
// kExplorer. A change to one of those palette colours therefore recolours this menu too. The order
// counts here as it does in kMainMenuIcons.
const MenuIcon kSettingMenuIcons[8] = {
    {Picto::TestMode, kMovie, "TEST MODE"}, {Picto::Battery, kPhoto, "BATTERY"},
    {Picto::Usb, kExplorer, "USB"},         {Picto::Tv, kGame, "TV-OUT"},
    {Picto::Info, kMusic, "INFO"},          {Picto::Lcd, kBook, "LCD"},
    {Picto::System, kSetting, "SYSTEM"},    {Picto::Credits, kCredits, "CREDITS"},
};

// Draws one icon cell on a canvas of its own and then puts it on `c` at (x, y). `lift` and `glow`
// count only for a selected cell; an unselected one passes 0 for both to PaintTile, whatever the
// caller gave.
void PaintMenuCell(Canvas& c, TextDraw& text, int x, int y, int w, int h, const MenuIcon& icon,
                   bool selected, float lift, float glow, uint32_t captionColor,
                   uint32_t dimColor) {
  // The cell has its own canvas so that a glow or a long caption is cut at the cell's edge instead
  // of running into the next icon. Put at the end replaces the target area without blending, so
  // the cell's own alpha reaches the sheet.
  Canvas cell(w, h);
  const float tile = 50;
  // The tile's centre is fixed from the top: 6 + 25 + 2 = 33, so a 50-pixel tile covers y 8 to 58.
  // The caption is measured from the bottom instead (h - 11), so a lower cell brings the two
  // closer together.
  const float cx = w / 2.0f, cy = 6 + tile / 2 + 2;
  PaintTile(cell, icon.picto, icon.hue, cx, cy, tile, selected ? lift : 0, selected ? glow : 0,
            selected ? 0.0f : 0.28f);
  const float capY = h - 11;
  if (selected) {
    // The plate follows the caption's measured width with 6 pixels to spare on either side: a
    // caption 40 wide in an 80-wide cell gives x 14 to 66. Its opacity runs from 0.35 without glow
    // to 0.6 at a glow of 1.
    const float tw = text.Width(Face::SansBold, 10, icon.caption);
    const Sdf pill = RoundBox(cx - tw / 2 - 6, capY - 7, cx + tw / 2 + 6, capY + 7, 7);
    cell.Fill(0, 0, w, h, pill, Solid(Hex(icon.hue, 0.35f + 0.25f * glow)));
  }
  // The shadow, one pixel lower and half transparent, has to come before the caption; drawn after
  // it, it would darken the letters.
  text.DrawCentred(cell, Face::SansBold, 10, cx, capY + 1, icon.caption, Hex(0x000000, 0.5f));
  text.DrawCentred(cell, Face::SansBold, 10, cx, capY, icon.caption,
                   Hex(selected ? captionColor : dimColor));
  c.Put(cell, x, y);
}

// The right end is fixed and the tab grows to the left with the text. With a text 70 wide the tab
// runs from x 208 to 312, the pictogram is centred at 222 and the words end at 305, so a longer
// text needs no other change.
void PaintFontTab(Canvas& c, TextDraw& t, uint32_t hue) {
  const float w = t.Width(Face::SansBold, 10, "FONT SELECT");
  const Sdf tab = RoundBox(308 - w - 30, 39, 312, 55, 8);
  c.Fill(0, 36, 320, 58, tab, Solid(Hex(hue, 0.9f)));
  DrawPicto(c, Picto::FontFile, 308 - w - 16, 47, 12, Solid(Hex(0x2A1A05)));
  t.DrawRight(c, Face::SansBold, 10, 305, 47, "FONT SELECT", Hex(0x2A1A05));
}

// Filled by position, so these words must stand in the member order of SwitchWords.
// PaintSystemButtons takes the words as a parameter, which lets a caller draw the same sheet with
// other words.
const SwitchWords kSwitchWords = {"ON", "OFF", "YES", "NO", "STOPPED", "RUNNING"};

// The sheet has rows of 25 pixels: ON at y 0, OFF at 25, the stopped and running states at 50 and
// 75, YES at 100, NO at 125. The plain look is at x 0 and the highlighted one at x 45; the two
// state rows span both columns.
void PaintSystemButtons(Canvas& c, TextDraw& t, const SwitchWords& words) {
  // `on` means the highlighted look and not the word ON: the OFF and NO labels are drawn with it
  // too. The three colours are read only in that look, which is why the plain cells pass 0 for
  // them.
  auto cell = [&](float x, float y, float w, const char* label, bool on, uint32_t onTop,
                  uint32_t onBottom, uint32_t onText) {
    // The pill covers y + 3 to y + 22 and x + 1 to x + w, so its middle is (x + 0.5 + w / 2, y +
    // 12.5), the point the label is centred on. Both must move together. A radius of 9.5 is half
    // of the 19-pixel height and gives fully round ends.
    const Sdf pill = RoundBox(x + 1, y + 3, x + w, y + 22, 9.5f);
    if (on) {
      c.Fill(x, y, x + w + 1, y + 25, pill, VGradient(y + 3, Hex(onTop), y + 22, Hex(onBottom)));
      // Outline reaches 0.5 to either side of an edge. Shrinking the pill by 0.5 first puts the
      // whole line inside the pill, from its edge to one pixel in; without that, half of the line
      // would lie outside. The same pairing of Grow and Outline is used for other frames below.
      c.Fill(x, y, x + w + 1, y + 25, Outline(Grow(pill, -0.5f), 0.5f),
             Solid(Hex(0xFFFFFF, 0.35f)));
      t.DrawCentred(c, Face::SansBold, 10, x + 0.5f + w / 2, y + 12.5f, label, Hex(onText));
    } else {
      c.Fill(x, y, x + w + 1, y + 25, pill, Solid(Hex(0x1A2740, 0.75f)));
      c.Fill(x, y, x + w + 1, y + 25, Outline(Grow(pill, -0.5f), 0.5f),
             Solid(Hex(0xFFFFFF, 0.18f)));
      t.DrawCentred(c, Face::SansBold, 10, x + 0.5f + w / 2, y + 12.5f, label, Hex(0x8FA3BC));
    }
  };
  cell(0, 0, 38, words.on, false, 0, 0, 0);
  cell(45, 0, 38, words.on, true, 0x6BE08E, 0x2FA356, 0xFFFFFF);
  cell(0, 25, 38, words.off, false, 0, 0, 0);
  cell(45, 25, 38, words.off, true, 0xF4F7FB, 0xC5D0DD, 0x1A2740);
  cell(0, 100, 38, words.yes, false, 0, 0, 0);
  cell(45, 100, 38, words.yes, true, 0xFF8A7E, kRed, 0xFFFFFF);
  cell(0, 125, 38, words.no, false, 0, 0, 0);
  cell(45, 125, 38, words.no, true, 0xF4F7FB, 0xC5D0DD, 0x1A2740);
  // Service state: a dot and a word across both columns.
  for (int active = 0; active < 2; ++active) {
    // `active` picks the row: 50 for stopped, 75 for running, the gap left between the OFF and YES
    // rows above.
    const float y = 50.0f + 25 * active;
    const Sdf pill = RoundBox(1, y + 3, 86, y + 22, 9.5f);
    c.Fill(0, y, 90, y + 25, pill, Solid(active ? Hex(0x12361F, 0.85f) : Hex(0x1A2740, 0.75f)));
    c.Fill(0, y, 90, y + 25, Outline(Grow(pill, -0.5f), 0.5f),
           Solid(active ? Hex(kGreen, 0.7f) : Hex(0xFFFFFF, 0.18f)));
    // Only the running state gets a glow. It is painted before the dot so the dot stays crisp on
    // top, and its box ends at x 30.
    if (active) c.FillSoft(0, y, 30, y + 25, Circle(13, y + 12.5f, 4), Solid(Hex(kGreen, 0.6f)), 5);
    c.Fill(0, y, 30, y + 25, Circle(13, y + 12.5f, 3.5f),
           Solid(active ? Hex(0x8CF5AC) : Hex(0x6F83A0)));
    t.DrawLeft(c, Face::SansBold, 9.5f, 23, y + 12.5f, active ? words.running : words.stopped,
               Hex(active ? 0xBDF7CF : 0x8FA3BC));
  }
}

namespace {

using Painter = std::function<void(Canvas&, TextDraw&)>;

// `category` and `name` joined by "/" make the key MakePainters registers, and TitleText compares
// the same two fields. `text` is the wording that is both painted and reported.
struct TitleSpec {
  const char* category;
  const char* name;
  const char* text;
  Picto picto;
};

// A row here is enough to give a picture its painter and TitleText its answer. Keys must not
// repeat: MakePainters would keep the last row of a pair while TitleText returns the first, so the
// picture and the reported text would differ. "main/title" is absent because it has a painter of
// its own.
const TitleSpec kTitles[] = {
    {"battery", "title", "BATTERY", Picto::Battery},
    {"credits", "title", "CREDITS", Picto::Credits},
    {"ebook", "title", "E-BOOK VIEWER", Picto::Book},
    {"explorer", "title", "EXPLORER", Picto::Explorer},
    {"game", "title", "GAME", Picto::Game},
    {"info", "title", "INFORMATION", Picto::Info},
    {"lcd", "title", "LCD", Picto::Lcd},
    {"movie", "title", "MOVIE PLAYER", Picto::Movie},
    {"music", "title", "MUSIC PLAYER", Picto::Music},
    {"music", "playertitle", "MUSIC PLAYER", Picto::Music},
    {"photo", "title", "PHOTO VIEWER", Picto::Photo},
    {"setting", "title", "SETTING", Picto::Setting},
    {"system", "title", "SYSTEM", Picto::System},
    {"tmode", "title", "TEST MODE", Picto::TestMode},
    {"tvout", "title", "TV-OUT", Picto::Tv},
    {"usb", "title", "USB MODE", Picto::Usb},
    {"utility", "title", "UTILITY", Picto::Utility},
};

// Shared by MainTitle and TitleText, so the reported title cannot drift from the painted one.
const char kMainTitle[] = "PERSONAL ENTERTAINMENT PLAYER";

// The bar goes down first, since the wordmark's plate lies on top of it. The plate spans (7, 6) to
// (55, 26), and (31, 16), where the letters are centred, is its middle.
void MainTitle(Canvas& c, TextDraw& t) {
  PaintTitleBar(c, t, kMainTitle, false, Picto::Play);
  // Wordmark in place of a section pictogram.
  c.Fill(6, 4, 58, 28, RoundBox(7, 6, 55, 26, 10),
         VGradient(6, Hex(kAccent), 26, Hex(kAccentDeep)));
  t.DrawCentred(c, Face::SansBold, 12, 31, 16, "TOVI", Hex(0xFFFFFF));
}

// Background of a browser screen: backdrop, the list panel and a faint section mark. The panel
// stops short of the column where the lists draw their scroll arrows (x 306 to 318).
void BrowserBody(Canvas& c, Picto p, float glowX, float panelTop = 42) {
  PaintBackdrop(c, glowX);
  // `panelTop` moves just the upper edge. FontBody passes 58 to clear the tab of PaintFontTab,
  // which ends at y 55; the other callers keep 42. The watermark comes after the panel, or the
  // panel would cover it.
  PaintPanel(c, 6, panelTop, kListPanelRight, 236);
  PaintWatermark(c, p, 262, 186, 84);
}

// The panel runs to x 314, across the column that BrowserBody keeps free for scroll arrows, so a
// screen that scrolls a list should not take its background from here.
void DeviceBody(Canvas& c, Picto p, float glowX) {
  PaintBackdrop(c, glowX);
  PaintPanel(c, 6, 42, 314, 236, 0.6f);
  PaintWatermark(c, p, 270, 194, 70);
}

void MenuBody(Canvas& c, float glowX) {
  PaintBackdrop(c, glowX);
  // Faint plates behind the eight 80 x 90 icon fields.
  for (int i = 0; i < 8; ++i) {
    // Four fields to a row: field 5 lies at x 80, y 145. Each plate is inset by 5 pixels at the
    // sides and 3 above and below, which leaves gaps of 10 and 6 between neighbours.
    const float x = 80.0f * (i % 4), y = i < 4 ? 55.0f : 145.0f;
    c.Fill(x, y, x + 80, y + 90, RoundBox(x + 5, y + 3, x + 75, y + 87, 12),
           VGradient(y, Hex(0xFFFFFF, 0.05f), y + 90, Hex(0xFFFFFF, 0.015f)));
  }
}

// The upper row holds the eight icons in the normal look, the lower row the same icons selected.
// `icons` must point to at least eight entries; nothing here checks that.
void MenuSheet(Canvas& c, TextDraw& t, const MenuIcon* icons) {
  // The cell size comes from the canvas: 640 x 180 gives cells of 80 x 90. The division drops
  // remainders, so a width that is no multiple of 8 leaves unpainted columns at the right.
  const int w = c.width() / 8, h = c.height() / 2;
  for (int i = 0; i < 8; ++i) {
    PaintMenuCell(c, t, i * w, 0, w, h, icons[i], false, 0, 0, kText, kTextDim);
    PaintMenuCell(c, t, i * w, h, w, h, icons[i], true, 2, 1, kText, kTextDim);
  }
}

// Digits 0..9 centred in cells of cw x ch, capitals centred on the cell's middle row.
void Digits(Canvas& c, TextDraw& t, int cw, int ch, float px, bool shadow) {
  for (int d = 0; d < 10; ++d) {
    const std::string s(1, static_cast<char>('0' + d));
    // The digit d fills the columns from d * cw on: with cells of 6 x 9 the 3 is centred at (21,
    // 4.5). The ten digits thus take 10 * cw columns, and marks drawn on the same strip have to
    // start at or after that.
    const float cx = d * cw + cw / 2.0f, cy = ch / 2.0f;
    if (shadow) t.DrawCentred(c, Face::MonoBold, px, cx + 0.6f, cy + 1, s, Hex(0x000000, 0.55f));
    t.DrawCentred(c, Face::MonoBold, px, cx, cy, s, Hex(kText));
  }
}

// Draws a mark in a cell of its own width and puts that at x, so a text wider than `w` is cut off
// instead of spilling into its neighbour. This matters where marks touch, as "kHz" (x 67 to 87)
// and "kbps" (from x 87) do.
void MarkText(Canvas& c, TextDraw& t, int x, int w, int ch, Face face, float px,
              const std::string& s, uint32_t color = kTextDim) {
  Canvas cell(w, ch);
  t.DrawCentred(cell, face, px, w / 2.0f, ch / 2.0f, s, Hex(color));
  c.Put(cell, x, 0);
}

// A cell-sized pill with a centred label, for indicator strips.
void Pill(Canvas& c, TextDraw& t, float x, float y, float w, float h, const std::string& label,
          bool on, uint32_t onHue, float px) {
  // The half-pixel inset leaves room inside the cell for the shape's soft edge, so pills in
  // adjoining cells do not bleed into each other.
  const Sdf box = RoundBox(x + 0.5f, y + 0.5f, x + w - 0.5f, y + h - 0.5f, h / 2);
  if (on) {
    c.Fill(x, y, x + w, y + h, box,
           VGradient(y, Mix(Hex(onHue), Hex(0xFFFFFF), 0.2f), y + h, Hex(onHue)));
    t.DrawCentred(c, Face::SansBold, px, x + w / 2, y + h / 2, label, Hex(0x0E1A2C));
  } else {
    c.Fill(x, y, x + w, y + h, box, Solid(Hex(0x0E1828, 0.7f)));
    c.Fill(x, y, x + w, y + h, Outline(Grow(box, -0.5f), 0.5f), Solid(Hex(kPanelEdge, 0.9f)));
    t.DrawCentred(c, Face::SansBold, px, x + w / 2, y + h / 2, label, Hex(0x6F83A0));
  }
}

// Small list icon: a pictogram in its colour with a darker lower half.
void ListIcon(Canvas& c, Picto p, uint32_t hue, float cx, float cy, float size) {
  // One shape serves twice: moved down a pixel and blurred it is the shadow, in place it is the
  // icon. The boxes reach `size` to each side of the centre, twice the icon's own extent, so they
  // do not confine an icon to its cell; a `size` that fits the cell must do that.
  const Sdf s = PictoShape(p, cx, cy, size);
  c.FillSoft(cx - size, cy - size, cx + size, cy + size, Offset(s, 0, 1),
             Solid(Hex(0x000000, 0.45f)), 1.5f);
  c.Fill(cx - size, cy - size, cx + size, cy + size, s,
         VGradient(cy - size / 2, Mix(Hex(hue), Hex(0xFFFFFF), 0.25f), cy + size / 2,
                   Mix(Hex(hue), Hex(0x000000), 0.15f)));
}

// A button cell: normal is a light symbol, highlighted sits on an amber plate.
void ButtonCell(Canvas& c, Picto p, float x, float y, float size, bool on, float glyph) {
  // `size` is the side of the square cell and `glyph` the pictogram's size within it. The plate's
  // corners scale with the cell: about 4 pixels at 18, about 7.5 at 34.
  const float cx = x + size / 2, cy = y + size / 2;
  const Sdf plate = RoundBox(x + 1, y + 1, x + size - 1, y + size - 1, size * 0.22f);
  if (on) {
    c.Fill(x, y, x + size, y + size, plate, VGradient(y, Hex(0xFFD27A), y + size, Hex(kAmber)));
    // The glyph turns dark on the amber plate and stays light on the dark one; with one colour for
    // both it would fade into one of the plates.
    DrawPicto(c, p, cx, cy, glyph, Solid(Hex(0x1A2233)));
  } else {
    c.Fill(x, y, x + size, y + size, plate, Solid(Hex(0x0B1424, 0.55f)));
    c.Fill(x, y, x + size, y + size, Outline(Grow(plate, -0.5f), 0.5f),
           Solid(Hex(0xFFFFFF, 0.12f)));
    DrawPicto(c, p, cx, cy, glyph, Solid(Hex(0xDCE6F2)));
  }
}

// Six frames stacked from top to bottom, in pairs of normal and selected for each kind of storage.
// Frame 3 has kind 3 / 2 = 1 and is odd, so it is the internal memory, selected.
void Storage(Canvas& c, TextDraw& t) {
  const Picto pictos[3] = {Picto::SdCard, Picto::Chip, Picto::ExtCard};
  const char* labels[3] = {"SD CARD", "INTERNAL MEMORY", "EXTERNAL CARD"};
  const uint32_t hues[3] = {kAccent, kSetting, kGame};
  const int fw = c.width(), fh = c.height() / 6;
  for (int f = 0; f < 6; ++f) {
    const int kind = f / 2;
    const bool sel = f % 2 == 1;
    Canvas cell(fw, fh);
    const Sdf pill = RoundBox(1, 2, fw - 1, fh - 2, (fh - 4) / 2.0f);
    if (sel) {
      cell.Fill(0, 0, fw, fh, pill, HGradient(0, Hex(kAccentDeep, 0.95f), fw, Hex(kAccent, 0.95f)));
      cell.Fill(0, 0, fw, fh, Outline(Grow(pill, -0.5f), 0.5f), Solid(Hex(0xFFFFFF, 0.45f)));
    } else {
      cell.Fill(0, 0, fw, fh, pill, Solid(Hex(0xFFFFFF, 0.05f)));
      cell.Fill(0, 0, fw, fh, Outline(Grow(pill, -0.5f), 0.5f), Solid(Hex(0xFFFFFF, 0.14f)));
    }
    const float cy = fh / 2.0f;
    // Selection swaps the colours of the badge: a white disc with a blue glyph instead of a
    // coloured disc with a white one. `hues` therefore shows in the normal frames alone.
    cell.Fill(0, 0, fw, fh, Circle(16, cy, 10),
              Solid(sel ? Hex(0xFFFFFF, 0.95f) : Hex(hues[kind], 0.9f)));
    DrawPicto(cell, pictos[kind], 16, cy, 13, Solid(sel ? Hex(kAccentDeep) : Hex(0xFFFFFF)));
    t.DrawLeft(cell, Face::SansBold, 11, 33, cy, labels[kind], Hex(sel ? kText : 0xB7C6DA));
    if (sel) DrawPicto(cell, Picto::Play, fw - 14, cy, 9, Solid(Hex(0xFFFFFF)));
    c.Put(cell, 0, f * fh);
  }
}

void SmallIcons(Canvas& c) {
  const float s = 18;
  // Turns a column and row into the centre of an 18-pixel cell: column 2, row 3 is (45, 63).
  // Positions are the sheet's layout, so moving an entry changes which cell holds it. The highest
  // row used is 5, so the canvas needs a height of at least 108; cells without an entry stay
  // untouched.
  auto at = [&](int col, int row, Picto p, uint32_t hue, float size = 15) {
    ListIcon(c, p, hue, col * s + s / 2, row * s + s / 2, size);
  };
  at(2, 3, Picto::Folder, 0xF2C14E);
  at(1, 0, Picto::Note, kMusic);
  at(1, 1, Picto::Music, kPhoto, 16);
  at(1, 2, Picto::Wave, kGame);
  at(0, 0, Picto::Film, kMovie, 16);
  at(0, 5, Picto::Movie, 0xF0954A, 16);
  at(2, 0, Picto::Picture, 0x4CD6B0);
  at(2, 1, Picto::TextDoc, 0xDDE7F3, 16);
  at(2, 2, Picto::Document, 0x8FA3BC, 16);
}

// The column is the state (0 unticked, 1 ticked) and the row the kind (0 folder, 1 document), in
// cells of 30 x 15 with the box in the left half and the icon in the right.
void Checked(Canvas& c) {
  for (int col = 0; col < 2; ++col) {
    for (int row = 0; row < 2; ++row) {
      const float x = col * 30.0f, y = row * 15.0f;
      const Sdf box = RoundBox(x + 2, y + 2, x + 13, y + 13, 2.5f);
      if (col == 1) {
        c.Fill(x, y, x + 15, y + 15, box,
               VGradient(y + 2, Hex(0x5CC8F7), y + 13, Hex(kAccentDeep)));
        // The tick's two strokes share the point (6.8, 10), and Union makes them one shape that is
        // filled once, so the joint is not blended twice.
        c.Fill(x, y, x + 15, y + 15,
               Union(Segment(x + 4.6f, y + 7.6f, x + 6.8f, y + 10, 1.1f),
                     Segment(x + 6.8f, y + 10, x + 10.8f, y + 4.8f, 1.1f)),
               Solid(Hex(0xFFFFFF)));
      } else {
        c.Fill(x, y, x + 15, y + 15, box, Solid(Hex(0x0B1424, 0.6f)));
        c.Fill(x, y, x + 15, y + 15, Outline(Grow(box, -0.6f), 0.6f), Solid(Hex(0xB7C6DA)));
      }
      if (row == 0)
        ListIcon(c, Picto::Folder, 0xF2C14E, x + 22, y + 7.5f, 12);
      else
        ListIcon(c, Picto::Document, 0xB7C6DA, x + 22, y + 7.5f, 13);
    }
  }
}

void Arrows(Canvas& c) {
  // The quarter's side is taken from the width and used for the rows as well, so the canvas has to
  // be square.
  const float q = c.width() / 2.0f;
  struct Dir {
    // (x, y) is the quarter's corner in pixels; the three points after it are fractions of the
    // quarter, scaled by q when the polygon is built. The quarters are up, down in the upper row
    // and left, right in the lower one.
    float x, y;
    float ax, ay, bx, by, cx, cy;
  };
  // Each arrow as a triangle in its quarter (unit 0..1).
  const Dir dirs[4] = {{0, 0, 0.5f, 0.2f, 0.86f, 0.76f, 0.14f, 0.76f},
                       {q, 0, 0.14f, 0.24f, 0.86f, 0.24f, 0.5f, 0.8f},
                       {0, q, 0.22f, 0.5f, 0.78f, 0.14f, 0.78f, 0.86f},
                       {q, q, 0.22f, 0.14f, 0.22f, 0.86f, 0.78f, 0.5f}};
  for (const Dir& d : dirs) {
    const Sdf tri = Grow(Polygon({d.x + d.ax * q, d.y + d.ay * q, d.x + d.bx * q, d.y + d.by * q,
                                  d.x + d.cx * q, d.y + d.cy * q}),
                         -0.3f);
    // The shadow's box reaches a pixel beyond the quarter to hold its soft rim, while the arrow
    // itself is kept within the quarter. All the points lie at least 0.14 of the quarter from its
    // sides, which keeps the arrows themselves apart.
    c.FillSoft(d.x - 1, d.y - 1, d.x + q + 1, d.y + q + 1, Offset(tri, 0, 1),
               Solid(Hex(0x000000, 0.5f)), 1.5f);
    c.Fill(d.x, d.y, d.x + q, d.y + q, tri, VGradient(d.y, Hex(0xE6F6FF), d.y + q, Hex(0x7FD3F7)));
  }
}

void BigFolder(Canvas& c) {
  // Body and tab are joined before filling, so the shadow and the gradient treat them as one shape
  // and no seam shows where they overlap. The front, filled later from y 12 down, leaves only the
  // tab and a strip of this back in view.
  const Sdf back = Union(RoundBox(2, 6, 30, 28, 3), RoundBox(2, 3, 14, 10, 2.5f));
  c.FillSoft(0, 0, 32, 32, Offset(back, 0, 1.5f), Solid(Hex(0x000000, 0.4f)), 2);
  c.Fill(0, 0, 32, 32, back, VGradient(3, Hex(0xE0A637), 28, Hex(0xB9781F)));
  const Sdf front = Polygon({2, 12, 30, 12, 30, 28, 2, 28});
  c.Fill(0, 0, 32, 32, Intersect(Grow(RoundBox(2, 12, 30, 28, 3), 0), front),
         VGradient(12, Hex(0xFFD66E), 28, Hex(0xF2B23F)));
  c.Fill(0, 0, 32, 32, Segment(3, 12.6f, 29, 12.6f, 0.5f), Solid(Hex(0xFFFFFF, 0.5f)));
}

void ProgramIcon(Canvas& c, Picto p, uint32_t hue) {
  const Sdf tile = RoundBox(2, 2, 30, 30, 7);
  c.FillSoft(0, 0, 32, 32, Offset(tile, 0, 1.5f), Solid(Hex(0x000000, 0.45f)), 2);
  c.Fill(
      0, 0, 32, 32, tile,
      VGradient(2, Mix(Hex(hue), Hex(0xFFFFFF), 0.25f), 30, Mix(Hex(hue), Hex(0x000000), 0.25f)));
  // The gloss is the part of a large circle that falls on the tile. Its lower edge is at y 12
  // under x 12 and rises to about y 5 at x 30, so the shine slants. Intersect keeps it off the
  // transparent corners.
  c.Fill(0, 0, 32, 32, Intersect(tile, Circle(12, -14, 26)), Solid(Hex(0xFFFFFF, 0.15f)));
  DrawPicto(c, p, 16, 16, 19, Solid(Hex(0xFFFFFF)));
}

void SelectBar(Canvas& c) {
  const float w = static_cast<float>(c.width());
  c.Fill(0, 0, w, 4, RoundBox(0.5f, 0.6f, w - 0.5f, 3.4f, 1.4f),
         HGradient(0, Hex(kAmber), w, Hex(kAmber, 0.0f)));
  // The highlight's gradient reaches zero at 0.55 of the width, exactly where its stroke ends, so
  // no end shows: on a bar 200 wide both are at x 110.
  c.Fill(0, 0, w, 4, Segment(1.5f, 1.6f, w * 0.55f, 1.6f, 0.35f),
         HGradient(0, Hex(0xFFFFFF, 0.7f), w * 0.55f, Hex(0xFFFFFF, 0.0f)));
}

void SystemBody(Canvas& c) {
  // The order matters: backdrop, panel, then an even steel fill over the panel. That fill is
  // shrunk by one pixel, so the panel's outermost rim stays as PaintPanel left it. Bands and the
  // column rule come last, or the fill would hide them.
  PaintBackdrop(c, 230);
  // The panel leaves the scroll arrows' column (x 306 to 318) free, as on the list screens.
  PaintPanel(c, 6, 42, kListPanelRight, 236, 0.96f, kSteel);
  // The screen marks its selected row only by drawing the label in the selected colour, black by
  // default, beside white labels: an even mid-tone from top to bottom keeps both readable on every
  // line, where the panel's usual darkening would swallow the black one on the lower lines.
  c.Fill(6, 42, kListPanelRight, 236, Grow(RoundBox(6, 42, kListPanelRight, 236, 8), -1),
         Solid(Hex(kSteel)));
  // Faint row bands under every other line, every 23 pixels from y 55.
  for (int l = 0; l < 8; ++l) {
    const float y = 55 + 23.0f * l - 6;
    if (l % 2 == 0)
      c.Fill(8, y, kListPanelRight - 2, y + 23, RoundBox(10, y + 1, kListPanelRight - 4, y + 22, 5),
             Solid(Hex(0xFFFFFF, 0.04f)));
  }
  // The value column.
  c.Fill(0, 44, 320, 236, Segment(124, 50, 124, 230, 0.5f), Solid(Hex(0xFFFFFF, 0.16f)));
}

void BatteryStatus(Canvas& c, TextDraw& t) {
  const char* labels[3] = {"FULL", "HALF", "LOW"};
  const uint32_t hues[3] = {kGreen, kAmber, kRed};
  // Lit bars out of four for each frame, in step with `labels` and `hues`. The frames are stacked
  // in this order, so the three arrays have to be reordered together.
  const int bars[3] = {4, 2, 1};
  const int fw = c.width(), fh = c.height() / 3;
  for (int f = 0; f < 3; ++f) {
    Canvas cell(fw, fh);
    const Sdf shell = RoundBox(18, 4, 96, 40, 6);
    cell.FillSoft(0, 0, fw, fh, Offset(shell, 0, 2), Solid(Hex(0x000000, 0.45f)), 4);
    cell.Fill(0, 0, fw, fh, shell, Solid(Hex(0x0B1424, 0.85f)));
    cell.Fill(0, 0, fw, fh, Outline(Grow(shell, -1.2f), 1.2f), Solid(Hex(0xDCE6F2)));
    cell.Fill(0, 0, fw, fh, RoundBox(97, 15, 103, 29, 2), Solid(Hex(0xDCE6F2)));
    for (int b = 0; b < 4; ++b) {
      // Bars stand 18 apart and are 15 wide: they start at 23, 41, 59 and 77 and the last ends at
      // 92, within the shell's 18 to 96. Unlit bars are still drawn, faintly, so the four places
      // show at each level.
      const float x = 23 + 18.0f * b;
      const Sdf bar = RoundBox(x, 9, x + 15, 35, 2.5f);
      if (b < bars[f])
        cell.Fill(0, 0, fw, fh, bar,
                  VGradient(9, Mix(Hex(hues[f]), Hex(0xFFFFFF), 0.3f), 35, Hex(hues[f])));
      else
        cell.Fill(0, 0, fw, fh, bar, Solid(Hex(0xFFFFFF, 0.06f)));
    }
    t.DrawCentred(cell, Face::SansBold, 10, 60, 51, labels[f], Hex(hues[f]));
    c.Put(cell, 0, f * fh);
  }
}

void EbookButtons(Canvas& c, TextDraw& t) {
  const char* keys[2] = {"A", "B"};
  const uint32_t hues[2] = {kAccentDeep, 0xD9822B};
  for (int i = 0; i < 2; ++i) {
    // Two cells of 20 pixels, centred at x 10 and 30. A disc of radius 8 over one of radius 9
    // leaves a dark rim a pixel wide.
    const float cx = 10 + 20.0f * i, cy = 10;
    c.Fill(cx - 10, 0, cx + 10, 20, Circle(cx, cy, 9), Solid(Hex(0x2A3446)));
    c.Fill(cx - 10, 0, cx + 10, 20, Circle(cx, cy, 8),
           VGradient(cy - 8, Mix(Hex(hues[i]), Hex(0xFFFFFF), 0.3f), cy + 8, Hex(hues[i])));
    t.DrawCentred(c, Face::SansBold, 11, cx, cy, keys[i], Hex(0xFFFFFF));
  }
}

void LcdButton(Canvas& c, TextDraw& t) {
  const float w = static_cast<float>(c.width());
  const float half = c.height() / 2.0f;
  // The widths must be measured with the same key and label that PaintHint gets below, or the
  // hints sit off centre. The rounding puts each on a whole pixel: a hint 77 wide on a canvas of
  // 200 starts at 62 instead of 61.5.
  const float w0 = HintWidth(t, "◀ ▶", "Adjust"), w1 = HintWidth(t, "B", "Save");
  PaintHint(c, t, std::round((w - w0) / 2), half / 2, "◀ ▶", "Adjust");
  PaintHint(c, t, std::round((w - w1) / 2), half + half / 2, "B", "Save");
}

// Takes a TextDraw it does not use so that it has the signature of a Painter and can be registered
// without a lambda.
void LcdGauge(Canvas& c, TextDraw&) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const float cy = h / 2;
  const float left = (320 - w) / 2;  // where the screen places it
  const Sdf track = RoundBox(3, cy - 2.5f, w - 3, cy + 2.5f, 2.5f);
  c.Fill(0, 0, w, h, track, Solid(Hex(0x0B1424, 0.8f)));
  c.Fill(0, 0, w, h, Outline(Grow(track, -0.5f), 0.5f), Solid(Hex(0xFFFFFF, 0.2f)));
  for (int step = 0; step < 14; ++step) {
    // The marks are given in screen coordinates, 23 + 21 * step, and `left` turns them into the
    // picture's own. On a gauge 300 wide `left` is 10, so step 0 is at 13.5 and step 8 at 181.5.
    // The half pixel centres the line on a pixel column. If the screen's steps move, these numbers
    // must follow.
    const float x = 23 + 21.0f * step - left + 0.5f;
    const bool saved = step == 8;  // the default step
    c.Fill(x - 2, 0, x + 2, h,
           Segment(x, saved ? 2 : 5, x, saved ? h - 2 : h - 5, saved ? 1.0f : 0.7f),
           Solid(saved ? Hex(kAccent) : Hex(0xB7C6DA, 0.8f)));
  }
}

void LcdMark(Canvas& c) {
  // The knob's middle is x 4.5, a pixel's centre like the gauge's marks, so it can cover a mark
  // evenly. The lighter fill, shrunk by one pixel, leaves the brown base as a rim.
  const Sdf knob = RoundBox(0.5f, 0.5f, 8.5f, 19.5f, 3);
  c.Fill(0, 0, 9, 20, knob, Solid(Hex(0x3A2A10)));
  c.Fill(0, 0, 9, 20, Grow(knob, -1), VGradient(1, Hex(0xFFE2A6), 19, Hex(kAmber)));
  c.Fill(0, 0, 9, 20, Segment(4.5f, 6, 4.5f, 14, 0.5f), Solid(Hex(0x8A5A12, 0.8f)));
}

void LcdImage(Canvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Sdf frame = RoundBox(0.5f, 0.5f, w - 0.5f, h - 0.5f, 6);
  c.Fill(0, 0, w, h, frame, Solid(Hex(0x05080F)));
  const uint32_t bars[7] = {0xF2F2F2, 0xF2E23C, 0x3CE6F2, 0x3CE64B, 0xE63CD2, 0xE63C3C, 0x3C46E6};
  const float bw = (w - 12) / 7;
  for (int i = 0; i < 7; ++i) {
    const float x0 = 6 + bw * i;
    // Each bar is a hundredth of a pixel wider than its step, so neighbouring shapes overlap
    // instead of leaving a gap. Intersecting with the shrunken frame rounds the picture's outer
    // corners; a plain rectangle would poke into the frame's curve.
    c.Fill(x0, 6, x0 + bw, 58, Intersect(RoundBox(x0, 6, x0 + bw + 0.01f, 58, 0), Grow(frame, -5)),
           Solid(Hex(bars[i])));
  }
  for (int i = 0; i < 16; ++i) {
    const float x0 = 6 + (w - 12) / 16 * i;
    // Steps of 17 spread sixteen greys evenly over the whole range: 0, 17, up to 15 * 17 = 255.
    // Step 8 is 136, or 0x88, and becomes the colour 0x888888.
    const uint32_t g = static_cast<uint32_t>(i * 17);
    c.Fill(x0, 60, x0 + (w - 12) / 16, h - 6,
           Intersect(RoundBox(x0, 60, x0 + (w - 12) / 16 + 0.01f, h - 6, 0), Grow(frame, -5)),
           Solid(Hex((g << 16) | (g << 8) | g)));
  }
  c.Fill(0, 0, w, h, Outline(Grow(frame, -0.5f), 0.7f), Solid(Hex(0xB7C6DA, 0.6f)));
}

void TvText(Canvas& c, TextDraw& t) {
  const int cw = c.width() / 2, ch = c.height() / 4;
  const char* labels[4] = {"SIGNAL", "NTSC", "PAL", "PICTURE"};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 2; ++col) {
      Canvas cell(cw, ch);
      const bool sel = col == 1;
      // Rows 0 and 3 are headings written as plain text, rows 1 and 2 are choices drawn as pills.
      // The right column holds the selected look of each.
      if (row == 0 || row == 3) {
        t.DrawLeft(cell, Face::SansBold, 10, 1, ch / 2.0f, labels[row],
                   Hex(sel ? kAmber : 0xC9D6E6));
      } else {
        Pill(cell, t, 1, 1, cw - 2, ch - 2, labels[row], sel, kAmber, 10);
      }
      c.Put(cell, col * cw, row * ch);
    }
  }
}

// Rows are left, right, up and down, columns normal and pressed, in cells of 13 pixels, so the
// sheet is 26 x 52.
void TvArrows(Canvas& c) {
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 2; ++col) {
      const float x = col * 13.0f, y = row * 13.0f, cx = x + 6.5f, cy = y + 6.5f;
      const bool pressed = col == 1;
      c.Fill(
          x, y, x + 13, y + 13, Circle(cx, cy, 6.2f),
          pressed ? VGradient(y, Hex(0xFFD27A), y + 13, Hex(kAmber)) : Solid(Hex(0x0B1424, 0.85f)));
      c.Fill(x, y, x + 13, y + 13, Outline(Circle(cx, cy, 5.9f), 0.5f),
             Solid(Hex(0xFFFFFF, pressed ? 0.5f : 0.3f)));
      float pts[6];
      // `a` is the reach of the tip and half the base's width, `b` the distance from the centre
      // back to the base. In the first cell (centre 6.5, 6.5) the left arrow has its tip at (3.4,
      // 6.5) and its base at x 9.1 from y 3.4 to 9.6.
      const float a = 3.1f, b = 2.6f;
      switch (row) {
        case 0:
          pts[0] = cx - a;
          pts[1] = cy;
          pts[2] = cx + b;
          pts[3] = cy - a;
          pts[4] = cx + b;
          pts[5] = cy + a;
          break;
        case 1:
          pts[0] = cx + a;
          pts[1] = cy;
          pts[2] = cx - b;
          pts[3] = cy - a;
          pts[4] = cx - b;
          pts[5] = cy + a;
          break;
        case 2:
          pts[0] = cx;
          pts[1] = cy - a;
          pts[2] = cx - a;
          pts[3] = cy + b;
          pts[4] = cx + a;
          pts[5] = cy + b;
          break;
        // Row 3, down. Having it as the default case means `pts` is filled on each path before the
        // polygon reads it.
        default:
          pts[0] = cx;
          pts[1] = cy + a;
          pts[2] = cx - a;
          pts[3] = cy - b;
          pts[4] = cx + a;
          pts[5] = cy - b;
          break;
      }
      c.Fill(x, y, x + 13, y + 13, Polygon({pts[0], pts[1], pts[2], pts[3], pts[4], pts[5]}),
             Solid(pressed ? Hex(0x1A2233) : Hex(0xDCE6F2)));
    }
  }
}

void TvBox(Canvas& c) {
  const Sdf ring = RoundBox(1, 1, 79, 79, 14);
  c.Fill(0, 0, 80, 80, ring, Solid(Hex(0x0B1424, 0.55f)));
  c.Fill(0, 0, 80, 80, Outline(Grow(ring, -0.5f), 0.6f), Solid(Hex(0xFFFFFF, 0.2f)));
  const Sdf screen = RoundBox(20, 22, 60, 56, 5);
  c.Fill(0, 0, 80, 80, screen, VGradient(22, Hex(0x2C5B8C), 56, Hex(0x14304F)));
  c.Fill(0, 0, 80, 80, Outline(Grow(screen, -0.6f), 0.8f), Solid(Hex(0xB7C6DA)));
  // The hills are cut to the screen's shape, since the polygon's square lower corners would
  // otherwise stick out past the rounded ones.
  c.Fill(0, 0, 80, 80, Intersect(screen, Polygon({20, 56, 34, 40, 42, 48, 50, 38, 60, 50, 60, 56})),
         Solid(Hex(0x4CCB72, 0.8f)));
  c.Fill(0, 0, 80, 80, Circle(51, 30, 3), Solid(Hex(kAmber)));
  c.Fill(0, 0, 80, 80, RoundBox(32, 57, 48, 60, 1), Solid(Hex(0xB7C6DA)));
}

void TvButtons(Canvas& c, TextDraw& t) {
  const float w = static_cast<float>(c.width());
  const float rh = c.height() / 4.0f;
  const Hint hints[4] = {
      {"◀ ▶", "Standard"}, {"B", "Turn on"}, {"✚", "Move picture"}, {"OPTION", "Turn off"}};
  // Each hint is measured and centred by itself, so the rows do not share a left edge. Key and
  // label come from the same entry for measuring and painting, which keeps the two in agreement.
  for (int r = 0; r < 4; ++r) {
    const float hw = HintWidth(t, hints[r].key, hints[r].label);
    PaintHint(c, t, std::round((w - hw) / 2), rh * r + rh / 2, hints[r].key, hints[r].label);
  }
}

// rectButton of the test page, in button order, with the label each button shows.
struct TestKey {
  // The key's box in pixels of the full 320 x 240 picture. A height of 11 or less also selects the
  // small style, with tighter corners and smaller lettering, in TestKeys and TestFrame.
  int x, y, w, h;
  const char* label;
};
// TestKeys reads these boxes for the up and down pictures and TestFrame for the recesses, so a key
// moved here moves in all three. The shell, the screen and the VOLUME caption have coordinates of
// their own in TestFrame and have to be moved by hand.
const TestKey kTestKeys[19] = {
    {53, 102, 23, 23, "▲"},     {20, 102, 23, 23, "◤"},    {20, 132, 23, 23, "◀"},
    {20, 163, 23, 23, "◣"},     {53, 163, 23, 23, "▼"},    {86, 163, 23, 23, "◢"},
    {86, 132, 23, 23, "▶"},     {86, 102, 23, 23, "◥"},    {264, 203, 33, 11, "MENU"},
    {208, 203, 33, 11, "MARK"}, {20, 67, 89, 23, "L"},     {208, 67, 89, 23, "R"},
    {208, 136, 23, 23, "A"},    {274, 136, 23, 23, "B"},   {242, 163, 23, 23, "↶"},
    {242, 102, 23, 23, "≡"},    {76, 203, 33, 11, "VOL+"}, {20, 203, 33, 11, "VOL−"},
    {53, 132, 23, 23, "●"},
};

// Draws all the keys in one state. The two calls, for up and down, use the same boxes, so a key's
// rectangle in one picture matches the same rectangle in the other.
void TestKeys(Canvas& c, TextDraw& t, bool down) {
  for (const TestKey& k : kTestKeys) {
    const float x0 = k.x + 0.5f, y0 = k.y + 0.5f, x1 = k.x + k.w - 0.5f, y1 = k.y + k.h - 0.5f;
    // Small keys get 4.5, the wide shoulder keys 9 and the square ones 6. TestFrame picks its
    // recess radii by the same tests, each one larger, so a change of a limit here belongs there
    // too.
    const float r = k.h <= 11 ? 4.5f : (k.w > k.h ? 9 : 6);
    const Sdf key = RoundBox(x0, y0, x1, y1, r);
    if (down) {
      c.Fill(x0 - 1, y0 - 1, x1 + 1, y1 + 1, key, VGradient(y0, Hex(0xFFE2A6), y1, Hex(kAmber)));
      c.Fill(x0 - 1, y0 - 1, x1 + 1, y1 + 1, Outline(Grow(key, -0.5f), 0.5f),
             Solid(Hex(0xFFFFFF, 0.7f)));
    } else {
      c.Fill(x0 - 1, y0 - 1, x1 + 1, y1 + 1, key, VGradient(y0, Hex(0x3A4E6E), y1, Hex(0x1E2B42)));
      c.Fill(x0 - 1, y0 - 1, x1 + 1, y1 + 1, Outline(Grow(key, -0.5f), 0.5f),
             Solid(Hex(0xFFFFFF, 0.25f)));
    }
    const bool small = k.h <= 11;
    const float px = small ? 7.5f : (std::strlen(k.label) > 1 && k.label[0] < 0x7F ? 9 : 11);
    t.DrawCentred(c, small ? Face::SansBold : Face::SansBold, px, k.x + k.w / 2.0f,
                  k.y + k.h / 2.0f, k.label, Hex(down ? 0x2A1A05 : 0xDCE6F2));
  }
}

void TestFrame(Canvas& c, TextDraw& t) {
  // The console drawn around the keys.
  // Deep enough below the small keys' row to hold its caption clear of the edge.
  const Sdf shell = Union(RoundBox(10, 60, 310, 232, 26),
                          Union(RoundBox(14, 56, 114, 96, 14), RoundBox(206, 56, 306, 96, 14)));
  // The shell is one body with two raised shoulders, whose tops at y 56 stand 4 pixels above it
  // behind L and R. As the three boxes are joined first, the outline follows the outer contour and
  // does not draw the edges hidden inside.
  c.Fill(0, 0, 320, 240, shell, Solid(Hex(0x0B1424, 0.45f)));
  c.Fill(0, 0, 320, 240, Outline(Grow(shell, -0.5f), 0.6f), Solid(Hex(0xFFFFFF, 0.22f)));
  const Sdf screen = RoundBox(122, 100, 198, 190, 6);
  c.Fill(0, 0, 320, 240, screen, VGradient(100, Hex(0x1A3354), 190, Hex(0x0D1A2C)));
  c.Fill(0, 0, 320, 240, Outline(Grow(screen, -0.5f), 0.6f), Solid(Hex(kAccent, 0.5f)));
  t.DrawCentred(c, Face::SansBold, 11, 160, 136, "BUTTON", Hex(kTextDim));
  t.DrawCentred(c, Face::SansBold, 11, 160, 152, "TEST", Hex(kTextDim));
  // A recess around each key.
  for (const TestKey& k : kTestKeys) {
    const float r = k.h <= 11 ? 5.5f : (k.w > k.h ? 10 : 7);
    // The recess reaches 1.5 pixels beyond the key's box, while TestKeys draws the key 0.5 inside
    // it, so a dark rim of about 2 pixels shows around each key laid on top.
    const Sdf well = RoundBox(k.x - 1.5f, k.y - 1.5f, k.x + k.w + 1.5f, k.y + k.h + 1.5f, r);
    c.Fill(k.x - 3, k.y - 3, k.x + k.w + 3, k.y + k.h + 3, well, Solid(Hex(0x000000, 0.35f)));
  }
  // Labels of the small keys' row.
  // Caption of the VOL- and VOL+ pair, in the face of the keys' own labels, centred under both.
  t.DrawCentred(c, Face::SansBold, 7.5f, (20 + 76 + 33) / 2.0f, 222, "VOLUME", Hex(kTextDim));
}

void MusicStatus(Canvas& c, TextDraw& t) {
  // Two columns, normal and lit, by five rows. The pills are inset by a pixel on each side within
  // their cells, so lit and unlit neighbours stay apart.
  const int cw = c.width() / 2, ch = c.height() / 5;
  const char* labels[5] = {"STEREO", "MONO", "REPEAT", "ALL", "INFO"};
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 2; ++col)
      Pill(c, t, col * cw + 1, row * ch + 1, cw - 2, ch - 2, labels[row], col == 1, kAccent, 7.5f);
}

void Equalizer(Canvas& c, TextDraw& t) {
  const char* presets[11] = {"NORMAL", "CLASSIC", "POP",    "ROCK",  "JAZZ", "DANCE",
                             "LIVE",   "BASS",    "TREBLE", "VOCAL", "CLUB"};
  const int w = c.width(), rh = c.height() / 11;
  for (int r = 0; r < 11; ++r) {
    const float y = static_cast<float>(r * rh);
    const Sdf pill = RoundBox(1, y + 1, w - 1, y + rh - 1, (rh - 2) / 2.0f);
    c.Fill(0, y, w, y + rh, pill, Solid(Hex(0x0E1828, 0.7f)));
    c.Fill(0, y, w, y + rh, Outline(Grow(pill, -0.5f), 0.5f), Solid(Hex(kPanelEdge, 0.9f)));
    // The EQ tag starts at the pill's left end with the same radius, so it covers that end
    // exactly. The preset's name is centred in what remains to the right: on a strip 82 wide that
    // is 22 + 30 = 52.
    const Sdf tag = RoundBox(1, y + 1, 22, y + rh - 1, (rh - 2) / 2.0f);
    c.Fill(0, y, 24, y + rh, tag, Solid(Hex(kAccent)));
    t.DrawCentred(c, Face::SansBold, 7.5f, 11.5f, y + rh / 2.0f, "EQ", Hex(0x0E1A2C));
    t.DrawCentred(c, Face::SansBold, 7.5f, 22 + (w - 22) / 2.0f, y + rh / 2.0f, presets[r],
                  Hex(0xDCE6F2));
  }
}

// `start` is the x of the first bar and `steps` their number; bars follow every 6 pixels. The
// music strip starts at 27 to clear the speaker, and its tenth bar ends before x 86. The film
// strip starts at 0 without a speaker, as MovieMenu paints one itself.
void VolumeBars(Canvas& c, float start, int steps, bool speaker) {
  const float h = static_cast<float>(c.height());
  if (speaker) DrawPicto(c, Picto::Speaker, 11, h / 2, 15, Solid(Hex(0xDCE6F2)));
  for (int k = 0; k < steps; ++k) {
    const float x = start + 6.0f * k;
    // The heights grow evenly, and the last bar's top always comes out at 0: with h 16 and ten
    // steps the first bar is 5.1 high and the tenth 15, standing on y 15. The added 4 keeps the
    // first bar visible on a long strip.
    const float bh = 4 + (h - 5) * (k + 1) / steps;
    // Runs from 0 at the first bar to 1 at the last; the test avoids dividing by zero when there
    // is a single step. Squared in the mix, it holds the blue longer: the fifth of ten bars is at
    // 0.44 but takes just 0.2 of the amber.
    const float t = steps > 1 ? static_cast<float>(k) / (steps - 1) : 0;
    c.Fill(x, 0, x + 5, h, RoundBox(x + 0.5f, h - 1 - bh, x + 4.5f, h - 1, 1.2f),
           Solid(Mix(Hex(kAccent), Hex(kAmber), t * t)));
  }
}

void ProgressTrack(Canvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Sdf track = RoundBox(0.5f, 0.5f, w - 0.5f, h - 0.5f, h / 2);
  c.Fill(0, 0, w, h, track, VGradient(0, Hex(0x050A14, 0.9f), h, Hex(0x18263D, 0.9f)));
  c.Fill(0, 0, w, h, Outline(Grow(track, -0.5f), 0.5f), Solid(Hex(0xFFFFFF, 0.22f)));
}

// The gradient spans the picture's full width, so the colour belongs to the position: a left part
// of the picture shows only the first part of the gradient.
void ProgressBar(Canvas& c, uint32_t from, uint32_t to) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(0, 0, w, h, RoundBox(0, 0, w, h, h / 2), HGradient(0, Hex(from), w, Hex(to)));
  c.Fill(0, 0, w, h / 2, RoundBox(1, 0.6f, w - 1, h / 2, h / 4), Solid(Hex(0xFFFFFF, 0.25f)));
}

void MusicButtons(Canvas& c, TextDraw& t) {
  const Picto icons[10] = {Picto::Prev,      Picto::Rewind,   Picto::Play, Picto::Pause,
                           Picto::Stop,      Picto::Forward,  Picto::Next, Picto::Playlist,
                           Picto::InfoSmall, Picto::Equalizer};
  const char* captions[10] = {"Previous",     "Rewind", "Play",     "Pause",     "Stop",
                              "Fast forward", "Next",   "Playlist", "Song info", "Equalizer"};
  const float w = static_cast<float>(c.width());
  for (int i = 0; i < 10; ++i) {
    ButtonCell(c, icons[i], i * 18.0f, 0, 18, false, 11);
    ButtonCell(c, icons[i], i * 18.0f, 18, 18, true, 11);
    // Below the two icon rows (y 0 normal, y 18 highlighted) comes one caption row per button.
    // Stop, with index 4, has its icons at x 72 and its caption in the row from y 108 to 126.
    // `icons` and `captions` must keep the same order; the sheet needs 180 x 216 pixels.
    const float y = 36 + 18.0f * i;
    t.DrawCentred(c, Face::SansBold, 10, w / 2 + 0.5f, y + 10, captions[i], Hex(0x000000, 0.5f));
    t.DrawCentred(c, Face::SansBold, 10, w / 2, y + 9, captions[i], Hex(kText));
  }
}

void BottomFrame(Canvas& c, TextDraw& t, bool menu) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // The box runs 10 pixels past the sides and the bottom, so its soft edges fall outside the
  // canvas and the frame reaches the border at full strength. The same trick is used for the other
  // bars that fill their picture.
  c.Fill(0, 0, w, h, RoundBox(-10, 0, w + 10, h + 10, 0),
         VGradient(0, Hex(0x16243B, 0.92f), h, Hex(0x0A1120, 0.96f)));
  c.Fill(0, 0, w, 2, RoundBox(-10, 0, w + 10, 1.2f, 0),
         HGradient(0, Hex(kAccent, 0.2f), w / 2, Hex(kAccent)));
  if (menu) {
    // A groove for the caption under the icons.
    c.Fill(0, 0, w, h, RoundBox(66, 26, 254, 44, 8), Solid(Hex(0x000000, 0.3f)));
  } else {
    // PaintHint's result is added to x as the width just used, plus a gap of 14: a first hint 60
    // wide puts the next at 12 + 60 + 14 = 86. The hints therefore have to be painted from left to
    // right.
    float x = 12;
    x += PaintHint(c, t, x, h / 2 + 1, "OPTION", "Menu") + 14;
    x += PaintHint(c, t, x, h / 2 + 1, "A", "Play mode") + 14;
    PaintHint(c, t, x, h / 2 + 1, "BACK", "Browser");
    DrawPicto(c, Picto::Note, w - 22, h / 2 + 1, 16, Solid(Hex(kAccent, 0.6f)));
  }
}

// Placed at x 216; it ends above the song panel of "music"/"player" (from y 115), leaving the
// volume strip (y 94 to 110) inside.
void StatusFrame(Canvas& c) { PaintPanel(c, 2, 36, 100, 112, 0.8f); }

void MusicPlayer(Canvas& c) {
  PaintBackdrop(c, 200);
  // Cover art: a record on a tile.
  const Sdf tile = RoundBox(22, 40, 88, 106, 10);
  // The shadow's box is larger than the one used for the tile, since the shadow lies 3 pixels
  // lower and fades over 6; the tile's own box would cut it off with a hard line.
  c.FillSoft(16, 36, 96, 114, Offset(tile, 0, 3), Solid(Hex(0x000000, 0.5f)), 6);
  c.Fill(20, 38, 90, 108, tile, VGradient(40, Hex(0x2D76B3), 106, Hex(0x163A63)));
  c.Fill(20, 38, 90, 108, Intersect(tile, Circle(55, 73, 28)), Solid(Hex(0x0A0F18)));
  // Grooves at radii 13, 17, 21 and 25, between the label (9) and the record's rim (28). The gloss
  // further down is painted last so that it lies over tile and record alike.
  for (int r = 0; r < 4; ++r)
    c.Fill(20, 38, 90, 108, Outline(Circle(55, 73, 13.0f + 4 * r), 0.35f),
           Solid(Hex(0xFFFFFF, 0.12f)));
  c.Fill(20, 38, 90, 108, Circle(55, 73, 9), VGradient(64, Hex(kAmber), 82, Hex(0xE07B2E)));
  c.Fill(20, 38, 90, 108, Circle(55, 73, 1.8f), Solid(Hex(0x0A0F18)));
  c.Fill(20, 38, 90, 108, Intersect(tile, Circle(30, 20, 50)), Solid(Hex(0xFFFFFF, 0.08f)));
  // Panel behind the song lines and the progress bar, below the status frame (to y 112).
  PaintPanel(c, 8, 115, 312, 186, 0.55f);
}

void MovieMenu(Canvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(0, 0, w, h, RoundBox(-10, -10, w + 10, h + 10, 0),
         VGradient(0, Hex(0x1B2D4A), h, Hex(0x0A1220)));
  c.Fill(0, 0, w, 14, RoundBox(-10, -10, w + 10, 14, 0), Solid(Hex(0xFFFFFF, 0.05f)));
  c.Fill(0, h - 2, w, h, RoundBox(-10, h - 1.6f, w + 10, h + 10, 0),
         HGradient(0, Hex(kAccentDeep), w, Hex(kAccent)));
  // The progress groove; the bar fills it from (13, 55).
  c.Fill(10, 52, 246, 62, RoundBox(11.5f, 53.5f, 244.5f, 60.5f, 3.5f), Solid(Hex(0x050A14)));
  c.Fill(10, 52, 246, 62, Outline(RoundBox(11.5f, 53.5f, 244.5f, 60.5f, 3.5f), 0.5f),
         Solid(Hex(0xFFFFFF, 0.25f)));
  DrawPicto(c, Picto::Speaker, 262, 42, 12, Solid(Hex(0xB7C6DA)));
}

// The same two-row layout as the music buttons, in cells of 21 pixels and without captions, 168 x
// 42 in all.
void MovieButtons(Canvas& c) {
  const Picto icons[8] = {Picto::Prev, Picto::Rewind,  Picto::Play, Picto::Pause,
                          Picto::Stop, Picto::Forward, Picto::Next, Picto::Repeat};
  for (int i = 0; i < 8; ++i) {
    ButtonCell(c, icons[i], i * 21.0f, 0, 21, false, 12);
    ButtonCell(c, icons[i], i * 21.0f, 21, 21, true, 12);
  }
}

// Each of the three arrays needs three entries, and entry f of each describes frame f. They are
// read during the call and no pointer is kept, so callers may pass local arrays.
void OptionStrip(Canvas& c, TextDraw& t, const Picto* pictos, const uint32_t* hues,
                 const char* const* labels) {
  const int fw = c.width() / 3, fh = c.height();
  for (int f = 0; f < 3; ++f) {
    Canvas cell(fw, fh);
    // The title bar's band, so the strip sits in it.
    cell.Fill(0, 0, fw, fh, RoundBox(-10, -10, fw - 1, fh, 0),
              VGradient(0, Hex(0x22406A), fh, Hex(0x13223A)));
    cell.Fill(0, 0, fw, 13, RoundBox(-10, -10, fw - 1, 13, 0),
              VGradient(0, Hex(0xFFFFFF, 0.10f), 13, Hex(0xFFFFFF, 0.02f)));
    // The chip ends 6 pixels before the cell's right edge, and the band behind it stops a pixel
    // short, which sets the three frames apart. A label starts at x 30 and is cut at the cell's
    // edge if it is too long.
    const Sdf chip = RoundBox(5, 4, fw - 6, fh - 4, (fh - 8) / 2.0f);
    cell.Fill(0, 0, fw, fh, chip, Solid(Hex(0x000000, 0.28f)));
    cell.Fill(0, 0, fw, fh, Outline(Grow(chip, -0.5f), 0.5f), Solid(Hex(hues[f], 0.8f)));
    cell.Fill(0, 0, fw, fh, Circle(16, fh / 2.0f, 9),
              VGradient(6, Mix(Hex(hues[f]), Hex(0xFFFFFF), 0.25f), 24, Hex(hues[f])));
    DrawPicto(cell, pictos[f], 16, fh / 2.0f, 11, Solid(Hex(0xFFFFFF)));
    t.DrawLeft(cell, Face::SansBold, 10, 30, fh / 2.0f, labels[f], Hex(kText));
    c.Put(cell, f * fw, 0);
  }
}

void PhotoMenu(Canvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(0, 0, w, h, RoundBox(-10, -10, w + 10, h - 2, 8),
         VGradient(0, Hex(0x1B2D4A, 0.9f), h, Hex(0x0A1220, 0.92f)));
  // Top, sides and rounded corners of this box lie outside the canvas, so all that shows of the
  // outline is a straight line near the bottom edge.
  c.Fill(0, 0, w, h, Outline(RoundBox(-10, -10, w + 10, h - 2.5f, 8), 0.6f),
         Solid(Hex(kAccent, 0.8f)));
  c.Fill(0, 0, w, 22, RoundBox(18, 3, 250, 19, 4), Solid(Hex(0x000000, 0.35f)));
  c.Fill(0, 0, w, 22, RoundBox(264, 3, 306, 19, 4), Solid(Hex(0x000000, 0.35f)));
}

void PhotoButtons(Canvas& c) {
  const Picto icons[8] = {Picto::ZoomIn,        Picto::ActualSize, Picto::ZoomOut,
                          Picto::RotateForward, Picto::RotateBack, Picto::ComicLeft,
                          Picto::ComicRight,    Picto::Fit};
  // Cells are 36 pixels apart with a button of 34, so there is a free pixel on each side; the
  // normal row starts at y 1 and the highlighted one at 37. The sheet is 288 x 72.
  for (int i = 0; i < 8; ++i) {
    ButtonCell(c, icons[i], i * 36.0f + 1, 1, 34, false, 21);
    ButtonCell(c, icons[i], i * 36.0f + 1, 37, 34, true, 21);
  }
}

void CreditsBody(Canvas& c) {
  PaintBackdrop(c, 90);
  PaintPanel(c, 6, 42, 314, 236, 0.65f);
  // A scatter of small stars along the top of the panel.
  const float stars[][3] = {{262, 62, 9}, {284, 80, 5}, {244, 84, 4}, {296, 56, 4}};
  // The third number of a star is half its size, as it is doubled for DrawPicto: the 9 gives a
  // star 18 pixels across.
  for (const auto& s : stars)
    DrawPicto(c, Picto::Credits, s[0], s[1], s[2] * 2, Solid(Hex(kCredits, 0.35f)));
  // The rule runs in the gap between the heading (y 60) and the author line (y 75).
  c.Fill(0, 0, 320, 240, Segment(30, 73.5f, 150, 73.5f, 0.5f),
         HGradient(30, Hex(kCredits, 0.6f), 150, Hex(kCredits, 0.0f)));
}

void InfoBody(Canvas& c) {
  PaintBackdrop(c, 140);
  PaintPanel(c, 6, 42, 314, 236, 0.65f);
  PaintWatermark(c, Picto::Info, 272, 80, 56);
  // A stroke of half-width 0.5 at y 118.5 fills exactly the pixel row 118, which gives a sharp
  // line; at a whole number it would be smeared over two rows.
  c.Fill(0, 0, 320, 240, Segment(16, 118.5f, 304, 118.5f, 0.5f), Solid(Hex(0xFFFFFF, 0.16f)));
}

void FontBody(Canvas& c, TextDraw& t) {
  BrowserBody(c, Picto::FontFile, 180, 58);
  PaintFontTab(c, t);
}

void MovieStill(Canvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(0, 0, w, h, RoundBox(-10, -10, w + 10, h + 10, 0), [h](float, float y) {
    // The sky changes in two halves: from dark blue to mauve at 0.31 of the height (t 0.5), then
    // to orange at 0.62 (t 1). `h` is captured by value for the paint function.
    const float t = y / (h * 0.62f);
    if (t < 0.5f) return Mix(Hex(0x1B1F4B), Hex(0x7A3A6B), t * 2);
    return Mix(Hex(0x7A3A6B), Hex(0xF39C4F), (t - 0.5f) * 2);
  });
  // Glow, disc, hills and water are painted from back to front. The sun's centre is at 0.58 of the
  // height, so the hill ranges painted after it can cover its lower part.
  c.FillSoft(0, 0, w, h, Circle(214, h * 0.58f, 16), Solid(Hex(0xFFD38A, 0.8f)), 60);
  c.Fill(0, 0, w, h, Circle(214, h * 0.58f, 15), Solid(Hex(0xFFE6B0)));
  // Three ranges of hills, each darker and nearer.
  const uint32_t hills[3] = {0x5A3560, 0x3A2446, 0x1C1426};
  for (int r = 0; r < 3; ++r) {
    std::vector<float> pts;
    // The ranges have their mean height at 0.52, 0.62 and 0.72 of the picture, and the two waves
    // add at most 21 pixels up or down. The frequency and the phase depend on r, so the three
    // ridges do not run parallel.
    const float base = h * (0.52f + 0.1f * r);
    for (int x = 0; x <= 32; ++x) {
      const float fx = x * w / 32;
      const float y = base - 14 * std::sin(fx * (0.013f + 0.006f * r) + r * 1.7f) -
                      7 * std::sin(fx * (0.041f + 0.01f * r) + r);
      pts.push_back(fx);
      pts.push_back(y);
    }
    // After the 33 ridge points, two corners 5 pixels outside the canvas close the polygon, so its
    // bottom edge is not seen and the area below the ridge is filled.
    pts.push_back(w + 5);
    pts.push_back(h + 5);
    pts.push_back(-5);
    pts.push_back(h + 5);
    c.Fill(0, 0, w, h, Polygon(pts), Solid(Hex(hills[r])));
  }
  // Water with the sun's path.
  c.Fill(0, 0, w, h, RoundBox(-10, h * 0.8f, w + 10, h + 10, 0),
         VGradient(h * 0.8f, Hex(0x2A2140), h, Hex(0x0E0C1A)));
  for (int k = 0; k < 6; ++k) {
    // The streaks narrow and fade downwards: the first runs from x 194 to 234 at an opacity of
    // 0.5, the sixth from 204 to 219 at 0.15. They stay under the sun's x of 214.
    const float y = h * 0.82f + k * 5.5f;
    c.Fill(0, 0, w, h, Segment(214 - 20 + k * 2, y, 214 + 20 - k * 3, y, 0.8f),
           Solid(Hex(0xFFD38A, 0.5f - k * 0.07f)));
  }
}

void WindowIcon(Canvas& c) {
  const Sdf tile = RoundBox(0.5f, 0.5f, 15.5f, 15.5f, 4);
  c.Fill(0, 0, 16, 16, tile, VGradient(0, Hex(0x5CC8F7), 16, Hex(kAccentDeep)));
  DrawPicto(c, Picto::Play, 8.6f, 8, 10, Solid(Hex(0xFFFFFF)));
}

// Builds the table that PaintDefault searches, keyed "category/name". Functions taking both a
// Canvas and a TextDraw go in directly; the others, and those with extra arguments, are wrapped in
// a lambda. Assigning a key a second time silently replaces the first painter.
std::map<std::string, Painter> MakePainters() {
  std::map<std::string, Painter> p;
  for (const TitleSpec& s : kTitles) {
    // Both values are copied into the lambda. The painters run long after this loop, when a
    // reference to these locals would no longer be valid.
    const std::string text = s.text;
    const Picto picto = s.picto;
    p[std::string(s.category) + "/" + s.name] = [text, picto](Canvas& c, TextDraw& t) {
      PaintTitleBar(c, t, text, true, picto);
    };
  }
  p["main/title"] = MainTitle;
  p["common/title"] = [](Canvas& c, TextDraw& t) { PaintTitleBar(c, t, "", false, Picto::Play); };

  p["common/body"] = [](Canvas& c, TextDraw&) { PaintBackdrop(c); };
  // The last number is handed on to PaintBackdrop as the glow's x, so it sets one screen's
  // background apart from the next.
  p["game/body"] = [](Canvas& c, TextDraw&) { BrowserBody(c, Picto::Game, 250); };
  p["utility/body"] = [](Canvas& c, TextDraw&) { BrowserBody(c, Picto::Utility, 70); };
  p["photo/body"] = [](Canvas& c, TextDraw&) { BrowserBody(c, Picto::Photo, 200); };
  p["music/body"] = [](Canvas& c, TextDraw&) { BrowserBody(c, Picto::Music, 110); };
  p["movie/body"] = [](Canvas& c, TextDraw&) { BrowserBody(c, Picto::Movie, 260); };
  p["ebook/body"] = [](Canvas& c, TextDraw&) { BrowserBody(c, Picto::Book, 160); };
  p["explorer/body"] = [](Canvas& c, TextDraw&) { BrowserBody(c, Picto::Explorer, 60); };
  p["ebook/font"] = FontBody;
  p["main/body"] = [](Canvas& c, TextDraw&) { MenuBody(c, 250); };
  p["setting/body"] = [](Canvas& c, TextDraw&) { MenuBody(c, 70); };
  p["system/body"] = [](Canvas& c, TextDraw&) { SystemBody(c); };
  p["battery/body"] = [](Canvas& c, TextDraw&) { DeviceBody(c, Picto::Battery, 240); };
  p["usb/body"] = [](Canvas& c, TextDraw&) { DeviceBody(c, Picto::Usb, 100); };
  p["tvout/body"] = [](Canvas& c, TextDraw&) { DeviceBody(c, Picto::Tv, 260); };
  p["lcd/body"] = [](Canvas& c, TextDraw&) { DeviceBody(c, Picto::Lcd, 60); };
  p["tmode/body"] = [](Canvas& c, TextDraw&) { PaintBackdrop(c, 160); };
  p["info/body"] = [](Canvas& c, TextDraw&) { InfoBody(c); };
  p["credits/body"] = [](Canvas& c, TextDraw&) { CreditsBody(c); };
  p["music/player"] = [](Canvas& c, TextDraw&) { MusicPlayer(c); };

  p["main/button"] = [](Canvas& c, TextDraw& t) { MenuSheet(c, t, kMainMenuIcons); };
  p["setting/button"] = [](Canvas& c, TextDraw& t) { MenuSheet(c, t, kSettingMenuIcons); };

  p["common/arrow"] = [](Canvas& c, TextDraw&) { Arrows(c); };
  p["common/bfolder"] = [](Canvas& c, TextDraw&) { BigFolder(c); };
  p["common/checked"] = [](Canvas& c, TextDraw&) { Checked(c); };
  p["common/icon"] = [](Canvas& c, TextDraw&) { SmallIcons(c); };
  p["common/selectbar"] = [](Canvas& c, TextDraw&) { SelectBar(c); };
  p["common/storage"] = Storage;
  p["game/icon"] = [](Canvas& c, TextDraw&) { ProgramIcon(c, Picto::Program, kGame); };
  p["utility/icon"] = [](Canvas& c, TextDraw&) { ProgramIcon(c, Picto::Tools, kUtility); };

  // The dialogs share one order of arguments: pictogram, hue, heading, lines of text, and pairs of
  // key and action. An empty last list gives a dialog without key hints. The hints are only
  // painted words, so they have to be kept in step with what the screens do on those keys.
  p["common/formatting"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Hourglass, kAmber, "Formatting",
                {"Internal memory is being", "prepared. Please wait."}, {});
  };
  p["common/loading"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Hourglass, kAccent, "Loading", {"Please wait..."}, {});
  };
  p["photo/loading"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Photo, kPhoto, "Opening photo", {"Please wait..."}, {});
  };
  p["common/notsupported"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Warning, kRed, "Cannot open this file",
                {"Its format is not supported."}, {{"B", "OK"}});
  };
  p["common/resume"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Refresh, kAccent, "Resume?", {"Continue where you left off."},
                {{"A", "Resume"}, {"B", "Start over"}});
  };
  p["common/update"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Refresh, kGreen, "Update complete",
                {"The new system is installed.", "Restart to use it."}, {{"B", "Restart"}});
  };
  p["common/skinexport"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Export, kAccent, "Exporting skin", {"Writing the .vqs package..."},
                {});
  };
  p["common/skinerror"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Warning, kRed, "Skin not exported",
                {"Only a skin folder in use", "can be exported."}, {});
  };
  p["explorer/delete"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Trash, kRed, "Delete marked items?",
                {"They will be removed for good."}, {{"B", "Delete"}, {"BACK", "Cancel"}});
  };
  p["explorer/overwrite"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Copy, kAmber, "Some items already exist",
                {"Replace them, or keep these?"},
                {{"A", "Replace"}, {"B", "Skip"}, {"BACK", "Stop"}});
  };
  p["explorer/working"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Hourglass, kAccent, "Working", {"Please wait..."}, {});
  };
  p["usb/connected"] = [](Canvas& c, TextDraw& t) {
    PaintDialog(c, t, Picto::Usb, kExplorer, "USB connected",
                {"The computer now sees", "the chosen storage."}, {{"BACK", "Disconnect"}});
  };
  p["explorer/option"] = [](Canvas& c, TextDraw& t) {
    // The order of the three arrays is the order of the frames from left to right.
    const Picto pictos[3] = {Picto::Trash, Picto::Copy, Picto::Move};
    const uint32_t hues[3] = {kRed, kAccent, kGreen};
    const char* labels[3] = {"DELETE", "COPY", "MOVE"};
    OptionStrip(c, t, pictos, hues, labels);
  };
  p["movie/option"] = [](Canvas& c, TextDraw& t) {
    const Picto pictos[3] = {Picto::Fit, Picto::Tv, Picto::ActualSize};
    const uint32_t hues[3] = {kAccent, kGame, kAmber};
    const char* labels[3] = {"FIT", "FULL SCREEN", "ACTUAL SIZE"};
    OptionStrip(c, t, pictos, hues, labels);
  };

  p["battery/status"] = BatteryStatus;
  p["ebook/button"] = EbookButtons;
  p["lcd/button"] = LcdButton;
  p["lcd/gauge"] = LcdGauge;
  p["lcd/image"] = [](Canvas& c, TextDraw&) { LcdImage(c); };
  p["lcd/mark"] = [](Canvas& c, TextDraw&) { LcdMark(c); };
  p["system/button"] = [](Canvas& c, TextDraw& t) { PaintSystemButtons(c, t, kSwitchWords); };
  p["tvout/text"] = TvText;
  p["tvout/arrow"] = [](Canvas& c, TextDraw&) { TvArrows(c); };
  p["tvout/box"] = [](Canvas& c, TextDraw&) { TvBox(c); };
  p["tvout/button"] = TvButtons;
  p["tmode/buttonframe"] = TestFrame;
  p["tmode/buttonup"] = [](Canvas& c, TextDraw& t) { TestKeys(c, t, false); };
  p["tmode/buttondown"] = [](Canvas& c, TextDraw& t) { TestKeys(c, t, true); };

  p["music/status"] = MusicStatus;
  p["music/equalizer"] = Equalizer;
  p["music/vol"] = [](Canvas& c, TextDraw&) { VolumeBars(c, 27, 10, true); };
  p["movie/vol"] = [](Canvas& c, TextDraw&) { VolumeBars(c, 0, 7, false); };
  p["music/progress"] = [](Canvas& c, TextDraw&) { ProgressTrack(c); };
  p["music/progressbar"] = [](Canvas& c, TextDraw&) { ProgressBar(c, kAccentDeep, kAccent); };
  p["movie/progressbar"] = [](Canvas& c, TextDraw&) { ProgressBar(c, kAccent, kAmber); };
  p["music/button"] = MusicButtons;
  p["music/menuframe"] = [](Canvas& c, TextDraw& t) { BottomFrame(c, t, true); };
  p["music/lyricframe"] = [](Canvas& c, TextDraw& t) { BottomFrame(c, t, false); };
  p["music/statusframe"] = [](Canvas& c, TextDraw&) { StatusFrame(c); };
  p["music/smallfont"] = [](Canvas& c, TextDraw& t) {
    // The digits take x 0 to 60, "kHz" 67 to 87 and "kbps" 87 to 114, so the strip has to be 114
    // wide. A change of the digit width means moving the marks.
    Digits(c, t, 6, 9, 9.6f, false);
    // The 4-wide mark only spaces "kbps" from the sample rate; a dot there read as "·44".
    MarkText(c, t, 67, 20, 9, Face::Sans, 7.5f, "kHz");
    MarkText(c, t, 87, 27, 9, Face::Sans, 7.5f, "kbps");
  };
  p["music/largefont"] = [](Canvas& c, TextDraw& t) {
    // Ten digits of 10 pixels end at x 100, where the colon's 4 columns begin; the slash follows
    // in 104 to 110. Only the digits carry a shadow.
    Digits(c, t, 10, 14, 15, true);
    MarkText(c, t, 100, 4, 14, Face::MonoBold, 15, ":", kText);
    MarkText(c, t, 104, 6, 14, Face::SansBold, 12, "/", kTextDim);
  };
  p["movie/smallfont"] = [](Canvas& c, TextDraw& t) {
    Digits(c, t, 6, 9, 9.6f, false);
    MarkText(c, t, 60, 3, 9, Face::MonoBold, 9.6f, ":", kText);
  };
  p["movie/largefont"] = [](Canvas& c, TextDraw& t) {
    Digits(c, t, 10, 14, 15, true);
    MarkText(c, t, 100, 4, 14, Face::MonoBold, 15, ":", kText);
  };
  p["movie/menu"] = [](Canvas& c, TextDraw&) { MovieMenu(c); };
  p["movie/button"] = [](Canvas& c, TextDraw&) { MovieButtons(c); };
  p["photo/menu"] = [](Canvas& c, TextDraw&) { PhotoMenu(c); };
  p["photo/button"] = [](Canvas& c, TextDraw&) { PhotoButtons(c); };

  // These two items have an empty name, and since PaintDefault puts a "/" after the category in
  // any case, the slash has to stay at the end of the key.
  p["movie.png/"] = [](Canvas& c, TextDraw&) { MovieStill(c); };
  p["winicon/"] = [](Canvas& c, TextDraw&) { WindowIcon(c); };
  return p;
}

}  // namespace

// Gives the words painted on a title picture, or nullptr when the pair is in neither place
// searched; "common/title" is such a case, as its bar is painted without text. The result points
// to a constant string that the caller must not free. Both arguments go to strcmp and must not be
// null.
const char* TitleText(const char* category, const char* name) {
  if (std::strcmp(category, "main") == 0 && std::strcmp(name, "title") == 0) return kMainTitle;
  for (const TitleSpec& s : kTitles)
    if (std::strcmp(s.category, category) == 0 && std::strcmp(s.name, name) == 0) return s.text;
  return nullptr;
}

bool PaintDefault(const ThemeItem& item, TextDraw& text, Canvas& out) {
  // Built on the first call and kept for the rest of the run, so later calls cost one lookup.
  static const std::map<std::string, Painter> painters = MakePainters();
  const auto found = painters.find(std::string(item.category) + "/" + item.name);
  // An item without a painter leaves `out` as it was, and the caller learns of it by the false.
  if (found == painters.end()) return false;
  // `out` must already have the size meant for the item: some painters divide its width and height
  // into cells, others draw at fixed coordinates. It is not cleared here, and painters that blend
  // will draw over whatever it holds.
  found->second(out, text);
  return true;
}

}  // namespace tovitheme
