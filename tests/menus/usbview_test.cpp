// TOVI Theme Studio
// The USB screen: choosing between the two storages, connecting and the two steps back.
#include <gtest/gtest.h>

#include "devicetest.h"

namespace {

// Drives the USB screen through the shared theApp and judges it by view state and by pixels read
// back from the screen. The fixture writes flat-coloured pictures and then enters the screen by
// way of the settings screen, so a colour at a known place tells which frame was drawn. Tests
// press buttons by calling OnJoystickDown directly, then check the cursor, the connected flag, the
// pending sound and the current view.
constexpr uint32_t kConnected = 0xF8F800;
// Storage strip frames: SD card, selected; internal, selected; external, selected.
const uint32_t storageList[6] = {0x400000, 0x800000, 0x004000, 0x008000, 0x000040, 0x000080};

class UsbViewTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    WriteSolid("usb", "body", 320, 240, kBody);
    WriteSolid("usb", "connected", 20, 10, kConnected);
    // Ten rows per frame: rows 10 to 19 give index 1, the first storage selected.
    WritePicture("common", "storage", 10, 60, [](int, int y) { return storageList[y / 10]; });
    theApp.SetView(VIEW_SETTING);
    theApp.SetView(VIEW_USB);
  }
  // The storage choice with `cursor` selected, without the external card.
  static void ExpectChoice(int cursor) {
    // Each storage owns two frames, plain then selected, so cursor 1 expects frame 0 here and
    // frame 3 below.
    EXPECT_EQ(Pixel(67, 70), Screen(storageList[cursor == 0 ? 1 : 0]));
    EXPECT_EQ(Pixel(67, 100), Screen(storageList[cursor == 1 ? 3 : 2]));
    EXPECT_EQ(Pixel(67, 130), Screen(kBody));
    EXPECT_EQ(CountPixels(150, 115, 20, 10, Screen(kConnected)), 0);
  }
  // The 20 x 10 notice is centred, at (320 - 20) / 2 = 150 and (240 - 10) / 2 = 115, and must show
  // all 200 pixels.
  static bool ShowsConnected() { return CountPixels(150, 115, 20, 10, Screen(kConnected)) == 200; }
};

TEST_F(UsbViewTest, CursorGoesRoundTheTwoStorages) {
  ExpectChoice(0);
  const struct {
    int from;
    uint8_t button;
    int to;
  } cases[] = {
      {0, BTN_UP, 1},     {1, BTN_UP, 0},      {0, BTN_DOWN, 1},     {1, BTN_DOWN, 0},
      {0, BTN_UPLEFT, 1}, {0, BTN_UPRIGHT, 1}, {1, BTN_DOWNLEFT, 0}, {1, BTN_DOWNRIGHT, 0},
      {1, BTN_LEFT, 1},   {0, BTN_RIGHT, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " button " << int(c.button));
    theApp.usbView.view.cursor = c.from;
    theApp.usbView.OnJoystickDown(theApp.screen, c.button);
    EXPECT_EQ(theApp.usbView.view.cursor, c.to);
    // Setting the cursor by hand draws nothing, so a press that leaves it alone is not checked on
    // screen: before the Left case the picture still shows cursor 0 while the cursor is 1.
    if (c.from != c.to) ExpectChoice(c.to);
  }
  // The storage chosen last is chosen again on the next visit.
  theApp.usbView.OnJoystickDown(theApp.screen, BTN_DOWN);
  theApp.SetView(VIEW_SETTING);
  theApp.SetView(VIEW_USB);
  ExpectChoice(1);
}

TEST_F(UsbViewTest, ConnectThenBackTwice) {
  HearSounds();
  for (uint8_t confirm : {BTN_B, BTN_ENTER}) {
    SCOPED_TRACE(int(confirm));
    // 999 is a marker: a change to 3 proves the press asked for a sound, and 999 left standing
    // proves it did not.
    theApp.pendingSound = 999;
    theApp.usbView.OnJoystickDown(theApp.screen, confirm);
    EXPECT_TRUE(theApp.usbView.connected);
    EXPECT_TRUE(ShowsConnected());
    EXPECT_EQ(theApp.pendingSound, 3);
    theApp.pendingSound = 999;
    theApp.usbView.OnJoystickDown(theApp.screen, confirm);  // already connected
    EXPECT_EQ(theApp.pendingSound, 999);

    // The first Back only disconnects, which lets the next pass start from the choice again.
    theApp.usbView.OnJoystickDown(theApp.screen, BTN_BACK);
    EXPECT_FALSE(theApp.usbView.connected);
    EXPECT_EQ(theApp.currentViewMode, VIEW_USB);
    ExpectChoice(0);
  }
  theApp.usbView.OnJoystickDown(theApp.screen, BTN_BACK);
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
}

// A computer on the cable holds the storage whatever the screen's own state says.
TEST_F(UsbViewTest, AComputerOnTheCableShowsItConnected) {
  theApp.devices.usbCable = true;
  theApp.usbView.OnDraw(theApp.screen);
  EXPECT_TRUE(ShowsConnected());
  // The notice came from the cable alone, so unplugging it below is enough to bring the choice
  // back.
  EXPECT_FALSE(theApp.usbView.connected);
  theApp.SetView(VIEW_SETTING);
  theApp.SetView(VIEW_USB);
  EXPECT_TRUE(ShowsConnected());
  theApp.devices.usbCable = false;
  theApp.usbView.OnDraw(theApp.screen);
  ExpectChoice(0);
}

TEST_F(UsbViewTest, EnteringAgainStartsUnconnected) {
  theApp.usbView.OnJoystickDown(theApp.screen, BTN_B);
  // Menu leaves in one press even while connected, where Back needs two.
  theApp.usbView.OnJoystickDown(theApp.screen, BTN_MENU);
  EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
  theApp.SetView(VIEW_SETTING);
  theApp.SetView(VIEW_USB);
  EXPECT_FALSE(theApp.usbView.connected);
  ExpectChoice(0);
}

}  // namespace
