// TOVI Theme Studio
// List controls: the storage roots, row layouts and icons of each kind, the option strip, scroll
// arrows, and the check state with its kept selection.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "browse/checkedlistctrl.h"
#include "browse/largelistctrl.h"
#include "browse/smalllistctrl.h"
#include "draw/surface.h"
#include "support/apptest.h"
#include "support/probepicture.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

// Colours on exact 5-6-5 levels, so screen pixels can be matched back to them.
Uint32 Code(int a, int b) { return static_cast<Uint32>((8 * a) << 16 | (4 * b) << 8 | 0x80); }
// Saves a w x h picture whose pixel (x, y) has colour `paint(x, y)` as a BMP in the skin "Lists".
void Save(const std::string& item, int w, int h, const Paint& paint) {
  // The item name is pasted into the path unchecked, so "../../root/sd/games/tetris" climbs out of
  // the skin folder and lands in root/sd/games. The ".bmp" is added here and must not be part of
  // the name.
  SaveBmp("skin/Lists/" + item + ".bmp", w, h, paint);
}

// The pitch counts bytes, so the row offset is added to the byte pointer before the cast to 16-bit
// pixels. Coordinates are not checked; callers stay within 320 x 240.
Uint16 At(int x, int y) {
  return reinterpret_cast<const Uint16*>(static_cast<Uint8*>(theApp.screen->pixels) +
                                         y * theApp.screen->pitch)[x];
}

// The path is fixed to the folder where the program picture test puts its files. The index and
// total of an entry keep their defaults, and a test that needs them sets them afterwards.
SDirInfomation Listing(const std::vector<std::pair<std::string, int>>& entries) {
  SDirInfomation info;
  info.path = "root/sd/games";
  for (const auto& [name, type] : entries) {
    SDirEntry entry;
    entry.name = name;
    entry.type = type;
    info.entries.push_back(entry);
  }
  info.count = static_cast<int>(info.entries.size());
  return info;
}

// Gives each picture frame a colour of its own, so one pixel read back from the screen tells which
// frame was drawn there. A pixel of kBody means that nothing covers the background at that spot.
class ListCtrlTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Six frames of 10 rows, two per storage root: frame f has colour Code(f + 1, 1).
    Save("imgcommon/storage", 40, 60, [](int, int y) { return Code(y / 10 + 1, 1); });
    Save("imgcommon/bfolder", 32, 32, [](int, int) { return Code(10, 2); });
    Save("imgcommon/selectbar", 200, 2, [](int, int) { return Code(11, 3); });
    // Three columns by six rows of 16 x 16 icons. The icon in column 2, row 3 gets Code(3, 13),
    // which is how the small list test turns its column and row pairs into colours.
    Save("imgcommon/icon", 48, 96, [](int x, int y) { return Code(x / 16 + 1, y / 16 + 10); });
    // Boxes of 30 x 15: the column is 1 when checked and the row is 1 for a file, so a checked
    // file is Code(21, 21).
    Save("imgcommon/checked", 60, 30, [](int x, int y) { return Code(x / 30 + 20, y / 15 + 20); });
    Save("imgcommon/arrow", 20, 20, [](int x, int y) { return Code(x / 10 + 25, y / 10 + 25); });
    Save("imggame/icon", 32, 32, [](int, int) { return Code(12, 4); });
    Save("imggame/option", 300, 10, [](int x, int) { return Code(x / 100 + 14, 5); });
    // ShowsText looks for exactly this yellow. It lies on exact 5-6-5 levels, so the two must be
    // changed together.
    workdir->Write("skin/Lists/skin.ini", "[game]\nlistcolor=#F8FC08\n");
    theApp.config.skinUse = true;
    theApp.config.skinName = "Lists";
    // Comes after the pictures, the ini file and the config fields, since the load has to find all
    // of them in place.
    theApp.SkinLoad();
    body.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0));
    SDL_FillRect(body.get(), nullptr, SDL_MapRGB(body->format, 0x10, 0x20, 0x30));
  }
  // theApp is shared by the tests, so the skin is switched off and loaded again here; otherwise
  // "Lists" would stay in force for the next test.
  void TearDown() override {
    body.reset();
    theApp.config.skinUse = false;
    theApp.SkinLoad();
    AppTest::TearDown();
  }

  // True when the text box at (x, y, width) shows exactly `text` in the list colour (yellow).
  static bool ShowsText(int x, int y, int width, const char* text) {
    SDL_Surface* expected =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
    // On black, any pixel that is not zero belongs to a glyph.
    SDL_FillRect(expected, nullptr, 0);
    // UTF-8 text never needs more 16-bit units than it has bytes, so the extra zeroed unit is left
    // as the terminator.
    std::vector<uint16_t> units(std::strlen(text) + 1);
    toUnicode("UTF-8", text, units.data(), static_cast<int>(std::strlen(text)));
    DrawTextOut(expected, x, y, width, units.data(), 0xF8, 0xFC, 0x08);
    const Uint16 yellow = Screen565(0xF8FC08);
    bool same = true;
    for (int row = y; row < y + 12; ++row) {
      for (int column = x; column < x + width && column < 320; ++column) {
        const Uint16 want = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(expected->pixels) +
                                                            row * expected->pitch)[column];
        // Compares both ways: a missing glyph pixel fails, and so does a yellow pixel too many.
        // That is how a drawn ".vqe" after "other" would be noticed. Colours other than yellow are
        // ignored, so the background does not matter.
        if ((want != 0) != (At(column, row) == yellow)) same = false;
      }
    }
    SDL_FreeSurface(expected);
    return same;
  }

  SurfacePtr body;
};

}  // namespace

TEST_F(ListCtrlTest, StorageRootsShowTheSelectedFrame) {
  CLargeListCtrl list;
  list.loadImage("game");
  // Has a count but no entries, so the roots must be drawn without reading the entry list.
  SDirInfomation roots;
  roots.count = 3;
  const int rootY[3] = {70, 100, 130};
  for (int cursor = 0; cursor < 3; ++cursor) {
    SViewInfomation view;
    view.cursor = cursor;
    list.OnDraw(theApp.screen, body.get(), view, &roots, true);
    for (int i = 0; i < 3; ++i) {
      // Even frames are plain and odd ones selected: with the cursor on 1 the three rows show
      // frames 0, 3 and 4.
      const int frame = 2 * i + (i == cursor ? 1 : 0);
      EXPECT_EQ(At(67, rootY[i]), Screen565(Code(frame + 1, 1))) << cursor << " " << i;
      // The far corner of a 40 x 10 frame placed at (67, rootY): 67 + 39 = 106. Together with the
      // first pixel it pins both position and size.
      EXPECT_EQ(At(106, rootY[i] + 9), Screen565(Code(frame + 1, 1)));
    }
    EXPECT_EQ(At(66, 70), Screen565(kBody));
  }
  // The count stays 3, yet the third root must go. The loop above drew it at y 130, so this also
  // shows that a redraw puts the background back.
  list.setUseEXT(false);
  list.OnDraw(theApp.screen, body.get(), SViewInfomation(), &roots, true);
  EXPECT_EQ(At(67, 130), Screen565(kBody));
  list.releaseImage();
}

TEST_F(ListCtrlTest, LargeListPageWithProgramPictures) {
  workdir->Write("root/sd/games/tetris.vqe", "");
  Save("../../root/sd/games/tetris", 32, 32, [](int, int) { return Code(15, 6); });
  // The bytes remain a BMP under the new name, so the format has to be recognised from the content
  // and not from the extension.
  std::filesystem::rename("root/sd/games/tetris.bmp", "root/sd/games/tetris.png");  // any format
  CLargeListCtrl list;
  list.loadImage("game");
  SDirInfomation info = Listing({{"a", TYPE_FOLDER},
                                 {"b", TYPE_FOLDER},
                                 {"c", TYPE_FOLDER},
                                 {"d", TYPE_FOLDER},
                                 {"other.vqe", TYPE_VQE},
                                 {"tetris.vqe", TYPE_VQE}});
  SViewInfomation view;
  view.level = 1;
  // The page runs from top up to but not including end, and the cursor counts from the start of
  // the listing. Entry 5 is therefore the fourth row, 5 - 2 = 3, which gives the factor 3 in the
  // bar's position below.
  view.top = 2;
  view.end = 6;
  view.cursor = 5;
  list.OnDraw(theApp.screen, body.get(), view, &info, true);
  EXPECT_EQ(At(18, 67), Screen565(Code(10, 2)));           // c: a folder
  EXPECT_EQ(At(18, 107), Screen565(Code(10, 2)));          // d
  EXPECT_EQ(At(18, 147), Screen565(Code(12, 4)));          // other.vqe: the default program icon
  EXPECT_EQ(At(49, 218), Screen565(Code(15, 6)));          // tetris.vqe: its own picture
  EXPECT_EQ(At(18, 227), Screen565(kBody));                // no fifth row
  EXPECT_TRUE(ShowsText(58, 155, 252, "other"));           // the extension is not shown
  EXPECT_EQ(At(55, 88 + 40 * 3), Screen565(Code(11, 3)));  // the bar under the cursor's row
  EXPECT_EQ(At(55, 88), Screen565(kBody));
  EXPECT_EQ(At(308, 67), Screen565(Code(25, 25)));  // up arrow at (318 - 10, 67)
  EXPECT_EQ(At(308, 214), Screen565(kBody));        // no down arrow: the page ends the list
  list.releaseImage();
}

TEST_F(ListCtrlTest, SmallListIconsTextAndArrows) {
  CSmallListCtrl list;
  list.loadImage("game");
  SDirInfomation info = Listing({{"trip", TYPE_FOLDER},
                                 {"plain", TYPE_FOLDER},
                                 {"a.mp3", TYPE_MP3},
                                 {"a.ogg", TYPE_OGG},
                                 {"a.wav", TYPE_WAV},
                                 {"a.avi", TYPE_AVI},
                                 {"a.ogm", TYPE_OGM},
                                 {"a.pef", TYPE_PEF},
                                 {"a.txt", TYPE_TXT},
                                 {"a.x", TYPE_OTHER},
                                 {"a.vqe", TYPE_VQE},
                                 {"a.ttf", TYPE_TTF}});
  // The index counts from 0 but is shown from 1, so index 0 of total 1 reads "[1/1]". A total of
  // -1 shows the name without a counter.
  info.entries[0].index = 0;
  info.entries[0].total = 1;
  info.entries[1].total = -1;
  SViewInfomation view;
  view.level = 1;
  view.end = 8;
  list.OnDraw(theApp.screen, body.get(), view, &info, true);
  // Icon sheet column and row for the first eight entries, in listing order.
  const int frames[8][2] = {{2, 3}, {2, 3}, {1, 0}, {1, 1}, {1, 2}, {0, 0}, {0, 5}, {2, 0}};
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(At(18, 65 + 21 * r), Screen565(Code(frames[r][0] + 1, frames[r][1] + 10))) << r;
  }
  EXPECT_TRUE(ShowsText(38, 67, 272, "trip [1/1]"));
  EXPECT_TRUE(ShowsText(38, 88, 272, "plain"));
  EXPECT_EQ(At(308, 67), Screen565(kBody));
  EXPECT_EQ(At(308, 214), Screen565(Code(26, 25)));  // down arrow only
  // Entry 4 now leads the page, so a.pef, entry 7, sits in row 3. Rows 0 to 2 hold entries already
  // checked on the first page.
  view.top = 4;
  view.end = 12;
  list.OnDraw(theApp.screen, body.get(), view, &info, true);
  const int rest[4][2] = {{2, 0}, {2, 1}, {2, 2}, {2, 2}};  // pef, txt, other, vqe
  for (int r = 3; r < 7; ++r) {
    EXPECT_EQ(At(18, 65 + 21 * r), Screen565(Code(rest[r - 3][0] + 1, rest[r - 3][1] + 10))) << r;
  }
  list.releaseImage();
}

TEST_F(ListCtrlTest, KeptViewPastAShrunkListingIsSafe) {
  CSmallListCtrl list;
  SDirInfomation info = Listing({{"only", TYPE_FOLDER}});
  SViewInfomation view;
  view.level = 1;
  // The page covers entries 5 to 12 of a listing that has one, so a draw that trusted the view
  // would read past the end of the entries.
  view.top = 5;
  view.end = 13;
  list.OnDraw(theApp.screen, body.get(), view, &info,
              true);  // draws nothing of rows, reads nothing
  EXPECT_EQ(At(18, 65), Screen565(kBody));
}

TEST_F(ListCtrlTest, OptionStrip) {
  CLargeListCtrl list;
  list.loadImage("game");
  list.setOption(-1);  // no frame count yet: no strip
  EXPECT_EQ(list.getOption(), 0);
  list.setOptionCount(3);
  EXPECT_EQ(list.optionWidth, 100);
  const struct {
    int n;
    int frame;
  } cases[] = {{-2, 2}, {-1, 0}, {-1, 1}, {7, 1}, {-3, 1}, {3, 0}, {-2, 2}, {-1, 0}};
  for (const auto& c : cases) {
    list.setOption(c.n);
    EXPECT_EQ(list.getOption(), c.frame) << c.n;
  }
  list.setOption(2);
  SDirInfomation roots;
  roots.count = 3;
  list.OnDraw(theApp.screen, body.get(), SViewInfomation(), &roots, true);
  // Frame 2 is cut from x 200 to 299 of the strip, coloured 200 / 100 + 14 = 16, and lands at x 0
  // to 99.
  EXPECT_EQ(At(0, 0), Screen565(Code(16, 5)));
  EXPECT_EQ(At(99, 9), Screen565(Code(16, 5)));
  EXPECT_EQ(At(100, 9), Screen565(kBody));
  // A negative count becomes 0, which also sets the width to 0 and removes the strip from the next
  // draw.
  list.setOptionCount(-5);
  EXPECT_EQ(list.getOptionCount(), 0);
  EXPECT_EQ(list.optionWidth, 0);
  list.OnDraw(theApp.screen, body.get(), SViewInfomation(), &roots, true);
  EXPECT_EQ(At(0, 0), Screen565(kBody));
  list.releaseImage();
}

TEST_F(ListCtrlTest, CheckedListBoxes) {
  CCheckedListCtrl list;
  SDirInfomation info = Listing({{"dir", TYPE_FOLDER}, {"f1", TYPE_OTHER}, {"f2", TYPE_OTHER}});
  // Sizes the marks to the listing before anything is checked; an index outside that size is
  // ignored.
  list.CheckReset(3, info.path);
  list.Check(2);
  SViewInfomation view;
  view.level = 1;
  view.end = 3;
  list.OnDraw(theApp.screen, body.get(), view, &info, true);
  EXPECT_EQ(At(18, 65), Screen565(Code(20, 20)));   // folder, unchecked
  EXPECT_EQ(At(18, 86), Screen565(Code(20, 21)));   // file, unchecked
  EXPECT_EQ(At(18, 107), Screen565(Code(21, 21)));  // file, checked
  EXPECT_EQ(At(47, 107 + 14), Screen565(Code(21, 21)));
  list.CheckFree();
}

TEST(CheckStateTest, KeptSelectionFollowsTheFolders) {
  CWorkdir dir;
  dir.Write("root/A/one", "");
  dir.Write("root/A/two", "");
  dir.Write("root/B/x", "");
  CCheckedListCtrl list;

  // Checking in A, visiting B and coming back restores the check.
  list.CheckReset(2, "root/A");
  list.Check(1);
  EXPECT_EQ(list.checkedNum, 1);
  list.CheckReset(1, "root/B");
  EXPECT_FALSE(list.Checked(1));
  EXPECT_EQ(list.stockPath, "root/A");
  testing::internal::CaptureStdout();
  list.CheckReset(2, "root/A");
  // The message proves that the check came from the kept selection and was not merely left over in
  // the array.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Load Stock Info...\n");
  EXPECT_TRUE(list.Checked(1));
  EXPECT_EQ(list.checkedNum, 1);

  // A changed meanwhile: the kept selection is dropped and A shows unchecked.
  list.CheckReset(1, "root/B");
  dir.Write("root/A/three", "");
  list.CheckReset(3, "root/A");
  EXPECT_FALSE(list.Checked(1));
  EXPECT_EQ(list.checkedNum, 0);
  EXPECT_EQ(list.stockPath, "");

  // Checking in B while A's selection is kept discards A's.
  list.Check(0);
  list.CheckReset(1, "root/B");
  // Merely entering B keeps A's selection; it is this check in B that replaces it.
  list.Check(0);
  EXPECT_EQ(list.stockPath, "root/B");
  list.CheckReset(3, "root/A");
  EXPECT_FALSE(list.Checked(0));

  // All on, all off, and indexes outside the folder change nothing.
  list.CheckAllSet(true);
  EXPECT_EQ(list.checkedNum, 3);
  // With three entries, 3 is the first index past the end.
  list.Check(3);
  list.Check(-1);
  list.Check(1000000);
  EXPECT_EQ(list.checkedNum, 3);
  // ...nor the selection kept for another folder.
  list.CheckReset(1, "root/B");
  // B has one entry, so index 1 is outside it. Unlike the valid check in B earlier, it must not
  // take over the kept selection.
  list.Check(1);
  EXPECT_EQ(list.stockPath, "root/A");
  list.CheckReset(3, "root/A");
  EXPECT_EQ(list.checkedNum, 3);
  list.CheckAllSet(false);
  EXPECT_EQ(list.checkedNum, 0);

  // Unlike CheckReset, this drops the kept selection even though the folder is the same.
  list.CheckResetForce(2, "root/A");
  EXPECT_EQ(list.stockPath, "");
  EXPECT_EQ(list.checkCount, 2);
  list.CheckFree();
  EXPECT_EQ(list.checkCount, 0);
  list.Check(0);  // no array: nothing happens
  EXPECT_EQ(list.checkedNum, 0);
}
