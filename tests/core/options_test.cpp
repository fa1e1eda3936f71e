// TOVI Theme Studio
// Command-line options and the program's entry.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/mainmenuapp.h"
#include "core/menuapp.h"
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
}
