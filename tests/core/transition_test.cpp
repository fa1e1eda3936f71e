// TOVI Theme Studio
// Screen transitions, frame by frame: every step of every effect against the two pictures.
#include <gtest/gtest.h>

#include <vector>

#include "support/apptest.h"

namespace {

using Frame = std::vector<Uint16>;

Frame Grab(SDL_Surface* surface) {
  Frame frame;
  for (int y = 0; y < 240; ++y) {
    const auto* row =
        reinterpret_cast<const Uint16*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    frame.insert(frame.end(), row, row + 320);
  }
  return frame;
}

// Every column of the old picture holds its own number, every column of the new one the number
// with the top bit set, so a frame tells which picture's column shows where.
void Paint(SDL_Surface* surface, Uint16 tag) {
  for (int y = 0; y < 240; ++y) {
    auto* row =
        reinterpret_cast<Uint16*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < 320; ++x) row[x] = static_cast<Uint16>(tag | x);
  }
}

constexpr Uint16 kOld = 0x0000;
constexpr Uint16 kNew = 0x8000;

// The frame expected when column x shows `source(x)` (a tagged column number) on every row.
template <typename Source>
Frame Columns(Source source) {
  Frame frame;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) frame.push_back(source(x));
  }
  return frame;
}

class TransitionTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_NE(theApp.SwapSurface(0), nullptr);
    ASSERT_NE(theApp.SwapSurface(1), nullptr);
    CFakeClock::onWait = [this](uint32_t) { frames.push_back(Grab(theApp.screen)); };
  }
  void TearDown() override {
    theApp.config.skinEffect = 2;
    SDL_SetAlpha(theApp.SwapSurface(1), 0, 255);
    AppTest::TearDown();
  }

  // Runs effect `effect` between the column-tagged pictures.
  void Run(int effect, bool reverse) {
    Paint(theApp.SwapSurface(0), kOld);
    Paint(theApp.SwapSurface(1), kNew);
    frames.clear();
    theApp.config.skinEffect = static_cast<uint8_t>(effect);
    theApp.SwapReverse(reverse);
    theApp.SwapScreen();
    EXPECT_FALSE(theApp.swapReverse);
    EXPECT_EQ(Grab(theApp.screen), Columns([](int x) { return Uint16(kNew | x); }));
  }

  std::vector<Frame> frames;
};

}  // namespace

TEST_F(TransitionTest, Wipe) {
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "reversed" : "forward");
    Run(3, reverse);
    ASSERT_EQ(frames.size(), 9u);
    EXPECT_EQ(CFakeClock::Waits().back(), 10u);
    for (int k = 1; k <= 9; ++k) {
      const int d = 32 * k;
      EXPECT_EQ(frames[k - 1], Columns([&](int x) {
                  const bool fresh = reverse ? x >= 320 - d : x < d;
                  return Uint16((fresh ? kNew : kOld) | x);
                }))
          << "step " << k;
    }
  }
}

TEST_F(TransitionTest, Blind) {
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "reversed" : "forward");
    Run(4, reverse);
    ASSERT_EQ(frames.size(), 9u);
    for (int k = 1; k <= 9; ++k) {
      EXPECT_EQ(frames[k - 1], Columns([&](int x) {
                  const int inSlat = x % 20;
                  const bool fresh = reverse ? inSlat >= 20 - 2 * k : inSlat < 2 * k;
                  return Uint16((fresh ? kNew : kOld) | x);
                }))
          << "step " << k;
    }
  }
}

TEST_F(TransitionTest, Scroll) {
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "reversed" : "forward");
    Run(5, reverse);
    ASSERT_EQ(frames.size(), 9u);
    for (int k = 1; k <= 9; ++k) {
      const int d = 32 * k;
      EXPECT_EQ(frames[k - 1], Columns([&](int x) {
                  if (!reverse)
                    return x < 320 - d ? Uint16(kOld | (x + d)) : Uint16(kNew | (x - (320 - d)));
                  return x >= d ? Uint16(kOld | (x - d)) : Uint16(kNew | (x + 320 - d));
                }))
          << "step " << k;
    }
  }
}

TEST_F(TransitionTest, BlinkNoneAndUnknown) {
  Run(1, false);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(CFakeClock::Waits(), std::vector<uint32_t>{70});
  EXPECT_EQ(frames[0], Frame(320 * 240, 0));
  for (int effect : {0, 6, 7, 255}) {
    SCOPED_TRACE(effect);
    CFakeClock::Install();
    CFakeClock::onWait = [this](uint32_t) { frames.push_back(Grab(theApp.screen)); };
    Run(effect, true);
    EXPECT_TRUE(frames.empty());
  }
}

TEST_F(TransitionTest, OverlapBlendsTowardTheNewPictureWithoutBlack) {
  SDL_Surface* before = theApp.SwapSurface(0);
  SDL_Surface* after = theApp.SwapSurface(1);
  theApp.config.skinEffect = 2;
  frames.clear();
  SDL_FillRect(before, nullptr, 0xF800);  // red
  SDL_FillRect(after, nullptr, 0x001F);   // blue
  theApp.SwapScreen();
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(CFakeClock::Waits(), (std::vector<uint32_t>{20, 20, 20, 20}));
  int lastBlue = -1;
  for (const Frame& frame : frames) {
    const Uint16 pixel = frame[160 * 120];
    EXPECT_NE(pixel, 0);
    const int red = pixel >> 11, blue = pixel & 0x1F;
    EXPECT_GT(blue, lastBlue);  // alpha 50, 100, 150, 200: ever more of the new picture
    EXPECT_GT(red, 0);          // never all of it before the final step
    lastBlue = blue;
  }
  EXPECT_EQ(Grab(theApp.screen), Frame(320 * 240, 0x001F));
  // The next transition, of another kind, copies the new picture opaquely.
  frames.clear();
  Run(3, false);
  EXPECT_EQ(frames[0][0], kNew | 0);
}

TEST_F(TransitionTest, ScreenSwitchRunsTheTransitionBetweenTheScreens) {
  CSpyView outgoing, incoming;
  outgoing.fill = 0xF800;
  incoming.fill = 0x07E0;
  theApp.config.skinEffect = 3;
  CView* current = &outgoing;
  theApp.SwapReverse(true);
  incoming.ActiveView(&current);
  ASSERT_EQ(frames.size(), 9u);
  // Reversed wipe, step 1: the new screen's columns 288..319 over the old picture.
  EXPECT_EQ(frames[0][100 * 320 + 287], 0xF800);
  EXPECT_EQ(frames[0][100 * 320 + 288], 0x07E0);
  EXPECT_FALSE(theApp.swapReverse);
}
