// TOVI Theme Studio
// The browse pattern through the program launchers: roots, folders, cursor wrap and window
// moves, going up onto the folder just left, and the view kept between visits.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "browse/smalllistctrl.h"
#include "support/apptest.h"

namespace {

// Fixture that lays out a small storage tree in the work directory and then drives the real
// application object: a test enters a launcher with SetView, sends buttons to the current view and
// reads the browser's state directly.
class LauncherTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    for (int i = 0; i < 10; ++i)
      workdir->Write("root/sd/ten/game" + std::to_string(i) + ".vqe", "");
    // The folder arcade lands at index 6, after a1 to a6 and with zz.vqe behind it, so a window of
    // four rows has to move before it shows.
    for (const char* folder : {"a1", "a2", "a3", "a4", "a5", "a6", "arcade"}) {
      std::filesystem::create_directories(std::string("root/sd/games/") + folder);
    }
    workdir->Write("root/sd/games/arcade/pong.vqe", "");
    workdir->Write("root/sd/games/zz.vqe", "");
    workdir->Write("root/sd/tools/calc.vqu", "");
    workdir->Write("root/sd/tools/notes.vqu", "");
    workdir->Write("root/sd/tools/timer.vqu", "");
    // root/nand exists but is empty, and root/ext is not created, which gives the cases both an
    // empty and a missing storage root.
    std::filesystem::create_directories("root/nand");
  }

  static CBrowser& Game() { return theApp.gameView.browser; }
  static void Press(int button) {
    theApp.currentView->OnJoystickDown(theApp.screen, uint8_t(button));
  }
  // Opens `path` in the game launcher the way a user would get there.
  static void OpenInGame(const std::string& path) {
    theApp.SetView(VIEW_GAME);
    // Path and level are set by hand; the trip through the main menu then makes the second SetView
    // read that folder, so the count used for the window below belongs to the new listing.
    Game().listing.path = path;
    Game().view.level = 1;
    theApp.SetView(VIEW_MAIN);
    theApp.SetView(VIEW_GAME);
    // Puts the page back to its first four rows, because a view kept from an earlier case could
    // survive the re-entry. An empty folder gives {0, 0, 0, 1}.
    Game().view = SViewInfomation{0, std::min(Game().listing.count, 4), 0, 1};
  }
  static std::vector<int> View(const CBrowser& b) {
    return {b.view.top, b.view.end, b.view.cursor, b.view.level};
  }
};

}  // namespace

TEST_F(LauncherTest, Navigation) {
  const struct {
    const char* name;
    const char* start;  // folder opened first, "" for the storage roots
    std::vector<int> buttons;
    std::vector<int> view;  // top, end, cursor, level afterwards
    const char* path;
  } cases[] = {
      {"up from the first entry wraps to the last",
       "root/sd/ten",
       {BTN_UP},
       {6, 10, 9, 1},
       "root/sd/ten"},
      {"down from the last wraps to the first",
       "root/sd/ten",
       {BTN_UP, BTN_DOWN},
       {0, 4, 0, 1},
       "root/sd/ten"},
      {"down past the window moves it",
       "root/sd/ten",
       {BTN_DOWN, BTN_DOWN, BTN_DOWN, BTN_DOWN},
       {1, 5, 4, 1},
       "root/sd/ten"},
      {"diagonals move the cursor",
       "root/sd/ten",
       {BTN_DOWNRIGHT, BTN_DOWNLEFT, BTN_UPLEFT},
       {0, 4, 1, 1},
       "root/sd/ten"},
      {"roots wrap over three", "", {BTN_UP}, {0, 3, 2, 0}, ""},
      {"enter the SD card", "", {BTN_B}, {0, 3, 0, 1}, "root/sd"},
      {"a missing root gives an empty list",
       "",
       {BTN_DOWN, BTN_DOWN, BTN_ENTER},
       {0, 0, 0, 1},
       "root/ext"},
      {"left from the missing root selects it",
       "",
       {BTN_DOWN, BTN_DOWN, BTN_B, BTN_LEFT},
       {0, 3, 2, 0},
       ""},
      {"up from the internal storage selects it", "root/nand", {BTN_BACK}, {0, 3, 1, 0}, ""},
      {"going up lands on the folder just left",
       "root/sd/games/arcade",
       {BTN_LEFT},
       {3, 7, 6, 1},
       "root/sd/games"},
      {"empty page ignores the cursor",
       "root/nand",
       {BTN_DOWN, BTN_UP, BTN_B},
       {0, 0, 0, 1},
       "root/nand"},
      {"choosing a program changes nothing",
       "root/sd/ten",
       {BTN_DOWN, BTN_B},
       {0, 4, 1, 1},
       "root/sd/ten"},
      {"other buttons do nothing",
       "root/sd/ten",
       {BTN_A, BTN_RIGHT, BTN_OPTION, BTN_L},
       {0, 4, 0, 1},
       "root/sd/ten"},
  };
  // In root/sd/ten ten entries share four rows. Up from 0 wraps to 9 and the window becomes 6 to
  // 10; four downs bring the cursor to 4, just past the window 0 to 4, which slides by one to 1 to
  // 5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.start != '\0') {
      OpenInGame(c.start);
    } else {
      theApp.SetView(VIEW_GAME);
      // The cases share one browser, so the folder of the case before is cleared first. The roots
      // are not entries read from a folder, so their count of three is set by hand.
      Game().lister.DeleteDirInfo(&Game().listing);
      Game().view = SViewInfomation();
      Game().listing.count = 3;
    }
    for (int button : c.buttons) Press(button);
    EXPECT_EQ(theApp.currentViewMode, VIEW_GAME);
    EXPECT_EQ(View(Game()), c.view);
    EXPECT_EQ(Game().listing.path, c.path);
  }
}

TEST_F(LauncherTest, LeavingToTheMainMenu) {
  for (int button : {BTN_MENU, BTN_LEFT}) {
    theApp.SetView(VIEW_GAME);
    Game().view = SViewInfomation();
    Press(button);  // at the roots both go back
    EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
  }
  // Inside a folder the menu button still leaves at once, whereas left would go up one level, as
  // the table above shows.
  OpenInGame("root/sd/ten");
  Press(BTN_MENU);
  EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
}

TEST_F(LauncherTest, ViewIsKeptBetweenVisits) {
  theApp.SetView(VIEW_UTILITY);
  CBrowser& util = theApp.utilView.browser;
  Press(BTN_B);  // root/sd: games, ten, tools
  Press(BTN_DOWN);
  Press(BTN_DOWN);
  Press(BTN_B);  // tools
  Press(BTN_DOWN);
  Press(BTN_DOWN);
  ASSERT_EQ(util.listing.path, "root/sd/tools");
  theApp.SetView(VIEW_MAIN);
  theApp.SetView(VIEW_UTILITY);
  EXPECT_EQ(util.listing.path, "root/sd/tools");
  EXPECT_EQ(View(util), (std::vector<int>{0, 3, 2, 1}));
  ASSERT_EQ(util.listing.count, 3);

  // The folder shrank meanwhile: the kept view is brought back within it.
  theApp.SetView(VIEW_MAIN);
  std::filesystem::remove("root/sd/tools/timer.vqu");
  std::filesystem::remove("root/sd/tools/notes.vqu");
  theApp.SetView(VIEW_UTILITY);
  EXPECT_EQ(util.listing.count, 1);
  // The old cursor 2 and end 3 lie past the one entry that remains, so both are pulled in.
  EXPECT_EQ(View(util), (std::vector<int>{0, 1, 0, 1}));
  // With a single entry the wrap leads back to the same row.
  Press(BTN_DOWN);
  EXPECT_EQ(util.view.cursor, 0);

  // The folder is gone: back at the storage roots.
  theApp.SetView(VIEW_MAIN);
  std::filesystem::remove_all("root/sd/tools");
  theApp.SetView(VIEW_UTILITY);
  EXPECT_EQ(View(util), (std::vector<int>{0, 3, 0, 0}));
  // The count is that of the three roots again, not of a folder's entries.
  EXPECT_EQ(util.listing.count, 3);
}

TEST_F(LauncherTest, StraightOnlyBrowsersIgnoreDiagonals) {
  CSmallListCtrl list;
  // The false in the settings is what turns the diagonals off for this browser.
  CBrowser straight({VIEW_PHOTO, SELECT_IMAGE, 8, false}, &list);
  EXPECT_EQ(straight.ActionOf(BTN_UPLEFT), BROWSE_NONE);
  EXPECT_EQ(straight.ActionOf(BTN_DOWNRIGHT), BROWSE_NONE);
  EXPECT_EQ(straight.ActionOf(BTN_UP), BROWSE_UP);
  EXPECT_EQ(Game().ActionOf(BTN_UPRIGHT), BROWSE_UP);
  EXPECT_EQ(Game().ActionOf(BTN_DOWNLEFT), BROWSE_DOWN);
}
