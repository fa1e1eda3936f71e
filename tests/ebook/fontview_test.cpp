// TOVI Theme Studio
// The font selection through the event loop: a font chosen and the glyph font chosen again, what
// it lists, leaving it, and a file that is not a font accepted here and dropped by the reading
// screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ebook/ebooktextview.h"
#include "ebooktest.h"

namespace {

class EBookFontTest : public EBookTest {
 public:
  static CEBookFontView& View() { return theApp.ebookFontView; }

  void SetUp() override {
    EBookTest::SetUp();
    ASSERT_TRUE(std::filesystem::exists(kDejaVu));
    std::filesystem::create_directories("root/sd/fonts");
    std::filesystem::copy_file(kDejaVu, "root/sd/fonts/sans.ttf");
    // Not a font, whatever its name says.
    workdir->Write("root/sd/fonts/broken.ttf", "This is not a TrueType font.\n");
    workdir->Write("root/sd/fonts/readme.txt", "fonts");
    Read("root/sd/book.txt", 40);
    Keys("ADD");  // the font row of the display settings
  }

  static std::vector<std::string> Names() { return NamesIn(View().browser); }

  // Whether the font row of the display settings shows exactly `font`.
  static bool FontRowShows(const std::string& font) {
    const SurfacePtr expected = Canvas(color_index[1]);
    Fill(expected.get(), 95, 90, 195, 22, 115, 115, 115);
    Put(expected.get(), 98, 95, font, kWhite);
    return Differences(expected.get(), 95, 90, 195, 22) == 0;
  }
};

TEST_F(EBookFontTest, AFontChosenAndTheGlyphFontChosenAgain) {
  WatchTransitions();
  Keys("A");
  ASSERT_EQ(theApp.currentView, &View());
  EXPECT_EQ(View().browser.view.level, 0);
  Keys("BB");
  EXPECT_EQ(View().browser.listing.path, "root/sd/fonts");
  EXPECT_EQ(Names(), (std::vector<std::string>{"broken.ttf", "sans.ttf"}));
  Keys("DB");
  ASSERT_EQ(theApp.currentView, &theApp.ebookSettingView);
  EXPECT_STREQ(Engine().getFont(), "root/sd/fonts/sans.ttf");
  EXPECT_TRUE(FontRowShows("root/sd/fonts/sans.ttf"));
  EXPECT_EQ(reversed, (std::vector<bool>{false, true}));
  EXPECT_EQ(View().browser.body, nullptr) << "left, its pictures freed";

  // Back in the font selection, where it was left; A: the glyph font.
  Keys("A");
  EXPECT_EQ(View().browser.listing.path, "root/sd/fonts");
  EXPECT_EQ(View().browser.view.cursor, 1);
  Keys("A");
  ASSERT_EQ(theApp.currentView, &theApp.ebookSettingView);
  EXPECT_STREQ(Engine().getFont(), "");
  EXPECT_TRUE(FontRowShows(""));

  // The font chosen reaches the page once applied.
  Keys("ABB");
  ASSERT_EQ(theApp.currentView, &theApp.ebookTextView);
  EXPECT_EQ(theApp.ebookTextView.fontMode, 1);
  EXPECT_STREQ(Engine().getFont(), "root/sd/fonts/sans.ttf");
}

TEST_F(EBookFontTest, AFileThatIsNoFontIsAcceptedHereAndDroppedByTheReadingScreen) {
  Keys("ABBB");
  ASSERT_EQ(theApp.currentView, &theApp.ebookSettingView);
  EXPECT_STREQ(Engine().getFont(), "root/sd/fonts/broken.ttf");
  EXPECT_TRUE(FontRowShows("root/sd/fonts/broken.ttf"));
  Keys("B");
  ASSERT_EQ(theApp.currentView, &theApp.ebookTextView);
  EXPECT_EQ(theApp.ebookTextView.fontMode, 0);
  EXPECT_STREQ(Engine().getFont(), "");
  // The page in the glyph font.
  const SurfacePtr expected = Canvas(color_index[1]);
  for (int i = 0; i < 15; ++i) Put(expected.get(), 0, 16 * i, std::to_string(i), color_index[0]);
  EXPECT_EQ(Differences(expected.get(), 0, 0, 320, 240), 0);
  Keys("A");
  EXPECT_TRUE(FontRowShows(""));
}

TEST_F(EBookFontTest, LeavingWithoutChoosing) {
  const struct {
    const char* keys;
    CView* to;
  } cases[] = {
      {"L", &theApp.mainView},  // up at the storage roots
      {"Z", &theApp.mainView},   {"M", &theApp.mainView},
      {"BBM", &theApp.mainView}, {"BZZ", &theApp.mainView},  // into root/sd, then up twice
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Engine().setFont("root/sd/fonts/sans.ttf");
    theApp.SetView(VIEW_EBOOKFONT);
    View().browser.ShowFolder("", "");
    Keys(c.keys);
    EXPECT_EQ(theApp.currentView, c.to);
    EXPECT_STREQ(Engine().getFont(), "root/sd/fonts/sans.ttf");
  }
}

}  // namespace
