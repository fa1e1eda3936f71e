// TOVI Theme Studio
// The main menu and the settings menu: sheet geometry, cursor ring, animation, choosing.
#include "menus/iconmenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sheetcell.h"
#include "support/apptest.h"

namespace {

// Cell (i, r) of a test sheet is coloured so that a screen pixel tells which cell it came from.
Uint32 CellColour(SDL_PixelFormat* format, int i, int r) {
  return SDL_MapRGB(format, static_cast<Uint8>((i + 1) * 24), static_cast<Uint8>((r + 1) * 32),
                    kBlueSheet);
}

// Writes a folder skin "Sheet" whose [category] icon sheet is 8 columns of w x h cells in
// rows + 1 rows, with the given skin.ini.
void WriteSkin(const char* category, int w, int h, int rows, const std::string& ini) {
  std::filesystem::create_directories("skin/Sheet/img" + std::string(category));
  SDL_Surface* sheet =
      SDL_CreateRGBSurface(SDL_SWSURFACE, 8 * w, (rows + 1) * h, 24, 0xFF, 0xFF00, 0xFF0000, 0);
  for (int i = 0; i < 8; ++i) {
    for (int r = 0; r <= rows; ++r) {
      SDL_Rect cell = {Sint16(i * w), Sint16(r * h), Uint16(w), Uint16(h)};
      SDL_FillRect(sheet, &cell, CellColour(sheet->format, i, r));
    }
  }
  SDL_SaveBMP(sheet, ("skin/Sheet/img" + std::string(category) + "/button.bmp").c_str());
  SDL_FreeSurface(sheet);
  std::ofstream("skin/Sheet/skin.ini") << ini;
}

class IconMenuTest : public AppTest {
 protected:
  void TearDown() override {
    theApp.config.skinUse = false;
    theApp.config.usbNetEnable = 0;
    theApp.mainView.menu.cursor = 0;
    theApp.settingView.menu.cursor = 0;
    theApp.audioOpen = false;
    for (auto& buffer : theApp.wavBuffer) buffer = nullptr;
    theApp.SkinLoad();
    AppTest::TearDown();
  }
  static void UseSheetSkin() {
    theApp.config.skinUse = true;
    theApp.config.skinName = "Sheet";
    theApp.SkinLoad();
  }
  // Sound requests become visible in pendingSound.
  void HearSounds() {
    theApp.audioOpen = true;
    for (auto& buffer : theApp.wavBuffer) buffer = samples_;
    theApp.pendingSound = 999;
  }
  Uint8 samples_[4] = {};
};

}  // namespace

TEST_F(IconMenuTest, SheetGeometry) {
  WriteSkin("main", 80, 80, 2, "[main]\nicon02frame=2\n");
  UseSheetSkin();
  theApp.SetView(VIEW_MAIN);
  int w, h, x, y;
  CIconMenu::CellSize(theApp.mainView.menu.button.get(), theApp.skin.mainAnimation.maxFrames, &w,
                      &h);
  EXPECT_EQ(w, 80);
  EXPECT_EQ(h, 80);
  CIconMenu::IconPlace(5, w, h, &x, &y);
  EXPECT_EQ(x, 80);
  EXPECT_EQ(y, 150);
  // On the screen: icon 5 in its normal look exactly at (80, 150)..(159, 229); icon 0 selected.
  EXPECT_EQ(CellAt(80, 150), std::make_pair(5, 0));
  EXPECT_EQ(CellAt(159, 229), std::make_pair(5, 0));
  EXPECT_EQ(CellAt(79, 150), std::make_pair(4, 0));
  EXPECT_EQ(CellAt(80, 149), std::make_pair(-1, -1));
  EXPECT_EQ(CellAt(80, 230), std::make_pair(-1, -1));
  EXPECT_EQ(CellAt(0, 60), std::make_pair(0, 1));
  EXPECT_EQ(CellAt(300, 60), std::make_pair(3, 0));
}

TEST_F(IconMenuTest, CursorRing) {
  const struct {
    int from;
    int button;
    int to;
  } cases[] = {
      {2, BTN_UP, 2},    {2, BTN_DOWN, 6},  {6, BTN_DOWN, 6}, {6, BTN_UP, 2}, {0, BTN_LEFT, 7},
      {7, BTN_RIGHT, 0}, {3, BTN_RIGHT, 4}, {4, BTN_LEFT, 3}, {5, BTN_A, 5},  {5, BTN_UPLEFT, 5},
  };
  // Both menus move their cursors alike.
  const struct {
    ViewMode id;
    CView* view;
    CIconMenu* menu;
  } menus[] = {
      {VIEW_MAIN, &theApp.mainView, &theApp.mainView.menu},
      {VIEW_SETTING, &theApp.settingView, &theApp.settingView.menu},
  };
  for (const auto& m : menus) {
    theApp.SetView(m.id);
    HearSounds();
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "screen " << m.id << " " << c.from << " button " << c.button);
      m.menu->cursor = c.from;
      theApp.pendingSound = 999;
      m.view->OnJoystickDown(theApp.screen, static_cast<uint8_t>(c.button));
      EXPECT_EQ(m.menu->cursor, c.to);
      EXPECT_EQ(theApp.pendingSound, c.to != c.from ? 1 : 999);
    }
  }
}

TEST_F(IconMenuTest, MovingUpdatesTheTwoIconsCutToTheScreen) {
  // Cells of 100 x 100 stick out of their 80 x 90 fields, and the outer ones out of the screen.
  WriteSkin("main", 100, 100, 1, "");
  UseSheetSkin();
  theApp.SetView(VIEW_MAIN);
  theApp.mainView.menu.cursor = 3;
  theApp.mainView.OnDraw(theApp.screen);
  std::vector<std::vector<int>> presented;
  theApp.hooks.present = [&presented](SDL_Surface*, int x, int y, int w, int h) {
    presented.push_back({x, y, w, h});
  };
  theApp.mainView.OnJoystickDown(theApp.screen, BTN_RIGHT);
  // Icon 3 at (230, 50) and icon 4 at (-10, 140), each updated where it lies on the screen.
  EXPECT_EQ(presented, (std::vector<std::vector<int>>{{230, 50, 90, 100}, {0, 140, 90, 100}}));
  EXPECT_EQ(CellAt(0, 140), std::make_pair(4, 1));
  EXPECT_EQ(CellAt(319, 50), std::make_pair(3, 0));
}

TEST_F(IconMenuTest, AnimationPlaysItsLoopsThenRests) {
  const struct {
    const char* ini;
    std::vector<int> rows;  // the row shown after activation and after each timer tick
  } cases[] = {
      {"[main]\nicon01frame=3\nicon01loop=2\nicondelay=100\n", {1, 2, 3, 1, 2, 3, 3, 3, 3}},
      {"[main]\nicon01frame=3\nicon01loop=0\nicondelay=100\n", {1, 2, 3, 1, 2, 3, 1, 2, 3}},
      {"[main]\nicon01frame=1\nicon02frame=3\nicondelay=100\n", {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    WriteSkin("main", 60, 50, 3, c.ini);
    UseSheetSkin();
    theApp.currentView = nullptr;  // a first activation: drawn once, straight on the screen
    theApp.SetView(VIEW_MAIN);
    int x, y;
    CIconMenu::IconPlace(0, 60, 50, &x, &y);
    std::vector<int> rows = {CellAt(x, y).second};
    for (size_t tick = 1; tick < c.rows.size(); ++tick) {
      CFakeClock::Advance(100);
      Run();
      rows.push_back(CellAt(x + 59, y + 49).second);
    }
    EXPECT_EQ(rows, c.rows);
    theApp.mainView.Exitialize(false);
  }
}

TEST_F(IconMenuTest, MainMenuChoosesOnRelease) {
  theApp.SetView(VIEW_MAIN);
  theApp.mainView.menu.cursor = 7;
  PushButton(0, 3, true);  // PC button 3 is BTN_B
  Run();
  EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
  PushButton(0, 3, false);
  Run();
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
  // The settings menu chooses on the press.
  theApp.settingView.menu.cursor = 7;
  PushButton(0, 3, true);
  Run();
  EXPECT_EQ(theApp.currentViewMode, VIEW_CREDITS);
}

TEST_F(IconMenuTest, SectionMemoryAndKeptCursor) {
  theApp.SetView(VIEW_MAIN);
  theApp.mainView.menu.cursor = 2;
  theApp.mainView.OnMoveSub_Execute(theApp.screen);
  EXPECT_EQ(theApp.currentViewMode, VIEW_MUSIC);
  theApp.SetView(VIEW_MUSICPLAY);
  theApp.SetView(VIEW_MAIN);
  EXPECT_EQ(theApp.mainView.menu.cursor, 2);  // the icon chosen last is still selected
  theApp.mainView.OnMoveSub_Execute(theApp.screen);
  EXPECT_EQ(theApp.currentViewMode, VIEW_MUSICPLAY);
}

TEST_F(IconMenuTest, SettingsMenuButtons) {
  theApp.SetView(VIEW_MAIN);
  theApp.SetView(VIEW_SETTING);
  HearSounds();
  theApp.config.usbNetEnable = 2;
  theApp.settingView.menu.cursor = 2;
  theApp.settingView.OnJoystickDown(theApp.screen, BTN_ENTER);
  EXPECT_EQ(theApp.pendingSound, 0);  // refused while the USB network is on
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
  theApp.config.usbNetEnable = 0;
  theApp.settingView.OnJoystickDown(theApp.screen, BTN_ENTER);
  EXPECT_EQ(theApp.pendingSound, 2);
  EXPECT_EQ(theApp.currentViewMode, VIEW_USB);

  for (int button : {BTN_MENU, BTN_BACK}) {
    theApp.SetView(VIEW_SETTING);
    theApp.settingView.OnJoystickDown(theApp.screen, static_cast<uint8_t>(button));
    EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
  }
  theApp.SetView(VIEW_SETTING);
  EXPECT_EQ(theApp.settingView.menu.cursor, 2);
}

TEST_F(IconMenuTest, MenuWithoutIconSheetStillReacts) {
  theApp.SetView(VIEW_MAIN);  // the test fixture has no pictures at all
  EXPECT_EQ(theApp.mainView.menu.button, nullptr);
  theApp.mainView.OnJoystickDown(theApp.screen, BTN_RIGHT);
  EXPECT_EQ(theApp.mainView.menu.cursor, 1);
  theApp.mainView.OnJoystickUp(theApp.screen, BTN_B);
  EXPECT_EQ(theApp.currentViewMode, VIEW_GAME);
}
