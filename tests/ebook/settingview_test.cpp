// TOVI Theme Studio
// The display-setting screen through the event loop: the rows and swatches, the buttons that
// choose, applying and cancelling colours, and the font row with the font put back on cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ebook/ebooktextview.h"
#include "ebooktest.h"

namespace {

// The display-setting screen drawn here: `row` lit, the frames on colours `fg` and `bg`, `font`
// in the font row, on the page colour in force `page`.
SurfacePtr SettingScreen(int row, int fg, int bg, const std::string& font, int page,
                         const std::string& position, SDL_Surface* button = nullptr) {
  SurfacePtr screen = EBookTest::Canvas(color_index[page]);
  SDL_Surface* s = screen.get();
  EBookTest::Fill(s, 13, 11, 290, 187, 230, 230, 230);
  EBookTest::Put(s, 94, 25, "display setting", kBlack);
  EBookTest::Put(s, 95, 25, "display setting", kBlack);
  EBookTest::Put(s, 25, 45, "font color", kBlack);
  EBookTest::Put(s, 25, 70, " bg  color", kBlack);
  EBookTest::Put(s, 25, 95, "font select", kBlack);
  const int chosen[2] = {fg, bg};
  for (int r = 0; r < 3; ++r) {
    const int top = 40 + 25 * r;
    const uint8_t grey = r == row ? 115 : 33;
    EBookTest::Fill(s, 95, top, 195, 22, grey, grey, grey);
    for (int i = 0; r < 2 && i < 10; ++i) {
      const int x = 99 + 19 * i;
      if (i == chosen[r]) EBookTest::Fill(s, x - 2, top + 2, 17, 17, 218, 218, 218);
      EBookTest::Fill(s, x, top + 4, 13, 13, color_index[i][0], color_index[i][1],
                      color_index[i][2]);
    }
  }
  EBookTest::Put(s, 98, 95, font, kWhite);
  EBookTest::StatusLine(s, position, " A  Select", " B  Apply", button);
  return screen;
}

class EBookSettingTest : public EBookTest {
 public:
  static CEBookSettingView& View() { return theApp.ebookSettingView; }
};

TEST_F(EBookSettingTest, TheScreenShowsTheColoursInForce) {
  const SurfacePtr button = WriteButtonPicture();
  ASSERT_NE(button, nullptr);
  Engine().setSetting(2, 7);
  Engine().setSetting(3, 4);
  Engine().setFont("root/sd/fonts/serif.ttf");
  Read("root/sd/book.txt", 40);
  Keys("D");
  Keys("A");
  ASSERT_EQ(theApp.currentView, &View());
  EXPECT_EQ(
      Differences(SettingScreen(0, 7, 4, "", 4, "1/40 Lines", button.get()).get(), 0, 0, 320, 240),
      0)
      << "the reading screen could not open the font: the row is empty";

  // A font name longer than the row: 31 characters fill 186 of the 190 pixels.
  Engine().setFont("root/sd/fonts/a-font-with-a-long-name.ttf");
  Keys("DD");
  EXPECT_EQ(Differences(SettingScreen(2, 7, 4, "root/sd/fonts/a-font-with-a-lon", 4, "1/40 Lines",
                                      button.get())
                            .get(),
                        0, 0, 320, 240),
            0);
}

TEST_F(EBookSettingTest, ButtonsChooseTheRowAndTheColour) {
  const struct {
    int row, fg, bg;
    const char* keys;
    int rowAfter, fgAfter, bgAfter;
    bool redrawn;
  } cases[] = {
      {0, 9, 1, "X", 0, 9, 1, true},  // the last colour: no change, but drawn again
      {0, 3, 1, "X", 0, 4, 1, true},  {0, 3, 1, "L", 0, 2, 1, true},
      {0, 0, 1, "L", 0, 0, 1, true},  {1, 0, 1, "L", 1, 0, 0, true},
      {1, 0, 8, "X", 1, 0, 9, true},  {1, 0, 9, "X", 1, 0, 9, true},
      {2, 4, 5, "L", 2, 4, 5, true},  // only drawn again
      {2, 4, 5, "X", 2, 4, 5, true},  {0, 0, 1, "U", 0, 0, 1, false},
      {1, 0, 1, "U", 0, 0, 1, true},  {2, 0, 1, "D", 2, 0, 1, false},
      {0, 0, 1, "D", 1, 0, 1, true},  {0, 0, 1, "A", 0, 0, 1, false},
      {1, 0, 1, "A", 1, 0, 1, false}, {1, 0, 1, "F", 1, 0, 1, false},
  };
  Read("root/sd/book.txt", 40);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "row " << c.row << " colours " << c.fg << ", " << c.bg << " keys " << c.keys);
    theApp.SetView(VIEW_EBOOKTEXT);
    Keys("A");
    ASSERT_EQ(theApp.currentView, &View());
    View().row = c.row;
    View().fontColor = c.fg;
    View().backgroundColor = c.bg;
    Smudge();
    Keys(c.keys);
    ASSERT_EQ(theApp.currentView, &View());
    EXPECT_EQ(View().row, c.rowAfter);
    EXPECT_EQ(View().fontColor, c.fgAfter);
    EXPECT_EQ(View().backgroundColor, c.bgAfter);
    if (!c.redrawn) {
      EXPECT_TRUE(Smudged()) << "drawn again";
      continue;
    }
    const SurfacePtr expected =
        SettingScreen(c.rowAfter, c.fgAfter, c.bgAfter, "", 1, "0/40 Lines");
    EXPECT_EQ(Differences(expected.get(), 0, 0, 320, 240), 0);
  }
  EXPECT_EQ(Engine().getSetting(2), 0) << "nothing applied";
  EXPECT_EQ(Engine().getSetting(3), 1);
}

TEST_F(EBookSettingTest, CancelKeepsTheReadingColoursAndApplyChangesThem) {
  Read("root/sd/book.txt", 40);
  WatchTransitions();
  // Yellow text, then a purple page: colours 2 and 6.
  Keys("AXXDXXXXX");
  EXPECT_EQ(View().fontColor, 2);
  EXPECT_EQ(View().backgroundColor, 6);
  Keys("Z");
  ASSERT_EQ(theApp.currentView, &theApp.ebookTextView);
  EXPECT_EQ(Engine().getSetting(2), 0);
  EXPECT_EQ(Engine().getSetting(3), 1);
  EXPECT_GT(Count(0, 0, 320, 240, color_index[0]), 200);
  EXPECT_EQ(Count(0, 0, 320, 240, color_index[0]) + Count(0, 0, 320, 240, color_index[1]),
            320 * 240);

  // The next visit starts from the colours in force again.
  Keys("A");
  EXPECT_EQ(View().fontColor, 0);
  EXPECT_EQ(View().backgroundColor, 1);
  Keys("UXXDXXXXXB");
  ASSERT_EQ(theApp.currentView, &theApp.ebookTextView);
  EXPECT_EQ(Engine().getSetting(2), 2);
  EXPECT_EQ(Engine().getSetting(3), 6);
  EXPECT_GT(Count(0, 0, 320, 240, color_index[2]), 200);
  EXPECT_EQ(Count(0, 0, 320, 240, color_index[2]) + Count(0, 0, 320, 240, color_index[6]),
            320 * 240);
  EXPECT_EQ(reversed, (std::vector<bool>{false, true, false, true}));

  // The reading screen's save on leaving carries them into the file.
  Keys("Z");
  EXPECT_EQ(workdir->Read("root/ebook.ini").rfind("[color]\nfont=2\nbg=6\n", 0), 0u);
}

// The designer's reload redraws the screen with the new skin; the choices stay.
TEST_F(EBookSettingTest, ASkinReloadKeepsTheChoices) {
  Read("root/sd/book.txt", 40);
  Keys("AXXDX");
  Smudge();
  Keys("R");
  EXPECT_EQ(View().row, 1);
  EXPECT_EQ(View().fontColor, 2);
  EXPECT_EQ(View().backgroundColor, 2);
  EXPECT_EQ(Differences(SettingScreen(1, 2, 2, "", 1, "0/40 Lines").get(), 0, 0, 320, 240), 0);
}

TEST_F(EBookSettingTest, CancelPutsBackTheFontOfTheLatestEntry) {
  ASSERT_TRUE(std::filesystem::exists(kDejaVu));
  std::filesystem::create_directories("root/sd/fonts");
  std::filesystem::copy_file(kDejaVu, "root/sd/fonts/first.ttf");
  std::filesystem::copy_file(kDejaVu, "root/sd/fonts/second.ttf");
  Read("root/sd/book.txt", 40);
  const struct {
    const char* name;
    const char* meanwhile;  // the engine's font set while the screen is shown, or null
    const char* keys;       // from the font row of the display settings
    const char* font;       // the engine's font afterwards
    CView* to;
  } cases[] = {
      {"back", nullptr, "Z", "root/sd/fonts/first.ttf", &theApp.ebookTextView},
      {"menu", nullptr, "M", "root/sd/fonts/first.ttf", &theApp.mainView},
      {"another font meanwhile, then back", "root/sd/fonts/second.ttf", "Z",
       "root/sd/fonts/first.ttf", &theApp.ebookTextView},
      {"another font meanwhile, then menu", "root/sd/fonts/second.ttf", "M",
       "root/sd/fonts/first.ttf", &theApp.mainView},
      // The font selection starts at the storage roots, and keeps root/sd/fonts afterwards.
      {"a font chosen, then back", nullptr, "ABBDBZ", "root/sd/fonts/second.ttf",
       &theApp.ebookTextView},
      {"the glyph font chosen, then menu", nullptr, "AAM", "", &theApp.mainView},
      {"a font chosen, then applied", nullptr, "ABB", "root/sd/fonts/second.ttf",
       &theApp.ebookTextView},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine().setFont("root/sd/fonts/first.ttf");
    theApp.SetView(VIEW_EBOOKTEXT);
    ASSERT_EQ(theApp.ebookTextView.fontMode, 1);
    Keys("A");
    ASSERT_EQ(theApp.currentView, &View());
    EXPECT_EQ(View().savedFont, "root/sd/fonts/first.ttf");
    View().row = 2;
    if (c.meanwhile != nullptr) Engine().setFont(c.meanwhile);
    Keys(c.keys);
    EXPECT_EQ(theApp.currentView, c.to);
    EXPECT_STREQ(Engine().getFont(), c.font);
    EXPECT_EQ(View().savedFont, "") << "forgotten on leaving";
  }
}

TEST_F(EBookSettingTest, ColoursNotAppliedAreDroppedByAVisitToTheFonts) {
  workdir->Write("root/sd/fonts/first.ttf", "");
  Read("root/sd/book.txt", 40);
  Keys("AXXXDDA");
  ASSERT_EQ(theApp.currentView, &theApp.ebookFontView);
  Keys("BBB");
  ASSERT_EQ(theApp.currentView, &View());
  EXPECT_EQ(View().fontColor, 0);
  EXPECT_EQ(View().row, 2);
  EXPECT_EQ(View().savedFont, "root/sd/fonts/first.ttf");
  EXPECT_EQ(Differences(SettingScreen(2, 0, 1, "root/sd/fonts/first.ttf", 1, "0/40 Lines").get(), 0,
                        0, 320, 240),
            0);
}

}  // namespace
