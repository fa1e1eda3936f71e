// TOVI Theme Studio
// Pictograms: the theme's symbols as shapes of any size, one drawing for menus, lists and buttons.
#include "pictogram.h"

#include <cmath>
#include <vector>

namespace tovitheme {

namespace {

// Every symbol is drawn in a unit square from -1 to 1 (y grows downwards) and scaled afterwards,
// so one definition serves an 18-pixel list icon and a 56-pixel menu tile alike.

constexpr float kPi = 3.14159265f;

// Takes two opposite corners, not a centre and size. Leaving out `r` gives square corners.
Sdf Box(float x0, float y0, float x1, float y1, float r = 0) { return RoundBox(x0, y0, x1, y1, r); }

Sdf Tri(float ax, float ay, float bx, float by, float cx, float cy) {
  return Polygon({ax, ay, bx, by, cx, cy});
}

// A polyline of round-ended strokes through x0, y0, x1, y1, ...
Sdf Line(std::vector<float> p, float hw) {
  // The list must hold at least two points, because p[0] to p[3] are read before any size test.
  Sdf s = Segment(p[0], p[1], p[2], p[3], hw);
  // Stepping by one point makes each stroke start where the last one ended, so the round ends
  // close the joints. With six floats the loop runs once, from p[2], p[3] to p[4], p[5]. Writing i
  // + 3 < size() rather than subtracting from the unsigned size avoids wrap-around on short lists.
  for (size_t i = 2; i + 3 < p.size(); i += 2)
    s = Union(s, Segment(p[i], p[i + 1], p[i + 2], p[i + 3], hw));
  return s;
}

// The shape turned by `angle` radians about (px, py).
Sdf Rot(Sdf s, float px, float py, float angle) {
  // The sample point is turned by -angle, which has the same effect as turning the shape by
  // `angle`. As y grows downwards, a positive angle turns clockwise on screen. Sine and cosine are
  // worked out once here, not for each sample.
  const float c = std::cos(-angle), sn = std::sin(-angle);
  return [=](float x, float y) {
    const float dx = x - px, dy = y - py;
    return s(px + dx * c - dy * sn, py + dx * sn + dy * c);
  };
}

Sdf MirrorX(Sdf s) {
  // A reflection leaves distances unchanged, so the result needs no correction.
  return [=](float x, float y) { return s(-x, y); };
}

Sdf Folder() {
  // The tab reaches down to -0.25, past the body's top edge at -0.42, so the two join into one
  // outline.
  return Union(Box(-0.9f, -0.42f, 0.9f, 0.75f, 0.12f), Box(-0.9f, -0.68f, -0.12f, -0.25f, 0.12f));
}

Sdf Page() {
  // The top right corner is cut off diagonally from (0.22, -0.88) to (0.66, -0.44). Document()
  // relies on these same two points for its fold.
  return Polygon({-0.62f, -0.88f, 0.22f, -0.88f, 0.66f, -0.44f, 0.66f, 0.88f, -0.62f, 0.88f});
}

Sdf Document() {
  const Sdf fold = Tri(0.22f, -0.88f, 0.22f, -0.44f, 0.66f, -0.44f);
  // The fold is first cleared with a 0.1 margin, then a smaller triangle is put back inside the
  // cleared area. Since everything is filled with one paint, that gap is the only thing that makes
  // the fold visible.
  return Union(Subtract(Page(), Grow(fold, 0.1f)), Tri(0.3f, -0.62f, 0.3f, -0.52f, 0.42f, -0.52f));
}

Sdf Magnifier(float cx, float cy, float r) {
  // The handle starts 0.72 r along each axis, about 1.02 r from the centre, so it begins on the
  // ring and runs down to the right. The stroke widths are fixed and do not follow `r`.
  return Union(Outline(Circle(cx, cy, r), 0.1f),
               Segment(cx + r * 0.72f, cy + r * 0.72f, cx + r * 1.55f, cy + r * 1.55f, 0.13f));
}

Sdf Arrowhead(float tipx, float tipy, float angle, float len, float half) {
  // A triangle pointing along `angle`, tip at (tipx, tipy).
  const float bx = tipx - std::cos(angle) * len, by = tipy - std::sin(angle) * len;
  // This is the pointing direction turned a quarter and scaled to `half`, so the base is 2 * half
  // wide, centred on the axis.
  const float nx = -std::sin(angle) * half, ny = std::cos(angle) * half;
  return Tri(tipx, tipy, bx + nx, by + ny, bx - nx, by - ny);
}

// A circular arrow: an arc from a0 to a1 with a head at a1 pointing onwards (clockwise on screen
// when a1 > a0).
Sdf CircleArrow(float r, float a0, float a1, bool forward) {
  const Sdf arc = Arc(0, 0, r, 0.1f, a0, a1);
  // With `forward` false the head sits at a0 instead and points back, against the arc's direction.
  const float at = forward ? a1 : a0;
  const float tx = r * std::cos(at), ty = r * std::sin(at);
  // The tangent of a circle is a quarter turn from its radius: plus for growing angles, minus for
  // shrinking ones.
  const float dir = forward ? at + kPi / 2 : at - kPi / 2;
  // The tip lies 0.22 beyond the arc's end and the head is 0.42 long, so its base falls 0.2 behind
  // that end and covers it.
  return Union(
      arc, Arrowhead(tx + std::cos(dir) * 0.22f, ty + std::sin(dir) * 0.22f, dir, 0.42f, 0.28f));
}

Sdf Star(float outer, float inner) {
  std::vector<float> pts;
  for (int i = 0; i < 10; ++i) {
    // Ten corners lie 36 degrees apart, alternating outer and inner. Starting at -90 degrees puts
    // the first point at the top, because y grows downwards.
    const float a = -kPi / 2 + i * kPi / 5;
    const float r = (i % 2 == 0) ? outer : inner;
    pts.push_back(r * std::cos(a));
    pts.push_back(r * std::sin(a));
  }
  return Polygon(pts);
}

Sdf OpenBook(bool lines) {
  const Sdf left = Polygon({-0.92f, -0.6f, -0.07f, -0.46f, -0.07f, 0.78f, -0.92f, 0.62f});
  const Sdf right = Polygon({0.07f, -0.46f, 0.92f, -0.6f, 0.92f, 0.62f, 0.07f, 0.78f});
  Sdf book = Union(left, right);
  if (lines) {
    for (int i = 0; i < 3; ++i) {
      // Lines fall at y = -0.22, 0.05 and 0.32. Each is 0.08 lower at its inner end, following the
      // pages, which also drop towards the middle.
      const float y = -0.22f + 0.27f * i;
      book = Subtract(book, Segment(-0.74f, y, -0.25f, y + 0.08f, 0.05f));
      book = Subtract(book, Segment(0.25f, y + 0.08f, 0.74f, y, 0.05f));
    }
  }
  return book;
}

Sdf Unit(Picto p) {
  // Each case composes its symbol in unit coordinates. The result is one shape in one paint, so
  // inner detail has to be a hole or a gap. The order of steps matters: a Subtract after a Union
  // cuts into everything joined so far. Mirrored symbols call Unit() again for a case that draws
  // directly, so the recursion is one level deep.
  switch (p) {
    case Picto::Movie: {
      Sdf body = Box(-0.86f, -0.16f, 0.86f, 0.82f, 0.12f);
      body = Subtract(body, Tri(-0.16f, 0.1f, -0.16f, 0.58f, 0.28f, 0.34f));
      // The arm is hinged at its lower left corner. Turning it by -0.2 radians lifts the right end
      // by about 1.72 * sin(0.2) = 0.34.
      Sdf arm = Rot(Box(-0.86f, -0.46f, 0.86f, -0.26f, 0.05f), -0.86f, -0.26f, -0.2f);
      for (int i = 0; i < 4; ++i) {
        const float x = -0.55f + 0.42f * i;
        // The stripes are cut before the arm joins the body. They reach down to y = -0.1, below
        // the body's top at -0.16, and would otherwise notch it.
        arm = Subtract(arm, Segment(x, -0.1f, x + 0.22f, -0.75f, 0.08f));
      }
      return Union(body, arm);
    }
    case Picto::Game: {
      Sdf body = Union(Box(-0.92f, -0.42f, 0.92f, 0.28f, 0.32f),
                       Union(Circle(-0.56f, 0.3f, 0.34f), Circle(0.56f, 0.3f, 0.34f)));
      const Sdf pad = Union(Box(-0.74f, -0.13f, -0.28f, 0.01f, 0.03f),
                            Box(-0.58f, -0.29f, -0.44f, 0.17f, 0.03f));
      const Sdf buttons = Union(Circle(0.4f, 0.0f, 0.1f), Circle(0.62f, -0.18f, 0.1f));
      return Subtract(Subtract(body, pad), buttons);
    }
    case Picto::Music: {
      Sdf s = Union(Ellipse(-0.42f, 0.58f, 0.28f, 0.21f), Ellipse(0.5f, 0.42f, 0.28f, 0.21f));
      s = Union(s, Segment(-0.17f, 0.55f, -0.17f, -0.52f, 0.075f));
      s = Union(s, Segment(0.75f, 0.39f, 0.75f, -0.74f, 0.075f));
      return Union(s, Polygon({-0.24f, -0.5f, 0.82f, -0.8f, 0.82f, -0.52f, -0.24f, -0.22f}));
    }
    case Picto::Photo:
    case Picto::Picture: {
      const Sdf frame = Outline(Box(-0.82f, -0.66f, 0.82f, 0.66f, 0.14f), 0.09f);
      const Sdf inner = Box(-0.68f, -0.52f, 0.68f, 0.52f, 0.05f);
      // The hills run down to y = 0.6, and the intersection trims them at 0.52 so that they stay
      // clear of the frame.
      const Sdf hills = Intersect(
          Polygon({-0.75f, 0.6f, -0.25f, -0.08f, 0.05f, 0.3f, 0.3f, 0.02f, 0.75f, 0.6f}), inner);
      return Union(Union(frame, hills), Circle(0.36f, -0.26f, 0.14f));
    }
    case Picto::Book:
      return OpenBook(true);
    case Picto::Explorer: {
      const Sdf lens = Circle(0.36f, 0.3f, 0.3f);
      const Sdf glass = Magnifier(0.36f, 0.3f, 0.3f);
      Sdf folder =
          Union(Box(-0.92f, -0.5f, 0.62f, 0.5f, 0.1f), Box(-0.92f, -0.7f, -0.25f, -0.35f, 0.1f));
      // The full lens disc is cleared along with the ring and handle; otherwise the folder would
      // show inside the glass. The 0.12 margin separates the two shapes.
      folder = Subtract(folder, Grow(Union(lens, glass), 0.12f));
      return Union(folder, glass);
    }
    case Picto::Utility: {
      const Sdf handle = Segment(-0.6f, 0.6f, 0.1f, -0.1f, 0.2f);
      const Sdf head = Circle(0.32f, -0.32f, 0.46f);
      const Sdf slot = Segment(0.42f, -0.42f, 0.95f, -0.95f, 0.2f);
      return Union(Subtract(head, slot), Subtract(handle, Circle(-0.52f, 0.52f, 0.08f)));
    }
    case Picto::Setting: {
      // The teeth are one box at the top turned in steps of 45 degrees. They start at radius 0.5,
      // inside the 0.66 disc, so no gap opens at their roots.
      Sdf gear = Circle(0, 0, 0.66f);
      for (int i = 0; i < 8; ++i)
        gear = Union(gear, Rot(Box(-0.16f, -0.94f, 0.16f, -0.5f, 0.05f), 0, 0, i * kPi / 4));
      return Subtract(gear, Circle(0, 0, 0.27f));
    }
    case Picto::TestMode: {
      const Sdf clip = Box(-0.3f, -0.92f, 0.3f, -0.58f, 0.08f);
      // The board is cut back 0.08 around the clip before the clip is added, or the two would
      // merge into one block.
      Sdf board = Subtract(Box(-0.7f, -0.74f, 0.7f, 0.9f, 0.14f), Grow(clip, 0.08f));
      board = Subtract(board, Line({-0.36f, 0.14f, -0.08f, 0.44f, 0.4f, -0.16f}, 0.11f));
      return Union(board, clip);
    }
    case Picto::Battery: {
      Sdf s = Outline(Box(-0.88f, -0.46f, 0.66f, 0.46f, 0.12f), 0.08f);
      s = Union(s, Box(0.72f, -0.2f, 0.92f, 0.2f, 0.05f));
      for (int i = 0; i < 3; ++i) {
        const float x = -0.68f + 0.42f * i;
        s = Union(s, Box(x, -0.28f, x + 0.3f, 0.28f, 0.04f));
      }
      return s;
    }
    case Picto::Usb: {
      Sdf s =
          Union(Segment(0, 0.7f, 0, -0.55f, 0.08f), Tri(-0.22f, -0.5f, 0.22f, -0.5f, 0, -0.92f));
      s = Union(s, Line({0, 0.36f, -0.46f, 0.06f, -0.46f, -0.14f}, 0.07f));
      s = Union(s, Circle(-0.46f, -0.24f, 0.14f));
      s = Union(s, Line({0, 0.18f, 0.46f, -0.08f, 0.46f, -0.24f}, 0.07f));
      s = Union(s, Box(0.33f, -0.44f, 0.59f, -0.2f, 0.02f));
      return Union(s, Circle(0, 0.74f, 0.18f));
    }
    case Picto::Tv: {
      Sdf s = Outline(Box(-0.9f, -0.48f, 0.9f, 0.64f, 0.14f), 0.09f);
      s = Union(s, Box(-0.64f, -0.24f, 0.64f, 0.4f, 0.06f));
      s = Union(s, Segment(-0.38f, -0.94f, 0, -0.56f, 0.07f));
      s = Union(s, Segment(0.38f, -0.94f, 0, -0.56f, 0.07f));
      return Union(s, Box(-0.36f, 0.74f, 0.36f, 0.86f, 0.05f));
    }
    case Picto::Info:
      return Union(Outline(Circle(0, 0, 0.8f), 0.09f),
                   Union(Circle(0, -0.38f, 0.12f), Box(-0.1f, -0.14f, 0.1f, 0.48f, 0.04f)));
    case Picto::InfoSmall:
      // The reverse of Info: a filled disc with the dot and bar cut out of it.
      return Subtract(Circle(0, 0, 0.88f),
                      Union(Circle(0, -0.42f, 0.14f), Box(-0.12f, -0.16f, 0.12f, 0.56f, 0.04f)));
    case Picto::Lcd: {
      Sdf s = Outline(Box(-0.9f, -0.72f, 0.9f, 0.42f, 0.1f), 0.08f);
      s = Union(s, Segment(0, 0.46f, 0, 0.66f, 0.09f));
      s = Union(s, Box(-0.42f, 0.66f, 0.42f, 0.8f, 0.05f));
      return Union(s, Line({-0.62f, 0.06f, -0.34f, 0.06f, -0.34f, -0.34f, -0.04f, -0.34f, -0.04f,
                            0.06f, 0.26f, 0.06f, 0.26f, -0.34f, 0.56f, -0.34f},
                           0.065f));
    }
    case Picto::System: {
      const float knob[3] = {-0.3f, 0.38f, -0.02f};
      // The first knob only gives the loop a shape to add to. The pass for i = 0 draws the same
      // knob again, which changes nothing.
      Sdf s = Circle(knob[0], -0.55f, 0.18f);
      for (int i = 0; i < 3; ++i) {
        const float y = -0.55f + 0.55f * i;
        // The line is cut to radius 0.27 around a knob of 0.18, leaving a 0.09 gap on each side.
        // Each knob must be added after its line is cut.
        const Sdf line = Subtract(Segment(-0.82f, y, 0.82f, y, 0.065f), Circle(knob[i], y, 0.27f));
        s = Union(Union(s, line), Circle(knob[i], y, 0.18f));
      }
      return s;
    }
    case Picto::Credits:
      return Grow(Star(0.86f, 0.38f), 0.04f);
    case Picto::Heart:
      return Union(Union(Circle(-0.38f, -0.22f, 0.42f), Circle(0.38f, -0.22f, 0.42f)),
                   Polygon({-0.79f, -0.06f, 0.79f, -0.06f, 0, 0.86f}));
    case Picto::Folder:
      return Folder();
    case Picto::Document:
      return Document();
    case Picto::TextDoc: {
      Sdf d = Document();
      for (int i = 0; i < 3; ++i) {
        const float y = -0.12f + 0.3f * i;
        d = Subtract(d, Segment(-0.36f, y, 0.4f, y, 0.08f));
      }
      // The top line is short to avoid the fold: its round end reaches x = 0.06, while the area
      // cleared by Document() starts at 0.12.
      return Subtract(d, Segment(-0.36f, -0.42f, -0.02f, -0.42f, 0.08f));
    }
    case Picto::Note: {
      Sdf s =
          Union(Ellipse(-0.22f, 0.52f, 0.34f, 0.26f), Segment(0.08f, 0.48f, 0.08f, -0.82f, 0.1f));
      return Union(s, Polygon({0.02f, -0.88f, 0.62f, -0.48f, 0.56f, -0.2f, 0.02f, -0.5f}));
    }
    case Picto::Wave: {
      const float h[7] = {0.3f, 0.62f, 0.88f, 0.5f, 0.78f, 0.4f, 0.2f};
      // Bar 0 seeds the union, so the loop starts at 1. The values in `h` are half heights, as
      // each bar extends equally above and below the middle.
      Sdf s = Segment(-0.78f, -h[0], -0.78f, h[0], 0.09f);
      for (int i = 1; i < 7; ++i) {
        const float x = -0.78f + 0.26f * i;
        s = Union(s, Segment(x, -h[i], x, h[i], 0.09f));
      }
      return s;
    }
    case Picto::Film: {
      Sdf s = Box(-0.72f, -0.9f, 0.72f, 0.9f, 0.1f);
      for (int i = 0; i < 5; ++i) {
        // Five holes at a pitch of 0.34 run from -0.76 to 0.6 + 0.16 = 0.76, so the strip is
        // symmetrical from top to bottom.
        const float y = -0.76f + 0.34f * i;
        s = Subtract(s, Box(-0.6f, y, -0.42f, y + 0.16f, 0.03f));
        s = Subtract(s, Box(0.42f, y, 0.6f, y + 0.16f, 0.03f));
      }
      s = Subtract(s, Box(-0.28f, -0.72f, 0.28f, -0.07f, 0.04f));
      return Subtract(s, Box(-0.28f, 0.07f, 0.28f, 0.72f, 0.04f));
    }
    case Picto::Program: {
      Sdf s = Box(-0.72f, -0.88f, 0.72f, 0.88f, 0.12f);
      s = Subtract(s, Tri(0.38f, -0.95f, 0.8f, -0.95f, 0.8f, -0.52f));
      s = Subtract(s, Box(-0.5f, -0.64f, 0.5f, 0.18f, 0.08f));
      // This smaller plate must come after the window is cut; what remains of the window is a
      // groove around it.
      s = Union(s, Box(-0.36f, -0.5f, 0.36f, 0.04f, 0.06f));
      for (int i = 0; i < 5; ++i) {
        const float x = -0.5f + 0.22f * i;
        // The slots run to 0.95, past the bottom edge at 0.88, so they open at the edge instead of
        // forming closed holes.
        s = Subtract(s, Box(x, 0.52f, x + 0.12f, 0.95f, 0.02f));
      }
      return s;
    }
    case Picto::Tools: {
      Sdf s = Outline(Box(-0.86f, -0.74f, 0.86f, 0.74f, 0.14f), 0.08f);
      s = Union(s, Box(-0.86f, -0.74f, 0.86f, -0.38f, 0.14f));
      s = Union(s, Segment(-0.52f, -0.04f, 0.1f, -0.04f, 0.08f));
      s = Union(s, Segment(-0.52f, 0.3f, 0.46f, 0.3f, 0.08f));
      return s;
    }
    case Picto::FontFile: {
      Sdf s = Line({-0.86f, 0.72f, -0.34f, -0.78f, 0.18f, 0.72f}, 0.11f);
      s = Union(s, Segment(-0.6f, 0.22f, -0.08f, 0.22f, 0.09f));
      s = Union(s, Outline(Circle(0.56f, 0.44f, 0.26f), 0.09f));
      return Union(s, Segment(0.86f, 0.12f, 0.86f, 0.74f, 0.09f));
    }
    case Picto::SdCard: {
      Sdf s = Polygon({-0.56f, -0.88f, 0.28f, -0.88f, 0.6f, -0.56f, 0.6f, 0.88f, -0.56f, 0.88f});
      for (int i = 0; i < 4; ++i) {
        const float x = -0.4f + 0.23f * i;
        s = Subtract(s, Box(x, -0.72f, x + 0.12f, -0.38f, 0.02f));
      }
      return s;
    }
    case Picto::Chip: {
      Sdf s = Subtract(Box(-0.56f, -0.56f, 0.56f, 0.56f, 0.08f), Circle(-0.3f, -0.3f, 0.1f));
      for (int i = 0; i < 4; ++i) {
        // One offset serves all four sides: -0.36, -0.12, 0.12 and 0.36, evenly placed about the
        // centre.
        const float t = -0.36f + 0.24f * i;
        s = Union(s, Segment(-0.88f, t, -0.56f, t, 0.06f));
        s = Union(s, Segment(0.56f, t, 0.88f, t, 0.06f));
        s = Union(s, Segment(t, -0.88f, t, -0.56f, 0.06f));
        s = Union(s, Segment(t, 0.56f, t, 0.88f, 0.06f));
      }
      return s;
    }
    case Picto::ExtCard: {
      Sdf s = Box(-0.88f, -0.5f, 0.88f, 0.5f, 0.1f);
      s = Subtract(s, Box(-0.66f, -0.28f, 0.14f, 0.28f, 0.05f));
      for (int i = 0; i < 4; ++i) {
        const float y = -0.34f + 0.22f * i;
        s = Subtract(s, Box(0.5f, y, 0.95f, y + 0.1f, 0.02f));
      }
      return s;
    }
    case Picto::Trash: {
      Sdf s = Union(Segment(-0.72f, -0.58f, 0.72f, -0.58f, 0.09f),
                    Outline(Box(-0.24f, -0.84f, 0.24f, -0.58f, 0.06f), 0.07f));
      // The grooves lean inwards with the tapering sides, from 0.22 to 0.19 off the centre, and
      // are cut before the bin is joined to the lid.
      Sdf bin = Polygon({-0.56f, -0.42f, 0.56f, -0.42f, 0.46f, 0.88f, -0.46f, 0.88f});
      for (int i = -1; i <= 1; ++i)
        bin = Subtract(bin, Segment(0.22f * i, -0.2f, 0.19f * i, 0.66f, 0.06f));
      return Union(s, bin);
    }
    case Picto::Copy: {
      const Sdf front = Box(-0.32f, -0.44f, 0.78f, 0.86f, 0.1f);
      const Sdf back = Outline(Box(-0.78f, -0.86f, 0.32f, 0.44f, 0.1f), 0.08f);
      // The front sheet, grown by 0.12, is removed from the back one before being added, so a
      // clear gap shows which lies on top.
      return Union(Subtract(back, Grow(front, 0.12f)), front);
    }
    case Picto::Move: {
      const Sdf arrow =
          Union(Segment(-0.1f, 0, 0.62f, 0, 0.1f), Arrowhead(0.96f, 0, 0, 0.42f, 0.34f));
      const Sdf doc = Box(-0.86f, -0.72f, 0.16f, 0.72f, 0.1f);
      return Union(Subtract(doc, Grow(arrow, 0.12f)), arrow);
    }
    case Picto::Warning: {
      const Sdf tri = Grow(Polygon({0, -0.78f, 0.84f, 0.72f, -0.84f, 0.72f}), 0.1f);
      return Subtract(tri, Union(Box(-0.08f, -0.36f, 0.08f, 0.28f, 0.05f), Circle(0, 0.5f, 0.1f)));
    }
    case Picto::Play:
      return Grow(Tri(-0.46f, -0.66f, 0.7f, 0, -0.46f, 0.66f), 0.08f);
    case Picto::Pause:
      return Union(Box(-0.62f, -0.72f, -0.16f, 0.72f, 0.08f),
                   Box(0.16f, -0.72f, 0.62f, 0.72f, 0.08f));
    case Picto::Stop:
      return Box(-0.66f, -0.66f, 0.66f, 0.66f, 0.12f);
    case Picto::Prev:
      return Union(Box(-0.8f, -0.66f, -0.54f, 0.66f, 0.05f),
                   Grow(Tri(0.72f, -0.6f, -0.38f, 0, 0.72f, 0.6f), 0.06f));
    case Picto::Next:
      return MirrorX(Unit(Picto::Prev));
    case Picto::Rewind:
      return Grow(
          Union(Tri(0.02f, -0.6f, -0.84f, 0, 0.02f, 0.6f), Tri(0.86f, -0.6f, 0.0f, 0, 0.86f, 0.6f)),
          0.05f);
    case Picto::Forward:
      return MirrorX(Unit(Picto::Rewind));
    case Picto::Repeat:
    case Picto::Refresh:
      // The arc runs from -117 to 171 degrees, a sweep of 288, and the arrowhead extends into the
      // remaining gap of 72.
      return CircleArrow(0.62f, -kPi * 0.65f, kPi * 0.95f, true);
    case Picto::RotateForward:
      return CircleArrow(0.6f, -kPi * 0.9f, kPi * 0.35f, true);
    case Picto::RotateBack:
      // Mirroring also reverses the sense of rotation, so the clockwise arrow becomes an
      // anticlockwise one.
      return MirrorX(Unit(Picto::RotateForward));
    case Picto::Equalizer: {
      const float knob[3] = {0.3f, -0.4f, 0.1f};
      Sdf s = Circle(-0.55f, knob[0], 0.17f);
      for (int i = 0; i < 3; ++i) {
        const float x = -0.55f + 0.55f * i;
        // The same construction as System, turned upright: here `knob` holds heights, and the gap
        // around each knob is again 0.09.
        const Sdf line = Subtract(Segment(x, -0.82f, x, 0.82f, 0.065f), Circle(x, knob[i], 0.26f));
        s = Union(Union(s, line), Circle(x, knob[i], 0.17f));
      }
      return s;
    }
    case Picto::Playlist: {
      Sdf s = Segment(-0.82f, -0.6f, 0.6f, -0.6f, 0.09f);
      s = Union(s, Segment(-0.82f, -0.15f, 0.6f, -0.15f, 0.09f));
      s = Union(s, Segment(-0.82f, 0.3f, -0.05f, 0.3f, 0.09f));
      return Union(s, Grow(Tri(0.22f, 0.12f, 0.22f, 0.78f, 0.8f, 0.45f), 0.04f));
    }
    case Picto::ZoomIn:
      return Union(Magnifier(-0.16f, -0.16f, 0.52f),
                   Union(Segment(-0.42f, -0.16f, 0.1f, -0.16f, 0.08f),
                         Segment(-0.16f, -0.42f, -0.16f, 0.1f, 0.08f)));
    case Picto::ZoomOut:
      return Union(Magnifier(-0.16f, -0.16f, 0.52f), Segment(-0.42f, -0.16f, 0.1f, -0.16f, 0.08f));
    case Picto::ActualSize: {
      // Draws a figure 1 whose stem stands at `x`. The two dots at 0.1 lie midway between the
      // stems at -0.42 and 0.62, giving 1:1.
      auto one = [](float x) {
        return Union(Segment(x - 0.2f, -0.5f, x, -0.68f, 0.08f),
                     Segment(x, -0.68f, x, 0.68f, 0.1f));
      };
      return Union(Union(one(-0.42f), one(0.62f)),
                   Union(Circle(0.1f, -0.24f, 0.1f), Circle(0.1f, 0.32f, 0.1f)));
    }
    case Picto::ComicLeft: {
      const Sdf arrow = Grow(Tri(-0.96f, 0, -0.5f, -0.42f, -0.5f, 0.42f), 0.04f);
      const Sdf pages =
          Union(Box(-0.34f, -0.78f, 0.26f, 0.78f, 0.06f), Box(0.34f, -0.78f, 0.92f, 0.78f, 0.06f));
      return Union(pages, arrow);
    }
    case Picto::ComicRight:
      return MirrorX(Unit(Picto::ComicLeft));
    case Picto::Fit: {
      // One corner bracket is repeated with sx and sy as -1 or 1, which mirrors it into all four
      // corners around this frame.
      Sdf s = Outline(Box(-0.34f, -0.26f, 0.34f, 0.26f, 0.05f), 0.07f);
      for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2)
          s = Union(s,
                    Line({sx * 0.86f, sy * 0.42f, sx * 0.86f, sy * 0.82f, sx * 0.46f, sy * 0.82f},
                         0.08f));
      return s;
    }
    case Picto::Speaker: {
      Sdf s = Polygon({-0.82f, -0.28f, -0.46f, -0.28f, -0.02f, -0.7f, -0.02f, 0.7f, -0.46f, 0.28f,
                       -0.82f, 0.28f});
      // Both arcs share the centre (0, 0) and span 0.8 radians, about 46 degrees, either side of
      // the rightward axis.
      s = Union(s, Arc(0.0f, 0, 0.38f, 0.075f, -0.8f, 0.8f));
      return Union(s, Arc(0.0f, 0, 0.7f, 0.075f, -0.8f, 0.8f));
    }
    case Picto::Check:
      return Line({-0.62f, 0.02f, -0.16f, 0.48f, 0.66f, -0.46f}, 0.14f);
    case Picto::Hourglass: {
      Sdf s = Union(Segment(-0.6f, -0.84f, 0.6f, -0.84f, 0.08f),
                    Segment(-0.6f, 0.84f, 0.6f, 0.84f, 0.08f));
      // A single six-point outline narrows to a neck 0.12 wide at y = 0, so both bulbs are one
      // connected shape.
      s = Union(s, Outline(Polygon({-0.48f, -0.76f, 0.48f, -0.76f, 0.06f, 0, 0.48f, 0.76f, -0.48f,
                                    0.76f, -0.06f, 0}),
                           0.07f));
      return Union(s, Polygon({-0.3f, 0.7f, 0.3f, 0.7f, 0, 0.32f}));
    }
    case Picto::Export: {
      // An angle of -kPi / 2 points up. The head's base is at -0.92 + 0.42 = -0.5, exactly where
      // the shaft ends.
      const Sdf arrow =
          Union(Segment(0, 0.3f, 0, -0.5f, 0.1f), Arrowhead(0, -0.92f, -kPi / 2, 0.42f, 0.36f));
      const Sdf tray = Line({-0.8f, 0.0f, -0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.0f}, 0.1f);
      return Union(tray, arrow);
    }
  }
  // Every current enumerator returns inside the switch, so this dot appears only for a value that
  // has no case, such as a newly added one.
  return Circle(0, 0, 0.5f);
}

}  // namespace

Sdf PictoShape(Picto p, float cx, float cy, float size) {
  // The unit square is 2 wide, so half the size is the scale. It is a divisor below, so `size`
  // must not be zero.
  const float k = size / 2;
  const Sdf u = Unit(p);
  // The pixel is mapped into the unit square, and the distance found there is scaled back to
  // pixels. At size 56, k is 28: a point 28 pixels right of the centre samples x = 1, and a unit
  // distance of 0.5 returns 14. The shape `u` is built once, outside the lambda, and reused for
  // each sample.
  return [=](float x, float y) { return u((x - cx) / k, (y - cy) / k) * k; };
}

void DrawPicto(Canvas& c, Picto p, float cx, float cy, float size, const Paint& paint) {
  // One pixel is added on each side so that an edge lying right on the square's border still has
  // room to be drawn. At size 26 the box reaches 14 pixels from the centre, so new symbols should
  // stay within -1 to 1.
  const float h = size / 2 + 1;
  c.Fill(cx - h, cy - h, cx + h, cy + h, PictoShape(p, cx, cy, size), paint);
}

}  // namespace tovitheme
