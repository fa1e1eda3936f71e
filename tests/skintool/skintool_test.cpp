// TOVI Theme Studio
// skintool run as a designer runs it, in scratch working directories: pack makes the bytes F8
// makes, unpack then pack gives a package back byte for byte, shots and frames give the same files
// every run and by screen names or numbers, and wrong command lines fail with a message.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "skin/packagewriter.h"
#include "support/apptest.h"
#include "toolrun.h"

namespace fs = std::filesystem;

namespace {

// The parts of a studio working directory the tool reads: the settings, the default pictures,
// the sample skin and, when asked for, the demo storage.
void FillWorkdir(const fs::path& dir, bool demo) {
  fs::create_directories(dir / "root");
  fs::create_directories(dir / "skin");
  fs::copy(kSource + "/tools/workspace/root/common.ini", dir / "root/common.ini",
           fs::copy_options::overwrite_existing);
  fs::copy(kBuilt + "/root/image", dir / "root/image", fs::copy_options::recursive);
  fs::copy(kBuilt + "/root/movie.png", dir / "root/movie.png");
  fs::copy(kBuilt + "/skin/Ember", dir / "skin/Ember", fs::copy_options::recursive);
  if (demo) fs::copy(SKINTOOL_DEMO, dir / "root", fs::copy_options::recursive);
}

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
  }
  static void TearDownTestSuite() { scratch.reset(); }

  static std::unique_ptr<TempDir> scratch;
  static std::string work;
};

std::unique_ptr<TempDir> SkintoolTest::scratch;
std::string SkintoolTest::work;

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
  std::string out;
  ASSERT_EQ(Skintool(work, "shots Ember ../one", &out), 0) << out;
  // The tool opened a book but keeps none of its e-book state: none was there, none is left;
  // the designer's own state, reading another book, is the same bytes after a run.
  EXPECT_FALSE(fs::exists(work + "/root/ebook.ini"));
  const std::string state = "[last]\nlast=2\ntotal=40\nname=root/nand/books/notes.txt\n";
  WriteAll(work + "/root/ebook.ini", state);
  ASSERT_EQ(Skintool(work, "shots Ember ../two", &out), 0) << out;
  EXPECT_EQ(ReadAll(work + "/root/ebook.ini"), state);
  fs::remove(work + "/root/ebook.ini");
  const auto one = Contents(scratch->path() + "/one");
  EXPECT_EQ(one, Contents(scratch->path() + "/two"));

  std::vector<std::string> names;
  for (const auto& [name, bytes] : one) names.push_back(name);
  const std::vector<std::string> expected = {
      "battery.png",    "contact.png",      "credits.png",   "ebook.png",      "ebookfont.png",
      "ebookmark.png",  "ebooksetting.png", "ebooktext.png", "explorer.png",   "game.png",
      "infomation.png", "lcd.png",          "main.png",      "movie.png",      "movieplay.png",
      "music.png",      "musicplay.png",    "photo.png",     "photoimage.png", "preview.png",
      "setting.png",    "system.png",       "testmode.png",  "tvout.png",      "update.png",
      "usb.png",        "utility.png"};
  EXPECT_EQ(names, expected);
  for (const char* name : {"main.png", "preview.png", "contact.png"}) {
    SDL_Surface* picture = IMG_Load((scratch->path() + "/one/" + name).c_str());
    ASSERT_NE(picture, nullptr) << name;
    if (std::string(name) != "contact.png") {
      EXPECT_EQ(picture->w, 320) << name;
      EXPECT_EQ(picture->h, 240) << name;
    } else {
      EXPECT_GT(picture->w, 5 * 160);
      EXPECT_GT(picture->h, 5 * 120);
    }
    SDL_FreeSurface(picture);
  }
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
