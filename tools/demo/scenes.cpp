// TOVI Theme Studio
// Scenes: the demo storage's photos and comic pages, painted pixel by pixel so any size is cheap.
#include "scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "pictogram.h"

namespace tovidemo {

using namespace tovitheme;

namespace {

// Paints landscapes, flat patterns, comic pages and small icons straight into a canvas the caller
// supplies. PaintLandscape takes its palette from LookOf and its hill outlines from Ridge, then
// works out each pixel on its own; Hash stands in for random numbers, so the same size, mood and
// seed give the same picture. Comic pages go through DrawPage, which paints the PanelScene
// backgrounds first and then lays Caption, Robot, Kite and Balloon over them, so the order of
// calls is the stacking order. No changing state is kept between calls.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return h;
}

// Palette and light for one mood. The hills run from the farthest range to the nearest, the order
// in which PaintLandscape paints them; fog is the haze strength before distance scales it down.
struct Look {
  uint32_t skyTop, skyHorizon, sun, hills[3], water;
  float sunX, sunY, sunR;  // in picture fractions; sunR of the height
  bool stars;
  float fog;
};

Look LookOf(Mood m) {
  switch (m) {
    case Mood::Dawn:
      return {0x2B3A6B, 0xF2A97B, 0xFFE2B0, {0x7A6A8E, 0x4E4868, 0x2C2A40}, 0x3A4468, 0.25f, 0.55f,
              0.06f,    false,    0.55f};
    case Mood::Noon:
      return {0x2F7BD0, 0xBFE3F7, 0xFFFBE8, {0x7FA88A, 0x4F8A5A, 0x2F5E3A}, 0x2E6F9E, 0.75f, 0.18f,
              0.05f,    false,    0.45f};
    case Mood::Dusk:
      return {0x1B1F4B, 0xF39C4F, 0xFFE6B0, {0x5A3560, 0x3A2446, 0x1C1426}, 0x2A2140, 0.66f, 0.58f,
              0.07f,    false,    0.5f};
    case Mood::Night:
      return {0x050A1E, 0x1C3A5A, 0xE8EEF6, {0x1E2E44, 0x15202F, 0x0B111B}, 0x0C1626, 0.2f, 0.2f,
              0.04f,    true,     0.3f};
    case Mood::Mist:
      return {0x8C9AA8, 0xDCE2E6, 0xFFFFFF, {0xA9B4BC, 0x7F8C96, 0x55616B}, 0x7A8A96, 0.5f, 0.35f,
              0.05f,    false,    0.75f};
  }
  // Reached only when m holds a value outside the enum, for instance after a cast; noon is the
  // fallback.
  return LookOf(Mood::Noon);
}

// Height of range k at picture fraction u, within -1..1 because the three weights add up to 1. The
// phase p runs from 0 to 6.24, just under a full turn, so different seeds shift the waves.
float Ridge(float u, unsigned seed, int k) {
  const float p = static_cast<float>(Hash(seed, k, 7) % 1000) / 160.0f;
  return 0.55f * std::sin(u * (4.0f + k * 2.3f) + p) +
         0.3f * std::sin(u * (11.0f + k * 3.1f) + 2 * p) +
         0.15f * std::sin(u * (29.0f + k * 5.3f) + 3 * p);
}

Rgba Lerp(uint32_t a, uint32_t b, float t) { return Mix(Hex(a), Hex(b), t); }

}  // namespace

void PaintLandscape(Canvas& c, Mood mood, unsigned seed) {
  const Look look = LookOf(mood);
  const int w = c.width(), h = c.height();
  const float water = 0.8f;
  std::vector<float> ridge[3];
  // Outlines are worked out once per column, since they don't depend on y, and the water needs to
  // look them up at a shifted column.
  for (int k = 0; k < 3; ++k) {
    ridge[k].resize(w);
    for (int x = 0; x < w; ++x) {
      const float u = (x + 0.5f) / w;
      // v grows downwards, so a larger value is a lower ridge. The nearest range is centred on
      // 0.68 and swings by 0.05, so it stays above the waterline at 0.8 and no sky shows between
      // hills and water.
      ridge[k][x] = 0.5f + 0.09f * k - (0.09f - 0.02f * k) * Ridge(u, seed, k);
    }
  }
  // Scales horizontal distances to units of the height; without it the sun would be an ellipse on
  // a canvas that isn't square.
  const float aspect = static_cast<float>(w) / h;
  std::vector<uint8_t>& px = c.pixels();
  for (int y = 0; y < h; ++y) {
    const float v0 = (y + 0.5f) / h;
    for (int x = 0; x < w; ++x) {
      float v = v0;
      int sx = x;
      float dim = 1;
      if (v > water) {
        // Mirror the scene in the water, with ripples that widen towards the viewer.
        const float depth = (v - water) / (1 - water);
        // The shift is zero at the shore and grows to at most 3 pixels at the bottom edge of a
        // picture 640 wide.
        sx = x + static_cast<int>(std::sin(v * 900.0f / (1 + depth)) * 3 * depth * w / 640);
        // sx indexes the ridge tables below, so a ripple at the border must not push it outside
        // 0..w-1.
        sx = sx < 0 ? 0 : (sx >= w ? w - 1 : sx);
        // Reflects v about the waterline: 0.9 becomes 0.7. Mirrored values stay between 0.6 and
        // 0.8, so the stars and the aurora, which lie higher, don't appear in the water.
        v = 2 * water - v;
        dim = 0.55f - 0.2f * depth;
      }
      const float u = (sx + 0.5f) / w;
      // v is at most the waterline here, so the ratio stays within 0..1; the power of 1.4 holds
      // the top colour longer before the horizon takes over.
      Rgba col = Lerp(look.skyTop, look.skyHorizon, std::pow(v / water, 1.4f));
      const float dx = (u - look.sunX) * aspect, dy = v - look.sunY;
      const float d = std::sqrt(dx * dx + dy * dy) / look.sunR;
      // The wide glow comes first and the disc is laid over it. d is the distance in sun radii, so
      // d = 1 is the rim.
      col = Mix(col, Hex(look.sun), std::exp(-d * d * 0.08f) * 0.55f);
      // Full colour is reached at d = 0.875, which leaves the outer eighth of the radius as a soft
      // edge.
      if (d < 1) col = Mix(col, Hex(look.sun), std::min(1.0f, (1 - d) * 8));
      // Ten hash bits must be zero, so about one pixel in 1024 becomes a star, at the same places
      // for the same seed and size.
      if (look.stars && v < 0.5f && (Hash(sx, static_cast<uint32_t>(v * h), seed) & 0x3FF) == 0)
        col = Mix(col, Hex(0xFFFFFF), 0.9f);
      if (mood == Mood::Night) {
        // A green aurora curtain.
        const float band = 0.22f + 0.06f * std::sin(u * 9 + seed) - v;
        // The half sine is zero at both limits of the band, so the curtain fades out instead of
        // ending in a hard line.
        if (band > 0 && band < 0.12f)
          col = Mix(col, Hex(0x5CF2A0),
                    0.45f * std::sin(band / 0.12f * 3.14159f) * (0.6f + 0.4f * std::sin(u * 60)));
      }
      // Far to near: a nearer range replaces the colour of whatever it covers, so reversing the
      // loop would put the far hills in front.
      for (int k = 0; k < 3; ++k) {
        if (v > ridge[k][sx]) {
          // Far ranges fade into the sky; every range darkens towards its foot.
          const float fog = look.fog * (1 - k / 2.5f);
          // Starts again from the hill colour, dropping the sky and sun behind it. At noon the
          // haze share is 0.27 for the far range and 0.054 for the near one.
          col = Mix(Hex(look.hills[k]), Hex(look.skyHorizon), fog * 0.6f);
          col = Mix(col, Hex(0x000000), (v - ridge[k][sx]) * 0.8f);
        }
      }
      // The reflection keeps about 66% of its colour at the shore and 51% at the bottom edge; the
      // rest is water colour.
      if (dim < 1) col = Mix(Hex(look.water), col, dim + (1 - dim) * 0.25f);
      // Uses the real x and y rather than the mirrored ones, so the grain isn't reflected. One
      // value serves all three channels and changes brightness by at most about 4.5 levels of 255.
      const float grain = ((Hash(x, y, seed) & 0xFF) / 255.0f - 0.5f) * 0.035f;
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      const float rgb[3] = {col.r, col.g, col.b};
      for (int k = 0; k < 3; ++k) {
        // The grain can push a channel below 0 or above 255, and converting such a float to a byte
        // is undefined, hence the clamp.
        const float value = (rgb[k] + grain) * 255.0f + 0.5f;
        p[k] = static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
      }
      p[3] = 255;
    }
  }
}

void PaintStripes(Canvas& c) {
  const uint32_t colors[6] = {0xF0655A, 0xF2AE45, 0xF2E45A, 0x4CCB72, 0x38B6F0, 0x8C7BF0};
  // x + y is constant along a diagonal, so each stripe is 12 pixels wide along a row and the
  // pattern repeats after 72. Pixel (30, 10) gives 40 / 12 = 3, the fourth colour.
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) c.Set(x, y, Hex(colors[((x + y) / 12) % 6]));
}

void PaintTiles(Canvas& c) {
  const uint32_t colors[4] = {0x1C6AA8, 0x38B6F0, 0xF2AE45, 0xEEF2F6};
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const int tx = x / 20, ty = y / 20;
      const bool edge = x % 20 == 0 || y % 20 == 0;
      // A step right moves the colour index by 3 and a step down by 1, modulo 4, so tiles sharing
      // a side differ. Tile (2, 1) gives 11 % 4 = 3.
      c.Set(x, y, edge ? Hex(0x0C1424) : Hex(colors[(tx * 3 + ty * 5) % 4]));
    }
}

void PaintRipples(Canvas& c) {
  const float cx = c.width() * 0.45f, cy = c.height() * 0.5f;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float d = std::hypot(x - cx, y - cy);
      // Rings lie about 52 pixels apart. The angle is multiplied by a whole number so that the
      // jump of atan2 from pi to -pi is a full number of turns and leaves no seam.
      const float t = 0.5f + 0.5f * std::sin(d * 0.12f - std::atan2(y - cy, x - cx) * 2);
      c.Set(x, y,
            Mix(Mix(Hex(0x0B3D6B), Hex(0x38B6F0), t), Hex(0xF2AE45),
                std::max(0.0f, 1 - d / 120) * 0.6f));
    }
}

void PaintBadge(Canvas& c, TextDraw& text, const std::string& label) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // The box reaches 5 pixels past the canvas, which keeps its edges out of sight.
  c.Fill(0, 0, w, h, RoundBox(-5, -5, w + 5, h + 5, 0),
         VGradient(0, Hex(0x243B63), h, Hex(0x101A2E)));
  c.Fill(0, 0, w, h, RoundBox(8, 8, w - 8, h - 8, 14), Solid(Hex(0xFFFFFF, 0.08f)));
  DrawPicto(c, Picto::Photo, h / 2, h / 2, h * 0.5f, Solid(Hex(0x4CCB72)));
  text.DrawLeft(c, Face::SansBold, h * 0.2f, h * 0.95f, h / 2, label, Hex(0xFFFFFF));
}

namespace {

// A little robot standing at (x, y) (its feet), `s` pixels tall.
void Robot(Canvas& c, float x, float y, float s, bool waving) {
  const Rgba body = Hex(0xDCE6F2), dark = Hex(0x2A3446), accent = Hex(0x38B6F0);
  // The figure is designed in units of a hundredth of s, with y = 0 at the feet and negative
  // values upwards. The antenna reaches about 117 units, so leave room above s.
  const float k = s / 100;
  auto box = [&](float x0, float y0, float x1, float y1, float r, const Rgba& col) {
    c.Fill(x + x0 * k - 2, y + y0 * k - 2, x + x1 * k + 2, y + y1 * k + 2,
           RoundBox(x + x0 * k, y + y0 * k, x + x1 * k, y + y1 * k, r * k), Solid(col));
  };
  // Each dark box is painted before a slightly smaller light one, and the rim left over forms the
  // outline.
  box(-22, -100, 22, -62, 10, dark);
  box(-20, -98, 20, -64, 9, body);
  c.Fill(x - 16 * k, y - 90 * k, x + 16 * k, y - 72 * k, Circle(x - 8 * k, y - 82 * k, 5 * k),
         Solid(accent));
  c.Fill(x - 16 * k, y - 90 * k, x + 16 * k, y - 72 * k, Circle(x + 8 * k, y - 82 * k, 5 * k),
         Solid(accent));
  c.Fill(x - 4 * k, y - 118 * k, x + 4 * k, y - 98 * k,
         Segment(x, y - 100 * k, x, y - 112 * k, 2 * k), Solid(dark));
  c.Fill(x - 6 * k, y - 120 * k, x + 6 * k, y - 108 * k, Circle(x, y - 113 * k, 4 * k),
         Solid(Hex(0xF0655A)));
  box(-26, -60, 26, -16, 10, dark);
  box(-24, -58, 24, -18, 9, body);
  box(-16, -16, -6, 0, 3, dark);
  box(6, -16, 16, 0, 3, dark);
  // Only the left hand moves: from the shoulder at -50 it goes up to -80 or down to -30. The fill
  // area below spans both poses.
  const float ay = waving ? -80 : -30;
  c.Fill(x - 60 * k, y - 90 * k, x - 20 * k, y - 20 * k,
         Segment(x - 24 * k, y - 50 * k, x - 42 * k, y + ay * k, 5 * k), Solid(dark));
  c.Fill(x + 20 * k, y - 60 * k, x + 50 * k, y - 20 * k,
         Segment(x + 24 * k, y - 50 * k, x + 40 * k, y - 30 * k, 5 * k), Solid(dark));
}

// (x, y) is the kite's centre, s the distance from there to its top and bottom corners, and angle
// a turn in radians.
void Kite(Canvas& c, float x, float y, float s, float angle) {
  const float ca = std::cos(angle), sa = std::sin(angle);
  auto point = [&](float u, float v, std::vector<float>& out) {
    out.push_back(x + (u * ca - v * sa) * s);
    out.push_back(y + (u * sa + v * ca) * s);
  };
  // Flat x, y pairs in the order top, right, bottom, left; the two spars and the tail below pick
  // corners by these positions.
  std::vector<float> pts;
  point(0, -1, pts);
  point(0.6f, -0.2f, pts);
  point(0, 1, pts);
  point(-0.6f, -0.2f, pts);
  c.Fill(x - s, y - s, x + s, y + s, Polygon(pts),
         VGradient(y - s, Hex(0xF2AE45), y + s, Hex(0xF0655A)));
  c.Fill(x - s, y - s, x + s, y + s, Segment(pts[0], pts[1], pts[4], pts[5], s * 0.03f),
         Solid(Hex(0x7A2E1C)));
  c.Fill(x - s, y - s, x + s, y + s, Segment(pts[2], pts[3], pts[6], pts[7], s * 0.03f),
         Solid(Hex(0x7A2E1C)));
  // The tail continues the line from the centre through the bottom corner, one dot every 0.3 s,
  // with a sine adding a sideways sway.
  for (int i = 0; i < 4; ++i) {
    const float tx = pts[4] - (i + 1) * s * 0.3f * sa + std::sin(i * 1.7f) * s * 0.15f;
    const float ty = pts[5] + (i + 1) * s * 0.3f * ca;
    c.Fill(tx - s * 0.1f, ty - s * 0.1f, tx + s * 0.1f, ty + s * 0.1f, Circle(tx, ty, s * 0.06f),
           Solid(Hex(0x38B6F0)));
  }
}

struct Panel {
  float x0, y0, x1, y1;
};

// Speech balloon with a tail towards (tx, ty); lines are centred in it.
void Balloon(Canvas& c, TextDraw& t, float cx, float cy, float rx, float ry, float tx, float ty,
             const std::vector<std::string>& lines, float px) {
  // The tail's base lies on the centre line inside the ellipse, so the union hides it and one
  // outline runs round both.
  const Sdf tail = Polygon({cx - rx * 0.25f, cy, cx + rx * 0.05f, cy, tx, ty});
  const Sdf shape = Union(Ellipse(cx, cy, rx, ry), tail);
  // Half extents that take in the tail tip as well as the ellipse, plus 4 pixels for the outline
  // grown by 3.
  const float b = std::max(std::fabs(tx - cx), rx) + 4, bh = std::max(std::fabs(ty - cy), ry) + 4;
  c.Fill(cx - b, cy - bh, cx + b, cy + bh, Grow(shape, 3), Solid(Hex(0x111111)));
  c.Fill(cx - b, cy - bh, cx + b, cy + bh, shape, Solid(Hex(0xFFFFFF)));
  const float lh = px * 1.25f;
  // Centre of the first line, chosen so the whole block is centred: two lines at px 20 land 12.5
  // above and below cy.
  float y = cy - lh * (lines.size() - 1) / 2;
  for (const std::string& line : lines) {
    t.DrawCentred(c, Face::SansBold, px, cx, y, line, Hex(0x111111));
    y += lh;
  }
}

void Caption(Canvas& c, TextDraw& t, float x, float y, const std::string& text, float px) {
  // The box is fitted to the measured text, with a margin of 0.6 px on either side.
  const float w = t.Width(Face::SerifBold, px, text) + px * 1.2f, h = px * 1.8f;
  c.Fill(x - 4, y - 4, x + w + 4, y + h + 4, RoundBox(x - 3, y - 3, x + w + 3, y + h + 3, 0),
         Solid(Hex(0x111111)));
  c.Fill(x, y, x + w, y + h, RoundBox(x, y, x + w, y + h, 0), Solid(Hex(0xFFF1B8)));
  t.DrawLeft(c, Face::SerifBold, px, x + px * 0.6f, y + h / 2, text, Hex(0x111111));
}

void PanelScene(Canvas& page, const Panel& p, Mood mood, unsigned seed) {
  // The landscape gets a canvas of its own because PaintLandscape fills whatever it is given and
  // places sun and waterline as fractions of it.
  Canvas scene(static_cast<int>(p.x1 - p.x0), static_cast<int>(p.y1 - p.y0));
  PaintLandscape(scene, mood, seed);
  page.Put(scene, static_cast<int>(p.x0), static_cast<int>(p.y0));
  const float b = 5;
  page.Fill(p.x0 - b - 1, p.y0 - b - 1, p.x1 + b + 1, p.y1 + b + 1,
            Outline(RoundBox(p.x0, p.y0, p.x1, p.y1, 0), b), Solid(Hex(0x111111)));
}

// Text and moods of one page. A null title leaves the heading out, each balloon has up to two
// lines with empty ones skipped, and the last mood serves both the right small panel and the wide
// one.
struct PageScript {
  const char* caption;
  const char* title;
  const char* lines[2][2];
  Mood moods[3];
};

// The comic "Kite Day", four pages and a closing spread.
const PageScript kPages[] = {
    {"Saturday. The wind is just right.",
     "KITE DAY",
     {{"Today we fly", "the big kite!"}, {"Hold the string", "tight, Tovi."}},
     {Mood::Dawn, Mood::Noon, Mood::Noon}},
    {"Up it goes...",
     nullptr,
     {{"Higher!", "Higher!"}, {"Uh-oh. The wind", "is turning."}},
     {Mood::Noon, Mood::Noon, Mood::Mist}},
    {"Snap!",
     nullptr,
     {{"It is heading", "for the lake!"}, {"Don't worry.", "I can swim."}},
     {Mood::Mist, Mood::Noon, Mood::Dusk}},
    {"Evening.",
     nullptr,
     {{"A wet kite...", ""}, {"...and a very", "happy robot."}},
     {Mood::Dusk, Mood::Dusk, Mood::Night}},
};

void DrawPage(Canvas& c, TextDraw& t, float ox, float w, float h, int page) {
  // The script repeats after four pages, while the printed number and the seeds go on counting.
  // page must not be negative.
  const PageScript& s = kPages[page % 4];
  const float m = w * 0.06f, gap = w * 0.035f;
  const float px = w * 0.034f;
  c.Fill(ox, 0, ox + w, h, RoundBox(ox - 1, -1, ox + w + 1, h + 1, 0), Solid(Hex(0xFBF8F0)));
  float top = m;
  if (s.title) {
    t.DrawCentred(c, Face::SerifBold, w * 0.09f, ox + w / 2, m + w * 0.05f, s.title, Hex(0x1C6AA8));
    top += w * 0.13f;
  }
  const float bottom = h - m - px * 1.5f;
  // Three equal rows share what heading, margins and page number leave. A titled page of 600 x 900
  // has top 114 and bottom 833.4, which makes each row about 226 high.
  const float rowH = (bottom - top - 2 * gap) / 3;
  const Panel panels[3] = {
      {ox + m, top, ox + w - m, top + rowH},
      {ox + m, top + rowH + gap, ox + w / 2 - gap / 2, top + 2 * rowH + gap},
      {ox + w / 2 + gap / 2, top + rowH + gap, ox + w - m, top + 2 * rowH + gap}};
  // Pages 0 to 3 use seeds 17 to 28 here and 29 to 32 for the wide panel, so no two of their
  // landscapes share one.
  for (int i = 0; i < 3; ++i) PanelScene(c, panels[i], s.moods[i], 17 + page * 3 + i);
  const Panel wide = {ox + m, top + 2 * rowH + 2 * gap, ox + w - m, bottom};
  PanelScene(c, wide, s.moods[2], 29 + page);
  Caption(c, t, panels[0].x0 + 10, panels[0].y0 + 10, s.caption, px);
  // Robot and kite in the first panel, balloons in the two small ones.
  Robot(c, panels[0].x0 + (panels[0].x1 - panels[0].x0) * 0.3f, panels[0].y1 - 8, rowH * 0.45f,
        page == 0);
  Kite(c, panels[0].x0 + (panels[0].x1 - panels[0].x0) * 0.72f, panels[0].y0 + rowH * 0.4f,
       rowH * 0.18f, 0.3f + page * 0.4f);
  for (int i = 0; i < 2; ++i) {
    const Panel& p = panels[1 + i];
    const float pw = p.x1 - p.x0, ph = p.y1 - p.y0;
    Robot(c, p.x0 + pw * 0.7f, p.y1 - 6, ph * 0.5f, i == 0);
    std::vector<std::string> lines;
    float widest = 0;
    for (const char* l : s.lines[i]) {
      // An empty second line is left out, so a single line sits in the middle of its balloon.
      if (!l || !*l) continue;
      lines.push_back(l);
      widest = std::max(widest, t.Width(Face::SansBold, px, l));
    }
    // Wide enough for the longest line, never wider than the panel.
    const float rx = std::min(pw * 0.46f, std::max(pw * 0.3f, widest * 0.62f + px * 0.5f));
    // Moves the balloon right when its left edge would come closer than 8 pixels to the frame:
    // with pw 250 and rx 115 the centre goes from 100 to 123.
    const float bx = std::max(p.x0 + rx + 8, p.x0 + pw * 0.4f);
    Balloon(c, t, bx, p.y0 + ph * 0.28f, rx, ph * 0.18f, p.x0 + pw * 0.62f, p.y0 + ph * 0.55f,
            lines, px);
  }
  // The kite drifts right and turns further with each page, from 0.2 of the panel's width on the
  // first to 0.65 on the fourth.
  Kite(c, wide.x0 + (wide.x1 - wide.x0) * (0.2f + 0.15f * page),
       wide.y0 + (wide.y1 - wide.y0) * 0.35f, (wide.y1 - wide.y0) * 0.16f, -0.4f + page * 0.5f);
  char number[16];
  std::snprintf(number, sizeof number, "%d", page + 1);
  t.DrawCentred(c, Face::Serif, px, ox + w / 2, h - m * 0.6f, number, Hex(0x555555));
}

}  // namespace

void PaintComicPage(Canvas& c, TextDraw& text, int page) {
  DrawPage(c, text, 0, static_cast<float>(c.width()), static_cast<float>(c.height()), page);
}

void PaintComicSpread(Canvas& c, TextDraw& text, int firstPage) {
  // Each page is laid out from half the width, so margins and lettering match those of a single
  // page that size.
  const float half = c.width() / 2.0f;
  DrawPage(c, text, 0, half, static_cast<float>(c.height()), firstPage);
  DrawPage(c, text, half, half, static_cast<float>(c.height()), firstPage + 1);
  // The fold between the two pages.
  c.FillSoft(half - 12, 0, half + 12, static_cast<float>(c.height()),
             RoundBox(half - 1, -5, half + 1, c.height() + 5.0f, 0), Solid(Hex(0x000000, 0.35f)),
             14);
}

// Coordinates are fixed for 32 x 32 pixels and don't scale. Kinds from 6 upwards repeat the six
// designs; kind must not be negative.
void PaintProgramIcon(Canvas& c, int kind) {
  const uint32_t hues[6] = {0x8C7BF0, 0xF0655A, 0x38B6F0, 0x4CCB72, 0xF2AE45, 0x8FA3BC};
  const uint32_t hue = hues[kind % 6];
  const Sdf tile = RoundBox(1.5f, 1.5f, 30.5f, 30.5f, 7);
  c.Fill(
      0, 0, 32, 32, tile,
      VGradient(0, Mix(Hex(hue), Hex(0xFFFFFF), 0.25f), 32, Mix(Hex(hue), Hex(0x000000), 0.25f)));
  const Rgba white = Hex(0xFFFFFF);
  switch (kind % 6) {
    case 0:  // falling blocks
      for (int i = 0; i < 4; ++i) {
        // Three blocks form the lower row at x = 7, 13 and 19; the fourth sits on top of the
        // middle one.
        const float bx = (i < 3 ? 7 + 6.0f * i : 13), by = i < 3 ? 17 : 11;
        c.Fill(0, 0, 32, 32, RoundBox(bx, by, bx + 5.5f, by + 5.5f, 1), Solid(white));
      }
      c.Fill(0, 0, 32, 32, RoundBox(7, 23, 25, 24.5f, 0.5f), Solid(Hex(0xFFFFFF, 0.6f)));
      break;
    case 1:  // a playing card
      c.Fill(0, 0, 32, 32, RoundBox(9, 6, 23, 26, 2.5f), Solid(white));
      DrawPicto(c, Picto::Heart, 16, 16, 9, Solid(Hex(0xD23A3A)));
      break;
    case 2:
      DrawPicto(c, Picto::Credits, 16, 16, 20, Solid(white));
      break;
    case 3:  // a gem
      c.Fill(0, 0, 32, 32, Polygon({16, 6, 25, 13, 16, 26, 7, 13}), Solid(white));
      c.Fill(0, 0, 32, 32, Polygon({16, 6, 19, 13, 16, 26, 13, 13}), Solid(Hex(0xFFFFFF, 0.5f)));
      break;
    case 4:  // a ball and paddle
      c.Fill(0, 0, 32, 32, Circle(13, 12, 3.5f), Solid(white));
      c.Fill(0, 0, 32, 32, RoundBox(8, 22, 24, 25, 1.5f), Solid(white));
      break;
    default:  // a calculator
      c.Fill(0, 0, 32, 32, RoundBox(9, 5, 23, 27, 2), Solid(white));
      c.Fill(0, 0, 32, 32, RoundBox(11, 7.5f, 21, 11.5f, 1), Solid(Hex(hue)));
      // Nine keys, 3.6 apart across and 4 down; the last ends at (20.6, 24.5), inside the body.
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
          c.Fill(0, 0, 32, 32,
                 RoundBox(11 + 3.6f * k, 14 + 4 * r, 13.4f + 3.6f * k, 16.5f + 4 * r, 0.5f),
                 Solid(Hex(hue)));
      break;
  }
}

}  // namespace tovidemo
