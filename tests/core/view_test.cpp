// TOVI Theme Studio
// Screen switching: SetView's section memory and special ids, ActiveView, OnRefresh, dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/apptest.h"

using Log = std::vector<std::string>;

// Drives the application object through screen changes and checks the screen shown, the id
// recorded and the calls a screen receives. The switching tests go through SetView and read
// currentView and currentViewMode, which can disagree, since an id without a screen is still
// recorded. Walk condenses a chain of requests into the ids recorded after each, so a request for
// 4 that opens 20 appears as 20. The tests of ActiveView, OnRefresh and F11 use spies whose logs
// give the order of init, exit and draw.
class ViewTest : public AppTest {
 protected:
  // Runs a chain of SetView requests and returns the screen id after each.
  static std::vector<int> Walk(std::initializer_list<int> ids) {
    std::vector<int> shown;
    for (int id : ids) {
      theApp.SetView(static_cast<ViewMode>(id));
      shown.push_back(theApp.currentViewMode);
    }
    return shown;
  }
};

TEST_F(ViewTest, EveryIdShowsItsScreen) {
  // Ascending order keeps section memory out of the way: only id 2 is requested from the main
  // menu, and no movie screen has been shown by then.
  for (int id = 1; id <= 25; ++id) {
    SCOPED_TRACE(id);
    theApp.SetView(static_cast<ViewMode>(id));
    ASSERT_NE(theApp.currentView, nullptr);
    EXPECT_EQ(theApp.currentView, theApp.ViewOf(static_cast<ViewMode>(id)));
    const int mode = id == VIEW_MAIN ? 1 : id == VIEW_SYSTEM ? 17 : id == VIEW_EBOOKTEXT ? 22 : 0;
    EXPECT_EQ(theApp.currentView->GetMode(), mode);
  }
}

// Memory shows in the last id of a walk: 1, 4, 20, 1, 4 ends on 20 because 4 is requested from the
// main menu, while 20, 3, 4 ends on 4 because it is requested from screen 3. The latest screen of
// a section counts, so 1, 20, 4, 1, 4 ends on 4.
TEST_F(ViewTest, SectionMemoryIsConsultedFromTheMainMenuOnly) {
  const struct {
    const char* name;
    std::initializer_list<int> walk;
    std::vector<int> shown;
  } cases[] = {
      {"music player reopened", {1, 4, 20, 1, 4}, {1, 4, 20, 1, 20}},
      {"game section has no memory", {1, 4, 20, 1, 3, 1, 4}, {1, 4, 20, 1, 3, 1, 20}},
      {"music browser from elsewhere", {1, 4, 20, 3, 4}, {1, 4, 20, 3, 4}},
      {"photo display", {1, 5, 21, 1, 5}, {1, 5, 21, 1, 21}},
      {"movie player", {1, 2, 19, 1, 2}, {1, 2, 19, 1, 19}},
      {"e-book screens", {1, 6, 22, 24, 1, 6}, {1, 6, 22, 24, 1, 24}},
      {"browser again after the player", {1, 20, 4, 1, 4}, {1, 20, 4, 1, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    EXPECT_EQ(Walk(c.walk), c.shown);
  }
}

TEST_F(ViewTest, PreviousAndNone) {
  EXPECT_EQ(Walk({1, 3, 27, 27, 27}), (std::vector<int>{1, 3, 1, 3, 1}));
  // Id 0 redraws the current screen and is recorded, so 27 then returns to the screen before it.
  CView* shown = theApp.currentView;
  EXPECT_EQ(Walk({0}), std::vector<int>{0});
  EXPECT_EQ(theApp.currentView, shown);
  // Before the redraw the previous screen was 3, so getting 1 here proves that the 0 took a place
  // in the record.
  EXPECT_EQ(Walk({27}), std::vector<int>{1});
}

TEST_F(ViewTest, IdsWithoutAScreenChangeNothingButTheRecord) {
  theApp.SetView(VIEW_GAME);
  for (int id : {26, 28, 99, -1}) {
    SCOPED_TRACE(id);
    theApp.SetView(static_cast<ViewMode>(id));
    EXPECT_EQ(theApp.currentView, &theApp.gameView);
    EXPECT_EQ(theApp.currentViewMode, id);
  }
}

TEST_F(ViewTest, StartedElsewhereNeverReturnsToTheMainMenuByRequest) {
  theApp.startViewMode = VIEW_MUSIC;
  theApp.SetView(VIEW_MUSIC);
  // Set so that the refused request below can be seen to use the flag up even though the screen
  // stays.
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
  EXPECT_EQ(theApp.currentView, &theApp.musicView);
  EXPECT_EQ(theApp.currentViewMode, VIEW_MUSIC);
  EXPECT_FALSE(theApp.swapReverse);
  // The previous screen at start is the main menu, and 27 is not a request for id 1.
  theApp.SetView(VIEW_PREVIOUS);
  EXPECT_EQ(theApp.currentView, &theApp.mainView);
}

TEST_F(ViewTest, SwapReverseLastsOneSwitch) {
  theApp.SetView(VIEW_MAIN);
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_GAME);
  EXPECT_FALSE(theApp.swapReverse);
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_NONE);
  EXPECT_FALSE(theApp.swapReverse);
}

TEST_F(ViewTest, ActiveViewDrawsBothScreensOffScreenAroundTheSwitch) {
  CSpyView outgoing, incoming;
  outgoing.fill = 0xF800;
  incoming.fill = 0x001F;
  outgoing.redrawMark = 5;
  CView* current = &outgoing;
  incoming.ActiveView(&current);
  EXPECT_EQ(current, &incoming);
  // Each spy has its own log, so these two checks fix the order within one screen, not between the
  // two.
  EXPECT_EQ(outgoing.Take(), (Log{"draw", "exit0"}));
  EXPECT_EQ(incoming.Take(), (Log{"init0", "draw"}));
  EXPECT_EQ(outgoing.redrawMark, -1);
  // Surface 0 holds the old picture, the screen the new one.
  SDL_Surface* before = theApp.SwapSurface(0);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(static_cast<Uint16*>(before->pixels)[0], 0xF800);
  EXPECT_EQ(Pixel(319, 239), 0x001F);
  EXPECT_EQ(theApp.SwapSurface(2), nullptr);
}

TEST_F(ViewTest, FirstActivationHasNoTransition) {
  CView* current = nullptr;
  spy.ActiveView(&current);
  EXPECT_EQ(current, &spy);
  EXPECT_EQ(spy.Take(), Log{"init0"});
}

TEST_F(ViewTest, OnRefreshRebuildsInPlace) {
  spy.OnRefresh(theApp.screen);
  // A refresh logs exit and init with 1 where a switch logs 0. Exit has to come first, as the same
  // screen is then set up again.
  EXPECT_EQ(spy.Take(), (Log{"exit1", "init1", "draw"}));
}

TEST_F(ViewTest, F11ReloadsAndRefreshes) {
  UseSpy();
  // Overwrites the loaded value in memory, so finding the skin's own author afterwards shows that
  // a reload took place.
  theApp.skin.creditsAuthor = "someone else";
  PushKey(SDLK_F11, true);
  Run();
  EXPECT_EQ(spy.Take(), (Log{"exit1", "init1", "draw"}));
  EXPECT_EQ(theApp.skin.creditsAuthor, "Lumbrook Holdings");
}

TEST_F(ViewTest, ScreensIgnoreEventsOtherThanKeysAndButtons) {
  SDL_Event events[4] = {};
  events[0].type = SDL_MOUSEBUTTONDOWN;
  // The codes equal BTN_MENU so that a handler reading the code without checking the event type
  // would act on them.
  events[0].button.button = BTN_MENU;
  events[1].type = SDL_MOUSEMOTION;
  events[2].type = SDL_USEREVENT;
  events[2].user.code = BTN_MENU;
  events[3].type = SDL_ACTIVEEVENT;
  CView base;
  for (int id = 1; id <= 25; ++id) {
    SCOPED_TRACE(id);
    theApp.SetView(static_cast<ViewMode>(id));
    for (SDL_Event& event : events) {
      theApp.currentView->OnProc(theApp.screen, &event);
      base.OnProc(theApp.screen, &event);
    }
    EXPECT_EQ(theApp.currentViewMode, id);
  }
}

// Screens are named by the table: skintool and the screenshots find them by these names, and a
// start option is "--view-" and the name.
TEST(ScreenNamesTest, EveryScreenByItsNameAndNumber) {
  for (const SViewRow& row : viewList) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ScreenName(row.id), row.name);
    EXPECT_EQ(FindScreen(row.name), row.id);
    EXPECT_EQ(FindScreen(std::to_string(row.id)), row.id);
    if (row.option != nullptr) {
      EXPECT_EQ(std::string(row.option), std::string("--view-") + row.name);
    }
  }
  // Names match exactly and numbers count only in plain form from 1 to 25, so a capital letter, a
  // leading zero and the special ids 0 and 27 give VIEW_NONE.
  const struct {
    const char* text;
    ViewMode id;
  } cases[] = {
      {"infomation", VIEW_INFOMATION},
      {"ebookfont", VIEW_EBOOKFONT},
      {"Main", VIEW_NONE},
      {"information", VIEW_NONE},
      {"0", VIEW_NONE},
      {"26", VIEW_NONE},
      {"27", VIEW_NONE},
      {"007", VIEW_NONE},
      {"", VIEW_NONE},
      {"-1", VIEW_NONE},
  };
  for (const auto& c : cases) EXPECT_EQ(FindScreen(c.text), c.id) << c.text;
  EXPECT_EQ(ScreenName(VIEW_NONE), "");
  EXPECT_EQ(ScreenName(VIEW_PREVIOUS), "");
}
