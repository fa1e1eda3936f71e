// TOVI Theme Studio
// The state picker (F4): every screen and state listed in the table's order, the current one
// preselected, moved through with the arrows and pages, Return going there through the real
// screens; the keys kept from the screen while it is open, the release of its Return too; drawn
// over the window only, scrolling through long lists inside the panel; a state not reached said
// in the message panel; the settings under the states changed in place, the mock devices' answers
// showing at once on the screen that reads them.
#include "studio/statepicker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/statelist.h"
#include "core/viewlist.h"
#include "studio/pickersettings.h"
#include "studiotest.h"

namespace {

// States of the table whose screens open without demo storage, some with states of their own.
std::vector<SScreenState> SmallTable() {
  std::vector<SScreenState> table;
  for (const auto& [screen, name] : {std::pair<const char*, const char*>{"main", "entered"},
                                     {"main", "skinexport"},
                                     {"game", "entered"},
                                     {"setting", "entered"},
                                     {"system", "entered"},
                                     {"system", "format"},
                                     {"system", "services"},
                                     {"credits", "entered"}}) {
    const SScreenState* state = FindState(screen, name);
    if (state != nullptr) table.push_back(*state);
  }
  return table;
}

// Four states for every screen, the last of each with a name and a description far too long
// for the panel.
std::vector<SScreenState> LongTable() {
  static const std::string longName(80, 'n');
  static const std::string longDescription(400, 'd');
  std::vector<SScreenState> table;
  for (const SViewRow& row : viewList) {
    table.push_back({row.id, "entered", "as the screen opens"});
    table.push_back({row.id, "menu", "menu open"});
    table.push_back({row.id, "dialog", "a dialog over it"});
    table.push_back({row.id, longName.c_str(), longDescription.c_str()});
  }
  return table;
}

bool Same(const SScreenState& a, const SScreenState& b) {
  return a.view == b.view && std::string(a.name) == b.name;
}

}  // namespace

class StatePickerTest : public StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    UseSkin("Ember");  // the credits screen
  }

  static CStatePicker& Picker() { return Studio().picker; }
  static void Keys(std::initializer_list<SDLKey> keys) {
    for (const SDLKey key : keys) Press(key);
  }
  // The state under the cursor as "screen-name", or "" on a setting.
  static std::string SelectedName() {
    const SScreenState* state = Picker().Selected();
    return state != nullptr ? ScreenName(state->view) + "-" + state->name : "";
  }
  // Whether the panel shows `row` among its rows.
  static bool Shows(const std::string& row) {
    const std::vector<std::string> rows = Picker().ShownRows();
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  }
  // Only the first setting under the states, so that the rows the keys pass over stay the same
  // whatever settings join it.
  static void OneSetting() { Picker().SetSettings({PickerSettings(theApp).front()}); }
  // The cursor on the setting named `label`.
  static void ToSetting(const std::string& label) {
    Press(SDLK_END);
    for (size_t i = 0; i < PickerSettings(theApp).size(); ++i) {
      const SPickerSetting* setting = Picker().SelectedSetting();
      if (setting == nullptr || setting->label == label) return;
      Press(SDLK_UP);
    }
  }
  // Replaces ReachState with a recorder that succeeds, or fails saying `error`.
  std::vector<std::string> reached;
  void RecordReach(bool succeed, const std::string& error = "") {
    Studio().reach = [this, succeed, error](const SScreenState& state, std::string* why) {
      reached.push_back(ScreenName(state.view) + "-" + state.name);
      if (!succeed) *why = error;
      return succeed;
    };
  }
};

TEST_F(StatePickerTest, F4AndEscapeOpenAndCloseOverTheWindowOnly) {
  const SurfacePtr drawn = Copy(theApp.screen);
  const SDL_Rect panel = CStatePicker::Rect();
  for (const SDLKey closer : {CStatePicker::kKey, SDLK_ESCAPE}) {
    SCOPED_TRACE(SDL_GetKeyName(closer));
    Press(CStatePicker::kKey);
    ASSERT_TRUE(Picker().open());
    EXPECT_GT(Differences(Window(), theApp.screen, panel), panel.w * panel.h / 2);
    EXPECT_EQ(Differences(Window(), theApp.screen), Differences(Window(), theApp.screen, panel));
    EXPECT_EQ(Differences(theApp.screen, drawn.get()), 0);

    Press(closer);
    EXPECT_FALSE(Picker().open());
    EXPECT_EQ(theApp.currentViewMode, VIEW_CREDITS);
    EXPECT_EQ(Differences(Window(), theApp.screen), 0);
    EXPECT_EQ(Differences(theApp.screen, drawn.get()), 0);
  }
}

// Whatever the table holds: Down visits every state once in the table's order, Right every
// screen once in viewList's order, and each screen's row names it.
TEST_F(StatePickerTest, ListsEveryStateOfTheTableInItsOrder) {
  const std::vector<SScreenState>& table = ScreenStates();
  ASSERT_FALSE(table.empty());
  Press(CStatePicker::kKey);
  Press(SDLK_HOME);
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    const SScreenState* state = Picker().Selected();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(Same(*state, table[i])) << SelectedName();
    ASSERT_GE(Picker().CursorShown(), 0);
    const std::string row = Picker().ShownRows()[Picker().CursorShown()];
    // A screen's first state stands for the screen; the others follow it indented.
    const bool first = i == 0 || table[i - 1].view != table[i].view;
    const std::string start = first ? ScreenName(state->view) : std::string("  ") + state->name;
    EXPECT_EQ(row, start + ": " + state->description);
    Press(SDLK_DOWN);
  }
  // Past the states, the settings.
  EXPECT_NE(Picker().SelectedSetting(), nullptr);

  Press(SDLK_HOME);
  std::vector<ViewMode> screens;
  for (int i = 0; i < kViewCount + 2; ++i) {
    if (screens.empty() || screens.back() != Picker().Selected()->view) {
      screens.push_back(Picker().Selected()->view);
    }
    Press(SDLK_RIGHT);
  }
  std::vector<ViewMode> expected;
  for (const SViewRow& row : viewList) expected.push_back(row.id);
  EXPECT_EQ(screens, expected);
}

TEST_F(StatePickerTest, OpensOnTheCurrentScreenOrTheStateGoneToLast) {
  const std::vector<SScreenState> smallTable = SmallTable();
  ASSERT_EQ(smallTable.size(), 8u) << "a state this test picks is gone from the table";
  Picker().SetStates(smallTable);
  OneSetting();
  const struct {
    ViewMode shown;
    std::string selected;
  } cases[] = {
      {VIEW_CREDITS, "credits-entered"},
      {VIEW_SETTING, "setting-entered"},
      {VIEW_MAIN, "main-entered"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    theApp.SetView(c.shown);
    Press(CStatePicker::kKey);
    EXPECT_EQ(SelectedName(), c.selected);
    EXPECT_GE(Picker().CursorShown(), 0);
    Press(SDLK_ESCAPE);
  }

  // A state gone to is preselected while its screen is shown, and no longer once another is.
  theApp.SetView(VIEW_SYSTEM);
  Keys({CStatePicker::kKey, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN});
  ASSERT_EQ(theApp.currentViewMode, VIEW_SYSTEM);
  Press(CStatePicker::kKey);
  EXPECT_EQ(SelectedName(), "system-services");
  Press(SDLK_ESCAPE);
  theApp.SetView(VIEW_GAME);
  Press(CStatePicker::kKey);
  EXPECT_EQ(SelectedName(), "game-entered");
}

// Through the real screens: the state's screen opens, and the picker's Return, released there,
// is not taken by it (the main menu opens the section under its cursor on that release).
TEST_F(StatePickerTest, ArrowsMoveAndReturnGoesThere) {
  const std::vector<SScreenState> smallTable = SmallTable();
  ASSERT_EQ(smallTable.size(), 8u) << "a state this test picks is gone from the table";
  Picker().SetStates(smallTable);
  OneSetting();
  const struct {
    const char* name;
    std::initializer_list<SDLKey> keys;  // after F4, on the credits screen
    ViewMode opened;
    std::string gone;  // the state then preselected, "" when the picker closed without going
  } cases[] = {
      {"first screen", {SDLK_HOME, SDLK_RETURN}, VIEW_MAIN, "main-entered"},
      {"up", {SDLK_UP, SDLK_RETURN}, VIEW_SYSTEM, "system-services"},
      {"up past a screen's states", {SDLK_UP, SDLK_UP, SDLK_RETURN}, VIEW_SYSTEM, "system-format"},
      {"screen to the left", {SDLK_LEFT, SDLK_RETURN}, VIEW_SYSTEM, "system-entered"},
      {"two screens to the left",
       {SDLK_LEFT, SDLK_LEFT, SDLK_RETURN},
       VIEW_SETTING,
       "setting-entered"},
      {"screens to the right",
       {SDLK_HOME, SDLK_RIGHT, SDLK_RIGHT, SDLK_RETURN},
       VIEW_SETTING,
       "setting-entered"},
      {"a screen's second state",
       {SDLK_HOME, SDLK_DOWN, SDLK_RETURN},
       VIEW_MAIN,
       "main-skinexport"},
      {"page up", {SDLK_PAGEUP, SDLK_RETURN}, VIEW_MAIN, "main-entered"},
      {"page down",
       {SDLK_HOME, SDLK_PAGEDOWN, SDLK_UP, SDLK_RETURN},
       VIEW_CREDITS,
       "credits-entered"},
      {"escape", {SDLK_HOME, SDLK_DOWN, SDLK_ESCAPE}, VIEW_CREDITS, ""},
      {"the picker's key", {SDLK_HOME, CStatePicker::kKey}, VIEW_CREDITS, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    theApp.SetView(VIEW_CREDITS);
    Press(CStatePicker::kKey);
    ASSERT_TRUE(Picker().open());
    Keys(c.keys);
    EXPECT_FALSE(Picker().open());
    EXPECT_EQ(theApp.currentViewMode, c.opened);
    // A few more turns: nothing left over moves the screen on.
    Run(5);
    EXPECT_EQ(theApp.currentViewMode, c.opened);
    EXPECT_FALSE(Studio().overlay.MessageVisible()) << ShownText();
    if (!c.gone.empty()) {
      Press(CStatePicker::kKey);
      EXPECT_EQ(SelectedName(), c.gone);
      Press(SDLK_ESCAPE);
    }
  }
}

TEST_F(StatePickerTest, KeysGoToThePickerNotToTheScreen) {
  RecordReach(true);
  UseSpy();
  // A key pressed on the screen before the picker opens is released there.
  PushKey(SDLK_a, true);
  Run();
  Press(CStatePicker::kKey);
  PushKey(SDLK_a, false);
  Run();
  EXPECT_EQ(spy.Take(), (std::vector<std::string>{"down12", "up12"}));
  ASSERT_TRUE(Picker().open());

  // Every key of the key table but F12 (which ends the studio), Escape and Return (below); a
  // key held, as SDL repeats it, too.
  for (const SKeyMap* row = keymap; row->key != 0; ++row) {
    const SDLKey key = static_cast<SDLKey>(row->key);
    if (key == SDLK_F12 || key == SDLK_ESCAPE || key == SDLK_RETURN) continue;
    PushKey(key, true);
    PushKey(key, true);
    PushKey(key, false);
    Run(3);
    EXPECT_TRUE(Picker().open()) << SDL_GetKeyName(key);
  }
  EXPECT_EQ(spy.Take(), std::vector<std::string>{});
  EXPECT_EQ(theApp.currentView, &spy);

  // Return goes, and its release stays with the picker.
  Press(SDLK_HOME);
  Press(SDLK_RETURN);
  EXPECT_FALSE(Picker().open());
  EXPECT_EQ(reached.size(), 1u);
  EXPECT_EQ(spy.Take(), std::vector<std::string>{});
  // Escape closes it, and its release too stays away from the screen.
  Keys({CStatePicker::kKey, SDLK_ESCAPE});
  EXPECT_FALSE(Picker().open());
  EXPECT_EQ(spy.Take(), std::vector<std::string>{});
  EXPECT_EQ(reached.size(), 1u);

  // Closed, the keys reach the screen again.
  Press(SDLK_s);
  EXPECT_EQ(spy.Take(), (std::vector<std::string>{"down13", "up13"}));
}

TEST_F(StatePickerTest, NeverReachesTheScreensSurface) {
  const SurfacePtr drawn = Copy(theApp.screen);
  const SDL_Rect panel = CStatePicker::Rect();
  Press(CStatePicker::kKey);
  for (const SDLKey key : {SDLK_DOWN, SDLK_PAGEDOWN, SDLK_END, SDLK_RIGHT, SDLK_HOME}) {
    SCOPED_TRACE(SDL_GetKeyName(key));
    Press(key);
    EXPECT_EQ(Differences(theApp.screen, drawn.get()), 0);
    EXPECT_GT(Differences(Window(), theApp.screen, panel), panel.w * panel.h / 2);
  }
  // The screen drawing again while the picker is open: the window keeps the picker over it.
  const SurfacePtr opened = Copy(Window());
  theApp.currentView->OnDraw(theApp.screen);
  EXPECT_EQ(Differences(theApp.screen, drawn.get()), 0);
  EXPECT_EQ(Differences(Window(), opened.get()), 0);
  Press(SDLK_ESCAPE);
  EXPECT_EQ(Differences(Window(), theApp.screen), 0);
}

TEST_F(StatePickerTest, LongListsScrollInsideThePanel) {
  const std::vector<SScreenState> table = LongTable();
  Picker().SetStates(table);
  const SDL_Rect panel = CStatePicker::Rect();
  ASSERT_TRUE(panel.x >= 0 && panel.y >= 0 && panel.x + panel.w <= kScreenWidth &&
              panel.y + panel.h <= kScreenHeight);
  const int visible = CStatePicker::VisibleRows();
  ASSERT_LT(visible, static_cast<int>(table.size()));
  theApp.SetView(VIEW_MAIN);
  const SurfacePtr drawn = Copy(theApp.screen);
  Press(CStatePicker::kKey);
  ASSERT_EQ(SelectedName(), "main-entered");
  EXPECT_EQ(Picker().ShownRows().size(), static_cast<size_t>(visible));
  EXPECT_EQ(Picker().ShownRows().front(), "main: as the screen opens");

  // Down to the last row of the first page shows no new row; one more scrolls by one.
  for (int i = 1; i < visible; ++i) Press(SDLK_DOWN);
  EXPECT_EQ(Picker().CursorShown(), visible - 1);
  EXPECT_EQ(Picker().ShownRows().front(), "main: as the screen opens");
  Press(SDLK_DOWN);
  EXPECT_EQ(Picker().CursorShown(), visible - 1);
  EXPECT_EQ(Picker().ShownRows().front(), "  menu: menu open");

  // A page on shows the next page's rows, the cursor a page on with them.
  const std::vector<std::string> before = Picker().ShownRows();
  const std::string selected = SelectedName();
  Press(SDLK_PAGEDOWN);
  EXPECT_EQ(Picker().CursorShown(), visible - 1);
  EXPECT_NE(SelectedName(), selected);
  Press(SDLK_PAGEUP);
  EXPECT_EQ(Picker().ShownRows(), before);

  // Right brings the next screen into view with all its states.
  Press(SDLK_RIGHT);
  const std::vector<std::string> shown = Picker().ShownRows();
  const int at = Picker().CursorShown();
  ASSERT_GE(at, 0);
  ASSERT_LE(at + 3, visible - 1);
  EXPECT_EQ(shown[at + 1], "  menu: menu open");
  EXPECT_EQ(shown[at + 2], "  dialog: a dialog over it");

  // The end: the settings, the last row shown.
  Press(SDLK_END);
  EXPECT_NE(Picker().SelectedSetting(), nullptr);
  EXPECT_EQ(Picker().CursorShown(), visible - 1);
  EXPECT_EQ(Picker().ShownRows().size(), static_cast<size_t>(visible));
  Press(SDLK_HOME);
  EXPECT_EQ(Picker().CursorShown(), 0);
  EXPECT_EQ(SelectedName(), "main-entered");

  // Every row stays inside the panel, the longest cut at its frame: right of it the window
  // shows the screen, and the frame's right column is whole on every page.
  const SDL_Rect frameColumn = {static_cast<Sint16>(panel.x + panel.w - 1), panel.y, 1, panel.h};
  for (int page = 0; page * visible < Picker().RowCount(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(Differences(Window(), theApp.screen), Differences(Window(), theApp.screen, panel));
    const Uint16 frame = PixelOf(Window(), panel.x + panel.w - 1, panel.y);
    for (int y = frameColumn.y; y < frameColumn.y + frameColumn.h; ++y) {
      ASSERT_EQ(PixelOf(Window(), frameColumn.x, y), frame) << y;
    }
    Press(SDLK_PAGEDOWN);
  }
  EXPECT_EQ(Differences(theApp.screen, drawn.get()), 0);
}

TEST_F(StatePickerTest, AStateNotReachedSaysWhyInTheMessagePanel) {
  // The game launcher's folder lies in the demo storage, which this working directory lacks.
  const SScreenState* folder = FindState("game", "folder");
  ASSERT_NE(folder, nullptr);
  std::vector<SScreenState> table = SmallTable();
  table.insert(table.begin(), *folder);
  Picker().SetStates(table);
  OneSetting();
  const struct {
    const char* name;
    bool ownReach;       // a reach that fails with the reason below; else ReachState itself
    const char* reason;  // a part of the reason shown
  } cases[] = {
      {"a reason given", true, "the demo storage is missing"},
      {"the real screens", false, "demo storage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.ownReach) {
      RecordReach(false, c.reason);
    } else {
      Studio().reach = ReachState;
    }
    Keys({CStatePicker::kKey, SDLK_HOME, SDLK_RETURN});
    EXPECT_FALSE(Picker().open());
    ASSERT_TRUE(Studio().overlay.MessageVisible());
    EXPECT_TRUE(Studio().overlay.Message().lasting);
    const std::vector<std::string> shown = Studio().overlay.ShownLines();
    ASSERT_GE(shown.size(), 3u) << ShownText();
    EXPECT_EQ(shown[0], "State not reached: game-folder");
    EXPECT_EQ(shown[1], folder->description);
    EXPECT_NE(ShownText().find(c.reason), std::string::npos) << ShownText();
    // The panel stays; the next state reached takes it away.
    Run(3);
    ASSERT_TRUE(Studio().overlay.MessageVisible());
    RecordReach(true);
    Keys({CStatePicker::kKey, SDLK_END, SDLK_UP, SDLK_RETURN});
    EXPECT_EQ(reached.back(), "credits-entered");
    EXPECT_FALSE(Studio().overlay.MessageVisible()) << ShownText();
  }
}

// The one setting there is today: the transition of screen switches, as the system settings
// screen names them; Left and Right stop at the ends, Return goes round.
TEST_F(StatePickerTest, SettingsChangeInPlace) {
  theApp.config.skinEffect = EFFECT_NONE;
  const SurfacePtr drawn = Copy(theApp.screen);
  Press(CStatePicker::kKey);
  ToSetting("Transition");
  ASSERT_NE(Picker().SelectedSetting(), nullptr);
  EXPECT_EQ(Picker().SelectedSetting()->label, "Transition");
  EXPECT_TRUE(Shows("Transition: None"));
  const struct {
    SDLKey key;
    int effect;
  } steps[] = {
      {SDLK_LEFT, EFFECT_NONE},    {SDLK_RIGHT, EFFECT_BLINK},    {SDLK_RIGHT, EFFECT_OVERLAP},
      {SDLK_LEFT, EFFECT_BLINK},   {SDLK_RETURN, EFFECT_OVERLAP}, {SDLK_RETURN, EFFECT_WIPE},
      {SDLK_RETURN, EFFECT_BLIND}, {SDLK_RETURN, EFFECT_SCROLL},  {SDLK_RIGHT, EFFECT_SCROLL},
      {SDLK_RETURN, EFFECT_NONE},
  };
  for (const auto& step : steps) {
    Press(step.key);
    EXPECT_EQ(theApp.config.skinEffect, step.effect) << SDL_GetKeyName(step.key);
    ASSERT_TRUE(Picker().open());
  }
  Press(SDLK_RIGHT);
  EXPECT_TRUE(Shows("Transition: Blink"));
  EXPECT_EQ(theApp.currentViewMode, VIEW_CREDITS);
  EXPECT_EQ(Differences(theApp.screen, drawn.get()), 0);
}

// A setting a screen reads as it opens (the mock device's answers) sets the screen up again.
TEST_F(StatePickerTest, ASettingSetsTheScreenUpAgainWhenItAsks) {
  for (const bool refresh : {false, true}) {
    SCOPED_TRACE(refresh ? "refresh" : "no refresh");
    int value = 0;
    SPickerSetting setting;
    setting.label = "Answer";
    setting.values = {"low", "high"};
    setting.get = [&value] { return value; };
    setting.set = [&value](int index) { value = index; };
    setting.refresh = refresh;
    Picker().SetSettings({setting});
    UseSpy();
    Keys({CStatePicker::kKey, SDLK_END});
    spy.Take();
    Press(SDLK_RIGHT);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(spy.Take(), refresh ? (std::vector<std::string>{"exit1", "init1", "draw"})
                                  : std::vector<std::string>{});
    Press(SDLK_ESCAPE);
  }
}

// The mock devices' answers, with the demo storage the screens concerned open on.
class DeviceSettingsTest : public StatePickerTest {
 protected:
  void SetUp() override {
    StatePickerTest::SetUp();
    std::filesystem::copy(STATE_DEMO_ROOT, "root", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(STATE_DEMO_VERSION, "version");
  }
};

// Changed on the screen that reads it, an answer shows at once behind the open picker, and going
// back to the first answer shows the screen as it was reached.
TEST_F(DeviceSettingsTest, AnAnswerChangedShowsOnTheScreenAtOnce) {
  struct SStep {
    const char* label;
    SDLKey key;
    const char* row;  // the setting's row after the key
    bool asReached;   // the screen as it was reached, else different
  };
  const struct {
    const char* screen;
    const char* state;
    std::vector<SStep> steps;
  } cases[] = {
      {"battery",
       "entered",
       {{"Battery", SDLK_RIGHT, "Battery: Full", true},
        {"Battery", SDLK_RIGHT, "Battery: Middle", false},
        {"Battery", SDLK_RIGHT, "Battery: Low", false},
        {"Battery", SDLK_RIGHT, "Battery: Low", false},
        // On its charger a battery reads full whatever its charge.
        {"Charging", SDLK_RETURN, "Charging: Yes", true},
        {"Charging", SDLK_RETURN, "Charging: No", false},
        {"Battery", SDLK_LEFT, "Battery: Middle", false},
        {"Battery", SDLK_LEFT, "Battery: Full", true}}},
      {"usb",
       "entered",
       {{"USB cable", SDLK_RIGHT, "USB cable: Computer", false},
        {"USB cable", SDLK_LEFT, "USB cable: Unplugged", true}}},
      {"musicplay",
       "entered",
       {{"Song", SDLK_RIGHT, "Song: Mono", false}, {"Song", SDLK_LEFT, "Song: Stereo", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + "-" + c.state);
    const SScreenState* state = FindState(c.screen, c.state);
    ASSERT_NE(state, nullptr);
    std::string error;
    ASSERT_TRUE(ReachState(*state, &error)) << error;
    const ViewMode reached = theApp.currentViewMode;
    const SurfacePtr asReached = Copy(theApp.screen);
    Press(CStatePicker::kKey);
    for (const SStep& step : c.steps) {
      SCOPED_TRACE(step.row);
      ToSetting(step.label);
      Press(step.key);
      ASSERT_TRUE(Picker().open());
      EXPECT_TRUE(Shows(step.row));
      EXPECT_EQ(theApp.currentViewMode, reached);
      const int differences = Differences(theApp.screen, asReached.get());
      if (step.asReached) {
        EXPECT_EQ(differences, 0);
      } else {
        EXPECT_GT(differences, 0);
      }
    }
    Press(SDLK_ESCAPE);
  }
}
