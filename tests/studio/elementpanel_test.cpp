// TOVI Theme Studio
// The inspector (F2): one element selected at a time, by Tab, Shift+Tab or a click, and a panel
// telling where it came from, over the window only.
#include "studio/elementpanel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "studiotest.h"

namespace fs = std::filesystem;

namespace {

using SOutline = CElementOutlines::SOutline;
using Look = CElementOutlines::Look;

class InspectorTest : public StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    // Error diffusion would spread the frames' neighbours into the comparisons.
    theApp.config.skinDither = false;
  }

  static CInspector& Inspector() { return Studio().inspector; }

  static std::vector<SOutline> Outlines() { return Studio().outlines.Outlines(); }

  static std::optional<SOutline> Selected() {
    const std::vector<SOutline> outlines = Outlines();
    const int at = Inspector().SelectedIndex();
    if (at < 0) return std::nullopt;
    return outlines[static_cast<size_t>(at)];
  }

  // Steps with Tab to the first element labelled `label`; none when the screen shows none.
  static std::optional<SOutline> SelectLabel(const std::string& label) {
    const size_t count = Outlines().size();
    for (size_t i = 0; i < count; ++i) {
      Press(SDLK_TAB);
      const std::optional<SOutline> selected = Selected();
      if (selected && selected->label == label) return selected;
    }
    return std::nullopt;
  }

  static void Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    for (const bool down : {true, false}) {
      SDL_Event event = {};
      event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      event.button.button = button;
      event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = static_cast<Uint16>(x);
      event.button.y = static_cast<Uint16>(y);
      ASSERT_EQ(SDL_PushEvent(&event), 0);
      Run();
    }
  }

  // The element's rows in the panel, one text each, before they are wrapped to its width.
  static std::string Details(const SOutline& outline) {
    std::string text;
    for (const CInspector::SRow& row : CInspector::Describe(outline)) text += row.text + "\n";
    return text;
  }

  static Uint16 Colour(Look look) {
    const SDL_Color c = CElementOutlines::ColourOf(look);
    return static_cast<Uint16>(SDL_MapRGB(Window()->format, c.r, c.g, c.b));
  }

  // A skin folder "Broken": Ember with `file` of it cut to its first 200 bytes.
  static void BreakEmber(const std::string& file) {
    fs::copy("skin/Ember", "skin/Broken", fs::copy_options::recursive);
    fs::resize_file("skin/Broken/" + file, 200);
  }
};

bool RectsOverlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// On the 1-pixel frame of `r`.
bool OnFrameOf(const SDL_Rect& r, int x, int y) {
  if (x < r.x || y < r.y || x >= r.x + r.w || y >= r.y + r.h) return false;
  return x == r.x || y == r.y || x == r.x + r.w - 1 || y == r.y + r.h - 1;
}

SDL_Rect GrownByOne(const SDL_Rect& r) {
  return {Sint16(r.x - 1), Sint16(r.y - 1), Uint16(r.w + 2), Uint16(r.h + 2)};
}

}  // namespace

TEST_F(InspectorTest, ASkinPictureNamesItsFileAndItsSizeAgainstTheManifest) {
  UseSkin("Ember");
  theApp.SetView(VIEW_MAIN);
  Press(SDLK_F2);
  const std::optional<SOutline> title = SelectLabel("main/title");
  ASSERT_TRUE(title);
  const std::string details = Details(*title);
  EXPECT_NE(details.find("Skin file skin/Ember/imgmain/title.png"), std::string::npos) << details;
  EXPECT_EQ(details.find("Fallback"), std::string::npos) << details;
  EXPECT_EQ(details.find("Refused"), std::string::npos) << details;
  const SurfacePtr bar(theApp.LoadImage("main", "title", nullptr));
  ASSERT_NE(bar, nullptr);
  const std::string size = "Size " + std::to_string(bar->w) + "x" + std::to_string(bar->h);
  EXPECT_NE(details.find(size), std::string::npos) << details;
  EXPECT_NE(details.find("manifest's"), std::string::npos) << details;
  EXPECT_NE(details.find("At (0, 0), " + std::to_string(title->rect.w) + "x" +
                         std::to_string(title->rect.h)),
            std::string::npos)
      << details;
  EXPECT_EQ(CElementOutlines::LookOf(*title), Look::Own);
  // The panel's title names the item; its last row is the legend.
  const std::vector<CInspector::SRow> rows = Inspector().PanelRows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows.front().text.rfind("main/title", 0), 0u) << rows.front().text;
  for (const char* look : {"own", "fallback/refused", "text"}) {
    EXPECT_NE(rows.back().text.find(look), std::string::npos) << rows.back().text;
  }
}

TEST_F(InspectorTest, APictureTellsWhereTheFallbacksFoundIt) {
  workdir->Write("root/sd/alpha.vqe", "");
  UseSkin("Ember");
  ASSERT_TRUE(theApp.skin.Export());  // skin/Ember.vqs
  struct SCase {
    const char* skin;
    ViewMode view;
    const char* keys;  // pressed on the screen before F2
    const char* label;
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
    Look look;
  } const caseList[] = {
      // The default theme in use: its pictures are its own, no fallback.
      {"",
       VIEW_MAIN,
       "",
       "main/title",
       {"Default theme, root/image/imgmain/title.png"},
       {"Fallback", "Stands in"},
       Look::Own},
      // The package's entry.
      {"Ember.vqs",
       VIEW_MAIN,
       "",
       "main/title",
       {"Package entry main/title of skin/Ember.vqs"},
       {"Fallback", "Refused"},
       Look::Own},
      // Ember has no battery screen background: its common background stands in, told beside it.
      {"Ember",
       VIEW_BATTERY,
       "",
       "common/body",
       {"Stands in for battery/body", "The skin's common/body, skin/Ember/imgcommon/body.png"},
       {"Refused", "Fallback"},
       Look::Fallback},
      // Ember has no list cursor of its own: the default theme's is drawn.
      {"Ember",
       VIEW_GAME,
       "s",
       "common/selectbar",
       {"Default theme, root/image/imgcommon/selectbar.png",
        "Fallback: the skin has no common/selectbar"},
       {"Refused", "Stands in"},
       Look::Fallback},
  };
  for (const SCase& c : caseList) {
    SCOPED_TRACE(std::string(c.skin) + " " + c.label);
    UseSkin(c.skin);
    theApp.SetView(c.view);
    PressKeys(c.keys);
    Press(SDLK_F2);
    const std::optional<SOutline> selected = SelectLabel(c.label);
    ASSERT_TRUE(selected);
    const std::string details = Details(*selected);
    for (const std::string& said : c.said) {
      EXPECT_NE(details.find(said), std::string::npos) << said << " in\n" << details;
    }
    for (const std::string& unsaid : c.unsaid) {
      EXPECT_EQ(details.find(unsaid), std::string::npos) << unsaid << " in\n" << details;
    }
    EXPECT_EQ(CElementOutlines::LookOf(*selected), c.look);
    Press(SDLK_F2);
  }
}

TEST_F(InspectorTest, ARefusedFileIsNamedWithTheReasonAndTheDefaultDrawn) {
  BreakEmber("imggame/title.png");
  UseSkin("Broken");
  theApp.SetView(VIEW_GAME);
  Press(SDLK_F2);
  const std::optional<SOutline> title = SelectLabel("game/title");
  ASSERT_TRUE(title);
  const std::string details = Details(*title);
  EXPECT_NE(details.find("Default theme, root/image/imggame/title.png"), std::string::npos)
      << details;
  EXPECT_NE(details.find("Refused skin/Broken/imggame/title.png: does not decode ("),
            std::string::npos)
      << details;
  EXPECT_EQ(CElementOutlines::LookOf(*title), Look::Fallback);
  // Unselected, the refused bar's frame has the fallback's colour, at its lower left corner,
  // where no later frame and no panel lie.
  Press(SDLK_F2);
  Press(SDLK_F2);
  int bars = 0;
  for (const SOutline& outline : Outlines()) {
    if (outline.label != "game/title") continue;
    ++bars;
    EXPECT_EQ(PixelOf(Window(), outline.rect.x, outline.rect.y + outline.rect.h - 1),
              Colour(Look::Fallback));
  }
  EXPECT_EQ(bars, 1);
}

TEST_F(InspectorTest, TextNamesItsColourKeyAndColour) {
  workdir->Write("root/sd/alpha.vqe", "");
  struct SCase {
    ViewMode view;
    const char* keys;
    const char* category;
    const char* slot;
  } const caseList[] = {
      {VIEW_CREDITS, "", "credits", "text"},
      {VIEW_GAME, "s", "game", "list"},
  };
  UseSkin("Ember");
  for (const SCase& c : caseList) {
    SCOPED_TRACE(std::string(c.category) + "/" + c.slot);
    theApp.SetView(c.view);
    PressKeys(c.keys);
    Press(SDLK_F2);
    const std::optional<SOutline> text = SelectLabel(CDrawObserver::kText);
    ASSERT_TRUE(text);
    int red, green, blue;
    theApp.FontColor(c.category, c.slot, &red, &green, &blue);
    char hex[8];
    std::snprintf(hex, sizeof(hex), "#%02X%02X%02X", red, green, blue);
    const std::string details = Details(*text);
    const std::string key =
        std::string("Colour key [") + c.category + "] " + c.slot + "color = " + hex;
    EXPECT_EQ(details.rfind(key, 0), 0u) << key << " in\n" << details;
    EXPECT_EQ(CElementOutlines::LookOf(*text), Look::Text);
    Press(SDLK_F2);
  }
}

TEST_F(InspectorTest, TabAndShiftTabStepThroughTheElementsInDrawingOrder) {
  UseSkin("Ember");
  theApp.SetView(VIEW_MAIN);
  Press(SDLK_F2);
  const std::vector<SOutline> outlines = Outlines();
  ASSERT_GE(outlines.size(), 3u);
  EXPECT_EQ(Inspector().SelectedIndex(), -1);
  const int count = static_cast<int>(outlines.size());
  for (int i = 0; i < count; ++i) {
    Press(SDLK_TAB);
    ASSERT_EQ(Inspector().SelectedIndex(), i);
    // The panel lies in the half away from an element that lies in one half.
    const SDL_Rect& r = outlines[static_cast<size_t>(i)].rect;
    if (r.y + r.h <= kScreenHeight / 2 || r.y >= kScreenHeight / 2) {
      EXPECT_FALSE(RectsOverlap(Inspector().PanelRect(), r))
          << outlines[static_cast<size_t>(i)].label;
    }
  }
  Press(SDLK_TAB);  // round to the first
  EXPECT_EQ(Inspector().SelectedIndex(), 0);
  PushKey(SDLK_TAB, true, KMOD_LSHIFT);
  Run();
  PushKey(SDLK_TAB, false, KMOD_LSHIFT);
  Run();
  EXPECT_EQ(Inspector().SelectedIndex(), count - 1);
  PushKey(SDLK_TAB, true, KMOD_RSHIFT);
  Run();
  PushKey(SDLK_TAB, false, KMOD_RSHIFT);
  Run();
  EXPECT_EQ(Inspector().SelectedIndex(), count - 2);

  // The console's keys still reach the screen, which keeps the selection while it redraws.
  const std::string label = outlines[static_cast<size_t>(count - 2)].label;
  PressKeys("X");
  EXPECT_EQ(theApp.mainView.menu.cursor, 1);
  std::optional<SOutline> selected = Selected();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->label, label);

  // F2 off and on again starts with nothing selected.
  Press(SDLK_F2);
  Press(SDLK_F2);
  EXPECT_EQ(Inspector().SelectedIndex(), -1);
}

TEST_F(InspectorTest, AClickSelectsTheTopmostElementUnderThePointerThenTheOnesBelow) {
  UseSkin("");
  theApp.SetView(VIEW_MAIN);
  Click(40, 100);  // off: the screens ignore the pointer, nothing is selected
  EXPECT_FALSE(Studio().outlines.on());
  Press(SDLK_F2);
  EXPECT_EQ(Inspector().SelectedIndex(), -1);
  SDL_Rect icon = {0, 0, 0, 0};
  for (const SOutline& outline : Outlines()) {
    if (outline.label == "main/button" && icon.w == 0) icon = outline.rect;
  }
  ASSERT_GT(icon.w, 0);
  const int x = icon.x + icon.w / 2, y = icon.y + icon.h / 2;
  Click(x, y);
  std::optional<SOutline> selected = Selected();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->label, "main/button");
  EXPECT_TRUE(selected->rect.x == icon.x && selected->rect.y == icon.y);
  Click(x, y);  // again: what lies beneath
  selected = Selected();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->label, "main/body");
  Click(x, y, SDL_BUTTON_RIGHT);  // only the left button selects
  ASSERT_TRUE(Selected());
  EXPECT_EQ(Selected()->label, "main/body");
  Click(x, y);  // round to the top again
  ASSERT_TRUE(Selected());
  EXPECT_EQ(Selected()->label, "main/button");
}

TEST_F(InspectorTest, NothingOfItReachesTheScreenAndNoLabelCoversTheContent) {
  UseSkin("Ember");
  theApp.SetView(VIEW_MUSICPLAY);
  const SurfacePtr clean = Copy(theApp.screen);
  Press(SDLK_F2);
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Differences(theApp.screen, clean.get()), 0);
    const std::vector<SOutline> outlines = Outlines();
    const int selected = Inspector().SelectedIndex();
    const SDL_Rect panel = Inspector().PanelRect();
    EXPECT_GT(Differences(Window(), theApp.screen, panel), panel.w * panel.h / 2);
    // Everything the window shows beyond the screen is a frame line or the panel.
    int covered = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (PixelOf(Window(), x, y) == PixelOf(theApp.screen, x, y) || Inside(panel, x, y)) {
          continue;
        }
        bool framed = false;
        for (size_t i = 0; i < outlines.size() && !framed; ++i) {
          framed =
              OnFrameOf(outlines[i].rect, x, y) ||
              (static_cast<int>(i) == selected && OnFrameOf(GrownByOne(outlines[i].rect), x, y));
        }
        covered += framed ? 0 : 1;
      }
    }
    EXPECT_EQ(covered, 0);
    Press(SDLK_TAB);
  }
}
