// TOVI Theme Studio
// The studio's command-line options, taken out of the arguments before the shell reads the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/menuapp.h"
#include "studio/studio.h"

namespace {

// What the studio takes and what the shell makes of the rest.
struct SParsed {
  bool watch;
  int windowScale;
  ViewMode startView;
};

SParsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "menushell");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::vector<char*> rest;
  const SStudioOptions studio =
      ParseStudioOptions(static_cast<int>(argv.size()), argv.data(), &rest);
  const SOptions shell = ParseOptions(static_cast<int>(rest.size()), rest.data());
  return {studio.watch, studio.windowScale, shell.startView};
}

}  // namespace

TEST(StudioOptionsTest, TakenOutBeforeTheShellSeesTheRest) {
  const struct {
    std::vector<std::string> args;
    bool watch;
    int scale;
    ViewMode view;
  } cases[] = {
      {{}, false, 0, VIEW_MAIN},
      {{"--watch"}, true, 0, VIEW_MAIN},
      {{"--scale", "auto"}, false, -1, VIEW_MAIN},
      {{"--view-music", "--scale", "4", "--watch"}, true, 4, VIEW_MUSIC},
      {{"--scale", "9"}, false, 0, VIEW_MAIN},
      // The value is taken whatever it is, so a start option after a bare --scale is not one.
      {{"--scale", "--view-music"}, false, 0, VIEW_MAIN},
      {{"--scale"}, false, 0, VIEW_MAIN},
      {{"--scale=2", "--Watch", "--watch=1"}, false, 0, VIEW_MAIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const SParsed options = Parse(c.args);
    EXPECT_EQ(options.watch, c.watch);
    EXPECT_EQ(options.windowScale, c.scale);
    EXPECT_EQ(options.startView, c.view);
  }
}
