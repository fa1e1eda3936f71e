// TOVI Theme Studio
// The studio overlay: panels and layers reach the window over the screen's frame and never stay
// in the surface the screens draw on; partial updates, long messages, good news that closes by
// itself, the help panel against the key table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/view.h"
#include "studiotest.h"

namespace {

// The tests compare two surfaces: theApp.screen, which the screens draw on, and Window(), which
// shows that frame with the layers and panels laid over it. Differences counts the pixels that
// differ, over the whole picture or within one rectangle, so a panel shows up as differences that
// the screen's own surface must not share. The overlay is driven directly through
// Studio().overlay, or by key presses and the fake clock followed by turns of the loop.
SStudioMessage MessageOf(int lines, bool lasting = true) {
  SStudioMessage message;
  message.title = "Title";
  for (int i = 0; i < lines; ++i) {
    message.lines.push_back({SStudioLine::Kind::Warning, "line " + std::to_string(i)});
  }
  message.lasting = lasting;
  return message;
}

// Leaves `lasting` at its default, so it suits tests that look at the layout and not at the
// closing time.
SStudioMessage Titled(std::vector<SStudioLine> lines) {
  SStudioMessage message;
  message.title = "T";
  message.lines = std::move(lines);
  return message;
}

}  // namespace

class OverlayTest : public StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    // The skin is chosen after the base class has set up, since UseSkin works on the application
    // prepared there.
    UseSkin("Ember");
  }
};

TEST_F(OverlayTest, MessagePanelLiesOverTheWindowOnly) {
  EXPECT_EQ(Differences(Window(), theApp.screen), 0);
  const SurfacePtr drawn = Copy(theApp.screen);
  Studio().overlay.ShowMessage(MessageOf(3));
  const SDL_Rect panel = Studio().overlay.MessageRect();
  ASSERT_GT(panel.w, 0);
  // Half the panel's area is enough: some pixels of the panel may happen to equal the frame below.
  EXPECT_GT(Differences(Window(), theApp.screen, panel), panel.w * panel.h / 2);
  // The whole count includes the panel's own, so equal counts mean that no pixel outside the panel
  // differs.
  EXPECT_EQ(Differences(Window(), theApp.screen), Differences(Window(), theApp.screen, panel));
  EXPECT_EQ(Differences(theApp.screen, drawn.get()), 0);

  // The screen keeps drawing; the panel stays over what it draws.
  theApp.SetView(VIEW_CREDITS);
  EXPECT_GT(Differences(Window(), theApp.screen, panel), panel.w * panel.h / 2);
  // The copy dates from before SetView, so this also needs the credits to draw the same picture as
  // the screen shown at the start.
  EXPECT_EQ(Differences(theApp.screen, drawn.get()), 0);

  Press(SDLK_F3);
  EXPECT_FALSE(Studio().overlay.MessageVisible());
  EXPECT_EQ(Differences(Window(), theApp.screen), 0);
}

TEST_F(OverlayTest, PartialUpdateUnderThePanelKeepsItInTheWindow) {
  Studio().overlay.ShowMessage(MessageOf(3));
  const SDL_Rect panel = Studio().overlay.MessageRect();
  // Taken with the panel already up: this is what the window must go on showing wherever the
  // update does not reach.
  const SurfacePtr before = Copy(Window());
  // A screen that clips its drawing and updates a band across the panel.
  SDL_FillRect(theApp.screen, nullptr, 0);
  SDL_Rect clip = {0, 0, 10, 10};
  // Set only after the fill, because SDL_FillRect obeys the clip of its target and would otherwise
  // blacken just the 10 x 10 corner.
  SDL_SetClipRect(theApp.screen, &clip);
  // The band begins two rows below the panel's top edge, so its rows cross the panel.
  const int bandTop = panel.y + 2, bandHeight = 20;
  Studio().overlay.PresentRect(theApp.screen, 0, bandTop, kScreenWidth, bandHeight);

  // Every third pixel in both directions is enough to meet the band, whose 20 rows hold at least
  // six sampled ones.
  for (int y = 0; y < kScreenHeight; y += 3) {
    for (int x = 0; x < kScreenWidth; x += 3) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const bool band = y >= bandTop && y < bandTop + bandHeight;
      // Above and below the band the old picture stays although the screen is black by now; within
      // the band only the pixels beside the panel turn black.
      if (!band || Inside(panel, x, y)) {
        ASSERT_EQ(PixelOf(Window(), x, y), PixelOf(before.get(), x, y));
      } else {
        ASSERT_EQ(PixelOf(Window(), x, y), 0);
      }
      ASSERT_EQ(PixelOf(theApp.screen, x, y), 0);  // the screen holds only what it drew
    }
  }
  // PresentRect must leave the caller's clip as it was, or the screen's next drawing would spill
  // over its own bounds.
  SDL_Rect after;
  SDL_GetClipRect(theApp.screen, &after);
  EXPECT_TRUE(after.x == 0 && after.y == 0 && after.w == 10 && after.h == 10);
}

TEST_F(OverlayTest, PartialUpdatesReachTheWindowWhereTheyLieOnTheScreen) {
  // The shown part is the asked one cut to the screen. For {-10, -20, 50, 60} the right edge is
  // -10 + 50 = 40 and the bottom -20 + 60 = 40, which leaves 40 x 40 at the origin. Four zeros ask
  // for the whole screen, as with SDL_UpdateRect.
  const struct {
    const char* name;
    SDL_Rect asked;  // as the screens hand it on, uncut
    SDL_Rect shown;  // what the window then shows anew
  } cases[] = {
      {"inside", {20, 30, 40, 50}, {20, 30, 40, 50}},
      {"over the left and top edges", {-10, -20, 50, 60}, {0, 0, 40, 40}},
      {"over the right and bottom edges", {300, 200, 40, 60}, {300, 200, 20, 40}},
      {"off the screen", {330, 0, 10, 10}, {0, 0, 0, 0}},
      {"the whole screen", {0, 0, 0, 0}, {0, 0, kScreenWidth, kScreenHeight}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_FillRect(theApp.screen, nullptr, 0);
    Studio().overlay.Present(theApp.screen);
    // The window still holds the black frame presented before, so each white pixel in it was
    // brought there by the PresentRect that follows.
    SDL_FillRect(theApp.screen, nullptr, 0xFFFF);
    Studio().overlay.PresentRect(theApp.screen, c.asked.x, c.asked.y, c.asked.w, c.asked.h);
    int lit = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) lit += PixelOf(Window(), x, y) == 0xFFFF;
    }
    EXPECT_EQ(lit, c.shown.w * c.shown.h);
    // The count alone would also fit an area of the right size in the wrong place; this ties it to
    // its position.
    EXPECT_EQ(Differences(Window(), theApp.screen, c.shown), 0);
  }
}

TEST_F(OverlayTest, LongMessagesStayInTheLowerHalfAndEndInAMoreLine) {
  const struct {
    const char* name;
    SStudioMessage message;
    std::string more;  // the last shown line, "" when everything fits
  } cases[] = {
      {"fits", MessageOf(4), ""},
      {"too many lines",
       [] {
         SStudioMessage m = MessageOf(20);
         // `rest` names where the full list lies, and the last shown line has to end by pointing
         // there.
         m.rest = "skin/Ember.check.txt";
         return m;
       }(),
       "; all in skin/Ember.check.txt"},
      {"one endless word", Titled({{SStudioLine::Kind::Error, std::string(2000, 'x')}}), ""},
      {"endless words after a short line",
       Titled({{SStudioLine::Kind::Info, "short"},
               {SStudioLine::Kind::Error, std::string(900, 'y')},
               {SStudioLine::Kind::Error, "z"}}),
       "+2 more"},
      {"no lines", Titled({}), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Studio().overlay.ShowMessage(c.message);
    const SDL_Rect panel = Studio().overlay.MessageRect();
    // The panel may start at most 12 pixels above the middle of the screen.
    EXPECT_GE(panel.y, kScreenHeight / 2 - 12);
    EXPECT_LE(panel.y + panel.h, kScreenHeight);
    const auto shown = Studio().overlay.ShownLines();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), c.message.title);
    if (c.more.empty()) {
      // One entry for the title and one for each message line: a word of 2000 letters still counts
      // as a single entry, however it is laid out.
      EXPECT_EQ(shown.size(), c.message.lines.size() + 1) << ShownText();
    } else {
      EXPECT_NE(shown.back().find(c.more), std::string::npos) << ShownText();
      // The lines not shown are counted: title + shown + "+N more".
      const size_t hidden = c.message.lines.size() - (shown.size() - 2);
      EXPECT_EQ(shown.back().rfind("+" + std::to_string(hidden) + " more", 0), 0u) << ShownText();
    }
    EXPECT_EQ(Differences(Window(), theApp.screen), Differences(Window(), theApp.screen, panel));
  }
}

TEST_F(OverlayTest, GoodNewsClosesByItselfOtherMessagesWaitForF3) {
  for (const bool lasting : {false, true}) {
    SCOPED_TRACE(lasting ? "lasting" : "good news");
    Studio().overlay.ShowMessage(MessageOf(1, lasting));
    // One millisecond short of the limit the message must still stand; the next single millisecond
    // closes it.
    CFakeClock::Advance(CStudioOverlay::kGoodNewsMs - 1);
    Run();
    EXPECT_TRUE(Studio().overlay.MessageVisible());
    CFakeClock::Advance(1);
    Run();
    EXPECT_EQ(Studio().overlay.MessageVisible(), lasting);
    if (!lasting) {
      EXPECT_EQ(Differences(Window(), theApp.screen), 0);
    }
    // In the good news round the panel is closed already, so F3 must not bring it back either.
    Press(SDLK_F3);
    EXPECT_FALSE(Studio().overlay.MessageVisible());
  }
}

TEST_F(OverlayTest, HelpNamesEveryStudioKeyAndEveryKeyOfTheKeyTable) {
  Press(SDLK_F1);
  ASSERT_TRUE(Studio().overlay.HelpVisible());
  EXPECT_GT(Differences(Window(), theApp.screen), kScreenWidth * kScreenHeight / 2);
  const std::vector<std::string> rows = CStudioOverlay::HelpRows();
  std::string all;
  for (const std::string& row : rows) all += row + "\n";
  // The help may write key names with capitals, while SDL's names are compared as they come. The
  // cast to unsigned char is needed because tolower is undefined for negative values.
  auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  // The space after each name keeps "F1 " from being found in "F11 " or "F12 ".
  for (const char* key :
       {"F1 ", "F2 ", "F3 ", "F4 ", "F8 ", "F9 ", "F11 ", "F12 ", "Print Screen"}) {
    EXPECT_NE(all.find(key), std::string::npos) << key << " in\n" << all;
  }
  // The table ends at the row whose key is 0.
  for (const SKeyMap* row = keymap; row->key != 0; ++row) {
    // Codes from KEY_CMD_EXPORT upwards are left out, so this check depends on the order of the
    // key codes.
    if (row->code >= KEY_CMD_EXPORT) continue;
    const std::string name = SDL_GetKeyName(static_cast<SDLKey>(row->key));
    EXPECT_NE(lower(all).find(name), std::string::npos) << name << " in\n" << all;
  }
  Press(SDLK_F1);
  EXPECT_FALSE(Studio().overlay.HelpVisible());
  EXPECT_EQ(Differences(Window(), theApp.screen), 0);
}

// Every row of the help, the last console button too, lies on the screen.
TEST_F(OverlayTest, HelpPanelFitsTheScreen) {
  Press(SDLK_F1);
  const SDL_Rect help = Studio().overlay.HelpRect();
  EXPECT_GE(help.y, 0);
  EXPECT_LE(help.y + help.h, kScreenHeight);
  const size_t rows = CStudioOverlay::HelpRows().size();
  // At least 12 pixels for each row, so the panel cannot fit the screen by squeezing its rows
  // together.
  EXPECT_GE(static_cast<size_t>(help.h), rows * 12);
}

TEST_F(OverlayTest, LayersLieUnderThePanelsAndCostNothingWhileHidden) {
  // The layer stays with the application object until the next test renews it.
  struct SState {
    bool visible = false;
    int drawn = 0;
  };
  // Both functions hold a share of the state, because the layer outlives this test's body;
  // references to local variables would dangle.
  const auto state = std::make_shared<SState>();
  Studio().overlay.AddLayer(
      [state](SDL_Surface* frame) {
        ++state->drawn;
        // Covers x 0 to 39 and y 140 to 219, so that the message panel later hides its lower part,
        // at y 190, and leaves y 145 free.
        SDL_Rect square = {0, 140, 40, 80};
        SDL_FillRect(frame, &square, SDL_MapRGB(frame->format, 255, 0, 0));
      },
      [state] { return state->visible; });
  Studio().overlay.Refresh();
  EXPECT_EQ(state->drawn, 0);
  EXPECT_EQ(Differences(Window(), theApp.screen), 0);

  state->visible = true;
  Studio().overlay.Refresh();
  EXPECT_EQ(state->drawn, 1);
  // Pure red in 5-6-5 bits: 255 keeps its upper five bits, 31, and 31 << 11 is 0xF800.
  EXPECT_EQ(PixelOf(Window(), 6, 190), 0xF800);
  EXPECT_NE(PixelOf(theApp.screen, 6, 190), 0xF800);

  Studio().overlay.ShowMessage(MessageOf(5));
  const SDL_Rect panel = Studio().overlay.MessageRect();
  // The two pixel checks below tell nothing unless the panel really covers this point.
  ASSERT_TRUE(Inside(panel, 6, 190));
  EXPECT_NE(PixelOf(Window(), 6, 190), 0xF800);  // the panel's backing, over the layer
  EXPECT_EQ(PixelOf(Window(), 6, 145), 0xF800);  // the layer, above the panel
}
