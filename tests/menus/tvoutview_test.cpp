// TOVI Theme Studio
// The TV-out screen: choosing the standard, turning the output on and off, the held arrows.
#include <gtest/gtest.h>

#include "devicetest.h"

namespace {

// Each cell of the test sheets has its own colour: red from the column, green from the row.
uint32_t Cell(int col, int row) {
  return (static_cast<uint32_t>(0x40 + 0x80 * col) << 16) |
         (static_cast<uint32_t>(0x20 + 0x20 * row) << 8) | 0x08;
}

class TvOutViewTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    WriteSolid("tvout", "body", 320, 240, kBody);
    WritePicture("tvout", "text", 20, 16, [](int x, int y) { return Cell(x / 10, y / 4); });
    WritePicture("tvout", "button", 30, 40, [](int, int y) { return Cell(0, y / 10); });
    WritePicture("tvout", "arrow", 26, 52, [](int x, int y) { return Cell(x / 13, y / 13); });
    WriteSolid("tvout", "box", 80, 80, 0x808080);
    theApp.SetView(VIEW_SETTING);
  }
  // The label cells shown for NTSC and PAL, and the two hint rows.
  static void ExpectLabels(int ntscColumn, int palColumn, int firstHint) {
    EXPECT_EQ(Pixel(125, 57), Screen(Cell(ntscColumn, 1)));
    EXPECT_EQ(Pixel(179, 57), Screen(Cell(palColumn, 2)));
    EXPECT_EQ(Pixel(30, 57), Screen(Cell(0, 0)));
    EXPECT_EQ(Pixel(30, 100), Screen(Cell(0, 3)));
    EXPECT_EQ(Pixel(130, 196), Screen(Cell(0, firstHint)));
    EXPECT_EQ(Pixel(160, 205), Screen(Cell(0, firstHint + 1)));
  }
  // The arrow look (0 plain, 1 pressed) drawn at each arrow's place: left, right, up, down.
  static void ExpectArrows(const int (&look)[4]) {
    const int place[4][2] = {{132, 134}, {195, 134}, {164, 102}, {164, 165}};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Pixel(place[i][0], place[i][1]), Screen(Cell(look[i], i)));
      EXPECT_EQ(Pixel(place[i][0] + 12, place[i][1] + 12), Screen(Cell(look[i], i)));
    }
  }
};

TEST_F(TvOutViewTest, StandardTogglesWhileOff) {
  theApp.SetView(VIEW_TVOUT);
  ExpectLabels(1, 0, 0);
  const struct {
    uint8_t button;
    int standard;
  } presses[] = {{BTN_RIGHT, 1}, {BTN_RIGHT, 0}, {BTN_LEFT, 1}, {BTN_UP, 1}, {BTN_OPTION, 1}};
  for (const auto& press : presses) {
    SCOPED_TRACE(int(press.button));
    theApp.tvOutView.OnJoystickDown(theApp.screen, press.button);
    EXPECT_EQ(theApp.tvOutView.standard, press.standard);
    EXPECT_EQ(theApp.tvOutView.tvMode, 0);
    EXPECT_EQ(theApp.currentViewMode, VIEW_TVOUT);
    ExpectLabels(press.standard == 0 ? 1 : 0, press.standard, 0);
  }
  ExpectArrows({0, 0, 0, 0});  // the stick moves nothing while the output is off
}

TEST_F(TvOutViewTest, BTurnsTheOutputOnAndOptionOff) {
  const struct {
    int standard;
    uint8_t button;
    int mode;
  } cases[] = {{0, BTN_B, 1}, {1, BTN_B, 2}, {1, BTN_ENTER, 2}};
  HearSounds();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.standard << " button " << int(c.button));
    theApp.SetView(VIEW_TVOUT);
    theApp.tvOutView.standard = c.standard;
    theApp.pendingSound = 999;
    theApp.tvOutView.OnJoystickDown(theApp.screen, c.button);
    EXPECT_EQ(theApp.tvOutView.tvMode, c.mode);
    EXPECT_EQ(theApp.pendingSound, 3);
    EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);

    // Entered again: the output in use is highlighted, with the hints of an output that is on.
    theApp.SetView(VIEW_TVOUT);
    EXPECT_EQ(theApp.tvOutView.tvHandle, -1);  // the desktop has no TV output
    ExpectLabels(c.mode == 1 ? 1 : 0, c.mode == 2 ? 1 : 0, 2);
    theApp.tvOutView.OnJoystickDown(theApp.screen, BTN_LEFT);
    EXPECT_EQ(theApp.tvOutView.standard, c.standard);  // the stick moves the picture now

    theApp.pendingSound = 999;
    theApp.tvOutView.OnJoystickDown(theApp.screen, BTN_OPTION);
    EXPECT_EQ(theApp.tvOutView.tvMode, 0);
    EXPECT_EQ(theApp.pendingSound, 3);
    EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
  }
}

// With a television plugged in, the output opens on it and the picture moves go there.
TEST_F(TvOutViewTest, ATelevisionTakesThePictureMoves) {
  const struct {
    bool television;
    int mode;
    int handle;
    int moves;
  } cases[] = {{true, 1, CDevices::kTelevisionHandle, 1},
               {true, 0, -1, 0},  // the output off opens nothing
               {false, 1, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.television << " mode " << c.mode);
    theApp.devices.Reset();
    theApp.devices.television = c.television;
    theApp.tvOutView.tvMode = c.mode;
    theApp.SetView(VIEW_TVOUT);
    EXPECT_EQ(theApp.tvOutView.tvHandle, c.handle);
    PushKey(SDLK_DOWN, true);
    PushKey(SDLK_DOWN, false);
    Run(2);
    EXPECT_EQ(theApp.devices.tvMoves[3], c.moves);
    EXPECT_EQ(theApp.devices.tvMoves[0] + theApp.devices.tvMoves[1] + theApp.devices.tvMoves[2], 0);
    theApp.SetView(VIEW_SETTING);
  }
  // A handle that is not the television's goes to the device, not to the count.
  CDevices devices;
  devices.television = true;
  EXPECT_FALSE(devices.MoveTvPicture(5, 0));
  EXPECT_TRUE(devices.MoveTvPicture(CDevices::kTelevisionHandle, 9));  // taken, not counted
  EXPECT_EQ(devices.tvMoves[0] + devices.tvMoves[1] + devices.tvMoves[2] + devices.tvMoves[3], 0);
}

TEST_F(TvOutViewTest, ArrowShowsPressedWhileHeld) {
  theApp.tvOutView.tvMode = 1;
  theApp.SetView(VIEW_TVOUT);
  const SDLKey keys[4] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    PushKey(keys[i], true);
    Run();
    int look[4] = {0, 0, 0, 0};
    look[i] = 1;
    ExpectArrows(look);
    PushKey(keys[i], false);
    Run();
    ExpectArrows({0, 0, 0, 0});
  }
  // Held while the screen is left, the arrow is not shown pressed on the next visit.
  PushKey(SDLK_UP, true);
  Run();
  theApp.tvOutView.OnJoystickDown(theApp.screen, BTN_BACK);
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
  theApp.SetView(VIEW_TVOUT);
  ExpectArrows({0, 0, 0, 0});
}

}  // namespace
