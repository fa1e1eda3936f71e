// TOVI Theme Studio
// menushell's --state and --outlines: the state reached and the outlines turned on at the first
// turn of the event loop, once; a state the table does not hold said in the message panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mainmenuapp.h"
#include "core/statelist.h"
#include "studiotest.h"

namespace {

class StartOptionsTest : public StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    UseSkin("Ember");  // the credits screen
  }
  // The options of `args` applied as the program's entry applies them.
  static void Start(std::vector<std::string> args) {
    args.insert(args.begin(), "menushell");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    std::vector<char*> rest;
    Studio().Apply(ParseStudioOptions(static_cast<int>(argv.size()), argv.data(), &rest));
  }
  // Replaces ReachState with one that records each state asked for and succeeds.
  std::vector<std::string> reached;
  void RecordReach() {
    Studio().reach = [this](const SScreenState& state, std::string*) {
      reached.push_back(ScreenName(state.view) + "-" + state.name);
      return true;
    };
  }
};

}  // namespace

TEST_F(StartOptionsTest, TheStateAskedForIsReachedOnceAtTheFirstTurn) {
  RecordReach();
  Start({"--state", "musicplay-menu"});
  EXPECT_TRUE(reached.empty());
  Run(3);
  EXPECT_EQ(reached, std::vector<std::string>{"musicplay-menu"});
  EXPECT_FALSE(Studio().overlay.MessageVisible()) << ShownText();
}

TEST_F(StartOptionsTest, TheRealScreensGoThere) {
  Start({"--state", "system-entered"});
  Run(1);
  EXPECT_EQ(theApp.currentViewMode, VIEW_SYSTEM);
}

TEST_F(StartOptionsTest, AStateTheTableDoesNotHoldIsSaidAndNothingIsReached) {
  for (const char* name : {"music-nosuch", "nosuch-entered", "credits", "-entered"}) {
    SCOPED_TRACE(name);
    RecordReach();
    reached.clear();
    Studio().overlay.CloseMessage();
    Start({"--state", name});
    Run(2);
    EXPECT_TRUE(reached.empty());
    ASSERT_TRUE(Studio().overlay.MessageVisible());
    EXPECT_TRUE(Studio().overlay.Message().lasting);
    EXPECT_EQ(Studio().overlay.Message().title, std::string("State not reached: ") + name);
    EXPECT_NE(ShownText().find("skintool states"), std::string::npos) << ShownText();
    EXPECT_EQ(theApp.currentViewMode, VIEW_CREDITS);
  }
}

TEST_F(StartOptionsTest, OutlinesComeOnAfterTheState) {
  Start({"--outlines", "--state", "system-entered"});
  EXPECT_FALSE(Studio().outlines.on());
  Run(1);
  EXPECT_TRUE(Studio().outlines.on());
  EXPECT_EQ(theApp.currentViewMode, VIEW_SYSTEM);
  // Once: F2 turns them off again and later turns leave them so.
  Press(SDLK_F2);
  Run(3);
  EXPECT_FALSE(Studio().outlines.on());
}
