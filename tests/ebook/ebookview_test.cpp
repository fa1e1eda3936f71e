// TOVI Theme Studio
// The e-book browser through the event loop: back from reading on the open book, a bookmark
// that moves the browser to another folder, the names it lists, the engine's folder kept in step
// with every listing, and folders that cannot be listed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ebooktest.h"

namespace {

class EBookBrowseTest : public EBookTest {
 public:
  static CEBookView& View() { return theApp.ebookView; }
  static const SViewInfomation& Shown() { return View().browser.view; }

  void SetUp() override {
    EBookTest::SetUp();
    workdir->Write("root/sd/books/a.txt", NumberedBook(900));
    workdir->Write("root/sd/books/b.txt", NumberedBook(20));
    workdir->Write("root/sd/books/COPYING", "Copying terms\nsecond line\n");
    workdir->Write("root/sd/books/notes.doc", "not a book");
    workdir->Write("root/sd/books/sub/c.txt", "c");
    workdir->Write("root/nand/aaa/d.txt", "d");
    workdir->Write("root/nand/b.txt", NumberedBook(100));
    workdir->Write("root/nand/c.txt", "c");
  }

  static std::vector<std::string> Names() { return NamesIn(View().browser); }
};

TEST_F(EBookBrowseTest, BackFromReadingShowsTheBookInItsFolder) {
  theApp.SetView(VIEW_EBOOK);
  WatchTransitions();
  Keys("BB");
  ASSERT_EQ(View().browser.listing.path, "root/sd/books");
  EXPECT_EQ(Names(), (std::vector<std::string>{"sub", "COPYING", "a.txt", "b.txt"}));
  Keys("DDB");
  ASSERT_EQ(theApp.currentView, &theApp.ebookTextView);
  Keys("NN");
  Keys("Z");
  ASSERT_EQ(theApp.currentView, &View());
  EXPECT_EQ(View().browser.listing.path, "root/sd/books");
  EXPECT_EQ(Shown().level, 1);
  EXPECT_EQ(Shown().cursor, 2);
  EXPECT_EQ(Shown().top, 0);
  EXPECT_EQ(Shown().end, 4);
  // Opening goes forward, going back goes back.
  EXPECT_EQ(reversed, (std::vector<bool>{false, true}));
  // The same book again: the same line.
  Keys("B");
  EXPECT_EQ(Engine().getSetting(0), 30);
}

TEST_F(EBookBrowseTest, ASkinReloadKeepsTheFolderAndTheCursor) {
  theApp.SetView(VIEW_EBOOK);
  Keys("BBDDD");
  Keys("R");
  ASSERT_EQ(theApp.currentView, &View());
  EXPECT_EQ(View().browser.listing.path, "root/sd/books");
  EXPECT_EQ(Shown().cursor, 3);
  EXPECT_STREQ(Engine().getPath(), "root/sd/books");
}

TEST_F(EBookBrowseTest, TheCursorFindsTheBookPastTheFirstPage) {
  for (int i = 0; i < 12; ++i)
    workdir->Write("root/sd/many/book" + std::to_string(100 + i) + ".txt", "x");
  const struct {
    int book;
    int cursor, top, end;
  } cases[] = {
      {0, 0, 0, 8},
      {7, 7, 0, 8},
      {8, 8, 1, 9},
      {11, 11, 4, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.book);
    const std::string path = "root/sd/many/book" + std::to_string(100 + c.book) + ".txt";
    ASSERT_TRUE(Engine().TextLoad(path.c_str()));
    theApp.SetView(VIEW_EBOOKTEXT);
    Keys("Z");
    ASSERT_EQ(theApp.currentView, &View());
    EXPECT_EQ(Shown().cursor, c.cursor);
    EXPECT_EQ(Shown().top, c.top);
    EXPECT_EQ(Shown().end, c.end);
    theApp.SetView(VIEW_MAIN);
  }
}

TEST_F(EBookBrowseTest, ARecalledBookmarkMovesTheBrowser) {
  workdir->Write("root/ebook.ini", "[mark0]\nlast=40\ntotal=100\nname=root/nand/b.txt\n");
  Engine().LoadBookmark();
  theApp.SetView(VIEW_EBOOK);
  Keys("BBDDB");
  ASSERT_STREQ(Engine().getName(), "a.txt");
  Keys("BB");  // the bookmark screen, slot 0
  ASSERT_EQ(theApp.currentView, &theApp.ebookTextView);
  EXPECT_EQ(Engine().getSetting(0), 40);
  Keys("Z");
  ASSERT_EQ(theApp.currentView, &View());
  EXPECT_EQ(View().browser.listing.path, "root/nand");
  EXPECT_EQ(Names(), (std::vector<std::string>{"aaa", "b.txt", "c.txt"}));
  EXPECT_EQ(Shown().cursor, 1);
  // Up from there: the storage roots on the internal memory.
  Keys("L");
  EXPECT_EQ(Shown().level, 0);
  EXPECT_EQ(Shown().cursor, 1);
}

TEST_F(EBookBrowseTest, CopyingOpensLikeATextFile) {
  theApp.SetView(VIEW_EBOOK);
  Keys("BBDB");
  ASSERT_EQ(theApp.currentView, &theApp.ebookTextView);
  EXPECT_STREQ(Engine().getName(), "COPYING");
  EXPECT_EQ(Engine().getSetting(1), 3);
  Keys("Z");
  EXPECT_EQ(Shown().cursor, 1);
}

TEST_F(EBookBrowseTest, TheEnginesFolderFollowsEveryListing) {
  const struct {
    const char* keys;
    const char* folder;  // the engine's afterwards
    int level, cursor;
  } steps[] = {
      {"", "", 0, 0},
      {"B", "root/sd", 1, 0},
      {"B", "root/sd/books", 1, 0},
      {"B", "root/sd/books/sub", 1, 0},
      {"L", "root/sd/books", 1, 0},
      {"Z", "root/sd", 1, 0},
      {"L", "", 0, 0},
      {"DB", "root/nand", 1, 0},
      {"Z", "", 0, 1},
      {"DB", "root/ext", 1, 0},  // no card: an empty page
      {"L", "", 0, 2},
      {"B", "root/ext", 1, 0},
  };
  theApp.SetView(VIEW_EBOOK);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.folder);
    Keys(s.keys);
    EXPECT_STREQ(Engine().getPath(), s.folder);
    EXPECT_EQ(Shown().level, s.level);
    EXPECT_EQ(Shown().cursor, s.cursor);
  }
  // Leaving lets go of the listing; back in a folder that cannot be listed: the storage roots.
  Keys("M");
  ASSERT_EQ(theApp.currentView, &theApp.mainView);
  EXPECT_TRUE(View().browser.listing.entries.empty());
  theApp.SetView(VIEW_EBOOK);
  EXPECT_EQ(Shown().level, 0);
  EXPECT_EQ(Shown().cursor, 0);
  EXPECT_STREQ(Engine().getPath(), "");
  // Up at the storage roots: the main menu.
  Keys("L");
  EXPECT_EQ(theApp.currentView, &theApp.mainView);
}

TEST_F(EBookBrowseTest, AFolderThatWentAwayGivesTheStorageRoots) {
  theApp.SetView(VIEW_EBOOK);
  Keys("BBB");
  ASSERT_STREQ(Engine().getPath(), "root/sd/books/sub");
  Keys("M");
  std::filesystem::remove_all("root/sd/books/sub");
  theApp.SetView(VIEW_EBOOK);
  EXPECT_EQ(Shown().level, 0);
  EXPECT_STREQ(Engine().getPath(), "");
  Keys("B");
  EXPECT_EQ(View().browser.listing.path, "root/sd");
}

// A bookmark may name a book outside the storage roots; going up from its folder leads back to
// them rather than to a page with nothing above it.
TEST_F(EBookBrowseTest, ABookOutsideTheStorageRoots) {
  workdir->Write("books/x.txt", "x");
  workdir->Write("root/ebook.ini", "[mark0]\nname=books/x.txt\n");
  Engine().LoadBookmark();
  ASSERT_TRUE(Engine().RecallBookmark(0));
  theApp.SetView(VIEW_EBOOK);
  EXPECT_EQ(View().browser.listing.path, "books");
  EXPECT_EQ(Names(), std::vector<std::string>{"x.txt"});
  Keys("L");
  EXPECT_EQ(Shown().level, 0);
  EXPECT_STREQ(Engine().getPath(), "");
  EXPECT_EQ(theApp.currentView, &View());
}

}  // namespace
