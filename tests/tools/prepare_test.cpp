// TOVI Theme Studio
// Working directory set-up: what prepare.sh puts in place, and that it never replaces a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "toolrun.h"

namespace fs = std::filesystem;

namespace {

const std::string kSource = TOVI_SOURCE_DIR;
const std::string kBuilt = TOVI_BUILD_DIR;

int Prepare(const std::string& workdir) {
  return RunTool(Quote(kSource + "/tools/workspace/prepare.sh") + " " + Quote(kSource) + " " +
                 Quote(workdir) + " " + Quote(kBuilt) + " >/dev/null");
}

}  // namespace

TEST(Prepare, FillsAWorkingDirectoryAndNeverReplacesAFile) {
  TempDir dir;
  const std::string work = dir.path() + "/work";
  // The demo storage from the build's fixture, less one file, keeps the demo generator's part
  // short while still showing that it runs.
  fs::create_directories(work);
  fs::copy(DEMO_FIXTURE, work + "/root", fs::copy_options::recursive);
  fs::remove(work + "/root/sd/books/readme.txt");

  ASSERT_EQ(Prepare(work), 0);
  const std::string owned[][2] = {
      {"root/common.ini", kSource + "/tools/workspace/root/common.ini"},
      {"root/image/imgmain/button.png", kBuilt + "/root/image/imgmain/button.png"},
      {"root/image/imgcommon/skinerror.png", kBuilt + "/root/image/imgcommon/skinerror.png"},
      {"root/movie.png", kBuilt + "/root/movie.png"},
      {"skin/Ember/skin.ini", kSource + "/tools/theme/sampleskin/skin.ini"},
      {"skin/Ember/credits.ini", kSource + "/tools/theme/sampleskin/credits.ini"},
      {"skin/Ember/imgmain/button.png", kBuilt + "/skin/Ember/imgmain/button.png"},
      {"root/sd/books/readme.txt", std::string(DEMO_FIXTURE) + "/sd/books/readme.txt"},
  };
  for (const auto& f : owned) {
    const std::string got = ReadAll(work + "/" + f[0]);
    EXPECT_FALSE(got.empty()) << f[0];
    EXPECT_EQ(got, ReadAll(f[1])) << f[0];
  }
  EXPECT_FALSE(fs::exists(work + "/root/ext"));
  EXPECT_FALSE(fs::exists(work + "/root/image/imgmain/button.png.part"));

  // The user's changes survive a second run; only what is missing comes back.
  const char* const changed[] = {
      "root/common.ini",     "root/image/imgmain/button.png", "root/movie.png",
      "skin/Ember/skin.ini", "skin/Ember/imgcommon/body.png", "root/sd/books/story.txt"};
  for (const char* f : changed) WriteAll(work + "/" + f, std::string("changed: ") + f);
  fs::remove(work + "/skin/Ember/credits.ini");
  fs::remove(work + "/root/image/imgbattery/status.png");

  ASSERT_EQ(Prepare(work), 0);
  for (const char* f : changed)
    EXPECT_EQ(ReadAll(work + "/" + f), std::string("changed: ") + f) << f;
  EXPECT_EQ(ReadAll(work + "/skin/Ember/credits.ini"),
            ReadAll(kSource + "/tools/theme/sampleskin/credits.ini"));
  EXPECT_EQ(ReadAll(work + "/root/image/imgbattery/status.png"),
            ReadAll(kBuilt + "/root/image/imgbattery/status.png"));
}

TEST(Prepare, RefusesAMissingArgument) {
  EXPECT_EQ(RunTool(Quote(kSource + "/tools/workspace/prepare.sh") + " a b 2>/dev/null"), 2);
}
