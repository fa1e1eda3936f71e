// TOVI Theme Studio
// The diff's pictures on made-up screens: which pixels count as changed, exactly or beyond what
// dithering makes of one colour, and how the side-by-side picture and the sheet's cell mark them.
#include "skindiff.h"

#include <gtest/gtest.h>

namespace {

bool IsMagenta(const uint8_t* p) { return p[0] == 255 && p[1] == 0 && p[2] == 255; }

}  // namespace

TEST(SkinDiffPictures, MarkWhatDiffersBeyondTheTolerance) {
  // One pixel of B moved by a number of levels of the screen's colour in one channel: red and
  // blue have 32 levels (8 apart in 8-bit values), green 64 (4 apart).
  struct SCase {
    int channel;
    int levels;
    int tolerance;
    bool marked;
  };
  const SCase cases[] = {
      {0, 1, 0, true}, {0, 2, 2, false}, {0, 3, 2, true},  {1, 2, 2, false},
      {1, 3, 2, true}, {2, 3, 2, true},  {2, 0, 0, false},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "channel " << c.channel << ", " << c.levels << " levels, "
                                    << "tolerance " << c.tolerance);
    tovitheme::Canvas a(4, 4);
    a.Clear(tovitheme::Hex(0x808080));
    tovitheme::Canvas b = a;
    const size_t at = (1 * 4 + 2) * 4;  // the pixel (2, 1)
    b.pixels()[at + c.channel] += static_cast<uint8_t>(c.levels * (c.channel == 1 ? 4 : 8));

    const tovitheme::Canvas side = SideBySide(a, b, "A", "B", c.marked ? 1 : 0, c.tolerance, "");
    // The third panel, at x 8 + 2 x (4 + 8), y 8.
    const auto pixel = [&](int x, int y) {
      return &side.pixels()[(static_cast<size_t>(8 + y) * side.width() + 32 + x) * 4];
    };
    EXPECT_EQ(IsMagenta(pixel(2, 1)), c.marked);
    EXPECT_FALSE(IsMagenta(pixel(1, 1)));
    EXPECT_LT(pixel(1, 1)[0], 0x80) << "what did not change is dimmed";

    const tovitheme::Canvas half = MarkedHalf(a, b, c.tolerance);
    ASSERT_EQ(half.width(), 2);
    EXPECT_EQ(IsMagenta(&half.pixels()[(0 * 2 + 1) * 4]), c.marked) << "the block of (2, 1)";
    EXPECT_FALSE(IsMagenta(&half.pixels()[(1 * 2 + 0) * 4]));
  }
}
