// TOVI Theme Studio
// Working directory set-up: what prepare.sh puts in place, and that it never replaces a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "toolrun.h"

namespace fs = std::filesystem;

namespace {

int Prepare(const std::string& workdir, const std::string& build = kBuilt) {
  return RunTool(Quote(kSource + "/tools/workspace/prepare.sh") + " " +
                 Quote(kSource + "/tools/workspace") + " " + Quote(build) + " " +
                 Quote(build + "/bin/demogen") + " " + Quote(workdir) + " >/dev/null");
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
  // The console's version file for the information screen, beside root/.
  EXPECT_EQ(ReadAll(work + "/version"), ReadAll(DEMO_VERSION));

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

TEST(Prepare, ANewlyDrawnThemeReplacesTheDefaultPicturesWhole) {
  TempDir dir;
  const std::string build = dir.path() + "/build", work = dir.path() + "/work";
  // A build of its own whose drawing the test changes: two pictures, the movie still, the sample
  // skin, and the real demo generator (the demo storage already there, so it has little to do).
  WriteAll(build + "/root/image/imgmain/button.png", "button, first drawing");
  WriteAll(build + "/root/image/imgmain/dropped.png", "gone from the second drawing");
  WriteAll(build + "/root/movie.png", "movie, first drawing");
  WriteAll(build + "/skin/Ember/skin.ini", "[credits]\nauthor=first\n");
  fs::create_directories(build + "/bin");
  fs::create_symlink(DEMOGEN_PATH, build + "/bin/demogen");
  fs::create_directories(work);
  fs::copy(DEMO_FIXTURE, work + "/root", fs::copy_options::recursive);
  ASSERT_EQ(Prepare(work, build), 0);
  EXPECT_EQ(ReadAll(work + "/root/image/imgmain/button.png"), "button, first drawing");

  // The designer's own files, and an edit of a default picture, which lasts as long as the
  // build draws the same set.
  const char* const own[] = {"root/common.ini",
                             "root/ebook.ini",
                             "root/sd/photos/mine.jpg",
                             "skin/Ember/skin.ini",
                             "skin/Ember/imgmain/button.png",
                             "skin/Mine/imgmain/button.png"};
  for (const char* f : own) WriteAll(work + "/" + f, std::string("the designer's ") + f);
  WriteAll(work + "/root/image/imgmain/button.png", "edited");
  ASSERT_EQ(Prepare(work, build), 0);
  EXPECT_EQ(ReadAll(work + "/root/image/imgmain/button.png"), "edited");

  WriteAll(build + "/root/image/imgmain/button.png", "button, second drawing");
  fs::remove(build + "/root/image/imgmain/dropped.png");
  WriteAll(build + "/root/image/imgnew/added.png", "new in the second drawing");
  WriteAll(build + "/root/movie.png", "movie, second drawing");
  WriteAll(build + "/skin/Ember/skin.ini", "[credits]\nauthor=second\n");
  ASSERT_EQ(Prepare(work, build), 0);
  EXPECT_EQ(FilesBelow(work + "/root/image"), FilesBelow(build + "/root/image"));
  EXPECT_EQ(ReadAll(work + "/root/image/imgmain/button.png"), "button, second drawing");
  EXPECT_EQ(ReadAll(work + "/root/image/imgnew/added.png"), "new in the second drawing");
  EXPECT_EQ(ReadAll(work + "/root/movie.png"), "movie, second drawing");
  for (const char* f : own) {
    EXPECT_EQ(ReadAll(work + "/" + f), std::string("the designer's ") + f) << f;
  }
  for (const char* left : {"image.new", "image.old", "movie.png.new", ".theme-stamp.new"}) {
    EXPECT_FALSE(fs::exists(work + "/root/" + left)) << left;
  }
}

TEST(Prepare, RefusesAMissingArgument) {
  EXPECT_EQ(RunTool(Quote(kSource + "/tools/workspace/prepare.sh") + " a b 2>/dev/null"), 2);
}
