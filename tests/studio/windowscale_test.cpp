// TOVI Theme Studio
// The window scale: the option's values, the factor that fits a display, and the screen surface
// that stays 320 x 240 whatever the window's size.
#include "studio/windowscale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "studio/studio.h"
#include "studiotest.h"
#include "support/apptest.h"

// Follows the window scale from its text form to the running program: option text becomes a
// factor, a display size becomes the largest factor that fits, and a start with --scale hands its
// factor to SDL through environment variables. The first two tests need no application; the last
// one restarts SDL inside the AppTest fixture.
TEST(WindowScale, OptionValues) {
  const struct {
    const char* text;
    int factor;
  } cases[] = {
      {"auto", CWindowScale::kAuto},
      {"1", 1},
      {"3", 3},
      {"6", 6},
      {"0", CWindowScale::kNone},
      {"7", CWindowScale::kNone},
      {"", CWindowScale::kNone},
      {"33", CWindowScale::kNone},
      {"Auto", CWindowScale::kNone},
      {"-2", CWindowScale::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CWindowScale::Parse(c.text), c.factor);
  }
}

// Height is held to a tighter share than width. For 1280 x 800, factor 3 takes 960 columns, well
// within 90 % of 1280, but also 720 rows, exactly 90 % of 800, and 2 is expected.
TEST(WindowScale, LargestFactorThatFitsComfortably) {
  const struct {
    int width, height, factor;
  } cases[] = {
      {0, 0, 1},       {640, 480, 1},   {1024, 768, 2},  {1280, 960, 3},
      {1280, 800, 2},  {1366, 768, 2},  {1920, 1080, 3}, {2560, 1440, 5},
      {3840, 2160, 6}, {7680, 4320, 6},  // never past the largest factor
      {712, 600, 2},                     // 640 pixels are just within 90 % of the width
      {711, 600, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(CWindowScale::Fit(c.width, c.height), c.factor);
  }
}

TEST(WindowScale, AskedFactorBroughtDownToTheDisplay) {
  const struct {
    int asked, width, height, factor;
  } cases[] = {
      {6, 1280, 1024, 4},                      // 1920 x 1440 would open at -320, -208
      {4, 1280, 1024, 4},                      // exactly the display's width
      {6, 1920, 1440, 6}, {6, 1920, 1439, 5},  // one row short
      {3, 800, 600, 2},   {2, 319, 239, 1},    // never below 1, whatever the display
      {5, 0, 0, 5},                            // a display of unknown size: as asked
      {1, 3840, 2160, 1},                      // never above the asked factor
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked << " on " << c.width << " x " << c.height);
    EXPECT_EQ(CWindowScale::Choose(c.asked, c.width, c.height), c.factor);
  }
}

class WindowScaleAppTest : public StudioAppTest {
 protected:
  void TearDown() override {
    StudioAppTest::TearDown();
    unsetenv("SDL12COMPAT_WINDOW_SCALING");
    unsetenv("SDL12COMPAT_SCALE_METHOD");
  }
};

TEST_F(WindowScaleAppTest, OnlyTheWindowGrows) {
  KeepOutput([] { theApp.SDL_Exitialize(-1); });
  EXPECT_EQ(getenv("SDL12COMPAT_WINDOW_SCALING"), nullptr);  // nothing asked, nothing set
  char program[] = "menushell", option[] = "--scale", value[] = "3";
  char* argv[] = {program, option, value};
  std::vector<char*> rest;
  Studio().windowScale = ParseStudioOptions(3, argv, &rest).windowScale;
  KeepOutput([] { theApp.SDL_Initialize(); });
  ASSERT_NE(theApp.screen, nullptr);
  EXPECT_EQ(theApp.screen->w, 320);
  EXPECT_EQ(theApp.screen->h, 240);
  EXPECT_EQ(theApp.screen->format->BitsPerPixel, 16);
  ASSERT_NE(getenv("SDL12COMPAT_WINDOW_SCALING"), nullptr);
  EXPECT_STREQ(getenv("SDL12COMPAT_WINDOW_SCALING"), "3");
  EXPECT_STREQ(getenv("SDL12COMPAT_SCALE_METHOD"), "nearest");
}

// The window SDL would open for a factor too large for its display: the largest that fits, and a
// line that says so.
TEST_F(WindowScaleAppTest, TooLargeFactorFitsTheDisplay) {
  KeepOutput([] { theApp.SDL_Exitialize(-1); });
  char program[] = "menushell", option[] = "--scale", value[] = "6";
  char* argv[] = {program, option, value};
  std::vector<char*> rest;
  Studio().windowScale = ParseStudioOptions(3, argv, &rest).windowScale;
  testing::internal::CaptureStderr();
  KeepOutput([] { theApp.SDL_Initialize(); });
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_NE(theApp.screen, nullptr);
  // The headless video driver's display is 1024 x 768: 3 is the largest factor it holds.
  ASSERT_NE(getenv("SDL12COMPAT_WINDOW_SCALING"), nullptr);
  EXPECT_STREQ(getenv("SDL12COMPAT_WINDOW_SCALING"), "3");
  EXPECT_NE(said.find("menushell: --scale 6 does not fit the"), std::string::npos) << said;
  EXPECT_NE(said.find("display; using 3"), std::string::npos) << said;
}
