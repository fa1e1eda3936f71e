// TOVI Theme Studio
// The bookmark screen through the event loop: pages of five slots, storing and recalling the
// reading position, the names shown, every way out saving, and a bookmark carried into the next
// run of the studio.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ebook/ebooktextview.h"
#include "ebooktest.h"

namespace {

const int kRowTops[5] = {44, 71, 97, 123, 153};

// A row as the screen should show it: the name, and the position in the "%d/%d Lines" form.
struct SShownSlot {
  std::u16string name;
  std::string lines;
};
const SShownSlot kFree = {u"", "0/0 Lines"};

// The bookmark screen drawn here: the page of `selected` with `rows`, the open book's `position`
// in the status line, on the page colour `bg`.
SurfacePtr MarkScreen(int selected, const std::vector<SShownSlot>& rows,
                      const std::string& position, SDL_Surface* button = nullptr, int bg = 1) {
  SurfacePtr screen = EBookTest::Canvas(color_index[bg]);
  SDL_Surface* s = screen.get();
  EBookTest::Fill(s, 13, 11, 290, 187, 230, 230, 230);
  EBookTest::Put(s, 58, 26, "bookmark", kBlack);
  EBookTest::Put(s, 59, 26, "bookmark", kBlack);
  const int first = selected / 5 * 5;
  for (int i = 0; i < 5; ++i) {
    const int y = kRowTops[i];
    EBookTest::Put(s, 38, y + 4, std::to_string(first + i + 1), kBlack);
    const uint8_t grey = first + i == selected ? 115 : 33;
    EBookTest::Fill(s, 54, y, 236, 21, grey, grey, grey);
    const SShownSlot& row = rows[static_cast<size_t>(i)];
    EBookTest::Put(s, 54, y + 4, row.name, kWhite);
    EBookTest::Put(s, 284 - 6 * static_cast<int>(row.lines.size()), y + 4, row.lines, kWhite);
  }
  EBookTest::StatusLine(s, position, " A  Save", " B  Load", button);
  return screen;
}

const std::vector<SShownSlot> kFreePage(5, kFree);

class EBookMarkTest : public EBookTest {
 public:
  static CEBookMarkView& View() { return theApp.ebookMarkView; }
};

TEST_F(EBookMarkTest, PagesOfFiveSlots) {
  const struct {
    int from;
    const char* keys;
    int to;
    bool redrawn;
  } cases[] = {
      {7, "", 7, true},  // entering: numbers 6 to 10, the third row lit
      {7, "X", 12, true}, {22, "X", 22, false}, {19, "X", 24, true},  {0, "U", 0, false},
      {5, "U", 4, true},  {24, "D", 24, false}, {4, "D", 5, true},    {4, "L", 4, false},
      {5, "L", 0, true},  {12, "F", 12, false}, {12, "W", 12, false},
  };
  Read("root/sd/book.txt", 20);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.from << " keys " << c.keys);
    theApp.SetView(VIEW_EBOOKTEXT);
    View().slot = c.from;
    if (c.keys[0] == '\0') {
      Smudge();
      Keys("B");
    } else {
      Keys("B");
      Smudge();
      Keys(c.keys);
    }
    ASSERT_EQ(theApp.currentView, &View());
    EXPECT_EQ(View().slot, c.to);
    if (!c.redrawn) {
      EXPECT_TRUE(Smudged()) << "drawn again";
      continue;
    }
    const SurfacePtr expected = MarkScreen(c.to, kFreePage, "0/20 Lines");
    EXPECT_EQ(Differences(expected.get(), 0, 0, 320, 240), 0);
  }
}

TEST_F(EBookMarkTest, MarkingStoresTheLineOfTheOpenBook) {
  const SurfacePtr button = WriteButtonPicture();
  ASSERT_NE(button, nullptr);
  Read("root/sd/books/a.txt", 900);
  Keys("NNNNNNNN");
  ASSERT_EQ(Engine().getSetting(0), 120);
  WatchTransitions();
  Keys("B");
  EXPECT_EQ(
      Differences(MarkScreen(0, kFreePage, "120/900 Lines", button.get()).get(), 0, 0, 320, 240),
      0);
  Keys("DDDA");
  EXPECT_EQ(theApp.currentView, &theApp.ebookTextView);
  EXPECT_EQ(reversed, (std::vector<bool>{false, true}));
  EXPECT_EQ(Engine().getBookmarkInfo(3, 0), 120);
  EXPECT_EQ(Engine().getBookmarkInfo(3, 1), 900);
  EXPECT_STREQ(Engine().getBookmarkName(3), "root/sd/books/a.txt");
  EXPECT_NE(workdir->Read("root/ebook.ini")
                .find("[mark3]\nlast=120\ntotal=900\nname=root/sd/books/a.txt\n"),
            std::string::npos);
  EXPECT_EQ(Engine().getSetting(0), 120) << "marking does not move the page";

  // The row shows the book's file name and its position; the other rows stay free.
  Keys("B");
  std::vector<SShownSlot> rows = kFreePage;
  rows[3] = {u"a.txt", "120/900 Lines"};
  EXPECT_EQ(Differences(MarkScreen(3, rows, "120/900 Lines", button.get()).get(), 0, 0, 320, 240),
            0);
}

TEST_F(EBookMarkTest, NamesShownAfterTheLastSeparator) {
  // UHC: 0xB0A1 0xB3AA are two Hangul syllables, twelve pixels wide each.
  workdir->Write("root/ebook.ini",
                 "[mark0]\nname=root/sd/books/story.txt\n"
                 "[mark1]\nlast=5\ntotal=7\nname=C:\\books\\old\\b.txt\n"
                 "[mark2]\nname=root\\sd/books/c.txt\n"
                 "[mark3]\nname=plain.txt\n"
                 "[mark4]\nname=root/sd/a-name-far-too-long-for-its-row.txt\n"
                 "[mark5]\nname=root/sd/\xB0\xA1\xB3\xAA.txt\n"
                 "[mark6]\nname=root/sd/\n"
                 "[mark7]\nlast=-3\ntotal=2147483647\nname=x\n");
  Engine().LoadBookmark();
  Read("root/sd/book.txt", 20);
  Keys("B");
  // 21 characters fill 126 of the 130 pixels; the 22nd would not fit.
  const std::vector<SShownSlot> first = {{u"story.txt", "0/0 Lines"},
                                         {u"b.txt", "5/7 Lines"},
                                         {u"sd/books/c.txt", "0/0 Lines"},
                                         {u"plain.txt", "0/0 Lines"},
                                         {u"a-name-far-too-long-f", "0/0 Lines"}};
  EXPECT_EQ(Differences(MarkScreen(0, first, "0/20 Lines").get(), 0, 0, 320, 240), 0);
  Keys("X");
  const std::vector<SShownSlot> second = {{u"\uAC00\uB098.txt", "0/0 Lines"},
                                          {u"", "0/0 Lines"},
                                          {u"x", "-3/2147483647 Lines"},
                                          kFree,
                                          kFree};
  EXPECT_EQ(Differences(MarkScreen(5, second, "0/20 Lines").get(), 0, 0, 320, 240), 0);
}

TEST_F(EBookMarkTest, RecallingASlot) {
  const struct {
    const char* name;
    const char* mark;  // the slot's book
    bool opens;
    const char* folder;  // the engine's folder afterwards
  } cases[] = {
      {"a book in another folder", "root/nand/b.txt", true, "root/nand"},
      {"a free slot", "", false, "root/sd/books"},
      {"a book that is gone", "root/sd/gone.txt", false, "root/sd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    workdir->Write("root/nand/b.txt", NumberedBook(100));
    workdir->Write("root/ebook.ini",
                   std::string("[mark2]\nlast=40\ntotal=100\nname=") + c.mark + "\n");
    Engine().LoadBookmark();
    Read("root/sd/books/a.txt", 900);
    Keys("NN");
    WatchTransitions();
    Keys("BDDB");
    EXPECT_EQ(theApp.currentView, &theApp.ebookTextView);
    // Back to the slot's book going back; to the book still open going forward.
    EXPECT_EQ(reversed, (std::vector<bool>{false, c.opens}));
    EXPECT_STREQ(Engine().getPath(), c.folder);
    EXPECT_STREQ(Engine().getName(), c.opens ? "b.txt" : "");
    EXPECT_EQ(Engine().getSetting(0), c.opens ? 40 : 30);
    EXPECT_EQ(Engine().getSetting(1), c.opens ? 100 : 900);
    EXPECT_EQ(theApp.ebookTextView.fontMode, 0);
  }
}

TEST_F(EBookMarkTest, EveryWayOutSaves) {
  const struct {
    const char* key;
    CView* to;
  } cases[] = {
      {"B", &theApp.ebookTextView},  // slot 0 is free: the book stays
      {"A", &theApp.ebookTextView},
      {"Z", &theApp.ebookTextView},
      {"M", &theApp.mainView},
  };
  Read("root/sd/book.txt", 100);
  int line = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    theApp.SetView(VIEW_EBOOKTEXT);
    Keys("D");
    ++line;
    Keys("B");
    workdir->Write("root/ebook.ini", "");
    Keys(c.key);
    EXPECT_EQ(theApp.currentView, c.to);
    EXPECT_NE(
        workdir->Read("root/ebook.ini")
            .find("[last]\nlast=" + std::to_string(line) + "\ntotal=100\nname=root/sd/book.txt\n"),
        std::string::npos);
  }
}

// The studio is ended and started again in the same folder between marking and recalling.
TEST_F(EBookMarkTest, ABookmarkWrittenInOneRunIsReadByTheNext) {
  Read("root/sd/books/a.txt", 900);
  Keys("NNNNNNNN");
  Keys("BDDDA");
  ASSERT_EQ(Engine().getBookmarkInfo(3, 0), 120);
  Keys("D");  // read on after marking

  RestartHere();
  EXPECT_EQ(View().slot, 0) << "a new run";
  EXPECT_FALSE(Engine().loaded());
  Read("root/nand/b.txt", 50);
  Keys("BDDD");
  std::vector<SShownSlot> rows = kFreePage;
  rows[3] = {u"a.txt", "120/900 Lines"};
  EXPECT_EQ(Differences(MarkScreen(3, rows, "0/50 Lines").get(), 0, 0, 320, 240), 0);
  Keys("B");
  EXPECT_EQ(theApp.currentView, &theApp.ebookTextView);
  EXPECT_STREQ(Engine().getName(), "a.txt");
  EXPECT_EQ(Engine().getSetting(0), 120);
}

}  // namespace
