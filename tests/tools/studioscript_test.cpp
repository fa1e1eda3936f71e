// TOVI Theme Studio
// studio.sh's own options: where they may stand, the skin it puts in use, the window scale, and
// the wrong command lines it refuses before touching anything. Run with the tests' build as it
// is (TOVI_STUDIO_BUILD) and stopped before the window opens (--dry-run).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "toolrun.h"

namespace fs = std::filesystem;

namespace {

class StudioScript : public ::testing::Test {
 protected:
  void SetUp() override {
    work = dir.path() + "/work";
    // A prepared working directory keeps the demo generator's part short.
    fs::create_directories(work);
    fs::copy(DEMO_FIXTURE, work + "/root", fs::copy_options::recursive);
    WriteAll(work + "/skin/Good/skin.ini", "[credits]\nauthor=Good\n");
    WriteAll(work + "/skin/Packed.vqs", "not read unless chosen");
  }

  // studio.sh with `args`, in an environment without the presentation settings the script
  // chooses, plus the variables `environment` ("NAME=value ..."); its standard output and error
  // together in `out`.
  int Studio(const std::string& args, std::string* out = nullptr,
             const std::string& environment = "") {
    return RunTool("cd " + Quote(dir.path()) +
                       " && env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION " +
                       environment + " TOVI_STUDIO_BUILD=" + Quote(kBuilt) + " " +
                       Quote(kSource + "/studio.sh") + " " + args + " 2>&1",
                   out);
  }
  std::string Settings() const { return ReadAll(work + "/root/common.ini"); }

  TempDir dir;
  std::string work;
};

TEST_F(StudioScript, OptionsBeforeOrAfterTheWorkingDirectory) {
  const struct {
    std::string args;
    std::string command;  // what the studio would be started with, after the program
  } cases[] = {
      {"--dry-run work", "--scale auto --watch"},
      {"--skin Good --dry-run work", "--scale auto --watch"},
      {"work --scale 3 --no-watch --dry-run", "--scale 3"},
      {"--scale=6 work --dry-run --watch -- --view-music --boot",
       "--scale 6 --watch --view-music --boot"},
      {"--no-watch --skin=Good work --dry-run --scale 1", "--scale 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    std::string out;
    ASSERT_EQ(Studio(c.args, &out), 0) << out;
    EXPECT_NE(out.find("bin/menushell " + c.command + "\n"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(work + "/root/image/imgmain/body.png"));
  }
}

// The window is presented without OpenGL unless the user chose otherwise: each of the two
// variables the user already has (even empty) is left as it is.
TEST_F(StudioScript, PresentationSettingsGiveWayToTheUsersOwn) {
  const struct {
    std::string environment;
    std::string settings;  // what the studio would be started with, before the program
  } cases[] = {
      {"", "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "},
      {"SDL_RENDER_DRIVER=opengl", "SDL_FRAMEBUFFER_ACCELERATION=0 "},
      {"SDL_FRAMEBUFFER_ACCELERATION=1", "SDL_RENDER_DRIVER=software "},
      {"SDL_RENDER_DRIVER= SDL_FRAMEBUFFER_ACCELERATION=opengl", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment);
    std::string out;
    ASSERT_EQ(Studio("--dry-run work", &out, c.environment), 0) << out;
    EXPECT_NE(out.find("would start with: " + c.settings + kBuilt + "/bin/menushell --scale auto"),
              std::string::npos)
        << out;
  }
}

TEST_F(StudioScript, SkinIsPutInUseAsTheSettingsScreenWouldOrRefusedWithTheChoice) {
  ASSERT_EQ(Studio("--dry-run work"), 0);
  const std::string before = Settings();
  ASSERT_NE(before.find("use=0"), std::string::npos);

  std::string out;
  EXPECT_EQ(Studio("--skin nope --dry-run work", &out), 1);
  EXPECT_NE(out.find("no skin \"nope\""), std::string::npos) << out;
  EXPECT_NE(out.find("the skins there: "), std::string::npos) << out;
  for (const char* name : {"Ember", "Good", "Packed.vqs"}) {
    EXPECT_NE(out.find(name), std::string::npos) << name << " missing from: " << out;
  }
  EXPECT_EQ(Settings(), before);

  // A package that cannot be read is refused too, before anything is written.
  EXPECT_EQ(Studio("--skin Packed.vqs --dry-run work", &out), 1);
  EXPECT_NE(out.find("cannot be read"), std::string::npos) << out;
  EXPECT_EQ(Settings(), before);

  ASSERT_EQ(Studio("work --skin Good --dry-run", &out), 0) << out;
  const std::string after = Settings();
  EXPECT_NE(after.find("[skin]\nuse=1\nname=Good\n"), std::string::npos) << after;

  ASSERT_EQ(Studio("--skin - --dry-run work"), 0);
  EXPECT_NE(Settings().find("[skin]\nuse=0\n"), std::string::npos) << Settings();
}

TEST_F(StudioScript, WrongCommandLinesGiveTheUsageAndTouchNothing) {
  fs::remove_all(work);
  for (const char* args : {"--scale 0 work", "--scale 7 work", "--scale two work", "work --scale",
                           "--skin", "--colour red work", "work other", "-x work"}) {
    SCOPED_TRACE(args);
    std::string out;
    EXPECT_EQ(Studio(args, &out), 2);
    EXPECT_NE(out.find("Usage: ./studio.sh"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(work));
  }
  std::string out;
  EXPECT_EQ(Studio("--help", &out), 0);
  EXPECT_NE(out.find("--scale N"), std::string::npos);
  EXPECT_FALSE(fs::exists(work));
}

}  // namespace
