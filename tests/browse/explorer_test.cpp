// TOVI Theme Studio
// The file explorer through the event loop: marks, the option strip, delete, copy and move with
// their questions and waits, the refusals, leaving and coming back, long paths, the skin reload
// after an operation, and that no operation touches a file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "skin/skintest.h"
#include "support/apptest.h"
#include "support/probepicture.h"

namespace fs = std::filesystem;

namespace {

// Colours on exact 5-6-5 levels, so screen pixels can be matched back to them.
constexpr Uint32 kOption[3] = {0x800000, 0x008000, 0x000080};
constexpr Uint32 kDelete = 0xF80000;
constexpr Uint32 kOverwrite = 0x00FC00;
constexpr Uint32 kWorking = 0x0000F8;
// The mark boxes: [marked][file].
constexpr Uint32 kBox[2][2] = {{0x404040, 0x408040}, {0x808080, 0x80F880}};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

Paint Flat(Uint32 colour) {
  return [colour](int, int) { return colour; };
}
Paint Boxes(const Uint32 (&box)[2][2]) {
  return [&box](int x, int y) { return box[x / 30][y / 15]; };
}

// Where the probes look: inside the centred question and "working" pictures but clear of row
// text (between two text lines), the option strip, and the mark box of row r.
constexpr int kProbeX = 250, kProbeY = 125;
constexpr int kBoxX = 19;
int BoxY(int r) { return 70 + 21 * r; }

class ExplorerTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    CExplorerView::ResetProgress();
    theApp.config.skinEffect = EFFECT_NONE;  // the only waits are then the explorer's
    theApp.config.skinDither = false;
    const fs::path skin = "skin/Probe";
    SaveBmp(skin / "imgexplorer/body.bmp", 320, 240, Flat(kBody));
    SaveBmp(skin / "imgexplorer/option.bmp", 90, 12, [](int x, int) { return kOption[x / 30]; });
    SaveBmp(skin / "imgexplorer/delete.bmp", 200, 60, Flat(kDelete));
    SaveBmp(skin / "imgexplorer/overwrite.bmp", 200, 60, Flat(kOverwrite));
    SaveBmp(skin / "imgexplorer/working.bmp", 200, 60, Flat(kWorking));
    SaveBmp(skin / "imgcommon/checked.bmp", 60, 30, Boxes(kBox));
    theApp.config.skinUse = true;
    theApp.config.skinName = "Probe";
    theApp.SkinLoad();

    // root/sd lists as dest, docs, photos, photos2, readme.txt.
    workdir->Write("root/sd/dest/a.txt", "old a");
    workdir->Write("root/sd/dest/c.txt", "old c");
    workdir->Write("root/sd/docs/a.txt", "alpha");
    workdir->Write("root/sd/docs/b.txt", "bravo!");
    workdir->Write("root/sd/docs/c.txt", "charlie");
    workdir->Write("root/sd/docs/d.txt", "delta...");
    workdir->Write("root/sd/photos/2006/old.jpg", "jpg");
    workdir->Write("root/sd/photos/x.jpg", "xx");
    workdir->Write("root/sd/photos2/y.jpg", "yyy");
    workdir->Write("root/sd/readme.txt", "read me");
    workdir->Write("root/nand/memo.txt", "memo");

    // Sound requests become visible in pendingSound.
    theApp.audioOpen = true;
    for (auto& buffer : theApp.wavBuffer) buffer = samples_;
    theApp.pendingSound = 999;
    theApp.SetView(VIEW_EXPLORER);
  }
  void TearDown() override {
    theApp.audioOpen = false;
    for (auto& buffer : theApp.wavBuffer) buffer = nullptr;
    theApp.config.skinUse = false;
    theApp.SkinLoad();
    AppTest::TearDown();
  }

  // A fresh program in a fresh copy of the tree, the explorer at the storage roots.
  void Again() {
    TearDown();
    SetUp();
  }

  static CExplorerView& Explorer() { return theApp.explorerView; }

  // Presses keys through the event loop: lower-case letters are their own keys (s B, c Mark,
  // a A, z Back, w Option, f Volume up, d Volume down), U D L the arrows, M Menu (F10); spaces
  // only group.
  static void Keys(const std::string& keys) { PressKeys(keys); }

  // What covers the middle of the screen.
  static std::string Shown() {
    const Uint16 pixel = Pixel(kProbeX, kProbeY);
    if (pixel == Screen565(kDelete)) return "delete";
    if (pixel == Screen565(kOverwrite)) return "overwrite";
    if (pixel == Screen565(kWorking)) return "working";
    if (pixel == Screen565(kBody)) return "list";
    return "?";
  }

  // The mark boxes of the rows on screen: x marked, . not.
  static std::string MarksShown() {
    std::string marks;
    for (int r = 0; r < 8; ++r) {
      const Uint16 pixel = Pixel(kBoxX, BoxY(r));
      if (pixel == Screen565(kBox[1][0]) || pixel == Screen565(kBox[1][1])) {
        marks += 'x';
      } else if (pixel == Screen565(kBox[0][0]) || pixel == Screen565(kBox[0][1])) {
        marks += '.';
      } else {
        break;
      }
    }
    return marks;
  }

  // The option strip frame on screen, -1 for none.
  static int OptionShown() {
    for (int i = 0; i < 3; ++i) {
      if (Pixel(5, 5) == Screen565(kOption[i])) return i;
    }
    return -1;
  }

  // Records what is on screen at every wait.
  void WatchWaits() {
    during.clear();
    CFakeClock::onWait = [this](uint32_t) { during.push_back(Shown()); };
  }

  std::vector<std::string> during;

 private:
  Uint8 samples_[4] = {};
};

}  // namespace

TEST_F(ExplorerTest, OperationSequences) {
  const struct {
    const char* name;
    const char* keys;  // from the storage roots
    const char* shown;
    std::vector<uint32_t> waits;
    const char* path;   // the folder shown afterwards
    const char* marks;  // its mark boxes
    int cursor;
    const char* kept;  // the folder of the kept selection
    bool asked;        // sound 0 came with a question
  } cases[] = {
      {"delete asks first",
       "s Ds cDcDc a",
       "delete",
       {},
       "root/sd/docs",
       "xxx.",
       2,
       "root/sd/docs",
       true},
      {"B at the delete question: a wait per mark, then the folder afresh without marks",
       "s Ds cDcDc a s",
       "list",
       {1000, 1000, 1000},
       "root/sd/docs",
       "....",
       0,
       "",
       true},
      {"Back at the delete question keeps the marks",
       "s Ds cDcDc a z",
       "list",
       {},
       "root/sd/docs",
       "xxx.",
       2,
       "root/sd/docs",
       true},
      {"volume up marks every entry, volume down clears them",
       "s Ds f",
       "list",
       {},
       "root/sd/docs",
       "xxxx",
       0,
       "root/sd/docs",
       false},
      {"volume down", "s Ds f d", "list", {}, "root/sd/docs", "....", 0, "root/sd/docs", false},
      {"delete all four",
       "s Ds f a s",
       "list",
       {1000, 1000, 1000, 1000},
       "root/sd/docs",
       "....",
       0,
       "",
       true},
      {"mark flips", "s Ds c c", "list", {}, "root/sd/docs", "....", 0, "root/sd/docs", false},
      {"copy into a folder holding the first entry asks before any wait",
       "s Ds cDc L U s w a",
       "overwrite",
       {},
       "root/sd/dest",
       "..",
       0,
       "root/sd/docs",
       true},
      {"skip passes over the existing entry without a wait",
       "s Ds cDc L U s w a s",
       "list",
       {500},
       "root/sd/dest",
       "..",
       0,
       "",
       true},
      {"skip passes over a later existing entry too, without asking again",
       "s Ds cDcDc L U s w a s",
       "list",
       {500},
       "root/sd/dest",
       "..",
       0,
       "",
       true},
      {"overwrite processes the same entry and every later existing one",
       "s Ds cDcDc L U s w a a",
       "list",
       {500, 500, 500},
       "root/sd/dest",
       "..",
       0,
       "",
       true},
      {"Back at the overwrite question stops and lists the folder again",
       "s Ds cDcDc L U s w a z",
       "list",
       {},
       "root/sd/dest",
       "..",
       0,
       "",
       true},
      {"move runs as copy",
       "s Ds cDcDc L U s ww a a",
       "list",
       {500, 500, 500},
       "root/sd/dest",
       "..",
       0,
       "",
       true},
      {"copy without an existing name runs at once",
       "s Ds DDDc L DD s w a",
       "list",
       {500},
       "root/sd/photos2",
       ".",
       0,
       "",
       false},
      {"a folder copied into its own subfolder is passed over",
       "s DD c s s w a",
       "list",
       {},
       "root/sd/photos/2006",
       ".",
       0,
       "",
       false},
      {"a folder copied into itself is passed over",
       "s DD c s w a",
       "list",
       {},
       "root/sd/photos",
       "..",
       0,
       "",
       false},
      {"a folder whose name only begins like the kept one is another folder",
       "s DD c D s w a",
       "list",
       {500},
       "root/sd/photos2",
       ".",
       0,
       "",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Again();
    WatchWaits();
    Keys(c.keys);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(CFakeClock::Waits(), c.waits);
    // The "working" picture stays up while the entries are processed.
    EXPECT_EQ(during, std::vector<std::string>(c.waits.size(), "working"));
    EXPECT_EQ(Explorer().browser.listing.path, c.path);
    EXPECT_EQ(MarksShown(), c.marks);
    EXPECT_EQ(Explorer().browser.view.cursor, c.cursor);
    EXPECT_EQ(Explorer().list.stockPath, c.kept);
    EXPECT_EQ(theApp.pendingSound, c.asked ? 0 : 999);
    EXPECT_EQ(theApp.currentViewMode, VIEW_EXPLORER);
  }
}

TEST_F(ExplorerTest, RefusedOperationsDoNothing) {
  const struct {
    const char* name;
    const char* keys;  // from the storage roots, before A
  } cases[] = {
      {"at the storage roots, with a selection kept", "s Ds c L L w"},
      {"delete with nothing marked", "s Ds"},
      {"copy in the folder that holds the marks", "s Ds c w"},
      {"copy back in the folder that holds the marks", "s Ds c L U s L D s w"},
      {"copy with nothing kept", "s w"},
      {"copy after the marks were set and cleared again in the folder shown",
       "s Ds cDc L U s c c w"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Again();
    Keys(c.keys);
    const std::string marks = MarksShown();
    // A pixel no redraw would keep.
    SDL_Rect dot = {300, 230, 1, 1};
    SDL_FillRect(theApp.screen, &dot, 0xFFFF);
    Keys("a");
    EXPECT_EQ(Pixel(300, 230), 0xFFFF);
    EXPECT_EQ(Explorer().opState, OP_IDLE);
    EXPECT_TRUE(CFakeClock::Waits().empty());
    EXPECT_EQ(theApp.pendingSound, 999);
    EXPECT_EQ(MarksShown(), marks);
  }
}

TEST_F(ExplorerTest, QuestionsIgnoreOtherButtons) {
  Keys("s Ds cDcDc a");
  ASSERT_EQ(Shown(), "delete");
  Keys("a U D L w f d c M");
  EXPECT_EQ(Shown(), "delete");
  EXPECT_EQ(Explorer().opState, OP_DELETE_ASKED);
  EXPECT_EQ(Explorer().list.checkedNum, 3);
  Keys("z");

  Keys("L U s w a");
  ASSERT_EQ(Shown(), "overwrite");
  Keys("U D L w f d c M");
  EXPECT_EQ(Explorer().opState, OP_OVERWRITE_ASKED);
  EXPECT_TRUE(CFakeClock::Waits().empty());
  EXPECT_EQ(theApp.currentViewMode, VIEW_EXPLORER);
}

TEST_F(ExplorerTest, OptionStripCyclesThroughTheOperations) {
  EXPECT_EQ(OptionShown(), 0);
  for (int frame : {1, 2, 0, 1}) {
    Keys("w");
    EXPECT_EQ(OptionShown(), frame);
    EXPECT_EQ(Explorer().list.getOption(), frame);
  }
  // A skin reload keeps the operation; a screen switch resets it to delete.
  PushKey(SDLK_F11, true);
  Run();
  EXPECT_EQ(OptionShown(), 1);
  theApp.SetView(VIEW_MAIN);
  theApp.SetView(VIEW_EXPLORER);
  EXPECT_EQ(OptionShown(), 0);
}

TEST_F(ExplorerTest, LeavingDropsTheMarks) {
  // With Menu inside a folder: back in the same folder, unmarked, operation delete.
  Keys("s Ds cD w M");
  EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
  theApp.SetView(VIEW_EXPLORER);
  EXPECT_EQ(Explorer().browser.listing.path, "root/sd/docs");
  EXPECT_EQ(Explorer().browser.view.cursor, 1);
  EXPECT_EQ(MarksShown(), "....");
  EXPECT_EQ(OptionShown(), 0);
  EXPECT_EQ(Explorer().list.stockPath, "");

  // Going up from the storage roots: back at the roots, and no selection is left to copy.
  Keys("c L L L");
  EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
  theApp.SetView(VIEW_EXPLORER);
  EXPECT_EQ(Explorer().browser.view.level, 0);
  EXPECT_EQ(Explorer().browser.listing.count, 3);
  Keys("s w a");
  EXPECT_EQ(Explorer().opState, OP_IDLE);
  EXPECT_EQ(Explorer().list.checkCount, 5);
  EXPECT_EQ(Explorer().list.stockChecked, 0);
}

TEST_F(ExplorerTest, MarksStayInsideTheFolder) {
  // At the roots Mark takes the root position as an entry of the folder shown last (root/nand,
  // one entry): positions 1 and 2 lie outside it and change nothing, position 0 marks memo.txt.
  Keys("D s L c D c");
  EXPECT_EQ(Explorer().list.checkedNum, 0);
  Keys("UU c D s");
  EXPECT_EQ(Explorer().browser.listing.path, "root/nand");
  EXPECT_EQ(MarksShown(), "x");

  // A press outside the folder does not cost the selection kept in another one.
  Keys("L U s Ds c L L D s L D c UU s s w a");
  EXPECT_EQ(Shown(), "overwrite");
  Keys("z");

  // The folder shrank while the explorer was away: the kept cursor comes back within it.
  Keys("L D s DDD M");
  fs::remove("root/sd/docs/c.txt");
  fs::remove("root/sd/docs/d.txt");
  theApp.SetView(VIEW_EXPLORER);
  EXPECT_EQ(Explorer().browser.view.cursor, 1);
  EXPECT_EQ(Explorer().list.checkCount, 2);
  Keys("c");
  EXPECT_EQ(MarksShown(), ".x");
  Keys("D c");
  EXPECT_EQ(MarksShown(), "xx");
}

TEST_F(ExplorerTest, PathsTooLongForTheBuffersAreNeverCut) {
  // The destination of the long name runs past 255 bytes; cut there it would name the existing
  // file `cut` and ask whether to overwrite it.
  const std::string folder(200, 'f');
  const std::string name(60, 'x');
  const std::string full = "root/nand/" + folder + "/" + name;
  ASSERT_GT(full.size(), 255u);
  const std::string cut = full.substr(0, 255).substr(("root/nand/" + folder + "/").size());
  workdir->Write("root/nand/src/" + name, "long");
  workdir->Write("root/nand/src/zz.txt", "short");
  workdir->Write("root/nand/" + folder + "/" + cut, "not this");
  WatchWaits();
  // root/nand lists the long folder, src, memo.txt; src lists the long name, zz.txt.
  Keys("D s Ds cDc L U s w a");
  EXPECT_EQ(Shown(), "list");
  EXPECT_EQ(theApp.pendingSound, 999);
  EXPECT_EQ(CFakeClock::Waits(), std::vector<uint32_t>{500});  // zz.txt only
  EXPECT_EQ(Explorer().browser.listing.path, "root/nand/" + folder);
}

TEST_F(ExplorerTest, NoOperationTouchesAFile) {
  // Every entry of the working directory with its size and modification time; a folder's
  // modification time also moves when a name is added to or taken from it.
  const auto snapshot = [] {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
      struct stat status;
      EXPECT_EQ(lstat(entry.path().c_str(), &status), 0);
      tree[entry.path().string()] =
          std::to_string(status.st_mode) + " " + std::to_string(status.st_size) + " " +
          std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
    }
    return tree;
  };
  const auto before = snapshot();
  Keys("s Ds f a s");             // delete all four
  Keys("cDc L U s w a a");        // copy a, b over dest
  Keys("L D s DDc L U s w a s");  // move c, skipping
  Keys("L DDD s c w a z");        // delete asked and cancelled
  Keys("L c s w a");              // photos2 into itself
  EXPECT_EQ(CFakeClock::Waits(), (std::vector<uint32_t>{1000, 1000, 1000, 1000, 500, 500}));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ExplorerTest, SkinReloadAfterAnOperationTakesAChangedPackage) {
  const auto bmp = [](int w, int h, const Paint& paint) {
    SaveBmp("picture.bmp", w, h, paint);
    const std::string bytes = ReadFile("picture.bmp");
    fs::remove("picture.bmp");
    return bytes;
  };
  const std::string body = bmp(320, 240, Flat(kBody));
  const Uint32 other[2][2] = {{0x001008, 0x002010}, {0x003018, 0x004020}};
  const std::string boxesBefore = bmp(60, 30, Boxes(kBox));
  const std::string boxesAfter = bmp(60, 30, Boxes(other));
  const auto write = [](const std::string& bytes) {
    std::ofstream("skin/Pack.vqs", std::ios::binary) << bytes;
  };
  write(MakePackage({{"config", "skin", "[credits]\nauthor=One\n"},
                     {"explorer", "body", body},
                     {"common", "checked", boxesBefore}}));
  theApp.config.skinName = "Pack.vqs";
  PushKey(SDLK_F11, true);  // the designer's reload
  Run();
  ASSERT_TRUE(theApp.config.skinUse);
  Keys("s Ds c");
  ASSERT_EQ(Pixel(kBoxX, BoxY(0)), Screen565(kBox[1][1]));

  // Another package in its place, every picture at another offset.
  write(MakePackage({{"config", "skin", "[credits]\nauthor=Two\n"},
                     {"common", "arrow", bmp(4, 2, Flat(0))},
                     {"explorer", "body", body},
                     {"common", "checked", boxesAfter}}));
  Keys("a s");
  EXPECT_EQ(theApp.skin.creditsAuthor, "Two");
  EXPECT_EQ(Pixel(kBoxX, BoxY(0)), Screen565(other[0][1]));
}
