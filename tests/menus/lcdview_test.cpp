// TOVI Theme Studio
// The LCD timing screen: the saved step at start-up, trying steps, saving and leaving unsaved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>

#include "devicetest.h"

namespace {

class LcdViewTest : public DeviceTest {
 protected:
  // Saves `step` (as written in the file; "" for no step at all) and starts the program again, so
  // start-up reads it.
  static void StartWithSaved(const std::string& step) {
    WriteSettings(step.empty()
                      ? "[main]\nautorun = 1\n"
                      : "[main]\nautorun = 1\n\n[display]\nlcdtiming=" + step + "\n; kept\n");
    WriteSolid("lcd", "body", 320, 240, kBody);
    RestartHere();
  }
  // First and last x of the white pixels in row y; (-1, -1) when there are none.
  static std::pair<int, int> WhiteRun(int y) {
    std::pair<int, int> run = {-1, -1};
    for (int x = 0; x < 320; ++x) {
      if (Pixel(x, y) != 0xFFFF) continue;
      if (run.first < 0) run.first = x;
      run.second = x;
    }
    return run;
  }
  // The white 6 x 12 mark of step `step`, and no other white on its rows.
  static void ExpectPlainMark(int step) {
    const int x = 23 + 21 * step - 3;
    EXPECT_EQ(WhiteRun(158), std::make_pair(x, x + 5));
    EXPECT_EQ(WhiteRun(169), std::make_pair(x, x + 5));
    EXPECT_EQ(WhiteRun(157), std::make_pair(-1, -1));
    EXPECT_EQ(WhiteRun(170), std::make_pair(-1, -1));
  }
};

TEST_F(LcdViewTest, SavedStepIsReadAtStartUp) {
  const struct {
    const char* saved;
    int step;
  } cases[] = {
      {"11", 11}, {"13", 13}, {"0", 0}, {"14", 8}, {"300", 8}, {"-1", 8}, {"", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    StartWithSaved(c.saved);
    EXPECT_EQ(theApp.lcdView.timing, c.step);
    theApp.SetView(VIEW_LCD);
    ExpectPlainMark(c.step);
  }
}

TEST_F(LcdViewTest, ArrowsTryStepsWithinTheScale) {
  StartWithSaved("11");
  theApp.SetView(VIEW_LCD);
  HearSounds();
  const struct {
    SDLKey key;
    int step;
  } presses[] = {
      {SDLK_RIGHT, 12},
      {SDLK_RIGHT, 13},
      {SDLK_RIGHT, 13},
      {SDLK_LEFT, 12},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.step);
    theApp.pendingSound = 999;
    PushKey(press.key, true);
    PushKey(press.key, false);
    Run(2);
    EXPECT_EQ(theApp.lcdView.timing, press.step);
    EXPECT_EQ(theApp.pendingSound, 4);  // also for the press the scale's end refuses
    ExpectPlainMark(press.step);        // the old mark is gone
  }
  theApp.lcdView.timing = 0;
  theApp.lcdView.OnJoystickDown(theApp.screen, BTN_LEFT);
  EXPECT_EQ(theApp.lcdView.timing, 0);
  ExpectPlainMark(0);
}

TEST_F(LcdViewTest, LeavingUnsavedPutsTheSavedStepBack) {
  const struct {
    const char* saved;
    uint8_t button;
    ViewMode to;
    const char* output;  // the desktop's display always reports step 8
  } cases[] = {
      {"11", BTN_BACK, VIEW_SETTING, "Apply LCD Timing\n"},
      {"11", BTN_MENU, VIEW_MAIN, "Apply LCD Timing\n"},
      {"8", BTN_BACK, VIEW_SETTING, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.saved << " button " << int(c.button));
    StartWithSaved(c.saved);
    const std::string file = ReadFile("root/common.ini");
    theApp.SetView(VIEW_SETTING);
    theApp.SetView(VIEW_LCD);
    theApp.lcdView.OnJoystickDown(theApp.screen, BTN_LEFT);
    const std::string output =
        Output([&] { theApp.lcdView.OnJoystickDown(theApp.screen, c.button); });
    EXPECT_EQ(output, c.output);
    EXPECT_EQ(theApp.lcdView.timing, std::stoi(c.saved));
    EXPECT_EQ(theApp.currentViewMode, c.to);
    EXPECT_EQ(ReadFile("root/common.ini"), file);
  }
}

TEST_F(LcdViewTest, BSavesTheStep) {
  StartWithSaved("11");
  theApp.SetView(VIEW_SETTING);
  theApp.SetView(VIEW_LCD);
  theApp.lcdView.OnJoystickDown(theApp.screen, BTN_RIGHT);
  theApp.lcdView.OnJoystickDown(theApp.screen, BTN_B);
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
  EXPECT_EQ(ReadFile("root/common.ini"),
            "[main]\nautorun = 1\n\n[display]\nlcdtiming=12\n; kept\n");
  RestartHere();
  EXPECT_EQ(theApp.lcdView.timing, 12);
}

TEST_F(LcdViewTest, FailedSaveKeepsTheSavedStepOnTheDisplay) {
  StartWithSaved("11");
  const std::string file = ReadFile("root/common.ini");
  ASSERT_EQ(chmod("root/common.ini", 0444), 0);
  theApp.SetView(VIEW_SETTING);
  theApp.SetView(VIEW_LCD);
  theApp.lcdView.OnJoystickDown(theApp.screen, BTN_RIGHT);
  const std::string output = Output([] { theApp.lcdView.OnJoystickDown(theApp.screen, BTN_B); });
  EXPECT_EQ(output, "Save LCD Timing failed\nApply LCD Timing\n");
  EXPECT_EQ(theApp.lcdView.timing, 11);
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
  EXPECT_EQ(ReadFile("root/common.ini"), file);
  chmod("root/common.ini", 0644);
}

TEST_F(LcdViewTest, SkinMarkAndScale) {
  constexpr uint32_t kGauge = 0x40C040, kMark = 0xF88000;
  WriteSolid("lcd", "gauge", 296, 6, kGauge);  // lower than the mark
  WriteSolid("lcd", "mark", 9, 20, kMark);
  StartWithSaved("11");
  theApp.SetView(VIEW_LCD);
  // The mark's middle column sits on the step: 254 - 9 / 2.
  EXPECT_EQ(CountPixels(250, 154, 9, 20, Screen(kMark)), 9 * 20);
  EXPECT_NE(Pixel(249, 160), Screen(kMark));
  EXPECT_NE(Pixel(259, 160), Screen(kMark));
  EXPECT_EQ(CountPixels(12, 161, 296, 6, Screen(kGauge)), 296 * 6 - 9 * 6);
  theApp.lcdView.OnJoystickDown(theApp.screen, BTN_RIGHT);
  EXPECT_EQ(CountPixels(271, 154, 9, 20, Screen(kMark)), 9 * 20);
  // Where the old mark reached above and below the scale the background shows again.
  EXPECT_EQ(CountPixels(250, 154, 9, 7, Screen(kBody)), 9 * 7);
  EXPECT_EQ(CountPixels(250, 167, 9, 7, Screen(kBody)), 9 * 7);
  EXPECT_EQ(CountPixels(250, 161, 9, 6, Screen(kGauge)), 9 * 6);
}

}  // namespace
