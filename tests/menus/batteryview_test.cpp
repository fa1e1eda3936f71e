// TOVI Theme Studio
// The battery screen: the reading rule, the device read, the charge frames and the caption.
#include "menus/batteryview.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "core/devices.h"
#include "devicetest.h"

namespace {

TEST(BatteryReading, ValueAndLevel) {
  const struct {
    std::vector<uint16_t> samples;
    int value;
    int level;  // starting from level 1
  } cases[] = {
      {{760, 770, 750, 900, 600, 765}, 761, 0},  // 900 and 600 left out, 3045 / 4 truncated
      {{740, 740, 740, 740, 740, 740}, 740, 1},  // equal samples: still one of each left out
      {{758, 758, 758, 758, 758, 758}, 758, 0},
      {{757, 757, 757, 757, 757, 757}, 757, 1},
      {{718, 718, 718, 718, 718, 718}, 718, 1},
      {{717, 717, 717, 717, 717, 717}, 717, 2},
      {{0, 0, 0, 0, 0, 1}, 0, 1},  // no reading keeps the level
      {{1, 1, 1, 1, 1, 1}, 1, 2},
      {{65535, 65535, 0, 65535, 65535, 65535}, 65535, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.samples));
    const int value = BatteryValue(c.samples.data());
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(BatteryLevel(value, 1), c.level);
  }
}

TEST(BatteryReading, SixSamplesFromTheDevice) {
  const uint16_t samples[6] = {760, 770, 750, 900, 600, 765};
  const std::string path = testing::TempDir() + "battery_samples";
  for (size_t bytes : {sizeof(samples), sizeof(samples) - 1}) {
    SCOPED_TRACE(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(samples), static_cast<std::streamsize>(bytes));
    const int fd = open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // A short reading counts as none.
    EXPECT_EQ(ReadBatteryValue(fd), bytes == sizeof(samples) ? 761 : 0);
    close(fd);
  }
  unlink(path.c_str());
}

// The battery a designer puts in the console reads, through the screen's own rule, as its level.
TEST(BatteryReading, TheDesktopsBatteryReadsAsItsLevel) {
  const struct {
    int level;
    bool charging;
    bool answers;
    int shown;  // starting from level 1
  } cases[] = {
      {CDevices::BATTERY_NONE, false, false, 1},
      {CDevices::BATTERY_FULL, false, true, 0},
      {CDevices::BATTERY_MIDDLE, false, true, 1},
      {CDevices::BATTERY_LOW, false, true, 2},
      {CDevices::BATTERY_LOW, true, true, 0},
      {CDevices::BATTERY_NONE, true, true, 0},
      {7, false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << (c.charging ? " charging" : ""));
    CDevices devices;
    devices.batteryLevel = c.level;
    devices.charging = c.charging;
    uint16_t samples[kBatterySamples] = {};
    ASSERT_EQ(devices.BatterySamples(samples), c.answers);
    if (!c.answers) continue;
    // Six readings, not one repeated: the highest and the lowest are left out.
    EXPECT_GT(*std::max_element(samples, samples + kBatterySamples),
              *std::min_element(samples, samples + kBatterySamples));
    EXPECT_EQ(BatteryLevel(BatteryValue(samples), 1), c.shown);
  }
}

const uint32_t frameList[3] = {0x20C040, 0xF8C000, 0xF82000};

class BatteryViewTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    WriteSolid("battery", "body", 320, 240, kBody);
    WritePicture("battery", "status", 10, 30, [](int, int y) { return frameList[y / 10]; });
  }
  // The frame drawn in the middle of the screen, or -1.
  static int Frame() {
    for (int f = 0; f < 3; ++f) {
      if (CountPixels(155, 115, 10, 10, Screen(frameList[f])) == 100) return f;
    }
    return -1;
  }
  static int CaptionPixels() { return CountPixels(124, 70, 80, 12, 0xFFFF); }
};

TEST_F(BatteryViewTest, OptionShowsTheNextFrame) {
  theApp.SetView(VIEW_SETTING);
  theApp.SetView(VIEW_BATTERY);
  EXPECT_EQ(Frame(), 0);
  for (int frame : {1, 2, 0, 1}) {
    PushKey(SDLK_w, true);  // Option
    PushKey(SDLK_w, false);
    Run(2);
    EXPECT_EQ(Frame(), frame);
  }
  // The level stays for the next visit.
  theApp.batteryView.OnJoystickDown(theApp.screen, BTN_BACK);
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
  theApp.SetView(VIEW_BATTERY);
  EXPECT_EQ(Frame(), 1);
  theApp.batteryView.OnJoystickDown(theApp.screen, BTN_MENU);
  EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
}

// Without a battery device the screen asks the desktop's devices; with none there it keeps its
// level, as Option leaves it.
TEST_F(BatteryViewTest, ShowsTheBatteryTheDesktopAnswersWith) {
  theApp.SetView(VIEW_BATTERY);
  const struct {
    int level;
    bool charging;
    int frame;
  } cases[] = {{CDevices::BATTERY_LOW, false, 2},
               {CDevices::BATTERY_MIDDLE, false, 1},
               {CDevices::BATTERY_MIDDLE, true, 0},
               {CDevices::BATTERY_NONE, false, 0},
               {CDevices::BATTERY_LOW, false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << (c.charging ? " charging" : ""));
    theApp.devices.batteryLevel = c.level;
    theApp.devices.charging = c.charging;
    theApp.batteryView.OnDraw(theApp.screen);
    EXPECT_EQ(Frame(), c.frame);
  }
  theApp.devices.Reset();
  PushKey(SDLK_w, true);  // Option still steps on from the level shown
  PushKey(SDLK_w, false);
  Run(2);
  EXPECT_EQ(Frame(), 0);
}

TEST_F(BatteryViewTest, CaptionOnlyWithoutASkin) {
  theApp.SetView(VIEW_BATTERY);
  EXPECT_GT(CaptionPixels(), 20);
  UseDevSkin();
  theApp.batteryView.OnRefresh(theApp.screen);
  EXPECT_EQ(Frame(), 0);  // the default pictures still serve
  EXPECT_EQ(CaptionPixels(), 0);
  EXPECT_EQ(CountPixels(124, 70, 80, 12, Screen(kBody)), 80 * 12);
}

}  // namespace
