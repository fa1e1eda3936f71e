// TOVI Theme Studio
// The test mode screen: the pages L + R steps through, the button test and its replacements.
#include "menus/testmodeview.h"

#include <gtest/gtest.h>

#include "devicetest.h"

namespace {

constexpr uint32_t kUp = 0x4080C0;
constexpr uint32_t kDown = 0xF88000;

// Each 5-6-5 channel halfway between the two pixels, rounded down.
Uint16 Halfway(Uint16 a, Uint16 b) {
  Uint16 mixed = 0;
  for (Uint16 mask : {0xF800, 0x07E0, 0x001F}) {
    mixed |= static_cast<Uint16>((((a & mask) + (b & mask)) / 2) & mask);
  }
  return mixed;
}

class TestModeViewTest : public DeviceTest {
 protected:
  static void WriteButtonPictures() {
    WriteSolid("tmode", "body", 320, 240, kBody);
    WriteSolid("tmode", "buttonup", 320, 240, kUp);
    WriteSolid("tmode", "buttondown", 320, 240, kDown);
  }
  static void Enter() {
    theApp.SetView(VIEW_SETTING);
    theApp.SetView(VIEW_TESTMODE);
  }
  // Holds L, presses R and lets both go, in the order given.
  static void Pair(bool lFirst) {
    const SDLKey first = lFirst ? SDLK_PAGEUP : SDLK_PAGEDOWN;
    const SDLKey second = lFirst ? SDLK_PAGEDOWN : SDLK_PAGEUP;
    PushKey(first, true);
    PushKey(second, true);
    PushKey(first, false);
    PushKey(second, false);
    Run(4);
  }
  // Every button area shows `rgb` at its corners, except button `except`.
  static void ExpectButtons(uint32_t rgb, int except = -1) {
    for (int i = 0; i < 19; ++i) {
      if (i == except) continue;
      SCOPED_TRACE(i);
      const SDL_Rect& r = rectButton[i];
      EXPECT_EQ(Pixel(r.x, r.y), Screen(rgb));
      EXPECT_EQ(Pixel(r.x + r.w - 1, r.y + r.h - 1), Screen(rgb));
    }
  }
};

TEST_F(TestModeViewTest, LThenRShowsTheButtonPage) {
  WriteButtonPictures();
  Enter();
  EXPECT_EQ(theApp.testModeView.page, 0);
  EXPECT_EQ(Pixel(300, 200), 0xFFFF);
  PushKey(SDLK_PAGEUP, true);  // L alone does nothing
  Run();
  EXPECT_EQ(theApp.testModeView.page, 0);
  PushKey(SDLK_PAGEDOWN, true);
  Run();
  EXPECT_EQ(theApp.testModeView.page, 2);
  ExpectButtons(kUp);
  EXPECT_EQ(Pixel(300, 200), Screen(kBody));
  EXPECT_EQ(Pixel(207, 136), Screen(kBody));
}

TEST_F(TestModeViewTest, HeldButtonShowsItsDownArea) {
  WriteButtonPictures();
  Enter();
  Pair(true);
  ASSERT_EQ(theApp.testModeView.page, 2);
  PushButton(0, 0, true);  // the PC joystick's button 0 is A
  Run();
  EXPECT_EQ(CountPixels(208, 136, 23, 23, Screen(kDown)), 23 * 23);
  EXPECT_EQ(Pixel(207, 136), Screen(kBody));
  EXPECT_EQ(Pixel(231, 158), Screen(kBody));
  ExpectButtons(kUp, BTN_A);
  PushButton(0, 0, false);
  Run();
  ExpectButtons(kUp);
}

TEST_F(TestModeViewTest, ReplacementButtons) {
  const struct {
    bool skin;
    Uint16 up, down;  // at the A button's area; with a skin, half over the background
  } cases[] = {
      {false, 0xFFFF, 0x0000},
      {true, Halfway(Screen(kBody), 0xFFFF), Halfway(Screen(kBody), 0x0000)},
  };
  WriteSolid("tmode", "body", 320, 240, kBody);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skin);
    if (c.skin) UseDevSkin();
    Enter();
    Pair(true);
    EXPECT_EQ(Pixel(208, 136), c.up);
    theApp.testModeView.OnJoystickDown(theApp.screen, BTN_A);
    EXPECT_EQ(Pixel(208, 136), c.down);
    theApp.testModeView.OnJoystickUp(theApp.screen, BTN_A);
    EXPECT_EQ(Pixel(208, 136), c.up);
  }
}

TEST_F(TestModeViewTest, SeventhPairAfterTheSerialPageReturnsToSettings) {
  WriteButtonPictures();
  Enter();
  const struct {
    int page;
    Uint16 colour;  // away from the prompt
  } pages[] = {
      {2, Screen(kBody)}, {3, 0x0000}, {4, 0xFFFF}, {5, 0xF800}, {6, 0x07E0}, {7, 0x001F},
  };
  bool lFirst = true;
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    Pair(lFirst);
    lFirst = !lFirst;
    EXPECT_EQ(theApp.testModeView.page, p.page);
    EXPECT_EQ(Pixel(300, 230), p.colour);
    EXPECT_EQ(theApp.currentViewMode, VIEW_TESTMODE);
  }
  // Only the pair on the last page leaves; Menu and Back are buttons under test.
  theApp.testModeView.OnJoystickDown(theApp.screen, BTN_MENU);
  theApp.testModeView.OnJoystickDown(theApp.screen, BTN_BACK);
  EXPECT_EQ(theApp.currentViewMode, VIEW_TESTMODE);
  Pair(lFirst);
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
  Enter();
  EXPECT_EQ(theApp.testModeView.page, 0);
}

// The prompt page looks the same on every entry, whatever page the last visit ended on.
TEST_F(TestModeViewTest, EveryEntryShowsTheWhitePromptPage) {
  WriteButtonPictures();
  for (int leftOn : {0, 2, 3, 7}) {
    SCOPED_TRACE(leftOn);
    Enter();
    Run(4);
    EXPECT_EQ(theApp.testModeView.page, 0);
    EXPECT_EQ(Pixel(300, 230), 0xFFFF);
    bool lFirst = true;
    for (int page = 0; page < leftOn; page = theApp.testModeView.page) {
      Pair(lFirst);
      lFirst = !lFirst;
    }
    theApp.SetView(VIEW_SETTING);
    Run(4);
  }
}

TEST_F(TestModeViewTest, ReloadRedrawsTheButtonPage) {
  WriteButtonPictures();
  Enter();
  Pair(true);
  SDL_FillRect(theApp.screen, nullptr, 0xF800);
  PushKey(SDLK_F11, true);
  Run();
  EXPECT_EQ(theApp.testModeView.page, 2);
  EXPECT_EQ(Pixel(300, 200), Screen(kBody));
  ExpectButtons(kUp);
}

}  // namespace
