// TOVI Theme Studio
// The credits screen: its lines where the layout puts them, labels from the skin, its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skintest.h"

namespace {

// The rows of the screen holding at least one pixel of `colour` (a 5-6-5 value).
std::vector<int> RowsWith(Uint16 colour) {
  std::vector<int> rows;
  SDL_Surface* screen = theApp.screen;
  for (int y = 0; y < screen->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint16*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch);
    for (int x = 0; x < screen->w; ++x) {
      if (row[x] == colour) {
        rows.push_back(y);
        break;
      }
    }
  }
  return rows;
}

// True when the texts printed at (x, y) on a black screen-sized surface match the screen there,
// row y to y + 11, and nothing else of that colour lies in those rows.
bool ShowsLine(int y, const std::vector<std::pair<int, std::string>>& texts, Uint16 colour) {
  SDL_Surface* screen = theApp.screen;
  SDL_Surface* expected =
      SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
  SDL_FillRect(expected, nullptr, 0);
  Uint8 r, g, b;
  SDL_GetRGB(colour, expected->format, &r, &g, &b);
  for (const auto& [x, text] : texts) theApp.OnPrintMessage(expected, x, y, text.c_str(), r, g, b);
  bool same = true;
  for (int row = y; row < y + 12 && same; ++row) {
    for (int column = 0; column < 320 && same; ++column) {
      const auto at = [&](SDL_Surface* s) {
        return reinterpret_cast<const Uint16*>(static_cast<Uint8*>(s->pixels) +
                                               row * s->pitch)[column];
      };
      const Uint16 want = at(expected);
      // Lit pixels must be there; elsewhere the screen shows the (black) background.
      if (want != 0 && at(screen) != want) same = false;
      if (want == 0 && at(screen) == colour) same = false;
    }
  }
  SDL_FreeSurface(expected);
  return same;
}

bool ShowsText(int x, int y, const std::string& text, Uint16 colour) {
  return ShowsLine(y, {{x, text}}, colour);
}

// Rows 60..71 (heading), then one text line of 12 rows from each of the given tops.
std::vector<int> Lines(std::initializer_list<int> tops) {
  std::vector<int> rows;
  for (int top : tops) {
    for (int y = top; y < top + 12; ++y) rows.push_back(y);
  }
  return rows;
}

}  // namespace

class CreditsTest : public SkinTest {
 protected:
  // Rows that hold text; glyphs leave some rows of a line blank, so compare within lines.
  static std::vector<int> TextRows() { return RowsWith(0xFFFF); }
  static bool Within(const std::vector<int>& rows, const std::vector<int>& allowed) {
    for (int y : rows) {
      if (std::find(allowed.begin(), allowed.end(), y) == allowed.end()) return false;
    }
    return !rows.empty();
  }
};

TEST_F(CreditsTest, DefaultSkin) {
  theApp.SetView(VIEW_CREDITS);
  EXPECT_TRUE(ShowsLine(60, {{30, "SKIN CREDITS"}, {31, "SKIN CREDITS"}}, 0xFFFF));  // bold
  EXPECT_FALSE(ShowsText(30, 60, "SKIN CREDITS", 0xFFFF));
  EXPECT_TRUE(ShowsText(15, 75, "Author : Lumbrook Holdings", 0xFFFF));
  EXPECT_TRUE(ShowsText(15, 105, "TOVI Default Skin", 0xFFFF));
  EXPECT_TRUE(Within(TextRows(), Lines({60, 75, 105})));
}

TEST_F(CreditsTest, ModifierMovesTheDescriptionDown) {
  UseSkin("Blue");
  theApp.SetView(VIEW_CREDITS);
  EXPECT_TRUE(ShowsLine(60, {{30, "SKIN INFO"}, {31, "SKIN INFO"}}, 0xFFFF));
  EXPECT_TRUE(ShowsText(15, 75, "Author : Kim Designer", 0xFFFF));
  EXPECT_TRUE(ShowsText(15, 90, "Modifier : Lee Editor", 0xFFFF));
  EXPECT_TRUE(ShowsText(15, 120, "Blue skin", 0xFFFF));
  EXPECT_TRUE(ShowsText(15, 135, "for tests", 0xFFFF));
  EXPECT_TRUE(Within(TextRows(), Lines({60, 75, 90, 120, 135})));
}

TEST_F(CreditsTest, NoAuthorAndASkinColour) {
  workdir->Write("skin/Green/skin.ini", "[credits]\nline=1\ndesc01=x\n[credits]\ntextcolor=lime\n");
  UseSkin("Green");
  theApp.SetView(VIEW_CREDITS);
  EXPECT_TRUE(ShowsText(15, 75, "Author : Anonymous", 0x07E0));
  EXPECT_TRUE(TextRows().empty());  // nothing white: every line in the skin's colour
}

TEST_F(CreditsTest, ButtonsLeave) {
  const struct {
    int button;
    ViewMode to;
  } cases[] = {{BTN_MENU, VIEW_MAIN}, {BTN_BACK, VIEW_SETTING}};
  for (const auto& c : cases) {
    theApp.SetView(VIEW_CREDITS);
    theApp.creditsView.OnJoystickDown(theApp.screen, BTN_B);
    EXPECT_EQ(theApp.currentViewMode, VIEW_CREDITS);
    theApp.creditsView.OnJoystickDown(theApp.screen, static_cast<uint8_t>(c.button));
    EXPECT_EQ(theApp.currentViewMode, c.to);
  }
}
