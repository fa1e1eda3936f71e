// TOVI Theme Studio
// The e-book text engine: line breaking, lines read as UTF-16 in the configured character set,
// scrolling and its clamp, resuming the last book, root/ebook.ini and its key order, and books
// that cannot be loaded (missing, a folder, too long a path, too large, changing while read).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/mainmenuapp.h"
#include "ebook/ebookreader.h"
#include "ebooktest.h"
#include "support/workdir.h"

namespace fs = std::filesystem;

namespace {

std::u16string Units(const uint16_t* text) {
  std::u16string out;
  for (; *text != 0; ++text) out += static_cast<char16_t>(*text);
  return out;
}

class EBookReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    workdir = std::make_unique<CWorkdir>();
    charset_ = theApp.config.charset;
    theApp.config.charset = "UHC//IGNORE";
  }
  void TearDown() override {
    reader.reset();
    theApp.config.charset = charset_;
    workdir.reset();
  }

  // The engine as a program start makes it: it reads root/ebook.ini of the working directory.
  CEBookReader& Start() {
    reader = std::make_unique<CEBookReader>();
    return *reader;
  }

  // root/ebook.ini naming `book` as the last book, left at `line` of `total`.
  void LastBook(const std::string& book, int line, int total = 0) const {
    workdir->Write("root/ebook.ini", "[last]\nlast=" + std::to_string(line) + "\ntotal=" +
                                         std::to_string(total) + "\nname=" + book + "\n");
  }

  std::unique_ptr<CWorkdir> workdir;
  std::unique_ptr<CEBookReader> reader;

 private:
  std::string charset_;
};

// The engine appends an LF to every book, so a file's own final newline leaves an empty last line;
// most texts here have none, and the appended LF ends their last line.
TEST_F(EBookReaderTest, BreaksLinesByColumns) {
  const std::string a52(52, 'a'), a53(53, 'a'), a51(51, 'a'), a50(50, 'a');
  const std::u16string u52(52, u'a'), u53(53, u'a'), u51(51, u'a'), u50(50, u'a');
  const std::string ga = "\xB0\xA1";    // U+AC00, trail byte 0xA1
  const std::string ddom = "\x8C\x63";  // U+B620, trail byte 'c' (UHC extension)
  const struct {
    const char* name;
    std::string text;
    std::vector<std::u16string> lines;
    int taken;    // bytes of the first display line
    int columns;  // its columns
  } cases[] = {
      {"empty file", "", {u""}, 1, 1},
      {"no final newline", "abc", {u"abc"}, 4, 4},
      {"final newline", "abc\n", {u"abc", u""}, 4, 4},
      {"52 characters and LF", a52 + "\nz", {u52, u"z"}, 53, 53},
      {"53 characters and LF", a53 + "\nz", {u53, u"", u"z"}, 53, 53},
      {"54 characters", a53 + "b", {u53, u"b"}, 53, 53},
      {"lead byte at column 53", a52 + ga, {u52, u"\uAC00"}, 52, 52},
      {"lead byte at column 52", a51 + ga, {u51 + u"\uAC00", u""}, 53, 53},
      {"ASCII trail byte at column 53", a51 + ddom, {u51 + u"\uB620", u""}, 53, 53},
      {"lead byte of an ASCII-trail pair at 53", a52 + ddom + "x", {u52, u"\uB620x"}, 52, 52},
      {"tab counts four", "a\tb", {u"a\tb"}, 4, 7},
      {"12 tabs and 5 characters fill 53",
       std::string(12, '\t') + "abcde",
       {std::u16string(12, u'\t') + u"abcde", u""},
       17,
       53},
      {"tab across the edge", a50 + "\tb", {u50 + u"\t", u"b"}, 51, 54},
      {"CRLF", "ab\r\ncd", {u"ab", u"cd"}, 4, 3},
      {"LF", "ab\ncd", {u"ab", u"cd"}, 3, 3},
      {"CR counts nothing", std::string(106, '\r') + a53, {u53, u""}, 159, 53},
      {"zero byte in the middle", std::string("abc\0def\nghi", 11), {u"abc"}, 3, 3},
      {"nothing but CR before a zero byte", std::string("\r\r\0x", 4), {}, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    workdir->Write("root/book.txt", c.text);
    CEBookReader& engine = Start();
    ASSERT_TRUE(engine.TextLoad("root/book.txt"));
    ASSERT_EQ(engine.getSetting(1), static_cast<int>(c.lines.size()));
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(Units(engine.readLine(static_cast<int>(i))), c.lines[i]) << "line " << i;
    }
    const std::string text = c.text + '\n';
    int columns = -1;
    EXPECT_EQ(engine.CalcOneLine(text.c_str(), &columns), c.taken);
    EXPECT_EQ(columns, c.columns);
    reader.reset();
  }
}

TEST_F(EBookReaderTest, ReadLineOutsideTheBookIsEmpty) {
  workdir->Write("root/book.txt", NumberedBook(20));
  CEBookReader& engine = Start();
  EXPECT_EQ(Units(engine.readLine(0)), u"") << "no book yet";
  ASSERT_TRUE(engine.TextLoad("root/book.txt"));
  engine.Scroll(5);  // lines 5 to 19 on the page
  EXPECT_EQ(engine.getSetting(0), 5);
  EXPECT_EQ(Units(engine.readLine(0)), u"5");
  EXPECT_EQ(Units(engine.readLine(14)), u"19");
  EXPECT_EQ(Units(engine.readLine(15)), u"");
  EXPECT_EQ(Units(engine.readLine(-5)), u"0");
  EXPECT_EQ(Units(engine.readLine(-6)), u"");
  EXPECT_EQ(Units(engine.readLine(INT_MAX)), u"");
  EXPECT_EQ(Units(engine.readLine(INT_MIN)), u"");
}

TEST_F(EBookReaderTest, ConvertsPairsThroughTheConfiguredCharacterSet) {
  const struct {
    const char* charset;
    const char* fixture;
    std::u16string first;
  } cases[] = {
      {"UHC//IGNORE", "hangul.txt",
       u"\uC804\uC790\uCC45 \uC77D\uAE30: \uB620\uBC29\uAC01\uD558, "
       u"\uAC00\uB098\uB2E4"},
      {"BIG5//IGNORE", "big5.txt", u"\u4E2D\u6587\u96FB\u5B50\u66F8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.charset);
    theApp.config.charset = c.charset;
    fs::copy_file(kFixtures + "/" + c.fixture, "root/" + std::string(c.fixture));
    CEBookReader& engine = Start();
    ASSERT_TRUE(engine.TextLoad(("root/" + std::string(c.fixture)).c_str()));
    EXPECT_EQ(Units(engine.readLine(0)), c.first);
  }
  // The second Korean line keeps its tab for the screen to draw.
  theApp.config.charset = "UHC//IGNORE";
  ASSERT_TRUE(reader->TextLoad("root/hangul.txt"));
  EXPECT_EQ(Units(reader->readLine(1)), u"\uB450 \uBC88\uC9F8 \uC904\tTAB");
}

TEST_F(EBookReaderTest, ToUnicodeTakesAtMostCountBytes) {
  const struct {
    const char* text;
    int count;
    std::u16string expected;
  } cases[] = {
      {"ab\xB0\xA1"
       "c",
       5, u"ab\uAC00c"},
      {"ab\xB0\xA1"
       "c",
       4, u"ab\uAC00"},
      {"ab\xB0\xA1"
       "c",
       3, u"ab"},  // the pair would need a fourth byte
      {"ab\xB0\xA1"
       "c",
       0, u""},
      {"ab\xB0\xA1"
       "c",
       -3, u""},
      {"ab", 10, u"ab"},           // the zero byte ends it first
      {"a\r\nb\tc", 6, u"ab\tc"},  // CR and LF dropped, the tab kept
      {"a\xB0", 5, u"a"},          // a lead byte with the string's end after it
      {"a\xFF\xFF"
       "b",
       4, u"a"},  // no such character: the text ends there
  };
  CEBookReader& engine = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " count " << c.count);
    std::vector<uint16_t> out(static_cast<size_t>(std::max(c.count, 0)) + 1, 0xEEEE);
    engine.toUnicode(out.data(), c.text, c.count);
    EXPECT_EQ(Units(out.data()), c.expected);
  }
}

// With the UTF-8 character set a sequence is one character, two columns when it is wide (its
// glyph is wider than an ASCII one: Hangul, kana, ideographs); a wide character that would start
// at column 53 moves to the next line. A byte that is no part of a well-formed sequence is a
// character of its own, shown as U+FFFD.
TEST_F(EBookReaderTest, Utf8BreaksLinesByCharacters) {
  const std::string a52(52, 'a'), a51(51, 'a'), a50(50, 'a'), a46(46, 'a'), a45(45, 'a');
  const std::u16string u52(52, u'a'), u51(51, u'a'), u50(50, u'a'), u46(46, u'a'), u45(45, u'a');
  std::string ga26;
  for (int i = 0; i < 26; ++i) ga26 += "\xEA\xB0\x80";  // U+AC00
  const std::u16string uga26(26, u'\uAC00');
  const struct {
    const char* name;
    std::string text;
    std::vector<std::u16string> lines;
    int taken;    // bytes of the first display line
    int columns;  // its columns
  } cases[] = {
      {"mixed ASCII and Hangul", "ab \xED\x95\x9C\xEA\xB8\x80 cd", {u"ab \uD55C\uAE00 cd"}, 13, 11},
      {"26 syllables and LF", ga26 + "\nz", {uga26, u"z"}, 79, 53},
      {"a 27th syllable would start at column 53",
       ga26 + "\xEA\xB0\x81",
       {uga26, u"\uAC01"},
       78,
       52},
      {"a syllable at column 53", a52 + "\xEA\xB0\x80", {u52, u"\uAC00"}, 52, 52},
      {"a syllable at columns 52 and 53", a51 + "\xEA\xB0\x80", {u51 + u"\uAC00", u""}, 54, 53},
      {"kana and ideographs are wide",
       a45 + "\xE3\x81\x8B\xE3\x81\xAA\xE6\xBC\xA2\xE5\xAD\x97",
       {u45 + u"\u304B\u306A\u6F22\u5B57", u""},
       57,
       53},
      {"an ideograph at column 53",
       a46 + "\xE3\x81\x8B\xE3\x81\xAA\xE6\xBC\xA2\xE5\xAD\x97",
       {u46 + u"\u304B\u306A\u6F22", u"\u5B57"},
       55,
       52},
      {"narrow letters of two and three bytes",
       a50 + "\xC3\xA9\xE2\x80\x94\xE2\x82\xAC",
       {u50 + u"\u00E9\u2014\u20AC", u""},
       58,
       53},
      {"a letter the glyph font draws wide", a52 + "\xC3\x9F", {u52, u"\u00DF"}, 52, 52},
      {"tab, CR and LF",
       "\xEA\xB0\x80\t\xEB\x82\x98\r\n\xEB\x8B\xA4",
       {u"\uAC00\t\uB098", u"\uB2E4"},
       9,
       9},
      {"stray, invalid and overlong bytes",
       "a\xFF\x80\xC0\xAF"
       "b",
       {u"a\uFFFD\uFFFD\uFFFD\uFFFDb"},
       7,
       7},
      {"an encoded surrogate", "\xED\xA0\x80x", {u"\uFFFD\uFFFD\uFFFDx"}, 5, 5},
      {"a sequence cut short by the next one",
       "\xEA\xB0\xEA\xB0\x80",
       {u"\uFFFD\uFFFD\uAC00"},
       6,
       5},
      {"a sequence cut at the end of the file",
       "\xEA\xB0\x80\xEA\xB0",
       {u"\uAC00\uFFFD\uFFFD"},
       6,
       5},
      {"beyond the 16-bit units", "\xF0\x9F\x98\x80!", {u"\uFFFD!"}, 6, 3},
      {"a zero byte inside a sequence",
       std::string("\xEA\xB0\x80\xEA\0\xEB\x82\x98", 8),
       {u"\uAC00\uFFFD"},
       4,
       3},
      {"an invalid byte at column 53", a52 + "\xFFz", {u52 + u"\uFFFD", u"z"}, 53, 53},
  };
  theApp.config.charset = "UTF-8//IGNORE";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    workdir->Write("root/book.txt", c.text);
    CEBookReader& engine = Start();
    ASSERT_TRUE(engine.TextLoad("root/book.txt"));
    ASSERT_EQ(engine.getSetting(1), static_cast<int>(c.lines.size()));
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(Units(engine.readLine(static_cast<int>(i))), c.lines[i]) << "line " << i;
    }
    const std::string text = c.text + '\n';
    int columns = -1;
    EXPECT_EQ(engine.CalcOneLine(text.c_str(), &columns), c.taken);
    EXPECT_EQ(columns, c.columns);
    reader.reset();
  }

  // Every other character set cuts the same bytes as before: a byte a column, pairs kept whole.
  for (const char* charset : {"UHC//IGNORE", "ISO-8859-1//IGNORE", "SJIS//IGNORE"}) {
    SCOPED_TRACE(charset);
    theApp.config.charset = charset;
    workdir->Write("root/book.txt", ga26 + "\xEA\xB0\x80");
    CEBookReader& engine = Start();
    ASSERT_TRUE(engine.TextLoad("root/book.txt"));
    EXPECT_EQ(engine.getSetting(1), 2);
    const std::string text = ga26 + "\xEA\xB0\x80\n";
    int columns = -1;
    EXPECT_EQ(engine.CalcOneLine(text.c_str(), &columns), 52);
    EXPECT_EQ(columns, 52);
    EXPECT_EQ(engine.CalcOneLine(text.c_str() + 52, &columns), 30);
    EXPECT_EQ(columns, 30);
    reader.reset();
  }
}

TEST_F(EBookReaderTest, Utf8ToUnicodeTakesWholeCharacters) {
  const struct {
    const char* text;
    int count;
    std::u16string expected;
  } cases[] = {
      {"\xEA\xB0\x80\xEB\x82\x98", 6, u"\uAC00\uB098"},
      {"\xEA\xB0\x80\xEB\x82\x98", 5, u"\uAC00"},  // the count cuts the second: the text ends
      {"\xEA\xB0\x80\xEB\x82\x98", 2, u""},
      {"a\xFF"
       "b",
       3, u"a\uFFFDb"},
      {"a\xEA\xB0", 10, u"a\uFFFD\uFFFD"},  // the zero byte cuts it: not a character
      {"\r\xEA\xB0\x80\n!", 6, u"\uAC00!"},
  };
  theApp.config.charset = "UTF-8//IGNORE";
  CEBookReader& engine = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases << " count " << c.count);
    std::vector<uint16_t> out(static_cast<size_t>(c.count) + 1, 0xEEEE);
    engine.toUnicode(out.data(), c.text, c.count);
    EXPECT_EQ(Units(out.data()), c.expected);
  }
}

// A position is a display line and the number of lines of the table it was taken from. One taken
// from a table cut the other way (by bytes and pairs, as every UTF-8 book was before, or by
// characters) goes to the display line that holds the same place in the text.
TEST_F(EBookReaderTest, Utf8PositionsKeepTheirPlaceInTheText) {
  // Twenty lines of twenty syllables, U+AC00 + line number: by bytes, each is two display lines
  // (52 bytes, then 8 and the LF), 40 in all; by characters one, 20 in all.
  std::string book;
  for (int line = 0; line < 20; ++line) {
    if (line > 0) book += '\n';
    for (int i = 0; i < 20; ++i)
      book += "\xEA\xB0" + std::string(1, static_cast<char>(0x80 + line));
  }
  const auto row = [](int line) {
    return std::u16string(20, static_cast<char16_t>(0xAC00 + line));
  };
  workdir->Write("root/book.txt", book);
  const struct {
    const char* charset;
    int line;
    int total;
    int expected;
  } cases[] = {
      {"UTF-8//IGNORE", 14, 40, 7},                                // the start of book line 7
      {"UTF-8//IGNORE", 15, 40, 7},                                // its last 8 bytes
      {"UTF-8//IGNORE", 39, 40, 19}, {"UTF-8//IGNORE", 9, 20, 9},  // taken from this table
      {"UTF-8//IGNORE", 30, 50, 30},                               // from neither: as it was
      {"UTF-8//IGNORE", 40, 40, 40},  // past the end of the other table: as it was
      {"UHC//IGNORE", 7, 20, 14},    {"UHC//IGNORE", 15, 40, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.charset << " line " << c.line << " of " << c.total);
    theApp.config.charset = c.charset;
    workdir->Write("root/ebook.ini",
                   "[last]\nlast=" + std::to_string(c.line) + "\ntotal=" + std::to_string(c.total) +
                       "\nname=root/book.txt\n" + "[mark4]\nlast=" + std::to_string(c.line) +
                       "\ntotal=" + std::to_string(c.total) + "\nname=root/book.txt\n");
    CEBookReader& engine = Start();
    ASSERT_TRUE(engine.TextLoad("root/book.txt"));
    EXPECT_EQ(engine.getSetting(0), c.expected) << "resumed";
    engine.Scroll(1);
    ASSERT_TRUE(engine.RecallBookmark(4));
    EXPECT_EQ(engine.getSetting(0), c.expected) << "recalled";
    reader.reset();
  }

  // The character set changed while the book is in memory: opening it again cuts it anew, at the
  // same place in the text; and the next save holds the new table's line and total.
  theApp.config.charset = "UHC//IGNORE";
  workdir->Write("root/ebook.ini", "[last]\nlast=15\ntotal=40\nname=root/book.txt\n");
  CEBookReader& engine = Start();
  ASSERT_TRUE(engine.TextLoad("root/book.txt"));
  ASSERT_EQ(engine.getSetting(1), 40);
  theApp.config.charset = "UTF-8//IGNORE";
  ASSERT_TRUE(engine.TextLoad("root/book.txt"));
  EXPECT_EQ(engine.getSetting(1), 20);
  EXPECT_EQ(engine.getSetting(0), 7);
  EXPECT_EQ(Units(engine.readLine(0)), row(7));
  EXPECT_EQ(Units(engine.readLine(12)), row(19));
  engine.SaveBookmark();
  EXPECT_NE(workdir->Read("root/ebook.ini").find("[last]\nlast=7\ntotal=20\n"), std::string::npos);
  theApp.config.charset = "UHC//IGNORE";
  ASSERT_TRUE(engine.TextLoad("root/book.txt"));
  EXPECT_EQ(engine.getSetting(1), 40);
  EXPECT_EQ(engine.getSetting(0), 14);
}

TEST_F(EBookReaderTest, ScrollMovesAndClamps) {
  const struct {
    int total;
    int start;  // resumed there, not yet clamped
    int type;
    int expected;
  } cases[] = {
      {200, 10, 1, 0},      {3000, 1500, 1, 500}, {3000, 1500, 6, 2500}, {3000, 2990, 6, 2985},
      {200, 100, 2, 85},    {200, 100, 3, 99},    {200, 100, 4, 101},    {200, 100, 5, 115},
      {200, 184, 4, 185},   {200, 185, 4, 185},   {200, 190, 5, 185},    {200, 0, 3, 0},
      {10, 0, 4, 0},        {10, 0, 6, 0},        {15, 0, 4, 0},         {16, 0, 4, 1},
      {200, 5000, 9, 185},  {200, 5000, 0, 185},  {200, -40, 3, 0},      {200, INT_MAX, 6, 185},
      {200, INT_MIN, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "total " << c.total << " from " << c.start << " type " << c.type);
    workdir->Write("root/book.txt", NumberedBook(c.total));
    LastBook("root/book.txt", c.start);
    CEBookReader& engine = Start();
    ASSERT_TRUE(engine.TextLoad("root/book.txt"));
    ASSERT_EQ(engine.getSetting(0), c.start);
    engine.Scroll(c.type);
    EXPECT_EQ(engine.getSetting(0), c.expected);
    reader.reset();
  }
}

TEST_F(EBookReaderTest, SettingsByIndex) {
  workdir->Write("root/book.txt", NumberedBook(200));
  LastBook("root/book.txt", 190);
  CEBookReader& engine = Start();
  ASSERT_TRUE(engine.TextLoad("root/book.txt"));
  const int expected[] = {190, 200, 0, 1, 0, 0, 0, 16, 16, 16, 15, 0};
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(engine.getSetting(i), expected[i]) << "index " << i;
  EXPECT_EQ(engine.getSetting(-1), 0);

  // Only the colours and lines per page are set, colours only from the table.
  engine.setSetting(2, 9);
  engine.setSetting(3, 6);
  engine.setSetting(2, 10);
  engine.setSetting(3, -1);
  for (int index : {0, 1, 4, 5, 6, 7, 8, 9, 11}) engine.setSetting(index, 77);
  EXPECT_EQ(engine.getSetting(2), 9);
  EXPECT_EQ(engine.getSetting(3), 6);
  EXPECT_EQ(engine.getSetting(0), 190);
  EXPECT_EQ(engine.getSetting(1), 200);
  EXPECT_EQ(engine.getSetting(6), 0);
  EXPECT_EQ(engine.getSetting(9), 16);

  // Lines per page clamps the position: 13 rows leave 187 as the last top row.
  engine.setSetting(10, 13);
  EXPECT_EQ(engine.getSetting(10), 13);
  EXPECT_EQ(engine.getSetting(0), 187);
  engine.setSetting(10, -1);
  EXPECT_EQ(engine.getSetting(10), 13);
  engine.setSetting(10, 15);
  EXPECT_EQ(engine.getSetting(0), 185);
}

TEST_F(EBookReaderTest, ResumesOnlyTheLastBook) {
  workdir->Write("root/sd/a.txt", NumberedBook(300));
  workdir->Write("root/sd/b.txt", NumberedBook(300));
  LastBook("root/sd/a.txt", 120, 300);
  CEBookReader& engine = Start();

  ASSERT_TRUE(engine.TextLoad("root/sd/a.txt"));
  EXPECT_EQ(engine.getSetting(0), 120);
  EXPECT_EQ(Units(engine.readLine(0)), u"120");

  // Another book starts at line 0 and becomes the last book; then the first starts at 0 too.
  ASSERT_TRUE(engine.TextLoad("root/sd/b.txt"));
  EXPECT_EQ(engine.getSetting(0), 0);
  engine.Scroll(5);
  ASSERT_TRUE(engine.TextLoad("root/sd/a.txt"));
  EXPECT_EQ(engine.getSetting(0), 0);

  // The book in memory is not read again and keeps its position.
  engine.Scroll(5);
  workdir->Write("root/sd/a.txt", "changed\n");
  ASSERT_TRUE(engine.TextLoad("root/sd/a.txt"));
  EXPECT_EQ(engine.getSetting(0), 15);
  EXPECT_EQ(engine.getSetting(1), 300);
  EXPECT_EQ(Units(engine.readLine(0)), u"15");
}

TEST_F(EBookReaderTest, AStoredLineBeyondTheEndShowsEmptyRowsUntilAScroll) {
  workdir->Write("root/a.txt", NumberedBook(20));
  LastBook("root/a.txt", 500, 900);
  CEBookReader& engine = Start();
  ASSERT_TRUE(engine.TextLoad("root/a.txt"));
  EXPECT_EQ(engine.getSetting(0), 500);
  EXPECT_EQ(Units(engine.readLine(0)), u"");
  engine.Scroll(3);
  EXPECT_EQ(engine.getSetting(0), 5);
  EXPECT_EQ(Units(engine.readLine(0)), u"5");
}

TEST_F(EBookReaderTest, NamesResolveInTheFolder) {
  workdir->Write("root/sd/books/a.txt", "alpha\n");
  CEBookReader& engine = Start();
  const struct {
    const char* given;
    const char* stored;
  } paths[] = {
      {"root/sd/books///", "root/sd/books"},
      {"root\\sd\\books\\", "root\\sd\\books"},
      {"root/sd/books/\\/", "root/sd/books"},
      {"/", ""},
      {"", ""},
      {"root/sd/books", "root/sd/books"},
  };
  for (const auto& p : paths) {
    engine.setPath(p.given);
    EXPECT_EQ(std::string(engine.getPath()), p.stored) << p.given;
  }
  ASSERT_TRUE(engine.TextLoad("a.txt"));
  EXPECT_EQ(std::string(engine.getPath()), "root/sd/books");
  EXPECT_EQ(std::string(engine.getName()), "a.txt");
  EXPECT_EQ(Units(engine.readLine(0)), u"alpha");
}

// Each refused path leaves the book in memory, its line table and position; the folder becomes
// the refused path's and the file name empty.
TEST_F(EBookReaderTest, AFailedLoadKeepsTheBookInMemory) {
  workdir->Write("root/sd/a.txt", NumberedBook(100));
  // 255 bytes exactly: the longest path the last-book field holds.
  const std::string longFolder = "root/" + std::string(200, 'f');
  const std::string fits = longFolder + "/" + std::string(255 - longFolder.size() - 1, 'n');
  ASSERT_EQ(fits.size(), 255u);
  workdir->Write(fits, "fits\n");
  workdir->Write(fits + "x", "one byte too many\n");
  workdir->Write(longFolder + "/" + std::string(240, 'g'), "too long\n");
  // 3 GB of nothing: more than the line table's positions reach. Sparse, so it costs no disk.
  {
    std::ofstream("root/huge.txt");
    fs::resize_file("root/huge.txt", 3ull << 30);
  }
  ASSERT_EQ(mkfifo("root/pipe.txt", 0600), 0);
  const struct {
    const char* name;
    std::string path;
    std::string folder;
  } refused[] = {
      {"missing file", "root/sd/none.txt", "root/sd"},
      {"a folder", "root/sd", "root"},
      {"the folder itself (a free bookmark's empty name)", "", "root/sd"},
      {"full path of 256 bytes", fits + "x", longFolder},
      {"name part of 512 bytes", "root/" + std::string(512, 'n'), "root"},
      {"folder part of 512 bytes", std::string(512, 'f') + "/a.txt", std::string(512, 'f')},
      {"full path far too long", longFolder + "/" + std::string(240, 'g'), longFolder},
      {"too large", "root/huge.txt", "root"},
      {"grows while read", "/proc/self/status", "/proc/self"},
      {"a device", "/dev/zero", "/dev"},
      {"a named pipe", "root/pipe.txt", "root"},
  };
  CEBookReader& engine = Start();
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(engine.TextLoad("root/sd/a.txt"));
    engine.setPath("root/sd");
    engine.Scroll(5);
    engine.Scroll(4);
    ASSERT_EQ(engine.getSetting(0), 16);
    EXPECT_FALSE(engine.TextLoad(r.path.c_str()));
    EXPECT_EQ(engine.getSetting(0), 16);
    EXPECT_EQ(engine.getSetting(1), 100);
    EXPECT_EQ(Units(engine.readLine(0)), u"16");
    EXPECT_EQ(std::string(engine.getPath()), r.folder);
    EXPECT_EQ(std::string(engine.getName()), "");
    // The same book asked for again is kept, and named again.
    ASSERT_TRUE(engine.TextLoad("root/sd/a.txt"));
    EXPECT_EQ(engine.getSetting(0), 16);
    EXPECT_EQ(std::string(engine.getName()), "a.txt");
    engine.Scroll(1);
  }
  ASSERT_TRUE(engine.TextLoad(fits.c_str()));
  EXPECT_EQ(Units(engine.readLine(0)), u"fits");
}

#if defined(__SANITIZE_ADDRESS__)
#define TOVI_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVI_ASAN 1
#endif
#endif

#ifndef TOVI_ASAN
// The process's address space in bytes, from /proc/self/status.
long long AddressSpace() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoll(line.substr(7)) * 1024;
  }
  return 0;
}

// In the death test's own process: a small book, then with no more than 256 MB of address space
// left, a book of 1 GB. Exits 0 when that failed and left the small book as it was.
[[noreturn]] void LoadUnderLimit() {
  CEBookReader engine;
  if (!engine.TextLoad("root/a.txt")) std::_Exit(2);
  rlimit limit = {};
  limit.rlim_cur = static_cast<rlim_t>(AddressSpace() + (256ll << 20));
  limit.rlim_max = RLIM_INFINITY;
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
  const bool loaded = engine.TextLoad("root/big.txt");
  const bool kept = std::string(engine.getName()).empty() && engine.getSetting(1) == 1 &&
                    engine.readLine(0)[0] == 's';
  std::_Exit(!loaded && kept ? 0 : 1);
}
#endif

TEST_F(EBookReaderTest, ABookLargerThanMemoryAllowsIsRefused) {
#ifdef TOVI_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#else
  workdir->Write("root/a.txt", "small");
  {
    std::ofstream("root/big.txt");
    fs::resize_file("root/big.txt", 1ull << 30);
  }
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(LoadUnderLimit(), testing::ExitedWithCode(0), "");
#endif
}

TEST_F(EBookReaderTest, MissingFileGivesDefaultsAndTheFirstSaveCreatesIt) {
  CEBookReader& engine = Start();
  EXPECT_EQ(engine.getSetting(2), 0);
  EXPECT_EQ(engine.getSetting(3), 1);
  EXPECT_EQ(std::string(engine.getFont()), "");
  for (int slot = 0; slot < CEBookReader::kBookmarkCount; ++slot) {
    EXPECT_EQ(std::string(engine.getBookmarkName(slot)), "");
    EXPECT_EQ(engine.getBookmarkInfo(slot, 0), 0);
    EXPECT_EQ(engine.getBookmarkInfo(slot, 1), 0);
  }
  ASSERT_FALSE(fs::exists("root/ebook.ini"));
  engine.SaveBookmark();
  EXPECT_TRUE(fs::exists("root/ebook.ini"));
}

// The file as a first save writes it: sections and keys in this order.
std::string ExpectedFile(int font, int bg, const std::string& fontName, int last, int total,
                         const std::string& book, int markSlot, int markLine, int markTotal) {
  std::string text = "[color]\nfont=" + std::to_string(font) + "\nbg=" + std::to_string(bg) +
                     "\n\n[font]\nname=" + fontName + "\n\n[last]\nlast=" + std::to_string(last) +
                     "\ntotal=" + std::to_string(total) + "\nname=" + book + "\n";
  for (int slot = 0; slot < CEBookReader::kBookmarkCount; ++slot) {
    const bool marked = slot == markSlot;
    text += "\n[mark" + std::to_string(slot) + "]\nlast=" + std::to_string(marked ? markLine : 0) +
            "\ntotal=" + std::to_string(marked ? markTotal : 0) + "\nname=" + (marked ? book : "") +
            "\n";
  }
  return text;
}

TEST_F(EBookReaderTest, BookmarkFileRoundTrip) {
  workdir->Write("root/sd/story.txt", NumberedBook(900));
  {
    CEBookReader& engine = Start();
    engine.setSetting(2, 2);
    engine.setSetting(3, 6);
    engine.setFont("root/sd/fonts/serif.ttf");
    ASSERT_TRUE(engine.TextLoad("root/sd/story.txt"));
    for (int i = 0; i < 8; ++i) engine.Scroll(5);
    engine.MarkBookmark(3);  // saves
    EXPECT_EQ(workdir->Read("root/ebook.ini"), ExpectedFile(2, 6, "root/sd/fonts/serif.ttf", 120,
                                                            900, "root/sd/story.txt", 3, 120, 900));
    engine.Scroll(5);
    reader.reset();  // the end of the run saves again
  }
  EXPECT_EQ(workdir->Read("root/ebook.ini"), ExpectedFile(2, 6, "root/sd/fonts/serif.ttf", 135, 900,
                                                          "root/sd/story.txt", 3, 120, 900));

  // The next run reads it all back, and the book resumes where it was left.
  CEBookReader& engine = Start();
  EXPECT_EQ(engine.getSetting(2), 2);
  EXPECT_EQ(engine.getSetting(3), 6);
  EXPECT_EQ(std::string(engine.getFont()), "root/sd/fonts/serif.ttf");
  EXPECT_EQ(std::string(engine.getBookmarkName(3)), "root/sd/story.txt");
  EXPECT_EQ(engine.getBookmarkInfo(3, 0), 120);
  EXPECT_EQ(engine.getBookmarkInfo(3, 1), 900);
  EXPECT_EQ(engine.getBookmarkInfo(3, 2), 0);
  EXPECT_EQ(std::string(engine.getBookmarkName(4)), "");
  ASSERT_TRUE(engine.TextLoad("root/sd/story.txt"));
  EXPECT_EQ(engine.getSetting(0), 135);

  // Recalling the slot goes to its line; free, missing and out-of-range slots fail.
  ASSERT_TRUE(engine.RecallBookmark(3));
  EXPECT_EQ(engine.getSetting(0), 120);
  EXPECT_FALSE(engine.RecallBookmark(4));
  EXPECT_FALSE(engine.RecallBookmark(25));
  EXPECT_FALSE(engine.RecallBookmark(-1));
  EXPECT_EQ(engine.getSetting(0), 120);
  engine.MarkBookmark(25);
  engine.MarkBookmark(-1);
  EXPECT_EQ(std::string(engine.getBookmarkName(25)), "");
  EXPECT_EQ(engine.getBookmarkInfo(-1, 0), 0);
}

TEST_F(EBookReaderTest, ASaveWithNoBookKeepsTheLastPosition) {
  workdir->Write("root/sd/story.txt", NumberedBook(900));
  const std::string saved = ExpectedFile(0, 1, "", 120, 900, "root/sd/story.txt", -1, 0, 0);
  workdir->Write("root/ebook.ini", saved);
  Start().SaveBookmark();
  reader.reset();  // and the end of the run saves again
  EXPECT_EQ(workdir->Read("root/ebook.ini"), saved);
  // The book still resumes there in the run after.
  ASSERT_TRUE(Start().TextLoad("root/sd/story.txt"));
  EXPECT_EQ(reader->getSetting(0), 120);
}

TEST_F(EBookReaderTest, ClearFreesTheBookAndSavesItsPosition) {
  workdir->Write("root/sd/story.txt", NumberedBook(900));
  CEBookReader& engine = Start();
  ASSERT_TRUE(engine.TextLoad("root/sd/story.txt"));
  engine.Scroll(5);
  engine.clear();
  EXPECT_FALSE(engine.loaded());
  EXPECT_EQ(engine.getSetting(1), 0);
  EXPECT_EQ(Units(engine.readLine(0)), u"");
  EXPECT_EQ(workdir->Read("root/ebook.ini"),
            ExpectedFile(0, 1, "", 15, 900, "root/sd/story.txt", -1, 0, 0));
}

TEST_F(EBookReaderTest, ValuesTheFieldsCannotHoldReadAsDefaults) {
  const std::string tooLong(300, 'x');
  workdir->Write("root/ebook.ini", "[color]\nfont=42\nbg=-3\n[font]\nname=" + tooLong +
                                       "\n[last]\nlast=7\nname=" + tooLong +
                                       "\n[mark2]\nlast=5\n"
                                       "total=9\nname=" +
                                       tooLong + "\n[mark3]\nname=root/b.txt\n");
  CEBookReader& engine = Start();
  EXPECT_EQ(engine.getSetting(2), 0);
  EXPECT_EQ(engine.getSetting(3), 1);
  EXPECT_EQ(std::string(engine.getFont()), "");
  EXPECT_EQ(std::string(engine.getBookmarkName(2)), "");
  EXPECT_EQ(engine.getBookmarkInfo(2, 0), 5);
  EXPECT_EQ(std::string(engine.getBookmarkName(3)), "root/b.txt");
  // A font name too long for the field is refused and the font stays.
  engine.setFont("root/a.ttf");
  engine.setFont(tooLong.c_str());
  EXPECT_EQ(std::string(engine.getFont()), "root/a.ttf");
}

TEST_F(EBookReaderTest, InitBookmarkForgetsEveryPosition) {
  workdir->Write("root/a.txt", NumberedBook(100));
  workdir->Write("root/ebook.ini", ExpectedFile(3, 1, "", 50, 100, "root/a.txt", 0, 70, 100));
  CEBookReader& engine = Start();
  engine.setSetting(2, 4);
  testing::internal::CaptureStdout();
  EXPECT_TRUE(engine.InitBookmark());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Bookmark Initialize...\n");
  EXPECT_EQ(std::string(engine.getBookmarkName(0)), "");
  EXPECT_EQ(engine.getBookmarkInfo(0, 0), 0);
  EXPECT_EQ(engine.getSetting(2), 4);
  engine.SaveBookmark();
  EXPECT_EQ(workdir->Read("root/ebook.ini"), ExpectedFile(4, 1, "", 0, 0, "", -1, 0, 0));
  ASSERT_TRUE(engine.TextLoad("root/a.txt"));
  EXPECT_EQ(engine.getSetting(0), 0);
}

}  // namespace
