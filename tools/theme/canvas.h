// TOVI Theme Studio
// Canvas: an RGBA picture with anti-aliased shape filling by signed distance, for the theme tools.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tovitheme {

// A colour with straight (not premultiplied) alpha, every channel 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an alpha of 0..1.
Rgba Hex(uint32_t rgb, float alpha = 1.0f);
Rgba Mix(const Rgba& a, const Rgba& b, float t);
Rgba WithAlpha(Rgba c, float alpha);

// Signed distance in pixels from a point to a shape's edge: negative inside, positive outside.
using Sdf = std::function<float(float x, float y)>;
// The colour of a shape at a point; lets one fill carry a gradient.
using Paint = std::function<Rgba(float x, float y)>;

Paint Solid(const Rgba& c);
// Vertical gradient from `top` at y0 to `bottom` at y1, clamped outside.
Paint VGradient(float y0, const Rgba& top, float y1, const Rgba& bottom);
Paint HGradient(float x0, const Rgba& left, float x1, const Rgba& right);

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // Four bytes per pixel, R G B A, rows top to bottom without padding.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& pixels() { return pixels_; }

  Rgba Get(int x, int y) const;
  void Set(int x, int y, const Rgba& c);
  // Source-over blending of `c` with extra coverage `cover` (0..1).
  void Blend(int x, int y, const Rgba& c, float cover = 1.0f);
  void Clear(const Rgba& c);

  // Fills every pixel of the box [x0, x1) x [y0, y1) whose centre lies inside `sdf`, with a
  // one-pixel soft edge, so curves and slants come out anti-aliased.
  void Fill(float x0, float y0, float x1, float y1, const Sdf& sdf, const Paint& paint);
  // As Fill, with an edge `soft` pixels wide: shadows and glows.
  void FillSoft(float x0, float y0, float x1, float y1, const Sdf& sdf, const Paint& paint,
                float soft);
  void FillRect(int x, int y, int w, int h, const Rgba& c);
  // Copies `src` over this canvas at (x, y) with source-over blending.
  void Draw(const Canvas& src, int x, int y, float opacity = 1.0f);
  // Copies a part of `src` over this canvas.
  void DrawPart(const Canvas& src, int sx, int sy, int w, int h, int x, int y);
  // Replaces the area (x, y, w, h) of this canvas by `src` without blending.
  void Put(const Canvas& src, int x, int y);

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

// Shapes, all in pixel coordinates. Combine them with Union, Subtract, Intersect.
Sdf Circle(float cx, float cy, float r);
Sdf Ellipse(float cx, float cy, float rx, float ry);
// Box [x0, x1] x [y0, y1] with corners rounded by `r`.
Sdf RoundBox(float x0, float y0, float x1, float y1, float r);
// A stroke of half-width `hw` from (ax, ay) to (bx, by) with round ends.
Sdf Segment(float ax, float ay, float bx, float by, float hw);
// A closed polygon given as x0, y0, x1, y1, ...
Sdf Polygon(std::vector<float> points);
// The outline of a shape, `hw` pixels to either side of its edge.
Sdf Outline(Sdf shape, float hw);
// Part of a ring of radius r and half-width hw between the angles a0 and a1 (radians, from the
// positive x axis towards positive y, a0 < a1), with round ends.
Sdf Arc(float cx, float cy, float r, float hw, float a0, float a1);
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Offset(Sdf a, float dx, float dy);
// Grows (positive) or shrinks the shape by `d` pixels.
Sdf Grow(Sdf a, float d);

}  // namespace tovitheme
