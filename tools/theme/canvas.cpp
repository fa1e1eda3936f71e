// TOVI Theme Studio
// Canvas: an RGBA picture with anti-aliased shape filling by signed distance, for the theme tools.
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace tovitheme {

namespace {

// Shapes are functions that return a signed distance and paints are functions that return a
// colour; FillSoft calls both at each pixel centre, turns the distance into coverage and hands the
// result to Blend. Blend reads the old pixel with Get, mixes in floats and writes back through
// Set, which rounds to bytes. Get, Set and Blend check bounds themselves, so callers may pass
// positions outside the picture. The shape builders lower down only wrap other functions, so
// nothing is computed until a fill samples them.
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Rounds to the nearest byte, so 0.5 becomes 127.5 and then 128. Clamping first keeps the cast in
// range.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

Rgba Hex(uint32_t rgb, float alpha) {
  return Rgba{((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
              alpha};
}

// Interpolates straight alpha and colour separately. The clamp on t is what makes the gradients
// hold their end colours outside their span.
Rgba Mix(const Rgba& a, const Rgba& b, float t) {
  t = Clamp01(t);
  return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
              a.a + (b.a - a.a) * t};
}

Rgba WithAlpha(Rgba c, float alpha) {
  c.a = alpha;
  return c;
}

Paint Solid(const Rgba& c) {
  return [c](float, float) { return c; };
}

// The span y1 - y0 is a divisor, so the two ends must differ. From 10 to 30, y = 15 gives t =
// 0.25.
Paint VGradient(float y0, const Rgba& top, float y1, const Rgba& bottom) {
  return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

Paint HGradient(float x0, const Rgba& left, float x1, const Rgba& right) {
  return [=](float x, float) { return Mix(left, right, (x - x0) / (x1 - x0)); };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

// Outside the picture this reads as fully transparent, so DrawPart may run past its source and
// leave the target unchanged there.
Rgba Canvas::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgba{0, 0, 0, 0};
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Canvas::Set(int x, int y, const Rgba& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

// Source-over for straight alpha: colours are weighted by their alpha, summed, then divided by the
// resulting alpha. Half-covered white over opaque black gives 0.5 grey at alpha 1; over a
// transparent pixel it stays white at alpha 0.5.
void Canvas::Blend(int x, int y, const Rgba& c, float cover) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = Clamp01(c.a * cover);
  if (sa <= 0) return;
  const Rgba d = Get(x, y);
  const float oa = sa + d.a * (1 - sa);
  if (oa <= 0) {
    Set(x, y, Rgba{0, 0, 0, 0});
    return;
  }
  Rgba o;
  o.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
  o.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
  o.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
  o.a = oa;
  Set(x, y, o);
}

void Canvas::Clear(const Rgba& c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) Set(x, y, c);
}

void Canvas::Fill(float x0, float y0, float x1, float y1, const Sdf& sdf, const Paint& paint) {
  FillSoft(x0, y0, x1, y1, sdf, paint, 1.0f);
}

// The box is widened by one pixel per side and clipped to the canvas. It also cuts the shape, so a
// wide soft edge needs a box with room for it.
void Canvas::FillSoft(float x0, float y0, float x1, float y1, const Sdf& sdf, const Paint& paint,
                      float soft) {
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(width_, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(height_, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y < iy1; ++y) {
    for (int x = ix0; x < ix1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float d = sdf(px, py);
      // Coverage is one half on the edge and runs over `soft` pixels: with soft 4 it is full at d
      // = -2 and zero at d = 2. `soft` must be above zero.
      const float cover = Clamp01(0.5f - d / soft);
      if (cover <= 0) continue;
      Blend(x, y, paint(px, py), cover);
    }
  }
}

void Canvas::FillRect(int x, int y, int w, int h, const Rgba& c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Blend(i, j, c);
}

void Canvas::Draw(const Canvas& src, int x, int y, float opacity) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) Blend(x + i, y + j, src.Get(i, j), opacity);
}

void Canvas::DrawPart(const Canvas& src, int sx, int sy, int w, int h, int x, int y) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) Blend(x + i, y + j, src.Get(sx + i, sy + j));
}

// Transparent source pixels overwrite too, so a cell put again over its old picture leaves no
// trace of it.
void Canvas::Put(const Canvas& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) Set(x + i, y + j, src.Get(i, j));
}

Sdf Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf Ellipse(float cx, float cy, float rx, float ry) {
  // First-order distance (value over gradient length): exact enough near the edge, which is all
  // the anti-aliasing needs.
  return [=](float x, float y) {
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    const float k = std::hypot(nx, ny);
    const float g = std::hypot(nx / rx, ny / ry);
    // The gradient is zero only at the centre, where the division below would fail.
    if (g <= 0) return -std::min(rx, ry);
    return (k - 1) * k / g;
  };
}

// Measures to a box shrunk by r, then takes r off the distance, which rounds the corners without
// growing the box. For a 10 x 10 box with r = 2, the middle of a side has q = 2 and distance 0.
Sdf RoundBox(float x0, float y0, float x1, float y1, float r) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

Sdf Segment(float ax, float ay, float bx, float by, float hw) {
  return [=](float x, float y) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    // Clamping t to the stroke's ends gives the round caps; a stroke of no length becomes a disc.
    const float t = len2 > 0 ? Clamp01((px * dx + py * dy) / len2) : 0;
    return std::hypot(px - dx * t, py - dy * t) - hw;
  };
}

// Takes the nearest edge for the distance and counts crossings for the sign, so the winding
// direction does not matter. Starting j at the last point closes the outline.
Sdf Polygon(std::vector<float> pts) {
  return [pts](float x, float y) {
    const size_t n = pts.size() / 2;
    float d = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const float ax = pts[2 * j], ay = pts[2 * j + 1], bx = pts[2 * i], by = pts[2 * i + 1];
      const float ex = bx - ax, ey = by - ay, wx = x - ax, wy = y - ay;
      const float len2 = ex * ex + ey * ey;
      const float t = len2 > 0 ? Clamp01((wx * ex + wy * ey) / len2) : 0;
      d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
      // The first test also guards the division: it is true only when ay and by differ.
      if (((ay > y) != (by > y)) && (x < (bx - ax) * (y - ay) / (by - ay) + ax)) inside = !inside;
    }
    return inside ? -d : d;
  };
}

Sdf Outline(Sdf shape, float hw) {
  return [=](float x, float y) { return std::fabs(shape(x, y)) - hw; };
}

Sdf Arc(float cx, float cy, float r, float hw, float a0, float a1) {
  return [=](float x, float y) {
    float a = std::atan2(y - cy, x - cx);
    // Bring the angle into [a0, a0 + 2 pi).
    const float twoPi = 6.28318530718f;
    while (a < a0) a += twoPi;
    while (a >= a0 + twoPi) a -= twoPi;
    // Past a1 the nearest part is one of the two end points, which gives the round ends.
    if (a <= a1) return std::fabs(std::hypot(x - cx, y - cy) - r) - hw;
    const float d0 = std::hypot(x - (cx + r * std::cos(a0)), y - (cy + r * std::sin(a0)));
    const float d1 = std::hypot(x - (cx + r * std::cos(a1)), y - (cy + r * std::sin(a1)));
    return std::min(d0, d1) - hw;
  };
}

Sdf Union(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// Negating b turns it inside out, so the result is inside only where a is inside and b is not.
Sdf Subtract(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf Intersect(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf Offset(Sdf a, float dx, float dy) {
  return [=](float x, float y) { return a(x - dx, y - dy); };
}

// Outline(Grow(s, -0.5), 0.5) makes a band one pixel wide lying just inside the edge of s.
Sdf Grow(Sdf a, float d) {
  return [=](float x, float y) { return a(x, y) - d; };
}

}  // namespace tovitheme
