// TOVI Theme Studio
// The shots command run in this process on cut-down tables of states, in a working directory with
// the demo storage: what no state of such a table shows makes it fail and is named, what stands
// in for a picture with a skin is not, and the item table measures what the shots measure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/statelist.h"
#include "coverage.h"
#include "headlessstudio.h"
#include "skinshots.h"
#include "toolrun.h"
#include "workfixture.h"

namespace fs = std::filesystem;

namespace {

// The states of the preview, which every table of states holds.
const std::vector<std::string> kPreview = {"main-entered", "musicplay-entered", "photo-entered",
                                           "setting-entered"};

std::vector<SScreenState> StatesNamed(const std::vector<std::string>& names) {
  std::vector<SScreenState> states;
  for (const std::string& name : names) {
    const size_t dash = name.find('-');
    const SScreenState* state = FindState(name.substr(0, dash), name.substr(dash + 1));
    if (state != nullptr) states.push_back(*state);
  }
  return states;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

class ShotsOfStates : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch = std::make_unique<TempDir>();
    FillWorkdir(scratch->path() + "/work", true);
    std::string error;
    entered = CHeadlessStudio::Enter(scratch->path() + "/work", &error);
  }
  static void TearDownTestSuite() {
    CHeadlessStudio::Leave();
    scratch.reset();
  }
  void SetUp() override { ASSERT_TRUE(entered); }

  static std::unique_ptr<TempDir> scratch;
  static bool entered;
};

std::unique_ptr<TempDir> ShotsOfStates::scratch;
bool ShotsOfStates::entered = false;

}  // namespace

TEST_F(ShotsOfStates, FailsNamingWhatNoStateOfACutDownTableShows) {
  struct SCase {
    const char* skin;
    std::vector<std::string> states;
    std::vector<std::string> unshown;  // among the pictures no state shows
    std::vector<std::string> counted;  // shown, or listed apart
  };
  // The default theme has a background for every screen, so its common/body is never drawn.
  std::vector<std::string> withBattery = kPreview;
  withBattery.push_back("battery-entered");
  const SCase cases[] = {
      {"",
       kPreview,
       {"battery/body", "battery/status", "lcd/gauge"},
       {"main/body", "main/button", "music/player", "setting/button", "common/title",
        "common/body"}},
      // Ember's common/body stands in for every background it lacks; its own pictures count.
      {"Ember",
       withBattery,
       {"lcd/gauge", "tvout/box"},
       {"battery/body", "battery/status", "lcd/body", "main/body", "main/button", "common/title",
        "common/body"}},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.skin);
    const std::string folder = scratch->path() + "/shots-" + (*c.skin ? c.skin : "default");
    fs::create_directories(folder);
    const std::vector<SScreenState> states = StatesNamed(c.states);
    ASSERT_EQ(states.size(), c.states.size());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = ShotsCommand({c.skin, folder, true}, states);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1) << out << err;

    std::vector<std::string> files = {"contact.png", "coverage.json", "coverage.txt",
                                      "preview.png"};
    for (const std::string& state : c.states) files.push_back(state + ".png");
    std::sort(files.begin(), files.end());
    EXPECT_EQ(FilesBelow(folder), files);

    CCoverage measured;
    std::string error;
    ASSERT_TRUE(MeasureCoverage(c.skin, states, &measured, &error)) << error;
    const std::vector<std::string> unshown = measured.Unshown();
    for (const std::string& key : c.unshown) {
      EXPECT_TRUE(Has(unshown, key)) << key;
      EXPECT_NE(err.find(key), std::string::npos) << key << "\n" << err;
    }
    for (const std::string& key : c.counted) EXPECT_FALSE(Has(unshown, key)) << key;
    // The shots' report and the coverage measured without pictures are the same.
    EXPECT_EQ(ReadAll(folder + "/coverage.txt"), measured.Text(c.skin));
  }
}

TEST_F(ShotsOfStates, FailsWhenAStateOfThePreviewIsMissing) {
  const std::string folder = scratch->path() + "/no-preview";
  fs::create_directories(folder);
  testing::internal::CaptureStderr();
  const int status = ShotsCommand({"", folder, false}, StatesNamed({"main-entered"}));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("preview"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(folder + "/contact.png"));
  EXPECT_FALSE(fs::exists(folder + "/coverage.txt"));
}
