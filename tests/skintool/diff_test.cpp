// TOVI Theme Studio
// skintool diff run as a designer runs it: a skin against itself differs nowhere, a copy with one
// picture changed differs in exactly the states that show the picture, a package against its
// folder in what packages leave out, a broken skin is reported, and the files it writes show
// what differs.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/statelist.h"
#include "core/viewlist.h"
#include "draw/surface.h"
#include "imagefile.h"
#include "pngout.h"
#include "skin/manifest.h"
#include "toolrun.h"
#include "workfixture.h"

namespace fs = std::filesystem;

namespace {

int DiffTool(const std::string& workdir, const std::string& arguments, std::string* out = nullptr) {
  return RunTool(Quote(SKINTOOL_PATH) + " -C " + Quote(workdir) + " " + arguments + " 2>&1", out);
}

// The picture at `path` with its alpha, every colour turned to its opposite.
void Invert(const std::string& path) {
  const SurfacePtr loaded(IMG_Load(path.c_str()));
  ASSERT_NE(loaded, nullptr) << path;
  tovitheme::Canvas canvas(loaded->w, loaded->h);
  SDL_Surface* rgba =
      SDL_CreateRGBSurfaceFrom(canvas.pixels().data(), loaded->w, loaded->h, 32, loaded->w * 4,
                               0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
  ASSERT_NE(rgba, nullptr);
  SDL_SetAlpha(loaded.get(), 0, 255);
  SDL_BlitSurface(loaded.get(), nullptr, rgba, nullptr);
  SDL_FreeSurface(rgba);
  for (size_t i = 0; i < canvas.pixels().size(); i += 4) {
    for (int c = 0; c < 3; ++c) canvas.pixels()[i + c] = 255 - canvas.pixels()[i + c];
  }
  ASSERT_TRUE(tovitheme::WritePng(path, canvas, true));
}

// The states summary.json lists as differing, with their pixel counts.
std::map<std::string, long> Differing(const std::string& folder) {
  std::map<std::string, long> states;
  const nlohmann::json summary = nlohmann::json::parse(ReadAll(folder + "/summary.json"));
  for (const nlohmann::json& state : summary["states"]) states[state["state"]] = state["pixels"];
  return states;
}

std::set<std::string> Keys(const std::map<std::string, long>& states) {
  std::set<std::string> keys;
  for (const auto& [state, pixels] : states) keys.insert(state);
  return keys;
}

// The area (x, y, w, h) of `canvas` as a canvas of its own.
tovitheme::Canvas Cut(const tovitheme::Canvas& canvas, int x, int y, int w, int h) {
  tovitheme::Canvas part(w, h);
  for (int row = 0; row < h; ++row) {
    std::copy_n(canvas.pixels().begin() + (static_cast<size_t>(y + row) * canvas.width() + x) * 4,
                static_cast<size_t>(w) * 4,
                part.pixels().begin() + static_cast<size_t>(row) * w * 4);
  }
  return part;
}

tovitheme::Canvas DiffPicture(const std::string& path) {
  const SurfacePtr loaded(IMG_Load(path.c_str()));
  return loaded ? CanvasOf(loaded.get()) : tovitheme::Canvas(1, 1);
}

// A working directory with the demo storage, the sample skin, copies of it (one as it is, one
// with the battery screen's charge frame inverted, one with its main menu icon sheet cut short),
// its package, a package that is no package, and the sample skin's shots with their coverage.
class SkintoolDiffTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch = std::make_unique<TempDir>();
    work = scratch->path() + "/work";
    FillWorkdir(work, true);
    for (const char* copy : {"Copy", "Edit", "Broken"}) {
      fs::copy(work + "/skin/Ember", work + "/skin/" + copy, fs::copy_options::recursive);
    }
    Invert(work + "/skin/Edit/imgbattery/status.png");
    const std::string sheet = ReadAll(work + "/skin/Ember/imgmain/button.png");
    WriteAll(work + "/skin/Broken/imgmain/button.png", sheet.substr(0, sheet.size() / 3));
    WriteAll(work + "/skin/Junk.vqs", "this is no package");
    packed = DiffTool(work, "pack Ember", &packOut) == 0;
    DiffTool(work, "shots Ember ../shots --json");
    const nlohmann::json report =
        nlohmann::json::parse(ReadAll(scratch->path() + "/shots/coverage.json"));
    for (const nlohmann::json& picture : report["pictures"]) {
      shownIn[picture["item"]] = picture["states"].get<std::vector<std::string>>();
    }
  }
  static void TearDownTestSuite() { scratch.reset(); }

  // Runs diff into a folder of its own; its status.
  static int Diff(const std::string& arguments, const std::string& folder, std::string* out) {
    return DiffTool(work, "diff " + arguments + " ../" + folder + " --json", out);
  }
  static std::string Folder(const std::string& name) { return scratch->path() + "/" + name; }

  static std::unique_ptr<TempDir> scratch;
  static std::string work;
  static bool packed;
  static std::string packOut;
  static std::map<std::string, std::vector<std::string>> shownIn;
};

std::unique_ptr<TempDir> SkintoolDiffTest::scratch;
std::string SkintoolDiffTest::work;
bool SkintoolDiffTest::packed = false;
std::string SkintoolDiffTest::packOut;
std::map<std::string, std::vector<std::string>> SkintoolDiffTest::shownIn;

}  // namespace

TEST_F(SkintoolDiffTest, ASkinAgainstItselfDiffersNowhere) {
  ASSERT_TRUE(packed) << packOut;
  for (const char* skin : {"-", "Ember", "Ember.vqs"}) {
    SCOPED_TRACE(skin);
    const std::string folder = Folder(std::string("self-") + skin);
    std::string out;
    EXPECT_EQ(Diff(std::string(skin) + " " + skin, "self-" + std::string(skin), &out), 0) << out;
    EXPECT_NE(out.find("0 of " + std::to_string(ScreenStates().size()) + " states differ"),
              std::string::npos)
        << out;
    EXPECT_EQ(FilesBelow(folder), (std::vector<std::string>{"summary.json", "summary.txt"}));
    EXPECT_TRUE(Differing(folder).empty());
  }
}

// What the system settings screen shows of the skin's name differs between any two names; a
// picture changed differs exactly where the coverage says the picture is shown, and the files
// show it: A, B and the changed pixels counted as the summary counts them.
TEST_F(SkintoolDiffTest, OnePictureChangedDiffersInTheStatesThatShowIt) {
  std::string out;
  ASSERT_EQ(Diff("Ember Copy", "copy", &out), 1) << out;
  const std::map<std::string, long> byName = Differing(Folder("copy"));
  ASSERT_FALSE(byName.empty());
  for (const auto& [state, pixels] : byName) {
    EXPECT_EQ(state.rfind("system-", 0), 0u) << state << " differs in a copy of the same skin";
  }
  EXPECT_NE(out.find("shows the name of the skin in use"), std::string::npos) << out;

  ASSERT_EQ(Diff("Ember Edit", "edit", &out), 1) << out;
  const std::map<std::string, long> edited = Differing(Folder("edit"));
  const std::vector<std::string>& shown = shownIn["battery/status"];
  ASSERT_FALSE(shown.empty());
  std::set<std::string> expected(shown.begin(), shown.end());
  for (const auto& [state, pixels] : byName) expected.insert(state);
  EXPECT_EQ(Keys(edited), expected);

  std::vector<std::string> files = {"diff.png", "summary.json", "summary.txt"};
  for (const std::string& state : expected) files.push_back(state + ".png");
  std::sort(files.begin(), files.end());
  EXPECT_EQ(FilesBelow(Folder("edit")), files);

  // A | B | the changes: A as the sample skin's shot, the changes counted as the summary does.
  const tovitheme::Canvas sheet = DiffPicture(Folder("edit") + "/battery-entered.png");
  ASSERT_EQ(sheet.width(), 8 + 3 * (320 + 8));
  EXPECT_EQ(Cut(sheet, 8, 8, 320, 240).pixels(),
            DiffPicture(scratch->path() + "/shots/battery-entered.png").pixels());
  const tovitheme::Canvas marked = Cut(sheet, 8 + 2 * 328, 8, 320, 240);
  long magenta = 0;
  for (size_t i = 0; i < marked.pixels().size(); i += 4) {
    magenta +=
        marked.pixels()[i] == 255 && marked.pixels()[i + 1] == 0 && marked.pixels()[i + 2] == 255;
  }
  EXPECT_EQ(magenta, edited.at("battery-entered"));
  const std::string summary = ReadAll(Folder("edit") + "/summary.txt");
  EXPECT_NE(summary.find("\nbattery-entered " + std::to_string(magenta) + "\n"), std::string::npos)
      << summary;
}

// A package holds every catalogue picture of its folder; the pictures outside the catalogue (the
// F8 notices) it leaves out, and the states that show them are all that differ. Pixel for pixel,
// the backgrounds differ in their dithering alone: the package's are dithered when packed.
TEST_F(SkintoolDiffTest, APackageDiffersFromItsFolderInWhatPackagesLeaveOut) {
  ASSERT_TRUE(packed) << packOut;
  std::string out;
  ASSERT_EQ(Diff("Ember Ember.vqs", "package", &out), 1) << out;
  std::set<std::string> expected;
  for (const tovitheme::ThemeItem* item = tovitheme::kManifestBegin;
       item != tovitheme::kManifestEnd; ++item) {
    const std::string key = std::string(item->category) + "/" + item->name;
    if (item->origin != tovitheme::Origin::Extra ||
        !fs::exists(work + "/skin/Ember/img" + item->category + "/" + item->name + ".png")) {
      continue;
    }
    expected.insert(shownIn[key].begin(), shownIn[key].end());
  }
  ASSERT_FALSE(expected.empty()) << "the sample skin draws its own F8 notices";
  for (const std::string& state : Keys(Differing(Folder("package")))) {
    if (state.rfind("system-", 0) != 0) {
      EXPECT_TRUE(expected.count(state)) << state;
    }
  }
  for (const std::string& state : expected) {
    EXPECT_TRUE(Differing(Folder("package")).count(state)) << state;
  }

  ASSERT_EQ(DiffTool(work, "diff Ember Ember.vqs ../exact --exact --json", &out), 1) << out;
  EXPECT_GT(Differing(Folder("exact")).size(), Differing(Folder("package")).size() + 20);
}

TEST_F(SkintoolDiffTest, ABrokenSkinIsReportedAndAnUnknownOneRefused) {
  std::string out;
  ASSERT_EQ(Diff("Ember Broken", "broken", &out), 1) << out;
  const nlohmann::json summary = nlohmann::json::parse(ReadAll(Folder("broken") + "/summary.json"));
  EXPECT_TRUE(summary["errors"]["a"].empty()) << summary;
  const std::string errors = summary["errors"]["b"].dump();
  EXPECT_NE(errors.find("skin/Broken/imgmain/button.png"), std::string::npos) << errors;
  EXPECT_NE(errors.find("does not decode"), std::string::npos) << errors;
  EXPECT_NE(out.find("B error: skin/Broken/imgmain/button.png"), std::string::npos) << out;
  EXPECT_TRUE(Differing(Folder("broken")).count("main-entered"));

  struct SCase {
    const char* arguments;
    const char* said;
  };
  const SCase cases[] = {
      {"diff Ember Nope ../nope", "no skin \"Nope\""},
      {"diff Nope - ../nope", "no skin \"Nope\""},
      {"diff - Junk.vqs ../nope", "cannot be read"},
      {"diff Ember Ember root/common.ini", "root/common.ini"},
      {"diff Ember Ember", "DIR"},
      {"diff Ember Ember ../nope --jsn", "--jsn"},
  };
  for (const SCase& c : cases) {
    EXPECT_EQ(DiffTool(work, c.arguments, &out), 2) << c.arguments << "\n" << out;
    EXPECT_NE(out.find(c.said), std::string::npos) << c.arguments << "\n" << out;
  }
  EXPECT_FALSE(fs::exists(Folder("nope") + "/summary.txt"));
}

// A folder a diff wrote into holds what the latest diff found; a folder of anything else keeps
// its files.
TEST_F(SkintoolDiffTest, ADiffAgainReplacesTheStatesThatNoLongerDiffer) {
  std::string out;
  ASSERT_EQ(Diff("Ember Edit", "again", &out), 1) << out;
  ASSERT_TRUE(fs::exists(Folder("again") + "/battery-entered.png"));
  ASSERT_EQ(DiffTool(work, "diff Ember Ember ../again", &out), 0) << out;
  EXPECT_EQ(FilesBelow(Folder("again")), std::vector<std::string>{"summary.txt"});

  fs::create_directories(Folder("other"));
  WriteAll(Folder("other") + "/battery-entered.png", "mine");
  ASSERT_EQ(DiffTool(work, "diff Ember Ember ../other", &out), 0) << out;
  EXPECT_EQ(ReadAll(Folder("other") + "/battery-entered.png"), "mine");
}
