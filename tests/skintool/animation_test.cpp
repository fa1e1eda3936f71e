// TOVI Theme Studio
// skintool's animated pictures run as a designer runs them: a screen switch as one GIF with the
// switch's own step times, its first and last frames the screens' shots, the same frames as the
// PNG files; the icon menus' animations at the skin's icondelay, as many distinct frames as
// skin.ini gives an icon; and the command lines and skins they refuse.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "draw/surface.h"
#include "gifread.h"
#include "pngout.h"
#include "toolrun.h"
#include "workfixture.h"

namespace fs = std::filesystem;

namespace {

int AnimationTool(const std::string& workdir, const std::string& arguments,
                  std::string* out = nullptr) {
  return RunTool(Quote(SKINTOOL_PATH) + " -C " + Quote(workdir) + " " + arguments + " 2>&1", out);
}

tovitheme::Canvas FramePicture(const std::string& path) {
  const SurfacePtr loaded(IMG_Load(path.c_str()));
  return loaded ? CanvasOf(loaded.get()) : tovitheme::Canvas(1, 1);
}

// The value of `key` in `section` of an INI text; `fallback` when it has none.
int IniNumber(const std::string& text, const std::string& section, const std::string& key,
              int fallback) {
  std::istringstream lines(text);
  std::string line, current;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] == '[') current = line.substr(1, line.find(']') - 1);
    if (current == section && line.rfind(key + "=", 0) == 0) {
      return std::stoi(line.substr(key.size() + 1));
    }
  }
  return fallback;
}

// Within the palette's error of the picture it was made of: the median cut's 256 colours with
// an ordered dither are a few levels off on the mean.
void ExpectNear(const tovitheme::Canvas& shown, const tovitheme::Canvas& picture,
                const std::string& what) {
  const SPictureError apart = PictureError(shown, picture);
  EXPECT_LE(apart.mean, 6.0) << what;
  EXPECT_LE(apart.most, 64) << what;
}

size_t Distinct(const std::vector<tovitheme::Canvas>& frames) {
  std::vector<std::vector<uint8_t>> seen;
  for (const tovitheme::Canvas& frame : frames) {
    bool known = false;
    for (const auto& pixels : seen) known = known || pixels == frame.pixels();
    if (!known) seen.push_back(frame.pixels());
  }
  return seen.size();
}

class SkintoolAnimationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch = std::make_unique<TempDir>();
    work = scratch->path() + "/work";
    FillWorkdir(work, true);
    fs::copy(work + "/skin/Ember", work + "/skin/Broken", fs::copy_options::recursive);
    const std::string sheet = ReadAll(work + "/skin/Ember/imgmain/button.png");
    WriteAll(work + "/skin/Broken/imgmain/button.png", sheet.substr(0, sheet.size() / 3));
    WriteAll(work + "/skin/Junk.vqs", "this is no package");
    for (const char* skin : {"-", "Ember"}) {
      AnimationTool(work, std::string("shots ") + skin + " ../shots-" + skin);
    }
  }
  static void TearDownTestSuite() { scratch.reset(); }
  static std::string Path(const std::string& name) { return scratch->path() + "/" + name; }

  static std::unique_ptr<TempDir> scratch;
  static std::string work;
};

std::unique_ptr<TempDir> SkintoolAnimationTest::scratch;
std::string SkintoolAnimationTest::work;

}  // namespace

// Each effect's steps last as the transition waits (blink 70 ms, overlap 4 x 20 ms, the others
// 9 x 10 ms), the screens before and after a second each.
TEST_F(SkintoolAnimationTest, ASwitchIsOneGifAtTheSpeedOfItsSteps) {
  struct SCase {
    const char* skin;
    const char* arguments;
    std::vector<int> delays;
    const char* first;  // the shots the first and last frames show
    const char* last;
  };
  const SCase cases[] = {
      {"Ember", "main game overlap", {100, 2, 2, 2, 2, 100}, "main-entered", "game-entered"},
      {"-", "main game blink", {100, 7, 100}, "main-entered", "game-entered"},
      {"-", "main music none", {100, 100}, "main-entered", "music-entered"},
      {"Ember",
       "battery setting wipe",
       {100, 1, 1, 1, 1, 1, 1, 1, 1, 1, 100},
       "battery-entered",
       "setting-entered"},
      {"-",
       "game main scroll --reverse",
       {100, 1, 1, 1, 1, 1, 1, 1, 1, 1, 100},
       "game-entered",
       "main-entered"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    const std::string name = std::string(c.skin) + "-" + std::to_string(&c - cases);
    std::string out;
    ASSERT_EQ(AnimationTool(work,
                            std::string("frames ") + c.skin + " " + c.arguments + " ../png-" +
                                name + " --gif ../" + name + ".gif",
                            &out),
              0)
        << out;
    const SReadGif gif = ReadGif(Path(name + ".gif"));
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.loops, 0);
    EXPECT_EQ(gif.delays, c.delays);
    const std::vector<std::string> pngs = FilesBelow(Path("png-" + name));
    ASSERT_EQ(pngs.size(), gif.frames.size());
    for (size_t i = 0; i < pngs.size(); ++i) {
      ExpectNear(gif.frames[i], FramePicture(Path("png-" + name + "/" + pngs[i])), pngs[i]);
    }
    const std::string shots = Path(std::string("shots-") + c.skin);
    ExpectNear(gif.frames.front(), FramePicture(shots + "/" + c.first + ".png"), c.first);
    ExpectNear(gif.frames.back(), FramePicture(shots + "/" + c.last + ".png"), c.last);
  }
}

// Each icon of Ember's menus alone: one round of an endless icon (the GIF repeats it), every
// round of an icon with a loop count and then its rest; as many distinct frames as skin.ini
// gives it, each for icondelay.
TEST_F(SkintoolAnimationTest, AnIconPlaysItsFramesAtTheSkinsDelay) {
  const std::string ini = ReadAll(work + "/skin/Ember/skin.ini");
  for (const char* menu : {"main", "setting"}) {
    const int delay = IniNumber(ini, menu, "icondelay", 300);
    for (int icon = 1; icon <= 8; ++icon) {
      char key[16];
      std::snprintf(key, sizeof(key), "icon%02d", icon);
      const int frames = IniNumber(ini, menu, std::string(key) + "frame", 1);
      const int loops = IniNumber(ini, menu, std::string(key) + "loop", 0);
      SCOPED_TRACE(std::string(menu) + " " + key);
      ASSERT_GT(frames, 1) << "the sample skin animates every icon";
      const std::string gif = "../" + std::string(menu) + key + ".gif";
      std::string out;
      ASSERT_EQ(AnimationTool(work,
                              std::string("icons Ember ") + menu + " --icon " +
                                  std::to_string(icon) + " --gif " + gif,
                              &out),
                0)
          << out;
      const SReadGif read = ReadGif(Path(std::string(menu) + key + ".gif"));
      ASSERT_TRUE(read.ok);
      EXPECT_EQ(read.loops, 0);
      const int shown = (loops > 0 ? loops : 1) * frames;
      std::vector<int> delays(static_cast<size_t>(shown), delay / 10);
      if (loops > 0) delays.back() += 100;
      EXPECT_EQ(read.delays, delays);
      EXPECT_EQ(Distinct(read.frames), static_cast<size_t>(frames));
    }
  }
  // The whole main menu: the default theme's icons do not move, each selected for a second; the
  // first frame is the menu as it opens.
  std::string out;
  ASSERT_EQ(AnimationTool(work, "icons - main ../icons-default --gif ../default.gif", &out), 0)
      << out;
  const SReadGif read = ReadGif(Path("default.gif"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.delays, std::vector<int>(8, 100));
  EXPECT_EQ(Distinct(read.frames), 8u);
  EXPECT_EQ(FilesBelow(Path("icons-default")).size(), 8u);
  ExpectNear(read.frames.front(), FramePicture(Path("shots--/main-entered.png")), "main-entered");
}

TEST_F(SkintoolAnimationTest, BrokenSkinsAndWrongCommandLines) {
  // An icon sheet that does not decode: the default sheet, cut as the skin's frame counts say.
  std::string out;
  ASSERT_EQ(AnimationTool(work, "icons Broken main --icon 1 --gif ../broken.gif", &out), 0) << out;
  const SReadGif read = ReadGif(Path("broken.gif"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.delays, std::vector<int>({12, 12, 12, 12}));
  EXPECT_EQ(Distinct(read.frames), 4u);
  // The switch from that menu plays as ever.
  ASSERT_EQ(AnimationTool(work, "frames Broken main game overlap --gif ../broken-switch.gif", &out),
            0)
      << out;
  EXPECT_EQ(ReadGif(Path("broken-switch.gif")).delays, std::vector<int>({100, 2, 2, 2, 2, 100}));

  // A skin asking for more than a preview can hold: the longest icons, a loop count of 50.
  fs::create_directories(work + "/skin/Many");
  std::string ini = "[main]\nicondelay=100\n";
  for (int icon = 1; icon <= 8; ++icon) {
    ini += "icon0" + std::to_string(icon) + "frame=" + (icon == 2 ? "2" : "99") + "\n";
  }
  ini += "icon02loop=50\n";
  WriteAll(work + "/skin/Many/skin.ini", ini);
  ASSERT_EQ(AnimationTool(work, "icons Many main --gif ../many.gif", &out), 1) << out;
  EXPECT_NE(out.find("--icon"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(Path("many.gif")));
  // Three rounds of the second icon, each of 2 frames of 0.1 s, then the rest.
  ASSERT_EQ(AnimationTool(work, "icons Many main --icon 2 --gif ../many.gif", &out), 0) << out;
  const std::vector<int> delays = ReadGif(Path("many.gif")).delays;
  int sum = 0;
  for (const int delay : delays) sum += delay;
  EXPECT_EQ(sum, 3 * 2 * 10 + 100);

  WriteAll(Path("old.gif"), "old");
  struct SCase {
    const char* arguments;
    int status;
    const char* said;
  };
  const SCase cases[] = {
      {"icons Junk.vqs main --gif ../old.gif", 1, "cannot be read"},
      {"icons Nope main --gif ../old.gif", 1, "Nope"},
      {"frames Junk.vqs main game none --gif ../old.gif", 1, "cannot be read"},
      {"icons Ember main", 2, "--gif"},
      {"frames Ember main game none", 2, "--gif"},
      {"icons Ember music --gif ../x.gif", 2, "music"},
      {"icons Ember main --icon 9 --gif ../x.gif", 2, "9"},
      {"icons Ember main --gif ../missing/x.gif", 1, "missing/x.gif"},
      {"frames Ember main game none --gif ../missing/x.gif", 1, "missing/x.gif"},
  };
  for (const SCase& c : cases) {
    EXPECT_EQ(AnimationTool(work, c.arguments, &out), c.status) << c.arguments << "\n" << out;
    EXPECT_NE(out.find(c.said), std::string::npos) << c.arguments << "\n" << out;
  }
  EXPECT_EQ(ReadAll(Path("old.gif")), "old");
  EXPECT_FALSE(fs::exists(Path("x.gif")));
}
