// TOVI Theme Studio
// The log panel (F6): the program's diagnostic lines of the run, from every thread and child
// process, caught instead of the null device, scrolled and bounded; failures the user caused in
// the message panel.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "studiotest.h"

namespace fs = std::filesystem;

namespace {

// Whether `fd` is the null device.
bool IsNullDevice(int fd) {
  struct stat at = {}, null = {};
  if (fstat(fd, &at) != 0 || stat("/dev/null", &null) != 0) return false;
  return S_ISCHR(at.st_mode) && at.st_rdev == null.st_rdev;
}

bool IsPipe(int fd) {
  struct stat at = {};
  return fstat(fd, &at) == 0 && S_ISFIFO(at.st_mode);
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

}  // namespace

class LogPanelTest : public StudioTest {
 protected:
  // Runs `body` with standard output and error sent where the shell sends them as SDL starts,
  // then gives the test's terminal back.
  template <typename Body>
  static void AsStarted(Body body) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int out = dup(STDOUT_FILENO), err = dup(STDERR_FILENO);
    theApp.SendDiagnostics();
    body();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    close(out);
    close(err);
  }
  static CLogPanel& Panel() { return Studio().logPanel; }
  static std::string Shown() { return Joined(Panel().ShownRows()); }
};

TEST_F(LogPanelTest, LinesOfEveryThreadAndChildProcessShowAtTheBottom) {
  bool pipe = false;
  AsStarted([&pipe] {
    pipe = IsPipe(STDOUT_FILENO) && IsPipe(STDERR_FILENO);
    std::printf("from the main thread\n");
    std::fprintf(stderr, "on standard error\n");
    std::thread loader([] { std::printf("from another thread\n"); });
    loader.join();
    EXPECT_EQ(std::system("echo from a child process"), 0);
    std::printf("half a line");
  });
  EXPECT_TRUE(pipe);
  Press(CLogPanel::kKey);
  ASSERT_TRUE(Panel().open());
  EXPECT_EQ(Panel().ShownRows(),
            (std::vector<std::string>{"from the main thread", "on standard error",
                                      "from another thread", "from a child process"}));
  EXPECT_EQ(Panel().Heading(), "Log: 4 lines");
  // Over the window only.
  const SDL_Rect rect = CLogPanel::Rect();
  EXPECT_GT(Differences(Window(), theApp.screen, rect), rect.w * rect.h / 2);

  // Lines printed while it is open come in at the bottom, the rest of a line too.
  AsStarted([] { std::printf(" ended\n"); });
  Run();
  ASSERT_FALSE(Panel().ShownRows().empty());
  EXPECT_EQ(Panel().ShownRows().back(), "half a line ended");
  EXPECT_EQ(Panel().Heading(), "Log: 5 lines");

  Press(SDLK_ESCAPE);
  EXPECT_FALSE(Panel().open());
  EXPECT_EQ(Differences(Window(), theApp.screen), 0);
}

TEST_F(LogPanelTest, WithoutLinesItSaysSo) {
  const std::vector<std::string> help = CStudioOverlay::HelpRows();
  EXPECT_NE(std::find(help.begin(), help.end(), "F6 the log of this run"), help.end());

  Press(CLogPanel::kKey);
  ASSERT_TRUE(Panel().open());
  EXPECT_EQ(Panel().Heading(), "Log: 0 lines");
  EXPECT_TRUE(Panel().ShownRows().empty());
  const SDL_Rect rect = CLogPanel::Rect();
  EXPECT_GT(Differences(Window(), theApp.screen, rect), rect.w * rect.h / 2);
  Press(CLogPanel::kKey);
  EXPECT_FALSE(Panel().open());
}

TEST_F(LogPanelTest, ScrollsAndTakesEveryKeyWhileOpen) {
  const int count = 3 * CLogPanel::VisibleRows();
  AsStarted([count] {
    for (int i = 0; i < count; ++i) std::printf("line %d\n", i);
  });
  UseSpy();
  Press(CLogPanel::kKey);
  ASSERT_TRUE(Panel().open());
  const int visible = CLogPanel::VisibleRows();
  const int bottom = count - visible;
  EXPECT_EQ(Panel().Top(), bottom);
  ASSERT_EQ(Panel().ShownRows().size(), static_cast<size_t>(visible));
  EXPECT_EQ(Panel().ShownRows().back(), "line " + std::to_string(count - 1));

  struct SStep {
    SDLKey key;
    int top;
  };
  const SStep steps[] = {
      {SDLK_DOWN, bottom},  // at the bottom already
      {SDLK_UP, bottom - 1},    {SDLK_PAGEUP, bottom - 1 - visible},
      {SDLK_HOME, 0},           {SDLK_UP, 0},
      {SDLK_PAGEDOWN, visible}, {SDLK_DOWN, visible + 1},
      {SDLK_END, bottom},       {SDLK_PAGEDOWN, bottom},
  };
  int top = bottom;
  for (const SStep& step : steps) {
    const SurfacePtr before = Copy(Window());
    Press(step.key);
    EXPECT_EQ(Panel().Top(), step.top) << SDL_GetKeyName(step.key);
    ASSERT_FALSE(Panel().ShownRows().empty());
    EXPECT_EQ(Panel().ShownRows().front(), "line " + std::to_string(step.top));
    // The window shows each move as it happens.
    EXPECT_EQ(Differences(before.get(), Window()) > 0, step.top != top) << SDL_GetKeyName(step.key);
    top = step.top;
  }

  // Scrolled up, new lines leave the rows in view where they are.
  Press(SDLK_HOME);
  AsStarted([] { std::printf("one more\n"); });
  Run();
  EXPECT_EQ(Panel().Top(), 0);
  Press(SDLK_END);
  ASSERT_FALSE(Panel().ShownRows().empty());
  EXPECT_EQ(Panel().ShownRows().back(), "one more");

  // Every key of the key table but F12 (which ends the studio) and Escape stays with the panel.
  for (const SKeyMap* row = keymap; row->key != 0; ++row) {
    const SDLKey key = static_cast<SDLKey>(row->key);
    if (key == SDLK_F12 || key == SDLK_ESCAPE) continue;
    PushKey(key, true);
    PushKey(key, true);
    PushKey(key, false);
    Run(3);
    EXPECT_TRUE(Panel().open()) << SDL_GetKeyName(key);
  }
  EXPECT_EQ(spy.Take(), std::vector<std::string>{});
  Press(SDLK_ESCAPE);
  EXPECT_FALSE(Panel().open());
  EXPECT_EQ(spy.Take(), std::vector<std::string>{});
  // Closed, the keys reach the screen again.
  Press(SDLK_s);
  EXPECT_EQ(spy.Take(), (std::vector<std::string>{"down13", "up13"}));
}

// More than a pipe holds, printed by the main thread in one go: the writer never waits on the
// panel, and only the newest lines are kept, each cut at its bound.
TEST_F(LogPanelTest, ManyLinesKeepMemoryBounded) {
  const int count = 5000;
  const std::string filler(60, 'x');
  AsStarted([&] {
    for (int i = 0; i < count; ++i) std::printf("%05d %s\n", i, filler.c_str());
    std::printf("%s\n", std::string(3 * CDiagnosticLog::kMaxLineBytes, 'y').c_str());
  });
  Press(CLogPanel::kKey);
  const std::vector<std::string> lines = Studio().log.Lines();
  ASSERT_EQ(lines.size(), CDiagnosticLog::kMaxLines);
  EXPECT_EQ(Studio().log.Total(), static_cast<uint64_t>(count + 1));
  char first[16];
  std::snprintf(first, sizeof(first), "%05d ",
                count + 1 - static_cast<int>(CDiagnosticLog::kMaxLines));
  EXPECT_EQ(lines.front(), first + filler);
  EXPECT_EQ(lines.back(), std::string(CDiagnosticLog::kMaxLineBytes, 'y') + " \xE2\x80\xA6");
  EXPECT_EQ(Panel().Heading(), "Log: last 1000 of 5001 lines");
}

// What reaches the panel is text it can draw; a long line wraps with its further rows indented.
TEST_F(LogPanelTest, LinesAreReadableAndWrapped) {
  struct SCase {
    const char* written;
    const char* kept;
  };
  const SCase cases[] = {
      {"crlf\r\n", "crlf"},
      {"a\tb\n", "a b"},
      {"bell\a\n", "bell?"},
      {"bad \xFF byte\n", "bad \xEF\xBF\xBD byte"},
      {"caf\xC3\xA9\n", "caf\xC3\xA9"},
      {"\n", ""},
  };
  for (const SCase& c : cases) {
    CDiagnosticLog log;
    log.Add(c.written, std::strlen(c.written));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{c.kept}) << c.written;
  }

  std::string words;
  for (int i = 0; i < 40; ++i) words += "word" + std::to_string(i) + " ";
  AsStarted([&words] { std::printf("%s\n", words.c_str()); });
  Press(CLogPanel::kKey);
  const std::vector<std::string> rows = Panel().ShownRows();
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[0].rfind("word0 word1 ", 0), 0u);
  std::string again;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].rfind("  ", 0) == 0, i > 0) << rows[i];
    // Cut at blanks: every row ends a word.
    ASSERT_FALSE(rows[i].empty());
    EXPECT_EQ(rows[i].back(), ' ') << rows[i];
    again += i > 0 ? rows[i].substr(2) : rows[i];
  }
  EXPECT_EQ(again, words);
}

// Once the studio's log stops, what is still written goes to the null device rather than into
// a pipe nobody reads, which would end the process.
TEST_F(LogPanelTest, StoppedTheStreamsGoToTheNullDevice) {
  bool null = false;
  AsStarted([&null] {
    std::printf("before\n");
    Studio().log.Stop();
    std::printf("after\n");
    std::fflush(stdout);
    null = IsNullDevice(STDOUT_FILENO) && IsNullDevice(STDERR_FILENO);
  });
  EXPECT_TRUE(null);
  EXPECT_EQ(Studio().log.Lines(), std::vector<std::string>{"before"});
}

// A save the user asked for that failed is said in the message panel, until F3.
TEST_F(LogPanelTest, FailedSavesShowInTheMessagePanel) {
  struct SCase {
    ViewMode view;
    std::vector<SDLKey> keys;
    const char* words;
  };
  const SCase cases[] = {
      {VIEW_SYSTEM, {SDLK_s}, "System settings were not saved"},
      {VIEW_LCD, {SDLK_RIGHT, SDLK_s}, "Save LCD Timing failed"},
  };
  for (const SCase& c : cases) {
    // A folder where the file would go fails for every user, root too.
    fs::remove_all("root/common.ini");
    fs::create_directories("root/common.ini");
    theApp.SetView(VIEW_SETTING);
    theApp.SetView(c.view);
    AsStarted([&c] {
      for (const SDLKey key : c.keys) Press(key);
    });
    ASSERT_TRUE(Studio().overlay.MessageVisible()) << c.words;
    EXPECT_TRUE(Studio().overlay.Message().lasting);
    EXPECT_EQ(Studio().overlay.Message().title, c.words);
    EXPECT_NE(ShownText().find("F6"), std::string::npos) << ShownText();
    // The same words in the log.
    Press(CLogPanel::kKey);
    EXPECT_NE(Shown().find(c.words), std::string::npos) << Shown();
    Press(CLogPanel::kKey);
    Press(SDLK_F3);
    EXPECT_FALSE(Studio().overlay.MessageVisible());
  }
  // Saved, nothing is said.
  fs::remove_all("root/common.ini");
  theApp.SetView(VIEW_SETTING);
  theApp.SetView(VIEW_SYSTEM);
  Press(SDLK_s);
  EXPECT_FALSE(Studio().overlay.MessageVisible());
  EXPECT_TRUE(fs::is_regular_file("root/common.ini"));
}

// The console's shell alone keeps sending its diagnostics to the null device.
class ShellAloneTest : public AppTest {};

TEST_F(ShellAloneTest, SendsTheStreamsToTheNullDevice) {
  ASSERT_FALSE(theApp.hooks.diagnostics);
  std::fflush(stdout);
  const int out = dup(STDOUT_FILENO), err = dup(STDERR_FILENO);
  theApp.SendDiagnostics();
  const bool null = IsNullDevice(STDOUT_FILENO) && IsNullDevice(STDERR_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  close(out);
  close(err);
  EXPECT_TRUE(null);
}
