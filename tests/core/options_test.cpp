// TOVI Theme Studio
// Command-line options and the program's entry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/mainmenuapp.h"
#include "core/menuapp.h"
#include "core/viewlist.h"
#include "support/apptest.h"
#include "support/workdir.h"

namespace {

SOptions Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "menushell");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(OptionsTest, ParsesExactOptionsOnly) {
  const struct {
    std::vector<std::string> args;
    ViewMode view;
    bool boot;
    bool terminate;
  } cases[] = {
      {{}, VIEW_MAIN, false, false},
      {{"--view-music", "--view-photo"}, VIEW_PHOTO, false, false},
      {{"--view-game", "--boot"}, VIEW_GAME, true, false},
      {{"--enable-terminate"}, VIEW_MAIN, false, true},
      {{"--view-system", "--view-main"}, VIEW_MAIN, false, false},
      {{"--View-Music", "--view-music2", "-view-music", "view-music", "--view-musi"},
       VIEW_MAIN,
       false,
       false},
      {{"--BOOT", "--boot=1", "--enable-terminate "}, VIEW_MAIN, false, false},
      {{"--disable-autorun", "--force-autorun", "--view-ebook"}, VIEW_EBOOK, false, false},
      {{"--view-game", "--view-utility", "--view-explorer", "--view-setting"},
       VIEW_SETTING,
       false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const SOptions options = Parse(c.args);
    EXPECT_EQ(options.startView, c.view);
    EXPECT_EQ(options.bootScript, c.boot);
    EXPECT_EQ(options.terminateEnabled, c.terminate);
  }
}

// Every screen can be the start screen, by the option its row names.
TEST(OptionsTest, EveryScreenHasItsStartOption) {
  for (const SViewRow& row : viewList) {
    ASSERT_NE(row.option, nullptr) << row.name;
    EXPECT_EQ(Parse({row.option}).startView, row.id) << row.option;
    EXPECT_EQ(Parse({row.option, "--view-main"}).startView, VIEW_MAIN) << "the last one wins";
  }
}

// Started on a screen that is normally reached through others (a player without a file, the
// reading screen without a book, the photo display without a photo), each screen shows and takes
// its buttons.
class StartScreenTest : public AppTest {};

TEST_F(StartScreenTest, EveryScreenShowsWithNothingOpenedBefore) {
  for (const SViewRow& row : viewList) {
    SCOPED_TRACE(row.name);
    Restart();
    theApp.startViewMode = row.id;
    theApp.SetView(row.id);
    EXPECT_EQ(theApp.currentViewMode, row.id);
    EXPECT_EQ(theApp.currentView, theApp.ViewOf(row.id));
    // The buttons that stay on the screen: the stick, the option and the volume.
    for (uint8_t button : {BTN_DOWN, BTN_UP, BTN_RIGHT, BTN_LEFT, BTN_OPTION, BTN_VOLUP}) {
      theApp.currentView->OnJoystickDown(theApp.screen, button);
      theApp.currentView->OnJoystickUp(theApp.screen, button);
    }
  }
}

// Runs the real entry in a child process until its first screen is up, then closes the window.
// The exit code reports the screen shown (bits 0-4), bootScript (bit 5) and whether the start-up
// thread is still pending (bit 6).
[[noreturn]] void RunEntry(std::vector<std::string> args) {
  // The main menu starts the start-up thread only once its icon sheet is drawn.
  CWorkdir dir(std::string(TOVI_TEST_FIXTURES) + "/entry");
  std::thread closer([] {
    while (theApp.currentView == nullptr) SDL_Delay(5);
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  args.insert(args.begin(), "menushell");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  SDL_main(static_cast<int>(argv.size()), argv.data());
  closer.join();
  std::_Exit(theApp.currentViewMode | (theApp.bootScript ? 32 : 0) |
             (theApp.bootThreadPending ? 64 : 0));
}

TEST(EntryTest, StartScreenAndBootScript) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Started on the main menu: its first drawing starts the start-up thread, with the script.
  EXPECT_EXIT(RunEntry({"--boot"}), testing::ExitedWithCode(VIEW_MAIN | 32), "");
  // Started elsewhere the script never runs, and the thread is not started.
  EXPECT_EXIT(RunEntry({"--boot", "--view-game"}), testing::ExitedWithCode(VIEW_GAME | 64), "");
  EXPECT_EXIT(RunEntry({"--view-music", "--view-photo"}), testing::ExitedWithCode(VIEW_PHOTO | 64),
              "");
  EXPECT_EXIT(RunEntry({}), testing::ExitedWithCode(VIEW_MAIN), "");
  EXPECT_EXIT(RunEntry({"--view-photoimage"}), testing::ExitedWithCode(VIEW_PHOTOIMAGE | 64), "");
  EXPECT_EXIT(RunEntry({"--view-ebooktext"}), testing::ExitedWithCode(VIEW_EBOOKTEXT | 64), "");
}

// The first frame comes before SDL's joysticks, whose scan of the devices it does not need; they
// are started once it is in the window, before the loop reads any input.
class FirstFrameTest : public AppTest {};

TEST_F(FirstFrameTest, JoysticksStartAfterTheFirstFrame) {
  // The harness starts SDL as the entry does; the joysticks are not part of that.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
  std::vector<Uint32> joysticksAtPresent;
  theApp.hooks.present = [&joysticksAtPresent](SDL_Surface*, int, int, int, int) {
    joysticksAtPresent.push_back(SDL_WasInit(SDL_INIT_JOYSTICK));
  };
  SOptions options;
  StartShell(options);
  theApp.hooks.present = nullptr;
  ASSERT_FALSE(joysticksAtPresent.empty()) << "the main menu presented no frame";
  EXPECT_EQ(joysticksAtPresent.front(), 0u);
  EXPECT_NE(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
}

// The desktop has no console to give the shell its serial number: the entry gives it the demo
// one, unless a number is known already.
TEST(EntryTest, TheDesktopHasTheDemoSerialNumber) {
  const unsigned char none[24] = {};
  const unsigned char known[25] = "ABCD12345678901234567890";
  unsigned char serial[24];
  CMainMenuApp::WriteSerial(none);
  EXPECT_TRUE(CMainMenuApp::UseDemoSerial());
  theApp.ReadSerial(serial);
  EXPECT_EQ(std::memcmp(serial, CMainMenuApp::kDemoSerial, 24), 0);
  CMainMenuApp::WriteSerial(known);
  EXPECT_FALSE(CMainMenuApp::UseDemoSerial());
  theApp.ReadSerial(serial);
  EXPECT_EQ(std::memcmp(serial, known, 24), 0);
  CMainMenuApp::WriteSerial(none);
}
