// TOVI Theme Studio
// Screenshots (F9, Print Screen): the screen as drawn, numbered per screen, never overwritten.
#include "studio/screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "studiotest.h"
#include "support/apptest.h"

namespace fs = std::filesystem;

namespace {

// Presses the screenshot keys in a scratch working folder and compares the PNG files that appear
// under shots/ with the screen, pixel by pixel. The numbering is tested both through the keys,
// with older files laid out beforehand, and directly through NextScreenshotPath; a failing save is
// tested through SaveScreenshot.
class ScreenshotTest : public StudioAppTest {
 protected:
  void SetUp() override {
    StudioAppTest::SetUp();
    // The paths are relative, so the images must lie in the test's own working folder before a
    // screen is drawn.
    fs::copy(fs::path(TOVI_BUILD_DIR) / "root/image", "root/image", fs::copy_options::recursive);
    theApp.config.skinEffect = 0;
  }

  static void Press(SDLKey key) {
    // The loop runs between press and release, so each is handled in a turn of its own.
    PushKey(key, true);
    Run();
    PushKey(key, false);
    Run();
  }

  // How many pixels of the PNG at `path`, brought to the screen's format, differ from the screen;
  // -1 when it cannot be read or has another size.
  static int PixelsDifferingFromScreen(const std::string& path) {
    const SurfacePtr decoded(IMG_Load(path.c_str()));
    if (decoded == nullptr || decoded->w != kScreenWidth || decoded->h != kScreenHeight) return -1;
    // In the screen's own format the pixels can be compared as plain 16-bit values, without
    // rounding colours.
    const SurfacePtr shot(SDL_ConvertSurface(decoded.get(), theApp.screen->format, SDL_SWSURFACE));
    if (shot == nullptr) return -1;
    int differing = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      // Rows are found by the pitch in bytes, as a surface may pad its rows beyond the width.
      const auto* row = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(shot->pixels) +
                                                        y * shot->pitch);
      for (int x = 0; x < kScreenWidth; ++x) differing += row[x] != Pixel(x, y) ? 1 : 0;
    }
    return differing;
  }
};

}  // namespace

TEST_F(ScreenshotTest, F9WritesTheScreenPixelForPixel) {
  theApp.SetView(VIEW_MAIN);
  Press(SDLK_F9);
  ASSERT_TRUE(fs::exists("shots/main-001.png"));
  EXPECT_EQ(PixelsDifferingFromScreen("shots/main-001.png"), 0);
  // No half-written file may remain once the picture is there.
  EXPECT_FALSE(fs::exists("shots/main-001.png.part"));

  // With the outlines shown the picture is still the screen alone.
  Press(SDLK_F2);
  Press(SDLK_PRINT);
  ASSERT_TRUE(fs::exists("shots/main-002.png"));
  EXPECT_EQ(PixelsDifferingFromScreen("shots/main-002.png"), 0);
  // The screen has not changed since, so the first picture must still match it after the second
  // was written.
  EXPECT_EQ(PixelsDifferingFromScreen("shots/main-001.png"), 0);
}

TEST_F(ScreenshotTest, NumbersGoUpAndNothingIsOverwritten) {
  // These files hold plain text, so any overwriting would show when they are read back.
  workdir->Write("shots/main-001.png", "first");
  workdir->Write("shots/main-007.png", "seventh");
  workdir->Write("shots/game-012.png", "a game");
  theApp.SetView(VIEW_MAIN);
  Press(SDLK_F9);
  Press(SDLK_F9);
  // Numbering goes on from the highest number, 7, and not from the count of files; the gap at 002
  // stays open.
  EXPECT_EQ(PixelsDifferingFromScreen("shots/main-008.png"), 0);
  EXPECT_EQ(PixelsDifferingFromScreen("shots/main-009.png"), 0);
  EXPECT_EQ(workdir->Read("shots/main-001.png"), "first");
  EXPECT_EQ(workdir->Read("shots/main-007.png"), "seventh");
  EXPECT_FALSE(fs::exists("shots/main-002.png"));
  theApp.SetView(VIEW_GAME);
  Press(SDLK_F9);
  // Each screen counts for itself: the game goes from 12 to 13, whatever the main menu has
  // reached.
  EXPECT_EQ(PixelsDifferingFromScreen("shots/game-013.png"), 0);
}

// Numbers count by value and not by their digits: beside main-2.png and main-010.png the highest
// is 10, so 011 follows. Three digits are the least width, not a limit, so 999 is followed by
// 1000.
TEST_F(ScreenshotTest, NextPathReadsOnlyItsOwnNames) {
  const struct {
    std::vector<std::string> files;
    ViewMode view;
    const char* next;
  } cases[] = {
      {{}, VIEW_MAIN, "shots/main-001.png"},
      {{"main-001.png"}, VIEW_MAIN, "shots/main-002.png"},
      {{"main-999.png"}, VIEW_MAIN, "shots/main-1000.png"},
      {{"main-2.png", "main-010.png"}, VIEW_MAIN, "shots/main-011.png"},
      // Not a screenshot of the main menu: another screen, a half-written file, no number.
      {{"music-005.png", "main-004.png.part", "main-abc.png", "main-.png", "mainx-3.png"},
       VIEW_MAIN,
       "shots/main-001.png"},
      {{"main-005.png"}, VIEW_MUSICPLAY, "shots/musicplay-001.png"},
      {{}, VIEW_NONE, "shots/screen-001.png"},
  };
  for (const auto& c : cases) {
    fs::remove_all("shots");
    fs::create_directory("shots");
    // Empty files will do, since only the names decide the next number.
    for (const std::string& file : c.files) workdir->Write("shots/" + file, "");
    EXPECT_EQ(NextScreenshotPath("shots", c.view), c.next);
  }
}

TEST_F(ScreenshotTest, AFolderThatCannotBeMadeIsReported) {
  // A plain file already bears the folder's name, so the folder cannot be created.
  workdir->Write("shots", "a file where the folder should be");
  theApp.SetView(VIEW_MAIN);
  std::string why;
  EXPECT_FALSE(SaveScreenshot(theApp.screen, VIEW_MAIN, &why));
  EXPECT_NE(why.find("shots"), std::string::npos) << why;
  EXPECT_EQ(workdir->Read("shots"), "a file where the folder should be");
}
