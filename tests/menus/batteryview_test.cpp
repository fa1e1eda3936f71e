// TOVI Theme Studio
// The battery screen: the reading rule, the device read, the charge frames and the caption.
#include "menus/batteryview.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <vector>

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
