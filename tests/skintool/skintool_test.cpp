// TOVI Theme Studio
// skintool run as a designer runs it, in scratch working directories: pack makes the bytes F8
// makes, unpack then pack gives a package back byte for byte, shots photograph every state of the
// table of states with a captioned contact sheet and a coverage report that its exit status
// agrees with, shots and frames give the same files every run and by screen names or numbers,
// and wrong command lines fail with a message.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contactsheet.h"
#include "core/statelist.h"
#include "core/viewlist.h"
#include "draw/surface.h"
#include "pngout.h"
#include "skin/manifest.h"
#include "skin/packagewriter.h"
#include "support/apptest.h"
#include "toolrun.h"
#include "workfixture.h"

namespace fs = std::filesystem;

namespace {

// Runs skintool in `workdir` with `arguments`; returns its status, its output and errors together.
int Skintool(const std::string& workdir, const std::string& arguments, std::string* out = nullptr) {
  return RunTool(Quote(SKINTOOL_PATH) + " -C " + Quote(workdir) + " " + arguments + " 2>&1", out);
}

// Every file below `dir` with its bytes.
std::vector<std::pair<std::string, std::string>> Contents(const std::string& dir) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& file : FilesBelow(dir))
    files.emplace_back(file, ReadAll(dir + "/" + file));
  return files;
}

// One working directory with the demo storage for the whole suite: the tool only reads it (its
// e-book state is put back after every run).
class SkintoolTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch = std::make_unique<TempDir>();
    work = scratch->path() + "/work";
    FillWorkdir(work, true);
    // The shots of the sample skin that several tests look at. Its exit status depends on the
    // table of states: what matters is that it agrees with the coverage report.
    shots = scratch->path() + "/one";
    shotsStatus = Skintool(work, "shots Ember ../one --json", &shotsOut);
  }
  static void TearDownTestSuite() { scratch.reset(); }

  // The suite's shots were taken: they ended with a verdict on the coverage, not a failure.
  static bool ShotsTaken() {
    return (shotsStatus == 0 || shotsStatus == 1) && fs::exists(shots + "/coverage.json");
  }

  static std::unique_ptr<TempDir> scratch;
  static std::string work;
  static std::string shots;
  static int shotsStatus;
  static std::string shotsOut;
};

std::unique_ptr<TempDir> SkintoolTest::scratch;
std::string SkintoolTest::work;
std::string SkintoolTest::shots;
int SkintoolTest::shotsStatus = -1;
std::string SkintoolTest::shotsOut;

// The RGBA bytes of the area (x, y, w, h) of `canvas`, row after row.
std::vector<uint8_t> Area(const tovitheme::Canvas& canvas, int x, int y, int w, int h) {
  std::vector<uint8_t> bytes;
  for (int row = y; row < y + h; ++row) {
    const auto from = canvas.pixels().begin() + (static_cast<size_t>(row) * canvas.width() + x) * 4;
    bytes.insert(bytes.end(), from, from + static_cast<size_t>(w) * 4);
  }
  return bytes;
}

// The line of the text report `text` for item `key`; empty when there is none.
std::string LineOf(const std::string& text, const std::string& key) {
  const size_t at = text.find("\n" + key + " ");
  if (at == std::string::npos) return "";
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// The pixels of the area that stand out from the sheet's paper: a caption's letters.
int InkIn(const tovitheme::Canvas& canvas, int x, int y, int w, int h, int paperX = 0,
          int paperY = 0) {
  const std::vector<uint8_t> paper = Area(canvas, paperX, paperY, 1, 1);
  const std::vector<uint8_t> area = Area(canvas, x, y, w, h);
  int ink = 0;
  for (size_t i = 0; i < area.size(); i += 4) {
    ink += area[i] > paper[0] + 64 && area[i + 1] > paper[1] + 64 && area[i + 2] > paper[2] + 64;
  }
  return ink;
}

// F8 through the application in its working directory, which also holds the sample skin.
class SkintoolPackTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    FillWorkdir(".", false);
  }

  // The package F8 writes for the sample skin, moved aside to `aside`.
  void PressF8(const std::string& aside) {
    theApp.config.skinUse = true;
    theApp.config.skinName = "Ember";
    theApp.SkinLoad();
    UseSpy();
    PushKey(SDLK_F8, true);
    Run();
    PushKey(SDLK_F8, false);
    Run();
    ASSERT_TRUE(fs::exists("skin/Ember.vqs"));
    fs::rename("skin/Ember.vqs", aside);
  }
};

}  // namespace

TEST_F(SkintoolPackTest, PackWritesTheBytesOfF8AndUnpackThenPackGivesThemBack) {
  PressF8("f8.vqs");
  const std::string f8 = ReadAll("f8.vqs");
  ASSERT_GT(f8.size(), 1000u);

  // Where F8 writes, and elsewhere; the skin named as a path of its folder too.
  std::string out;
  ASSERT_EQ(Skintool(workdir->path(), "pack Ember", &out), 0) << out;
  EXPECT_EQ(ReadAll("skin/Ember.vqs"), f8);
  ASSERT_EQ(Skintool(workdir->path(), "pack skin/Ember/ packed.vqs", &out), 0) << out;
  EXPECT_EQ(ReadAll("packed.vqs"), f8);
  for (const auto& entry : fs::directory_iterator(".")) {
    EXPECT_NE(entry.path().filename().string().rfind("packed.vqs.", 0), 0u)
        << "a temporary file of the package writer is left: " << entry.path();
  }

  // The package as a folder skin of its own, which packs to the same bytes.
  ASSERT_EQ(Skintool(workdir->path(), "unpack f8.vqs skin/Copy", &out), 0) << out;
  EXPECT_TRUE(fs::exists("skin/Copy/skin.ini"));
  EXPECT_TRUE(fs::exists("skin/Copy/imgcommon/body.png"));
  ASSERT_EQ(Skintool(workdir->path(), "pack Copy", &out), 0) << out;
  EXPECT_EQ(ReadAll("skin/Copy.vqs"), f8);

  // Without the demo storage the screens that open its files cannot be reached.
  ASSERT_EQ(Skintool(workdir->path(), "shots Ember shots", &out), 1) << out;
  EXPECT_NE(out.find("demo storage"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists("shots/contact.png"));
  ASSERT_EQ(Skintool(workdir->path(), "items", &out), 1) << out;
  EXPECT_NE(out.find("demo storage"), std::string::npos) << out;

  // The listing names every entry, one line each.
  ASSERT_EQ(Skintool(workdir->path(), "list f8.vqs", &out), 0);
  EXPECT_NE(out.find("config/skin "), std::string::npos) << out;
  EXPECT_NE(out.find("common/body "), std::string::npos) << out;
}

TEST_F(SkintoolPackTest, UnpackRefusesAnEntryThatNamesAPathOutsideTheSkin) {
  const std::string png = ReadAll("root/image/imgmain/button.png");
  {
    CPackageWriter package("hostile.vqs");
    ASSERT_TRUE(package.Opened());
    package.WriteHeader();
    const long entry = package.AddEntry("main", "../../../escaped");
    const long indexEnd = package.Tell();
    package.Write(png.data(), png.size());
    package.Patch(entry, indexEnd, static_cast<long>(png.size()));
    package.Finish(1, static_cast<uint32_t>(indexEnd));
    ASSERT_TRUE(package.Commit());
  }
  std::string out;
  EXPECT_EQ(Skintool(workdir->path(), "unpack hostile.vqs skin/Hostile", &out), 1);
  EXPECT_NE(out.find("main/../../../escaped"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists("skin/Hostile"));
  EXPECT_FALSE(fs::exists("escaped.png"));
  EXPECT_EQ(FilesBelow(workdir->path() + "/skin").size(), FilesBelow("skin").size());
  for (const std::string& file : FilesBelow(".")) {
    EXPECT_EQ(file.find("escaped"), std::string::npos) << file;
    EXPECT_EQ(file.find(".unpack-"), std::string::npos) << file;
  }
}

TEST_F(SkintoolTest, ShotsGiveTheSameFilesEveryRun) {
  ASSERT_TRUE(ShotsTaken()) << shotsOut;
  // The suite's run opened a book but kept none of its e-book state: none was there, none is
  // left; the designer's own state, reading another book, is the same bytes after a run.
  EXPECT_FALSE(fs::exists(work + "/root/ebook.ini"));
  const std::string state = "[last]\nlast=2\ntotal=40\nname=root/nand/books/notes.txt\n";
  WriteAll(work + "/root/ebook.ini", state);
  std::string out;
  EXPECT_EQ(Skintool(work, "shots Ember ../two --json", &out), shotsStatus) << out;
  EXPECT_EQ(ReadAll(work + "/root/ebook.ini"), state);
  fs::remove(work + "/root/ebook.ini");
  EXPECT_EQ(Contents(shots), Contents(scratch->path() + "/two"));
}

TEST_F(SkintoolTest, ShotsNameAPictureForEveryStateOfTheTable) {
  ASSERT_TRUE(ShotsTaken()) << shotsOut;
  std::vector<std::string> expected = {"contact.png", "coverage.json", "coverage.txt",
                                       "preview.png"};
  for (const SScreenState& state : ScreenStates()) {
    expected.push_back(ScreenName(state.view) + "-" + state.name + ".png");
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FilesBelow(shots), expected);
  for (const SScreenState& state : ScreenStates()) {
    const std::string name = ScreenName(state.view) + "-" + state.name + ".png";
    const SurfacePtr picture(IMG_Load((shots + "/" + name).c_str()));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->w, 320) << name;
    EXPECT_EQ(picture->h, 240) << name;
  }
  const SurfacePtr preview(IMG_Load((shots + "/preview.png").c_str()));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->w, 320);
  EXPECT_EQ(preview->h, 240);
}

// The information screen shows the console's version and serial number as the studio does: the
// demo storage's version file and the demo number.
TEST_F(SkintoolTest, ShotsShowTheVersionAndTheDemoSerial) {
  ASSERT_TRUE(ShotsTaken()) << shotsOut;
  const SurfacePtr picture(IMG_Load((shots + "/infomation-entered.png").c_str()));
  ASSERT_NE(picture, nullptr);
  const tovitheme::Canvas canvas = CanvasOf(picture.get());
  // The values' column beside VERSION and S/N, against the panel just left of it.
  for (const int y : {60, 100}) {
    SCOPED_TRACE(y);
    EXPECT_GT(InkIn(canvas, 70, y, 200, 12, 64, y + 6), 100);
  }
}

// Every picture lies on the sheet where the layout of the table's states puts it, halved, with
// a caption under it.
TEST_F(SkintoolTest, ShotsCaptionEveryPictureOnTheContactSheet) {
  ASSERT_TRUE(ShotsTaken()) << shotsOut;
  std::vector<CContactSheet::SCell> cells;
  for (const SScreenState& state : ScreenStates()) {
    const std::string name = ScreenName(state.view) + "-" + state.name + ".png";
    const SurfacePtr picture(IMG_Load((shots + "/" + name).c_str()));
    ASSERT_NE(picture, nullptr) << name;
    cells.push_back(
        {ScreenName(state.view), state.name, CContactSheet::Half(CanvasOf(picture.get()))});
  }
  int width = 0, height = 0;
  const std::vector<CContactSheet::SPlace> places = CContactSheet::Layout(cells, &width, &height);
  const SurfacePtr loaded(IMG_Load((shots + "/contact.png").c_str()));
  ASSERT_NE(loaded, nullptr);
  const tovitheme::Canvas sheet = CanvasOf(loaded.get());
  ASSERT_EQ(sheet.width(), width);
  ASSERT_EQ(sheet.height(), height);
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(places[i].caption);
    EXPECT_EQ(places[i].caption, cells[i].screen + "-" + cells[i].state);
    EXPECT_EQ(Area(sheet, places[i].x, places[i].y, 160, 120), cells[i].thumb.pixels());
    EXPECT_GT(InkIn(sheet, places[i].x, places[i].y + 120, 160, CContactSheet::kCaption), 20);
  }
}

TEST_F(SkintoolTest, ShotsReportTheStatesThatShowEveryPicture) {
  ASSERT_TRUE(ShotsTaken()) << shotsOut;
  const nlohmann::json report = nlohmann::json::parse(ReadAll(shots + "/coverage.json"));
  std::vector<std::string> states;
  for (const SScreenState& state : ScreenStates()) {
    states.push_back(ScreenName(state.view) + "-" + state.name);
  }
  EXPECT_EQ(report["states"].get<std::vector<std::string>>(), states);
  EXPECT_EQ(report["skin"], "Ember");

  // Every picture of the manifest but the fixed ones, in its order, with the states that show it
  // and the same line in the text report.
  const std::string text = ReadAll(shots + "/coverage.txt");
  std::vector<std::string> keys, unshown;
  std::map<std::string, std::vector<std::string>> shownIn;
  std::map<std::string, std::string> standIns;
  for (const nlohmann::json& picture : report["pictures"]) {
    const std::string key = picture["item"];
    keys.push_back(key);
    shownIn[key] = picture["states"].get<std::vector<std::string>>();
    for (const std::string& state : shownIn[key]) {
      EXPECT_NE(std::find(states.begin(), states.end(), state), states.end())
          << key << ": " << state;
    }
    if (picture.contains("standIn")) {
      EXPECT_TRUE(shownIn[key].empty()) << key;
    }
    if (shownIn[key].empty() && !picture.contains("shownByNoScreen") &&
        !picture.contains("standIn")) {
      unshown.push_back(key);
    }
    standIns[key] = picture.value("standIn", "");
    EXPECT_FALSE(LineOf(text, key).empty()) << key;
  }
  std::vector<std::string> manifest;
  for (const tovitheme::ThemeItem* item = tovitheme::kManifestBegin;
       item != tovitheme::kManifestEnd; ++item) {
    if (item->origin == tovitheme::Origin::Fixed) continue;
    manifest.push_back(std::string(item->category) + "/" + item->name);
  }
  EXPECT_EQ(keys, manifest);
  EXPECT_EQ(report["unshown"].get<std::vector<std::string>>(), unshown);

  // The exit status says whether a picture went unseen, and the message names each one; the
  // sample skin's states show every picture a screen can draw.
  EXPECT_TRUE(unshown.empty()) << report["unshown"];
  EXPECT_EQ(shotsStatus, unshown.empty() ? 0 : 1) << shotsOut;
  for (const std::string& key : unshown) EXPECT_NE(shotsOut.find(key), std::string::npos) << key;

  // What the sample skin's screens show as they open, whatever else the table holds. Each state
  // is reached from the main menu: its icons may not linger on a screen that covers it. Ember
  // draws the backgrounds of its list screens and its music player; its common/body stands in
  // for the others.
  const struct {
    const char* item;
    const char* state;
    bool shown;
  } facts[] = {
      {"main/button", "main-entered", true},
      {"main/title", "main-entered", true},
      {"common/body", "main-entered", true},
      {"battery/status", "main-entered", false},
      {"battery/status", "battery-entered", true},
      {"battery/title", "battery-entered", true},
      {"common/body", "battery-entered", true},
      {"main/button", "battery-entered", false},
      {"setting/button", "setting-entered", true},
      {"main/button", "setting-entered", false},
      {"music/playertitle", "musicplay-entered", true},
      {"music/title", "musicplay-entered", false},
  };
  for (const auto& fact : facts) {
    const std::vector<std::string>& in = shownIn[fact.item];
    EXPECT_EQ(std::find(in.begin(), in.end(), fact.state) != in.end(), fact.shown)
        << fact.item << " in " << fact.state;
  }
  for (const char* background : {"battery/body", "main/body", "tmode/body"}) {
    EXPECT_NE(standIns[background].find("common/body"), std::string::npos) << background;
  }
}

// A working directory whose default theme lacks the battery screen's title bar: no screen can draw
// that picture, which is listed apart rather than missed, and the common bar lies in its place.
TEST_F(SkintoolTest, ShotsListApartAPictureNoScreenCanDraw) {
  const std::string lacking = scratch->path() + "/lacking";
  FillWorkdir(lacking, true);
  fs::remove(lacking + "/root/image/imgbattery/title.png");
  std::string out;
  const int status = Skintool(lacking, "shots - ../lacking-shots --json", &out);
  const std::string folder = scratch->path() + "/lacking-shots";
  ASSERT_TRUE(fs::exists(folder + "/coverage.json")) << out;
  const nlohmann::json report = nlohmann::json::parse(ReadAll(folder + "/coverage.json"));
  EXPECT_TRUE(report["skin"].is_null());
  const auto unshown = report["unshown"].get<std::vector<std::string>>();
  EXPECT_EQ(status, unshown.empty() ? 0 : 1) << out;
  EXPECT_EQ(std::find(unshown.begin(), unshown.end(), "battery/title"), unshown.end());
  for (const nlohmann::json& picture : report["pictures"]) {
    if (picture["item"] == "battery/title") {
      EXPECT_TRUE(picture["states"].empty());
      EXPECT_NE(picture.value("standIn", "").find("neither the skin nor the default theme"),
                std::string::npos)
          << picture;
    }
    if (picture["item"] == "common/title") {
      const auto states = picture["states"].get<std::vector<std::string>>();
      EXPECT_NE(std::find(states.begin(), states.end(), "battery-entered"), states.end());
      EXPECT_FALSE(picture.contains("shownByNoScreen"));
    }
  }
  const std::string line = LineOf(ReadAll(folder + "/coverage.txt"), "battery/title");
  EXPECT_NE(line.find("never drawn"), std::string::npos) << line;
}

TEST_F(SkintoolTest, FramesByNameAndByNumberAreTheSame) {
  std::string out;
  ASSERT_EQ(Skintool(work, "frames Ember main game overlap ../named", &out), 0) << out;
  ASSERT_EQ(Skintool(work, "frames Ember 1 3 2 ../numbered", &out), 0) << out;
  const auto named = Contents(scratch->path() + "/named");
  EXPECT_GE(named.size(), 3u) << "the first screen, steps of the switch, the finished switch";
  EXPECT_EQ(named, Contents(scratch->path() + "/numbered"));
  EXPECT_NE(named.front().second, named.back().second);

  ASSERT_EQ(Skintool(work, "frames - game main wipe ../back --reverse", &out), 0) << out;
  const auto back = Contents(scratch->path() + "/back");
  ASSERT_GE(back.size(), 2u);
  EXPECT_EQ(back.front().first, "00.png");
}

TEST_F(SkintoolTest, WrongCommandLinesFailWithAMessage) {
  WriteAll(scratch->path() + "/short.vqs", std::string("VQS\0\1\0\0\0", 8));
  struct SCase {
    const char* arguments;
    int status;
    const char* said;  // a part of the message (the JSON of check has no message to test)
  };
  const SCase cases[] = {
      {"", 2, "subcommand"},
      {"paint Ember", 2, "subcommand"},
      {"list ../a.vqs ../b.vqs", 2, "b.vqs"},
      {"frames Ember main nowhere none ../f", 2, "nowhere"},
      {"frames Ember 26 main none ../f", 2, "26"},
      {"frames Ember main game sideways ../f", 2, "sideways"},
      {"frames Ember main game none root/common.ini/frames", 1, "root/common.ini/frames"},
      {"frames Missing main game none ../f", 1, "Missing"},
      {"shots Missing ../s", 1, "Missing"},
      {"shots Ember root/common.ini", 1, "root/common.ini"},
      {"shots Ember ../s --jsn", 2, "--jsn"},
      {"items Ember", 2, "Ember"},
      {"list ../absent.vqs", 1, "absent.vqs"},
      {"list ../short.vqs", 1, "short.vqs"},
      {"unpack ../short.vqs ../u", 1, "short.vqs"},
      {"unpack ../absent.vqs ../u", 1, "absent.vqs"},
      {"pack Missing", 1, "Missing"},
      {"pack Ember root/image", 1, "root/image"},
      {"check Missing", 1, "Missing"},
      {"check Missing --json", 1, ""},
  };
  for (const SCase& c : cases) {
    std::string out;
    EXPECT_EQ(Skintool(work, c.arguments, &out), c.status) << c.arguments << "\n" << out;
    EXPECT_NE(out.find(c.said), std::string::npos) << c.arguments << "\n" << out;
  }
  EXPECT_FALSE(fs::exists(scratch->path() + "/u"));
  std::string out;
  EXPECT_EQ(
      RunTool(Quote(SKINTOOL_PATH) + " -C " + Quote(scratch->path() + "/gone") + " list x.vqs 2>&1",
              &out),
      1);
  EXPECT_NE(out.find("gone"), std::string::npos) << out;
}

// Every command names a skin the same way: a bare name in skin/, a path to a folder or package,
// "-" for the default theme; a name that is nowhere is reported as not there, with where it was
// looked for.
TEST(SkintoolNaming, EveryCommandReadsEveryFormOfASkinName) {
  TempDir scratch;
  const std::string work = scratch.path() + "/work";
  FillWorkdir(work, false);
  std::string out;
  ASSERT_EQ(Skintool(work, "pack Ember", &out), 0) << out;
  const std::string package = ReadAll(work + "/skin/Ember.vqs");
  WriteAll(scratch.path() + "/outside.vqs", package);
  WriteAll(work + "/skin/Broken.vqs", package.substr(0, 40));  // its index cut short
  const std::string absolute = work + "/skin/";
  struct SCase {
    std::string arguments;
    int status;
    std::string said;
  };
  const std::string nope =
      "no skin \"Nope\" (looked in skin/Nope, skin/Nope.vqs and Nope); the skins there: "
      "Broken.vqs, Ember, Ember.vqs (or - for the default theme)";
  const SCase cases[] = {
      {"check Ember", 0, ""},
      {"check skin/Ember/", 0, ""},
      {"check ./skin/Ember", 0, ""},
      {"check " + absolute + "Ember", 0, ""},
      {"check Ember.vqs", 0, ""},
      {"check skin/Ember.vqs", 0, ""},
      {"check -", 0, ""},
      {"check Nope", 1, nope},
      {"check Broken.vqs", 1, "skin/Broken.vqs"},
      {"check ../outside.vqs", 1, "../outside.vqs: not in skin/ of the working directory"},
      {"list Ember.vqs", 0, "config/skin "},
      {"list skin/Ember.vqs", 0, "config/skin "},
      {"list " + absolute + "Ember.vqs", 0, "config/skin "},
      {"list ../outside.vqs", 0, "config/skin "},
      {"list Nope.vqs", 1, "no skin \"Nope.vqs\" (looked in skin/Nope.vqs and Nope.vqs)"},
      {"list Broken.vqs", 1, "skin/Broken.vqs: not a whole skin package"},
      {"list Ember", 1, "skin/Ember: a folder skin, not a package"},
      {"list -", 1, "the default theme is no package"},
      {"unpack Ember.vqs ../u1", 0, ""},
      {"unpack ../outside.vqs ../u2", 0, ""},
      {"unpack Nope ../u3", 1, nope},
      {"unpack Broken.vqs ../u3", 1, "not a whole skin package"},
      {"unpack Ember ../u3", 1, "a folder skin, not a package"},
      {"pack Ember ../p1.vqs", 0, "../p1.vqs"},
      {"pack skin/Ember/ ../p2.vqs", 0, "../p2.vqs"},
      {"pack " + absolute + "Ember ../p3.vqs", 0, "../p3.vqs"},
      {"pack Ember.vqs ../p4.vqs", 1, "skin/Ember.vqs: a package has no folder to pack"},
      {"pack - ../p4.vqs", 1, "the default theme has no folder to pack"},
      {"pack Nope ../p4.vqs", 1, nope},
      {"use Ember.vqs", 0, "skin in use: Ember.vqs"},
      {"use ./skin/Ember/", 0, "skin in use: Ember"},
      {"use -", 0, "skin in use: the default theme"},
      {"use Nope", 1, nope},
      {"use ../outside.vqs", 1, "not in skin/ of the working directory"},
      {"frames skin/Ember.vqs main game none ../f1", 0, "in ../f1"},
      {"frames Nope main game none ../f2", 1, nope},
      {"shots Nope ../s", 1, nope},
  };
  for (const SCase& c : cases) {
    out.clear();
    EXPECT_EQ(Skintool(work, c.arguments, &out), c.status) << c.arguments << "\n" << out;
    EXPECT_NE(out.find(c.said), std::string::npos) << c.arguments << "\n" << out;
  }
  // What the packages unpacked to and what the folder packed to are the sample skin's.
  EXPECT_TRUE(fs::exists(scratch.path() + "/u1/skin.ini"));
  EXPECT_TRUE(fs::exists(scratch.path() + "/u2/skin.ini"));
  EXPECT_FALSE(fs::exists(scratch.path() + "/u3"));
  for (const char* packed : {"/p1.vqs", "/p2.vqs", "/p3.vqs"}) {
    EXPECT_EQ(ReadAll(scratch.path() + packed), package) << packed;
  }
  EXPECT_FALSE(fs::exists(scratch.path() + "/p4.vqs"));
  EXPECT_FALSE(fs::exists(scratch.path() + "/f2"));
}
