// TOVI Theme Studio
// The studio's command-line options, taken out of the arguments before the shell reads the rest.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/menuapp.h"
#include "core/viewlist.h"
#include "studio/studio.h"

namespace {

// What the studio takes and what the shell makes of the rest.
struct SParsed {
  bool watch;
  int windowScale;
  ViewMode startView;
  SStudioOptions studio;
};

SParsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "menushell");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::vector<char*> rest;
  const SStudioOptions studio =
      ParseStudioOptions(static_cast<int>(argv.size()), argv.data(), &rest);
  const SOptions shell = ParseOptions(static_cast<int>(rest.size()), rest.data());
  return {studio.watch, studio.windowScale, shell.startView, studio};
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

TEST(StudioOptionsTest, StateOutlinesHelpAndVersion) {
  const struct {
    std::vector<std::string> args;
    std::string state;
    bool outlines, help, version;
    ViewMode view;
  } cases[] = {
      {{"--state", "music-menu", "--view-music"}, "music-menu", false, false, false, VIEW_MUSIC},
      // Its value is taken whatever it is, as --scale's.
      {{"--state", "--outlines"}, "--outlines", false, false, false, VIEW_MAIN},
      {{"--state"}, "", false, false, false, VIEW_MAIN},
      {{"--outlines", "--help"}, "", true, true, false, VIEW_MAIN},
      {{"--version", "--view-credits"}, "", false, false, true, VIEW_CREDITS},
      {{"--Outlines", "-h", "--state=music-menu"}, "", false, false, false, VIEW_MAIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const SParsed options = Parse(c.args);
    EXPECT_EQ(options.studio.state, c.state);
    EXPECT_EQ(options.studio.outlines, c.outlines);
    EXPECT_EQ(options.studio.help, c.help);
    EXPECT_EQ(options.studio.version, c.version);
    EXPECT_EQ(options.startView, c.view);
  }
}

// --help names every option of the studio's table and of the console's, and every start screen.
TEST(StudioOptionsTest, HelpNamesEveryOption) {
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  PrintStudioHelp(out);
  std::fclose(out);
  const std::string help(text, size);
  std::free(text);
  std::vector<std::string> names;
  for (const SStudioOption* o = studioOptionList; o->text != nullptr; ++o) names.push_back(o->text);
  for (const SOption* o = optionList; o->text != nullptr; ++o) names.push_back(o->text);
  for (const SViewRow& view : viewList) {
    if (view.option != nullptr) names.push_back(std::string(" ") + view.name);
  }
  for (const std::string& name : names) {
    EXPECT_NE(help.find(name), std::string::npos) << name << " in:\n" << help;
  }
}
