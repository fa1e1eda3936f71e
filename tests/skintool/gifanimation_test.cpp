// TOVI Theme Studio
// The animated GIF writer on small made-up frames: the colours kept exactly when they fit in one
// palette and close when they do not, the same colour the same in every frame, delays that keep
// to the real time, equal frames joined, a loop for ever, and refusals that leave the old file.
#include "gifanimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gifread.h"
#include "toolrun.h"

namespace {

tovitheme::Canvas Filled(int w, int h, uint32_t rgb) {
  tovitheme::Canvas canvas(w, h);
  canvas.Clear(tovitheme::Hex(rgb));
  return canvas;
}

// A picture of more colours than a palette holds: a gradient in red and green over blue.
tovitheme::Canvas Gradient(int w, int h) {
  tovitheme::Canvas canvas(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &canvas.pixels()[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<uint8_t>(y * 255 / (h - 1));
      p[2] = 96;
      p[3] = 255;
    }
  }
  return canvas;
}

}  // namespace

TEST(AnimatedGif, KeepsTheFramesTheirColoursAndTheirTime) {
  TempDir dir;
  const std::string path = dir.path() + "/a.gif";
  tovitheme::Canvas moved = Filled(40, 30, 0x203040);
  moved.FillRect(10, 5, 4, 3, tovitheme::Hex(0xFF00FF));
  struct SCase {
    const char* what;
    std::vector<SAnimationFrame> frames;
    std::vector<int> delays;   // of the frames read back
    std::vector<size_t> from;  // which written frame each frame read back shows
    double mean;               // the greatest mean error of a channel allowed
    int most;                  // the greatest error of a channel allowed
  };
  const SCase cases[] = {
      // Three colours in all: kept as they are; the second frame stores only the rectangle.
      {"few colours",
       {{Filled(40, 30, 0x203040), 1000}, {moved, 20}, {Filled(40, 30, 0x203040), 1000}},
       {100, 2, 100},
       {0, 1, 2},
       0.0,
       0},
      // 15 ms a frame: 1/100 s steps that keep the sum within 5 ms of the real time.
      {"delays rounded on the sum",
       {{Filled(8, 8, 0x000000), 15},
        {Filled(8, 8, 0xFFFFFF), 15},
        {Filled(8, 8, 0x000000), 15},
        {Filled(8, 8, 0xFFFFFF), 15}},
       {2, 1, 2, 1},
       {0, 1, 2, 3},
       0.0,
       0},
      // A frame equal to the one before lengthens it.
      {"equal frames joined",
       {{Filled(8, 8, 0x102030), 300},
        {Filled(8, 8, 0x102030), 300},
        {Filled(8, 8, 0xFF0000), 100}},
       {60, 10},
       {0, 2},
       0.0,
       0},
      // More colours than a palette holds: near, and the same in both frames.
      // The median cut's palette with an ordered dither: about 5 of 255 off on the mean.
      {"a gradient", {{Gradient(64, 64), 100}, {Gradient(64, 64), 100}}, {20}, {0}, 6.0, 48},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SAnimationFrame>& frames = c.frames;
    std::string error;
    ASSERT_TRUE(WriteAnimatedGif(path, frames, &error)) << error;
    const SReadGif gif = ReadGif(path);
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.loops, 0) << "played over and over";
    EXPECT_EQ(gif.delays, c.delays);
    ASSERT_EQ(gif.frames.size(), c.from.size());
    for (size_t i = 0; i < gif.frames.size(); ++i) {
      const SPictureError apart = PictureError(gif.frames[i], frames[c.from[i]].picture);
      EXPECT_LE(apart.mean, c.mean) << i;
      EXPECT_LE(apart.most, c.most) << i;
    }
  }
}

TEST(AnimatedGif, RefusesWhatCannotBeWrittenAndLeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.path() + "/old.gif";
  WriteAll(path, "old");
  std::string error;
  EXPECT_FALSE(WriteAnimatedGif(path, {}, &error));
  EXPECT_NE(error.find("no frames"), std::string::npos) << error;
  EXPECT_FALSE(WriteAnimatedGif(path, {{Filled(8, 8, 0), 10}, {Filled(9, 8, 0), 10}}, &error));
  EXPECT_NE(error.find("size"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(path), "old");
  const std::string nowhere = dir.path() + "/missing/a.gif";
  EXPECT_FALSE(WriteAnimatedGif(nowhere, {{Filled(8, 8, 0), 10}}, &error));
  EXPECT_NE(error.find(nowhere), std::string::npos) << error;
}
