// TOVI Theme Studio
// The reading screen through the event loop: pages in the glyph font and in a TrueType font
// against pictures drawn here, the status line, every button with BTN_MARK held or not, the
// auto-repeat of BTN_L and BTN_R, leaving with a save, and the way back from the browser.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ebook/ebooktextview.h"
#include "ebooktest.h"
#include "glyphbank/glyphbank.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace fs = std::filesystem;

namespace {

std::u16string Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// A row as the page shows it: tabs as four blanks, ended by a zero unit.
std::vector<uint16_t> Row(const std::u16string& text) {
  std::vector<uint16_t> units;
  for (char16_t c : text) {
    if (c == u'\t') {
      units.insert(units.end(), 4, ' ');
    } else {
      units.push_back(c);
    }
  }
  units.push_back(0);
  return units;
}

class EBookTextTest : public EBookTest {
 public:
  static CEBookTextView& View() { return theApp.ebookTextView; }

  // Writes `text` as `path`, opens it and shows the reading screen.
  void Open(const std::string& path, const std::string& text) {
    workdir->Write(path, text);
    ASSERT_TRUE(Engine().TextLoad(path.c_str()));
    theApp.SetView(VIEW_EBOOKTEXT);
    ASSERT_EQ(theApp.currentView, &View());
  }

  // Moves the engine to `line` (a valid top row) and draws the page there.
  static void GoTo(int line) {
    while (Engine().getSetting(0) > 0) Engine().Scroll(1);
    while (Engine().getSetting(0) + 1000 <= line) Engine().Scroll(6);
    while (Engine().getSetting(0) < line) Engine().Scroll(4);
    ASSERT_EQ(Engine().getSetting(0), line);
    View().OnDraw(theApp.screen);
  }

  // The page the screen should show: `rows` rows of `lines` from `top`, 16 pixels apart, in the
  // glyph font or, given `font`, rendered by SDL_ttf; colours from color_index.
  static SurfacePtr Page(const std::vector<std::u16string>& lines, int top, int rows, int fg,
                         int bg, TTF_Font* font = nullptr) {
    SurfacePtr page = Canvas(color_index[bg]);
    const uint8_t* ink = color_index[fg];
    for (int i = 0; i < rows && top + i < static_cast<int>(lines.size()); ++i) {
      const std::vector<uint16_t> units = Row(lines[static_cast<size_t>(top + i)]);
      if (font == nullptr) {
        DrawText(page.get(), 0, 16 * i, units.data(), -1, ink[0], ink[1], ink[2]);
        continue;
      }
      if (units[0] == 0) continue;
      SDL_Surface* rendered =
          TTF_RenderUNICODE_Solid(font, units.data(), SDL_Color{ink[0], ink[1], ink[2], 0});
      SDL_Rect at = {0, static_cast<Sint16>(16 * i), 0, 0};
      SDL_BlitSurface(rendered, nullptr, page.get(), &at);
      SDL_FreeSurface(rendered);
    }
    return page;
  }

  // The glyph-font page in the default colours.
  static SurfacePtr PageOf(const std::vector<std::u16string>& lines, int top, int rows) {
    return Page(lines, top, rows, 0, 1);
  }
};

// English, a tab, and the Korean fixture (UHC, one syllable with an ASCII trail byte).
const std::vector<std::u16string> kMixedLines = {
    u"The lighthouse on Gull Point",
    u"a\tb",
    u"\uC804\uC790\uCC45 \uC77D\uAE30: \uB620\uBC29\uAC01\uD558, \uAC00\uB098\uB2E4",
    u"\uB450 \uBC88\uC9F8 \uC904\tTAB",
    u"",
};

std::string MixedBook() {
  std::ifstream korean(kFixtures + "/hangul.txt", std::ios::binary);
  return "The lighthouse on Gull Point\na\tb\n" +
         std::string(std::istreambuf_iterator<char>(korean), std::istreambuf_iterator<char>());
}

TEST_F(EBookTextTest, PageInTheGlyphFont) {
  Engine().setSetting(2, 2);
  Engine().setSetting(3, 6);
  Open("root/sd/mixed.txt", MixedBook());
  EXPECT_EQ(View().fontMode, 0);
  const SurfacePtr expected = Page(kMixedLines, 0, 15, 2, 6);
  EXPECT_EQ(Differences(expected.get(), 0, 0, 320, 240), 0);
  // Yellow (254, 242, 0) text on purple (146, 39, 143), and text there is.
  EXPECT_GT(Count(0, 0, 320, 80, color_index[2]), 200);
  EXPECT_EQ(Count(0, 0, 320, 240, color_index[2]) + Count(0, 0, 320, 240, color_index[6]),
            320 * 240);
  // The tab: 'b' after 'a' and four blanks of the space glyph's width.
  uint16_t rows[12];
  int height = 0, a = 0, space = 0;
  GetFont('a', rows, &height, &a);
  GetFont(' ', rows, &height, &space);
  const SurfacePtr b = Page({u"b"}, 0, 1, 2, 6);
  int lit = 0;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const Uint16 want =
          reinterpret_cast<const Uint16*>(static_cast<Uint8*>(b->pixels) + y * b->pitch)[x];
      EXPECT_EQ(Pixel(a + 4 * space + x, 16 + y), want);
      lit += want != Pixel(319, 239);
    }
  }
  EXPECT_GT(lit, 0);
}

TEST_F(EBookTextTest, ACjkBookInAnotherCharacterSet) {
  theApp.config.charset = "BIG5//IGNORE";
  std::ifstream big5(kFixtures + "/big5.txt", std::ios::binary);
  Open("root/sd/big5.txt",
       std::string(std::istreambuf_iterator<char>(big5), std::istreambuf_iterator<char>()));
  const SurfacePtr expected = Page({u"\u4E2D\u6587\u96FB\u5B50\u66F8", u""}, 0, 15, 0, 1);
  EXPECT_EQ(Differences(expected.get(), 0, 0, 320, 240), 0);
  EXPECT_GT(Count(0, 0, 60, 12, color_index[0]), 50);
}

// A Korean diary in UTF-8, page by page: every line of the file shows whole. Each line is one row
// but two: the line of exactly 53 columns, after which its LF is a row of its own, and the line
// whose last syllable would start at column 53 and so begins the next row.
TEST_F(EBookTextTest, AKoreanUtf8BookPageByPage) {
  theApp.config.charset = "UTF-8//IGNORE";
  std::ifstream file(kFixtures + "/korean-utf8.txt", std::ios::binary);
  const std::string book(std::istreambuf_iterator<char>(file), {});
  // The file's lines as iconv reads them, each with the rows it should take.
  std::vector<std::vector<std::u16string>> lines;
  for (size_t start = 0; start <= book.size();) {
    const size_t end = std::min(book.find('\n', start), book.size());
    const int bytes = static_cast<int>(end - start);
    std::vector<uint16_t> units(static_cast<size_t>(bytes) + 1);
    const int count = toUnicode("UTF-8", book.data() + start, units.data(), bytes);
    lines.push_back({std::u16string(units.begin(), units.begin() + count)});
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 42u) << "41 lines and the empty one after the last LF";
  ASSERT_EQ(lines[19][0].substr(0, 3), u"1) ");
  lines[19].push_back(u"");
  const std::u16string given = lines[20][0];
  ASSERT_EQ(given.substr(given.size() - 2), u"\uB2E4.");
  lines[20] = {given.substr(0, given.size() - 2), given.substr(given.size() - 2)};
  std::vector<std::u16string> rows;
  for (const auto& line : lines) rows.insert(rows.end(), line.begin(), line.end());
  ASSERT_EQ(rows.size(), 44u);

  Open("root/sd/diary.txt", book);
  EXPECT_EQ(Engine().getSetting(1), 44);
  // Pages forward until the last one, which ends with the book.
  const int tops[] = {0, 15, 29};
  std::vector<std::u16string> shown;
  int pages = 0;
  for (int top = -1; Engine().getSetting(0) != top && pages < 100; ++pages) {
    top = Engine().getSetting(0);
    SCOPED_TRACE(testing::Message() << "page " << pages + 1);
    if (pages < 3) {
      EXPECT_EQ(top, tops[pages]);
      const SurfacePtr expected = PageOf(rows, tops[pages], 15);
      int whole = 0;
      for (int row = 0; row < 15; ++row) {
        whole += Differences(expected.get(), 0, 16 * row, 320, 16) == 0;
      }
      EXPECT_EQ(whole, 15) << whole << " of 15 rows as the file has them";
    }
    shown.resize(static_cast<size_t>(top) + 15);
    for (int row = 0; row < 15; ++row) {
      shown[static_cast<size_t>(top + row)] =
          reinterpret_cast<const char16_t*>(Engine().readLine(row));
    }
    Keys("N");
  }
  EXPECT_EQ(pages, 3);
  // A line shows whole when its rows come one after the other on the pages.
  int whole = 0;
  for (const auto& line : lines) {
    whole += std::search(shown.begin(), shown.end(), line.begin(), line.end()) != shown.end();
  }
  EXPECT_EQ(whole, 42) << whole << " of the file's 41 lines and the empty last one shown whole, in "
                       << shown.size() << " rows on " << pages << " pages";
  RecordProperty("shown", std::to_string(whole) + " of 42 lines whole, " +
                              std::to_string(shown.size()) + " rows on " + std::to_string(pages) +
                              " pages");
}

// The screen with the status line: `rows` rows from `top` above it; the band in (230, 230, 230)
// with `position` ending 4 pixels from the right edge, the two labels, and the halves of
// `button` (when there is one) over their start.
SurfacePtr StatusPage(const std::vector<std::u16string>& lines, int top, const char* position,
                      SDL_Surface* button) {
  SurfacePtr expected = EBookTextTest::PageOf(lines, top, 13);
  EBookTest::StatusLine(expected.get(), position, " A  Setting", " B  Bookmark", button);
  return expected;
}

std::vector<std::u16string> Numbers(int count) {
  std::vector<std::u16string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(Number(i));
  return lines;
}

TEST_F(EBookTextTest, StatusLine) {
  const SurfacePtr button = WriteButtonPicture();
  ASSERT_NE(button, nullptr);

  Open("root/sd/book.txt", NumberedBook(200));
  const std::vector<std::u16string> lines = Numbers(200);
  Keys("W");
  EXPECT_TRUE(View().statusLine);
  EXPECT_EQ(Engine().getSetting(10), 13);
  EXPECT_EQ(Differences(StatusPage(lines, 0, "0/200 Lines", button.get()).get(), 0, 0, 320, 240),
            0);
  const uint8_t red[3] = {248, 0, 0}, green[3] = {0, 252, 0};
  EXPECT_EQ(Count(6, 215, 20, 20, red), 400);
  EXPECT_EQ(Count(96, 215, 20, 20, green), 400);

  // It stays for the next visit, with the engine's position.
  Keys("XZ");
  theApp.SetView(VIEW_EBOOKTEXT);
  EXPECT_TRUE(View().statusLine);
  EXPECT_EQ(Differences(StatusPage(lines, 13, "13/200 Lines", button.get()).get(), 0, 0, 320, 240),
            0);

  // Hiding it gives the page 15 rows again.
  Keys("W");
  EXPECT_FALSE(View().statusLine);
  EXPECT_EQ(Engine().getSetting(10), 15);
  EXPECT_EQ(Differences(PageOf(lines, 13, 15).get(), 0, 0, 320, 240), 0);
}

TEST_F(EBookTextTest, StatusLineWithoutButtonPictures) {
  // No default pictures in this working directory, and no skin.
  Open("root/sd/book.txt", NumberedBook(20));
  ASSERT_EQ(View().buttonImage, nullptr);
  Keys("DW");
  EXPECT_EQ(Differences(StatusPage(Numbers(20), 1, "1/20 Lines", nullptr).get(), 0, 0, 320, 240),
            0);
}

TEST_F(EBookTextTest, PageInATrueTypeFont) {
  ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is one of the project's packages";
  Engine().setFont(kDejaVu);
  Open("root/sd/mixed.txt", "The lighthouse on Gull Point\na\tb\n\nWAVE fill 1234567890");
  EXPECT_EQ(View().fontMode, 1);
  TTF_Font* font = TTF_OpenFont(kDejaVu, 12);
  ASSERT_NE(font, nullptr);
  const std::vector<std::u16string> lines = {u"The lighthouse on Gull Point", u"a\tb", u"",
                                             u"WAVE fill 1234567890"};
  const SurfacePtr expected = Page(lines, 0, 15, 0, 1, font);
  const SurfacePtr glyphs = Page(lines, 0, 15, 0, 1);
  TTF_CloseFont(font);
  EXPECT_EQ(Differences(expected.get(), 0, 0, 320, 240), 0);
  EXPECT_GT(Differences(glyphs.get(), 0, 0, 320, 240), 100) << "not the glyph font";
  // Leaving keeps the font name in the file.
  Keys("Z");
  EXPECT_NE(workdir->Read("root/ebook.ini").find(std::string("name=") + kDejaVu),
            std::string::npos);
}

TEST_F(EBookTextTest, AFontThatDoesNotOpenFallsBackToTheGlyphFont) {
  workdir->Write("root/sd/fonts/broken.ttf", "not a font");
  for (const char* name :
       {"root/sd/fonts/missing.ttf", "root/sd/fonts/broken.ttf", "root/sd/fonts"}) {
    SCOPED_TRACE(name);
    Engine().setFont(name);
    Open("root/sd/book.txt", "The lighthouse");
    EXPECT_EQ(View().fontMode, 0);
    EXPECT_EQ(std::string(Engine().getFont()), "");
    const SurfacePtr expected = Page({u"The lighthouse"}, 0, 15, 0, 1);
    EXPECT_EQ(Differences(expected.get(), 0, 0, 320, 240), 0);
    Keys("Z");
    EXPECT_NE(workdir->Read("root/ebook.ini").find("[font]\nname=\n"), std::string::npos);
  }
}

TEST_F(EBookTextTest, ButtonsMoveThePage) {
  const struct {
    int from;
    const char* keys;
    int to;
  } cases[] = {
      {100, "U", 99},     {100, "D", 101},   {100, "L", 85},      {100, "P", 85},
      {100, "X", 115},    {100, "N", 115},   {1500, "CL", 500},   {1500, "CP", 500},
      {2900, "CX", 2985}, {100, "CN", 1100}, {1500, "CcL", 1485}, {10, "CU", 9},
      {10, "CD", 11},     {100, "F", 100},   {0, "U", 0},         {2985, "N", 2985},
  };
  Open("root/sd/long.txt", NumberedBook(3000));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " keys " << c.keys);
    GoTo(c.from);
    Keys(c.keys);
    Keys("c");
    EXPECT_EQ(Engine().getSetting(0), c.to);
    EXPECT_FALSE(View().markHeld);
    // The page was drawn at the new position.
    const SurfacePtr expected = Page({Number(c.to)}, 0, 1, 0, 1);
    EXPECT_EQ(Differences(expected.get(), 0, 0, 320, 16), 0);
  }
}

TEST_F(EBookTextTest, HeldLAndRPageOn) {
  Open("root/sd/long.txt", NumberedBook(3000));
  const struct {
    int pcButton;  // 6: BTN_L, 7: BTN_R
    int start;
    int step;
  } cases[] = {{7, 0, 15}, {6, 600, -15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pcButton);
    GoTo(c.start);
    PushButton(0, c.pcButton, true);
    Run();
    EXPECT_EQ(Engine().getSetting(0), c.start + c.step);
    CFakeClock::Advance(399);
    Run();
    EXPECT_EQ(Engine().getSetting(0), c.start + c.step);
    CFakeClock::Advance(1);
    Run();
    EXPECT_EQ(Engine().getSetting(0), c.start + 2 * c.step);
    CFakeClock::Advance(50);
    Run();
    EXPECT_EQ(Engine().getSetting(0), c.start + 3 * c.step);
    const SurfacePtr expected = Page({Number(c.start + 3 * c.step)}, 0, 1, 0, 1);
    EXPECT_EQ(Differences(expected.get(), 0, 0, 320, 16), 0);
    PushButton(0, c.pcButton, false);
    Run();
    CFakeClock::Advance(500);
    Run(3);
    EXPECT_EQ(Engine().getSetting(0), c.start + 3 * c.step);
  }
}

TEST_F(EBookTextTest, LeavingSavesThePosition) {
  const struct {
    const char* key;
    CView* to;
  } cases[] = {
      {"A", &theApp.ebookSettingView},
      {"B", &theApp.ebookMarkView},
      {"Z", &theApp.ebookView},
      {"M", &theApp.mainView},
  };
  Open("root/sd/long.txt", NumberedBook(10000));
  int line = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    theApp.SetView(VIEW_EBOOKTEXT);
    ASSERT_EQ(theApp.currentView, &View());
    Keys("C");  // held as the screen is left: the next visit starts with it let go
    Keys("X");
    line += 1000;
    Keys(c.key);
    EXPECT_EQ(theApp.currentView, c.to);
    EXPECT_NE(workdir->Read("root/ebook.ini")
                  .find("[last]\nlast=" + std::to_string(line) +
                        "\ntotal=10000\nname=root/sd/long.txt\n"),
              std::string::npos);
    Keys("c");
    line = Engine().getSetting(0);
    theApp.SetView(VIEW_EBOOKTEXT);
    EXPECT_FALSE(View().markHeld);
  }
}

// Back to the browser and the same book again: the same page.
TEST_F(EBookTextTest, TheBrowserOpensTheBookWhereItWasLeft) {
  workdir->Write("root/sd/books/a.txt", NumberedBook(400));
  workdir->Write("root/sd/books/b.txt", "b");
  theApp.SetView(VIEW_EBOOK);
  Keys("B");  // into root/sd
  Keys("B");  // into books
  EXPECT_EQ(theApp.ebookView.browser.listing.path, "root/sd/books");
  Keys("B");  // a.txt
  ASSERT_EQ(theApp.currentView, &View());
  EXPECT_EQ(std::string(Engine().getPath()), "root/sd/books");
  EXPECT_EQ(std::string(Engine().getName()), "a.txt");
  Keys("XXD");
  ASSERT_EQ(Engine().getSetting(0), 31);
  const SurfacePtr page = PageOf(Numbers(400), 31, 15);
  EXPECT_EQ(Differences(page.get(), 0, 0, 320, 240), 0);
  Keys("Z");
  ASSERT_EQ(theApp.currentView, &theApp.ebookView);
  Keys("B");
  ASSERT_EQ(theApp.currentView, &View());
  EXPECT_EQ(Engine().getSetting(0), 31);
  EXPECT_EQ(Differences(page.get(), 0, 0, 320, 240), 0);

  // A book that does not open leaves the browser where it is, and the book in memory.
  ASSERT_EQ(mkfifo("root/sd/books/c.txt", 0600), 0);
  Keys("Z");
  ASSERT_EQ(theApp.currentView, &theApp.ebookView);
  Keys("DDB");
  EXPECT_EQ(theApp.currentView, &theApp.ebookView);
  EXPECT_EQ(theApp.ebookView.browser.view.cursor, 2);
  EXPECT_EQ(Engine().getSetting(1), 400);
}

}  // namespace
