// TOVI Theme Studio
// Partial updates: a rectangle reaches the window cut to the screen, and not at all when none of
// it lies on the screen, since an empty rectangle would stand for the whole screen.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/apptest.h"

using PresentClippedTest = AppTest;

TEST_F(PresentClippedTest, OnlyThePartOnTheScreenIsPresented) {
  using Rect = std::array<int, 4>;
  const struct {
    const char* name;
    Rect asked;
    std::vector<Rect> presented;
  } cases[] = {
      {"inside", {10, 20, 30, 40}, {{10, 20, 30, 40}}},
      {"the whole screen", {0, 0, 320, 240}, {{0, 0, 320, 240}}},
      {"over the left and top edges", {-10, -5, 30, 20}, {{0, 0, 20, 15}}},
      {"over the right and bottom edges", {300, 230, 40, 20}, {{300, 230, 20, 10}}},
      {"larger than the screen", {-5, -7, 400, 300}, {{0, 0, 320, 240}}},
      {"right of the screen", {320, 10, 10, 10}, {}},
      {"ending at the left edge", {-20, 10, 20, 10}, {}},
      {"below the screen", {10, 250, 10, 10}, {}},
      {"empty", {0, 0, 0, 0}, {}},
      {"no width", {5, 5, 0, 10}, {}},
      {"no height", {5, 5, 10, 0}, {}},
  };
  std::vector<Rect> presented;
  theApp.hooks.present = [&presented](SDL_Surface*, int x, int y, int w, int h) {
    presented.push_back({x, y, w, h});
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    presented.clear();
    theApp.PresentClipped(theApp.screen, c.asked[0], c.asked[1], c.asked[2], c.asked[3]);
    EXPECT_EQ(presented, c.presented);
  }
}
