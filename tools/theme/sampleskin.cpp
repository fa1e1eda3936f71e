// TOVI Theme Studio
// Sample skin: the pictures of the "Ember" skin folder that the studio installs as a starting
// point.
#include "sampleskin.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "canvas.h"
#include "defaulttheme.h"
#include "imagefile.h"
#include "pictogram.h"
#include "style.h"

namespace tovitheme {

namespace {

constexpr float kPi = 3.14159265f;

void EmberPanel(Canvas& c, float x0, float y0, float x1, float y1) {
  const Sdf panel = RoundBox(x0, y0, x1, y1, 10);
  c.Fill(0, 0, c.width(), c.height(), panel,
         VGradient(y0, Hex(0x2A0E1C, 0.55f), y1, Hex(0x1A0812, 0.65f)));
  c.Fill(0, 0, c.width(), c.height(), Outline(Grow(panel, -0.5f), 0.5f),
         Solid(Hex(0xFFB347, 0.35f)));
}

// Warm dusk instead of the default night: plum to rust, a low orange sun, drifting embers. The
// content panel spans `panelTop` to `panelRight`; with a `panelTop` of 0 there is none.
void EmberBody(Canvas& c, float panelTop = 42, float panelRight = 314) {
  const float w = 320, h = 240;
  c.Fill(0, 0, w, h, RoundBox(-10, -10, w + 10, h + 10, 0),
         VGradient(0, Hex(0x240B1F), h, Hex(0x5E2424)));
  c.FillSoft(0, 0, w, h, Circle(250, 250, 40), Solid(Hex(0xFF8A3D, 0.35f)), 230);
  c.FillSoft(0, 0, w, h, Circle(40, 10, 20), Solid(Hex(0xE8506A, 0.18f)), 180);
  // Embers: a fixed scatter of soft dots.
  unsigned seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return ((seed >> 16) & 0x7FFF) / 32767.0f;
  };
  for (int i = 0; i < 28; ++i) {
    const float x = next() * w, y = 40 + next() * (h - 40), r = 1 + next() * 2.5f;
    c.FillSoft(0, 0, w, h, Circle(x, y, r), Solid(Hex(0xFFB347, 0.10f + 0.25f * next())), 2 + r);
  }
  if (panelTop > 0) EmberPanel(c, 6, panelTop, panelRight, 236);
}

// A round badge with a ring of light that turns a quarter per frame.
void Badge(Canvas& c, TextDraw& t, int x, int y, int w, int h, const MenuIcon& icon, int frame,
           int frames) {
  Canvas cell(w, h);
  const float cx = w / 2.0f, cy = 32, r = 23;
  const bool selected = frame > 0;
  const float phase = selected ? static_cast<float>(frame - 1) / frames : 0;
  const float lift = selected ? 2 + 2 * std::sin(phase * kPi) : 0;
  const Rgba hue = Hex(icon.hue);
  if (selected)
    cell.FillSoft(0, 0, w, h, Circle(cx, cy - lift, r + 3), Solid(WithAlpha(Hex(0xFF8A3D), 0.5f)),
                  10);
  cell.FillSoft(0, 0, w, h, Circle(cx, cy + 3, r), Solid(Hex(0x000000, 0.5f)), 6);
  const Rgba base = selected ? hue : Mix(hue, Hex(0x2A1420), 0.45f);
  cell.Fill(0, 0, w, h, Circle(cx, cy - lift, r),
            VGradient(cy - lift - r, Mix(base, Hex(0xFFFFFF), 0.25f), cy - lift + r,
                      Mix(base, Hex(0x000000), 0.3f)));
  cell.Fill(0, 0, w, h, Outline(Circle(cx, cy - lift, r - 0.5f), 0.6f),
            Solid(Hex(0xFFE3B8, selected ? 0.7f : 0.25f)));
  if (selected) {
    const float a0 = -kPi / 2 + phase * 2 * kPi;
    cell.Fill(0, 0, w, h, Arc(cx, cy - lift, r + 3.5f, 1.2f, a0, a0 + kPi * 0.7f),
              Solid(Hex(0xFFE3B8)));
  }
  DrawPicto(cell, icon.picto, cx, cy - lift, 26,
            Solid(selected ? Hex(0xFFFFFF) : Hex(0xFFE3B8, 0.8f)));
  t.DrawCentred(cell, Face::SansBold, 10, cx, h - 10, icon.caption,
                selected ? Hex(0xFFE3B8) : Hex(0xC99A8A));
  c.Put(cell, x, y);
}

void EmberSheet(Canvas& c, TextDraw& t, const MenuIcon* icons, int frames) {
  const int w = c.width() / 8, h = c.height() / (frames + 1);
  for (int i = 0; i < 8; ++i)
    for (int f = 0; f <= frames; ++f) Badge(c, t, i * w, f * h, w, h, icons[i], f, frames);
}

MenuIcon Warm(const MenuIcon& icon, uint32_t hue) {
  return MenuIcon{icon.picto, hue, icon.caption};
}

// The default theme's blues (cyan to violet) moved into this skin's range, orange to maroon,
// keeping saturation, brightness and alpha: the default drawing of every part then sits on
// the dusk background as if drawn for it. Greens, ambers, reds and greys keep their meaning.
Rgba Kindle(const Rgba& c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  const float span = hi - lo;
  if (span <= 0) return c;
  float hue;
  if (hi == c.r)
    hue = 60 * std::fmod((c.g - c.b) / span + 6, 6.0f);
  else if (hi == c.g)
    hue = 60 * ((c.b - c.r) / span + 2);
  else
    hue = 60 * ((c.r - c.g) / span + 4);
  constexpr float kCoolFrom = 150, kCoolTo = 290;
  if (hue < kCoolFrom || hue > kCoolTo) return c;
  // Bright blues (the accent, the section hues) become ember orange, dark ones (bands, panels)
  // maroon; half of the hue's own distance from blue is kept, so neighbouring hues stay apart.
  const float glow = std::clamp((hi - 0.35f) / 0.5f, 0.0f, 1.0f);
  float warm = 350 + 38 * glow * glow * (3 - 2 * glow) + 0.5f * (hue - 210);
  warm = std::fmod(warm + 360, 360.0f);
  const float sector = warm / 60;
  const int i = static_cast<int>(sector) % 6;
  const float f = sector - std::floor(sector);
  const float p = lo, q = hi - span * f, t = lo + span * f;
  const float rgb[6][3] = {{hi, t, p}, {q, hi, p}, {p, hi, t}, {p, q, hi}, {t, p, hi}, {hi, p, q}};
  return Rgba{rgb[i][0], rgb[i][1], rgb[i][2], c.a};
}

void Kindle(Canvas& c) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) c.Set(x, y, Kindle(c.Get(x, y)));
}

// Parts the skin draws itself, or leaves to the defaults on purpose.
bool KeepsOwnOrDefault(const ThemeItem& item) {
  if (item.origin == Origin::Fixed || item.layout.sheet == Sheet::Background) return true;
  const std::string key = std::string(item.category) + "/" + item.name;
  // The icon sheets are this skin's own; every screen lays its own title bar over the common
  // one, so a skin's common/title would never show; the LCD test picture must keep true colours.
  return key == "main/button" || key == "setting/button" || key == "common/title" ||
         key == "lcd/image";
}

// The system settings speak French in this skin (system.ini), and so do the words in the
// pictures of that screen.
const SwitchWords kFrenchSwitches = {"OUI", "NON", "OUI", "NON", "ARRÊTÉ", "ACTIF"};

bool PaintPart(const ThemeItem& item, TextDraw& text, Canvas& c) {
  const std::string key = std::string(item.category) + "/" + item.name;
  if (key == "system/title") {
    PaintTitleBar(c, text, "SYSTÈME", true, Picto::System);
    return true;
  }
  if (key == "system/button") {
    PaintSystemButtons(c, text, kFrenchSwitches);
    return true;
  }
  return PaintDefault(item, text, c);
}

bool WritePicture(const std::string& path, const Canvas& c, bool alpha) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  return !error && WritePng(path, c, alpha);
}

}  // namespace

bool WriteSampleSkin(const std::string& skinDir, TextDraw& text) {
  const uint32_t warm[8] = {0xE8506A, 0xB0579E, 0xFF8A3D, 0xE0B040,
                            0xD97745, 0xC0485F, 0x9C7A6B, 0xE06F4A};
  MenuIcon mainIcons[8], settingIcons[8];
  for (int i = 0; i < 8; ++i) {
    mainIcons[i] = Warm(kMainMenuIcons[i], warm[i]);
    settingIcons[i] = Warm(kSettingMenuIcons[i], warm[(i + 3) % 8]);
  }
  Canvas body(320, 240);
  EmberBody(body);
  Canvas mainSheet(8 * 76, (kEmberMainFrames + 1) * 84);
  EmberSheet(mainSheet, text, mainIcons, kEmberMainFrames);
  Canvas settingSheet(8 * 76, (kEmberSettingFrames + 1) * 84);
  EmberSheet(settingSheet, text, settingIcons, kEmberSettingFrames);
  // The font selection has a background of its own to carry its tab, the panel moved below it.
  Canvas font(320, 240);
  EmberBody(font, 58, palette::kListPanelRight);
  PaintFontTab(font, text, 0xFFB347);
  bool ok = WritePicture(skinDir + "/imgcommon/body.png", body, false) &&
            WritePicture(skinDir + "/imgmain/button.png", mainSheet, true) &&
            WritePicture(skinDir + "/imgsetting/button.png", settingSheet, true) &&
            WritePicture(skinDir + "/imgebook/font.png", font, false);
  // The screens with scroll arrows get a panel that ends short of them (x 306 to 318).
  Canvas list(320, 240);
  EmberBody(list, 42, palette::kListPanelRight);
  for (const char* screen :
       {"game", "utility", "photo", "music", "movie", "ebook", "explorer", "system"})
    ok = ok && WritePicture(skinDir + "/img" + screen + "/body.png", list, false);
  // The music player lays its status frame at the top right: its song panel starts below it.
  Canvas player(320, 240);
  EmberBody(player, 0);
  EmberPanel(player, 8, 115, 312, 186);
  ok = ok && WritePicture(skinDir + "/imgmusic/player.png", player, false);
  for (const ThemeItem* it = kManifestBegin; ok && it != kManifestEnd; ++it) {
    if (KeepsOwnOrDefault(*it)) continue;
    Canvas drawn(it->width, it->height);
    if (!PaintPart(*it, text, drawn)) return false;
    Canvas warm = drawn;
    Kindle(warm);
    // A part with nothing cool in it is the default already; a copy would only be packed away.
    if (warm.pixels() == drawn.pixels()) continue;
    ok = WritePicture(skinDir + "/img" + it->category + "/" + it->name + ".png", warm, it->alpha);
  }
  return ok;
}

}  // namespace tovitheme
