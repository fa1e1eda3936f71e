// TOVI Theme Studio
// The state list: every state reached through the real screens from any other, showing what it
// should, and together every picture of the default theme and of the sample skin.
#include "core/statelist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/statereach.h"
#include "core/viewlist.h"
#include "skin/manifest.h"
#include "skin/skinfiles.h"
#include "skin/skinkeys.h"
#include "studiotest.h"

namespace fs = std::filesystem;

namespace {

using tovitheme::Origin;
using tovitheme::Sheet;
using tovitheme::ThemeItem;

// The application with the studio attached, the default theme and the sample skin as the build
// draws them, and the demo storage with its version file, as a working directory prepared by the
// studio holds them.
class StateListTest : public StudioTest {
 public:
  // Public because TextAt, a free function called from the lambdas of expectedList, has to get at
  // the outlines without being a fixture itself.
  static CStudio& TheStudio() { return Studio(); }

 protected:
  // The base runs first, and the relative targets then land in the directory current after it.
  // Without an overwrite option fs::copy and fs::copy_file throw when a target file exists, so the
  // demo root must not bring a movie.png of its own: the last copy would fail on it.
  void SetUp() override {
    StudioTest::SetUp();
    fs::copy(STATE_DEMO_ROOT, "root", fs::copy_options::recursive);
    fs::copy_file(STATE_DEMO_VERSION, "version");
    fs::copy_file(fs::path(TOVI_BUILD_DIR) / "root/movie.png", "root/movie.png");
  }

  // Reaches `state` with the outlines on; the labels of the pictures the screen shows then.
  static std::set<std::string> Reach(const SScreenState& state) {
    std::string error;
    // GoogleTest's ASSERT macros need a void function, so a failed reach is recorded here and the
    // labels are still gathered. A caller that loops over states goes on to the next one.
    EXPECT_TRUE(ReachState(state, &error)) << Name(state) << ": " << error;
    std::set<std::string> labels;
    // The outlines must have been turned on with Outlined() before. A picture drawn several times
    // gives several outlines but one entry in the set, so the callers' counts are 0 or 1.
    for (const CElementOutlines::SOutline& outline : Studio().outlines.Outlines()) {
      labels.insert(outline.label);
    }
    return labels;
  }
  // Joins screen and state with a dash, as in "tvout-on-pal", the form in which failures name a
  // state and WhatCannotBeReachedIsSaid expects it in the error.
  static std::string Name(const SScreenState& state) {
    return ScreenName(state.view) + "-" + state.name;
  }
  static void Outlined() { Studio().outlines.SetOn(true, theApp.screen); }
  // A hash of the pixels of the screen surface.
  static uint64_t ScreenHash() {
    SDL_Surface* screen = theApp.screen;
    // Each byte is xored in before the multiplication, so the hash depends on where a byte stands
    // as well as on its value. The product wraps around in the unsigned 64 bits, which is well
    // defined.
    uint64_t hash = 0xCBF29CE484222325ull;
    for (int y = 0; y < screen->h; ++y) {
      // Rows are stepped by pitch, but just width times bytes per pixel are hashed. With 3 pixels
      // of 2 bytes in a pitch of 8, bytes 0 to 5 count and the 2 bytes of padding do not, as their
      // content may differ between equal pictures.
      const auto* row = static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch;
      for (int i = 0; i < screen->w * screen->format->BytesPerPixel; ++i) {
        hash = (hash ^ row[i]) * 0x100000001B3ull;
      }
    }
    return hash;
  }
};

// --- The table itself ---------------------------------------------------------------------

TEST(StateTable, NamesAreFileSafeAndGroupedByScreenInTheirOrder) {
  // Kept as a reference, not a copy: further down FindState's result is compared with the address
  // of the element, which holds just for the table's own rows.
  const std::vector<SScreenState>& states = ScreenStates();
  ASSERT_FALSE(states.empty());
  std::set<std::string> seen;
  // Starts at -1, which no row of viewList has, so the very first state of the table is also held
  // to the name "entered".
  int row = -1;  // the viewList row of the screen before
  for (size_t i = 0; i < states.size(); ++i) {
    const SScreenState& state = states[i];
    const std::string name = state.name;
    SCOPED_TRACE(ScreenName(state.view) + "-" + name);
    EXPECT_FALSE(name.empty());
    // The cast matters: std::islower and std::isdigit are undefined for a negative char, which a
    // byte above 127 can be.
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
      return std::islower(static_cast<unsigned char>(c)) ||
             std::isdigit(static_cast<unsigned char>(c)) || c == '-';
    }));
    EXPECT_NE(name.front(), '-');
    EXPECT_NE(name.back(), '-');
    EXPECT_GT(std::strlen(state.description), 8u);
    // The screen is part of the key because state names such as "entered" recur from screen to
    // screen; the pair alone has to be unique.
    EXPECT_TRUE(seen.insert(ScreenName(state.view) + "-" + name).second) << "named twice";
    // FindView's pointer less the start of the array gives the row index. Rows 0, 0, 2 pass, with
    // "entered" demanded at the first and the third; rows 0, 2, 0 stop the test, so the states of
    // one screen must stand together.
    const int at = static_cast<int>(FindView(state.view) - viewList);
    ASSERT_GE(at, row) << "out of viewList's order";
    if (at != row) {
      EXPECT_EQ(name, "entered") << "a screen's first state";
    }
    row = at;
    EXPECT_EQ(FindState(ScreenName(state.view), name), &state);
  }
  // Every screen has its states.
  for (const SViewRow& view : viewList) {
    // The loop above sees just the screens that occur in the table. This one starts from viewList
    // and so finds a screen added there without any state.
    EXPECT_NE(FindState(view.name, "entered"), nullptr) << view.name;
  }
  // One half of the name is right in each lookup, so a FindState that compared the screen alone or
  // the state alone would be caught.
  EXPECT_EQ(FindState("main", "nothing"), nullptr);
  EXPECT_EQ(FindState("nothing", "entered"), nullptr);
}

// --- Each state reached, showing what it should ---------------------------------------------

struct SExpected {
  // Screen and state are looked up with FindState, so they must be spelled exactly as the tables
  // have them.
  const char* screen;
  const char* state;
  std::vector<std::string> shown;    // skin items whose pictures lie on the screen
  std::vector<std::string> missing;  // items that must not
  // Called after the reach has returned, so it sees where the screens ended up, while the labels
  // can belong to an earlier moment: "system-formatting" shows common/formatting although the view
  // is already VIEW_SETTING.
  std::function<bool()> holds;       // what the screens tell of themselves, or null
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SExpected. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const SExpected& e, std::ostream* out) { *out << e.screen << "-" << e.state; }

// The path is given without its "root/": "sd/books" matches a listing of "root/sd/books". The
// level is checked as well, so a matching path alone is not enough.
bool Listed(CBrowser& browser, const char* path) {
  return browser.view.level == 1 && browser.listing.path == std::string("root/") + path;
}

// Compares the top left corner exactly and says nothing of what the text reads. It depends on the
// outlines being on; with none listed it answers false.
bool TextAt(int x, int y) {
  for (const CElementOutlines::SOutline& outline : StateListTest::TheStudio().outlines.Outlines()) {
    if (outline.label == "text" && outline.rect.x == x && outline.rect.y == y) return true;
  }
  return false;
}

// Counts the true entries over the whole array, so the expectation for "pressed" pairs the 14 with
// a check of BTN_R to tell which button is left out.
int PressedButtons() {
  return static_cast<int>(std::count(std::begin(theApp.testModeView.pressed),
                                     std::end(theApp.testModeView.pressed), true));
}

// Gives the key of the menu row under the cursor. The lambdas wrap it in std::string because
// comparing two const char pointers with == would compare addresses, not text.
const char* SystemKey() { return menuList[theApp.systemView.cursor].key; }

// clang-format off
const std::vector<SExpected> expectedList = {
    {"main", "entered", {"main/body", "main/button", "main/title"}, {}, nullptr},
    {"main", "skinexport", {"main/button", "common/skinexport"}, {"common/skinerror"},
     [] { return theApp.exportTarget.empty() && theApp.currentViewMode == VIEW_MAIN; }},
    {"main", "skinerror", {"main/button", "common/skinerror"}, {},
     [] { return theApp.exportTarget.empty(); }},
    {"utility", "entered", {"utility/body", "common/storage"}, {"utility/icon"}, nullptr},
    {"utility", "folder", {"utility/icon", "common/bfolder", "common/selectbar"}, {},
     [] { return Listed(theApp.utilView.browser, "sd/utilities"); }},
    {"game", "entered", {"game/body", "common/storage"}, {"game/icon"}, nullptr},
    {"game", "folder", {"game/icon", "common/bfolder", "common/arrow"}, {},
     [] { return Listed(theApp.gameView.browser, "sd/games"); }},
    {"explorer", "entered", {"explorer/body", "explorer/option", "common/storage"}, {}, nullptr},
    {"explorer", "folder", {"common/checked", "explorer/option"}, {},
     [] { return Listed(theApp.explorerView.browser, "sd/books") &&
                 theApp.explorerView.list.checkedNum == 0; }},
    {"explorer", "marked", {"common/checked"}, {},
     [] { return theApp.explorerView.list.checkedNum == 2; }},
    {"explorer", "copy", {"explorer/option"}, {},
     [] { return theApp.explorerView.list.getOption() == OPERATION_COPY; }},
    {"explorer", "move", {"explorer/option"}, {},
     [] { return theApp.explorerView.list.getOption() == OPERATION_MOVE; }},
    {"explorer", "delete", {"explorer/delete"}, {"explorer/working"},
     [] { return theApp.explorerView.opState == OP_DELETE_ASKED; }},
    // The work is over once the reach returns: the folder is listed again without marks.
    {"explorer", "working", {"explorer/working"}, {"explorer/delete"},
     [] { return theApp.explorerView.opState == OP_IDLE &&
                 theApp.explorerView.list.checkedNum == 0; }},
    {"explorer", "overwrite", {"explorer/overwrite"}, {},
     [] { return theApp.explorerView.opState == OP_OVERWRITE_ASKED &&
                 Listed(theApp.explorerView.browser, "nand"); }},
    {"setting", "entered", {"setting/body", "setting/button", "setting/title"}, {}, nullptr},
    {"update", "entered", {"common/update"}, {}, nullptr},
    {"testmode", "entered", {}, {"tmode/body"},
     [] { return theApp.testModeView.page == CTestModeView::PAGE_SERIAL; }},
    {"testmode", "buttons", {"tmode/body", "tmode/buttonframe", "tmode/buttonup"},
     {"tmode/buttondown"},
     [] { return theApp.testModeView.page == CTestModeView::PAGE_BUTTONS && PressedButtons() == 0; }},
    {"testmode", "pressed", {"tmode/buttondown", "tmode/buttonup"}, {},
     [] { return PressedButtons() == 14 && !theApp.testModeView.pressed[BTN_R]; }},
    {"testmode", "black", {}, {"tmode/body"}, [] { return theApp.testModeView.page == 3; }},
    {"testmode", "white", {}, {"tmode/body"}, [] { return theApp.testModeView.page == 4; }},
    {"testmode", "red", {}, {"tmode/body"}, [] { return theApp.testModeView.page == 5; }},
    {"testmode", "green", {}, {"tmode/body"}, [] { return theApp.testModeView.page == 6; }},
    {"testmode", "blue", {}, {"tmode/body"}, [] { return theApp.testModeView.page == 7; }},
    {"battery", "entered", {"battery/status"}, {}, [] { return theApp.batteryView.level == 0; }},
    {"battery", "full", {"battery/status"}, {}, [] { return theApp.batteryView.level == 0; }},
    {"battery", "middle", {"battery/status"}, {}, [] { return theApp.batteryView.level == 1; }},
    {"battery", "low", {"battery/status"}, {}, [] { return theApp.batteryView.level == 2; }},
    {"battery", "charging", {"battery/status"}, {},
     [] { return theApp.batteryView.level == 0 && theApp.devices.charging; }},
    {"usb", "entered", {"usb/body", "common/storage"}, {"usb/connected"}, nullptr},
    {"usb", "connected", {"usb/connected"}, {"common/storage"},
     [] { return theApp.usbView.connected; }},
    {"tvout", "entered", {"tvout/text", "tvout/button", "tvout/box", "tvout/arrow"}, {},
     [] { return theApp.tvOutView.tvMode == 0 && theApp.tvOutView.standard == 0; }},
    {"tvout", "pal", {"tvout/text"}, {},
     [] { return theApp.tvOutView.tvMode == 0 && theApp.tvOutView.standard == 1; }},
    {"tvout", "on-ntsc", {"tvout/button"}, {},
     [] { return theApp.tvOutView.tvMode == 1 &&
                 theApp.tvOutView.tvHandle == CDevices::kTelevisionHandle; }},
    {"tvout", "on-pal", {"tvout/button"}, {},
     [] { return theApp.tvOutView.tvMode == 2 &&
                 theApp.tvOutView.tvHandle == CDevices::kTelevisionHandle; }},
    {"tvout", "moving", {"tvout/arrow"}, {},
     [] { return theApp.tvOutView.arrowPressed[2] && theApp.devices.tvMoves[2] == 1; }},
    {"infomation", "entered", {"info/body", "info/title"}, {},
     [] { return TextAt(70, 60) && TextAt(70, 80); }},  // the version, the model
    {"lcd", "entered", {"lcd/gauge", "lcd/mark", "lcd/image", "lcd/button"}, {}, nullptr},
    {"system", "entered", {"system/body", "system/button", "common/arrow"}, {}, nullptr},
    {"system", "format", {"system/button"}, {"common/formatting"},
     [] { return std::string(SystemKey()) == "nandformat" &&
                 theApp.systemView.values["nandformat"] == 1; }},
    // Confirmed: the settings were saved and the settings menu shows.
    {"system", "formatting", {"common/formatting", "system/button"}, {},
     [] { return theApp.currentViewMode == VIEW_SETTING; }},
    {"system", "services", {"system/button"}, {},
     [] { return std::string(SystemKey()) == "sambaserver" &&
                 theApp.systemView.values["menuext"] == 1 &&
                 theApp.systemView.values["webserver"] == 2; }},
    {"credits", "entered", {"credits/body", "credits/title"}, {}, nullptr},
    {"movie", "entered", {"movie/body", "common/storage"}, {}, nullptr},
    {"movie", "folder", {"movie/option", "common/icon"}, {},
     [] { return Listed(theApp.movieView.browser, "sd/movies") &&
                 theApp.movieView.list.getOption() == 0; }},
    {"movie", "full-screen", {"movie/option"}, {},
     [] { return theApp.movieView.list.getOption() == 1; }},
    {"movie", "actual-size", {"movie/option"}, {},
     [] { return theApp.movieView.list.getOption() == 2; }},
    {"movieplay", "entered", {"root/movie.png"}, {"movie/menu"},
     [] { return std::string(theApp.moviePlayer.getName()) == "Harbour Lights.avi"; }},
    {"movieplay", "overlay",
     {"movie/menu", "movie/button", "movie/smallfont", "movie/largefont", "movie/progressbar",
      "movie/vol"}, {},
     [] { return theApp.moviePlayView.overlayShown; }},
    {"music", "entered", {"music/body", "common/storage"}, {}, nullptr},
    {"music", "folder", {"common/icon", "common/selectbar"}, {},
     [] { return Listed(theApp.musicView.browser, "sd/music/Northern Lights"); }},
    {"musicplay", "entered",
     {"music/player", "music/playertitle", "music/statusframe", "music/lyricframe",
      "music/progress", "music/progressbar", "music/largefont", "music/smallfont", "music/status",
      "music/equalizer", "music/vol"},
     {"music/menuframe", "music/button"},
     [] { return std::string(theApp.musicPlayer.getName()) == "01 - Northern Road.mp3"; }},
    {"musicplay", "menu", {"music/menuframe", "music/button"}, {"music/lyricframe"},
     [] { return theApp.musicPlayView.menuShown; }},
    {"musicplay", "info", {"music/status", "music/lyricframe"}, {"music/menuframe"},
     [] { return theApp.musicPlayView.infoShown && !theApp.musicPlayView.menuShown; }},
    {"musicplay", "repeat", {"music/status"}, {},
     [] { return theApp.musicPlayer.getSongInfo(INFO_PLAYMODE) == 1; }},
    {"musicplay", "repeat-all", {"music/status"}, {},
     [] { return theApp.musicPlayer.getSongInfo(INFO_PLAYMODE) == 2; }},
    {"musicplay", "mono", {"music/status"}, {},
     [] { return theApp.musicPlayer.getSongInfo(INFO_CHANNELS) == 1; }},
    {"photo", "entered", {"photo/body", "common/storage"}, {}, nullptr},
    {"photo", "folder", {"common/icon", "common/selectbar"}, {},
     [] { return Listed(theApp.photoView.browser, "sd/photos"); }},
    // The moment before the photo is found wanting; afterwards the browser says so.
    {"photo", "loading", {"photo/loading"}, {"common/notsupported"},
     [] { return theApp.photoView.notSupportedShown; }},
    {"photo", "notsupported", {"common/notsupported"}, {},
     [] { return theApp.photoView.notSupportedShown; }},
    {"photoimage", "entered", {"picture"}, {"photo/menu"},
     [] { return theApp.photoViewer.viewMode == PHOTO_FIT && !theApp.photoImageView.menuOpen; }},
    {"photoimage", "menu", {"photo/menu", "photo/button"}, {},
     [] { return theApp.photoViewer.viewMode == PHOTO_FIT && theApp.photoImageView.menuOpen; }},
    {"photoimage", "zoom", {"photo/menu", "photo/button"}, {},
     [] { return theApp.photoViewer.viewMode == PHOTO_ZOOM && theApp.photoImageView.menuOpen; }},
    {"photoimage", "comic", {"photo/menu", "photo/button"}, {},
     [] { return theApp.photoViewer.viewMode == PHOTO_COMIC_LEFT &&
                 theApp.photoImageView.menuOpen; }},
    {"ebook", "entered", {"ebook/body", "common/storage"}, {}, nullptr},
    {"ebook", "folder", {"common/icon", "common/selectbar"}, {},
     [] { return Listed(theApp.ebookView.browser, "sd/books"); }},
    {"ebooktext", "entered", {}, {"ebook/button"},
     [] { return std::string(theApp.ebookReader.getName()) == "story.txt"; }},
    {"ebooktext", "status", {"ebook/button"}, {},
     [] { return theApp.ebookTextView.statusLine; }},
    {"ebookmark", "entered", {"ebook/button"}, {}, nullptr},
    {"ebooksetting", "entered", {"ebook/button"}, {}, nullptr},
    {"ebookfont", "entered", {"ebook/font", "common/storage"}, {}, nullptr},
    {"ebookfont", "folder", {"ebook/font", "common/icon"}, {},
     [] { return Listed(theApp.ebookFontView.browser, "sd/fonts"); }},
};
// clang-format on

TEST(StateTable, EveryStateHasItsExpectation) {
  // The comparison works both ways: a state without an expectation and an expectation without a
  // state both make the sets differ. A doubled row would vanish in the set, so the result of
  // insert is checked as well.
  std::set<std::string> expected;
  for (const SExpected& e : expectedList) {
    EXPECT_TRUE(expected.insert(std::string(e.screen) + "-" + e.state).second) << e.state;
  }
  std::set<std::string> listed;
  for (const SScreenState& state : ScreenStates()) {
    listed.insert(ScreenName(state.view) + "-" + state.name);
  }
  EXPECT_EQ(expected, listed);
}

// Adds the parameter to the fixture. SetUp runs for each row, so each state is tested on freshly
// copied storage and no row depends on the one before it.
class StateReachTest : public StateListTest, public testing::WithParamInterface<SExpected> {};

// Looks the state up by name, reaches it with the outlines on, then compares the labels with the
// row, asks the screens themselves through holds, and last checks that the reach has cleaned up
// after itself.
TEST_P(StateReachTest, ShowsWhatItShould) {
  const SExpected& e = GetParam();
  const SScreenState* state = FindState(e.screen, e.state);
  // Has to be an ASSERT, as the pointer is dereferenced for Reach.
  ASSERT_NE(state, nullptr);
  UseSkin("");
  Outlined();
  const std::set<std::string> labels = Reach(*state);
  // Serves the failure message alone: a missing item is reported along with what was there
  // instead.
  std::string shown;
  for (const std::string& label : labels) shown += " " + label;
  for (const std::string& item : e.shown)
    EXPECT_EQ(labels.count(item), 1u) << item << " in" << shown;
  for (const std::string& item : e.missing) EXPECT_EQ(labels.count(item), 0u) << item;
  // Rows with nullptr hold an empty std::function, which tests as false; calling it would throw
  // std::bad_function_call.
  if (e.holds) {
    EXPECT_TRUE(e.holds());
  }
  // No hook of the reach is left behind.
  EXPECT_FALSE(theApp.noticeShown);
  // Checked for all states, also for "skinexport" and "skinerror", where an export target left
  // behind would carry over into whatever is done next.
  EXPECT_TRUE(theApp.exportTarget.empty());
  // While a reach is under way another one is refused, so one that did not end as idle would block
  // the next.
  EXPECT_TRUE(CStateReach::Idle());
}

// GoogleTest allows just letters, digits and underscores here, and the names must be unique.
// "tvout" with "on-ntsc" becomes "tvout_on_ntsc".
std::string ParamName(const testing::TestParamInfo<SExpected>& info) {
  std::string name = std::string(info.param.screen) + "_" + info.param.state;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// Each row becomes a test that can be run by itself, for instance
// States/StateReachTest.ShowsWhatItShould/tvout_on_ntsc.
INSTANTIATE_TEST_SUITE_P(States, StateReachTest, testing::ValuesIn(expectedList), ParamName);

// --- Together: every picture, and no state leaking into the next -----------------------------

// The pictures of the manifest a designer can see at all with the skin in use, and for each one
// left out, why.
std::map<std::string, std::string> Unshowable() {
  // Maps a label such as "music/body" to the reason it cannot show. It starts from the manifest's
  // fixed list; what follows depends on the skin, and an entry added later replaces the reason of
  // an earlier one.
  std::map<std::string, std::string> why;
  for (const tovitheme::UnshownItem& item : tovitheme::kShownByNoScreen) {
    why[std::string(item.category) + "/" + item.name] = item.why;
  }
  // Read from the running application, so the skin has to be in use before this is called.
  const SConfig& config = theApp.config;
  // True just when a skin is in use and brings a common background itself; a default common
  // background does not count.
  const bool ownBody = config.skinUse && theApp.SkinItem("common", "body").HasOwnData();
  bool everyBackground = true;
  for (const ThemeItem* item = tovitheme::kManifestBegin; item != tovitheme::kManifestEnd; ++item) {
    if (item->layout.sheet != Sheet::Background || std::strcmp(item->category, "common") == 0) {
      continue;
    }
    // The test of skinUse comes first, so without a skin no skin picture is looked for and own is
    // false for every background.
    const bool own =
        config.skinUse && LoadSkinPicture(config.skinName, item->category, item->name) != nullptr;
    const bool byDefault = fs::exists(tovitheme::DefaultPath(*item));
    // A skin's own common background comes before the default one of a screen it lacks.
    if (ownBody && !own) {
      // For example, a skin with its own common/body and main/body but no music/body puts
      // music/body on the list, because the skin's common background is drawn there, and leaves
      // main/body to be shown.
      why[std::string(item->category) + "/" + item->name] =
          "the skin's common background stands in for it";
    }
    // A single background found neither in the skin nor among the default files makes this false
    // for good. That screen then needs common/body, which must therefore not be listed as
    // unshowable.
    everyBackground = everyBackground && (own || byDefault);
  }
  if (!ownBody && everyBackground) {
    why["common/body"] = "every screen has a background of its own, which comes first";
  }
  return why;
}

class StateCoverageTest : public StateListTest {
 protected:
  static void ExpectEveryPicture(const std::string& skin);
};

// Reaches every state in turn with one skin, gathers the labels into one set and holds the
// manifest against it. A state that cannot be reached does not stop the loop, so its pictures may
// be reported as missing in addition to the failed reach.
void StateCoverageTest::ExpectEveryPicture(const std::string& skin) {
  UseSkin(skin);
  Outlined();
  std::set<std::string> labels;
  for (const SScreenState& state : ScreenStates()) {
    const std::set<std::string> shown = Reach(state);
    labels.insert(shown.begin(), shown.end());
  }
  const std::map<std::string, std::string> unshowable = Unshowable();
  for (const ThemeItem* item = tovitheme::kManifestBegin; item != tovitheme::kManifestEnd; ++item) {
    // Items of fixed origin are neither demanded nor forbidden.
    if (item->origin == Origin::Fixed) continue;
    const std::string label = std::string(item->category) + "/" + item->name;
    const auto left = unshowable.find(label);
    if (left != unshowable.end()) {
      // An exception is checked too: once a picture listed as unshowable does appear, the test
      // fails and quotes the reason, so outdated reasons do not linger.
      EXPECT_EQ(labels.count(label), 0u) << label << " shows after all, though " << left->second;
    } else {
      EXPECT_EQ(labels.count(label), 1u) << label << " shows in no state";
    }
  }
}

TEST_F(StateCoverageTest, EveryPictureOfTheDefaultThemeShowsInAState) { ExpectEveryPicture(""); }
// A run of its own, because the skin changes which pictures can show at all: Unshowable works out
// its exceptions anew from the skin in use.
TEST_F(StateCoverageTest, EveryPictureOfTheSampleSkinShowsInAState) { ExpectEveryPicture("Ember"); }

// Each state is reached from a clean slate: reached after any other it looks the same. And what
// the screens draw is in the window when the reach returns.
TEST_F(StateListTest, NoStateLeaksIntoTheNext) {
  UseSkin("Ember");
  const std::vector<SScreenState>& states = ScreenStates();
  std::vector<uint64_t> forward;
  std::string error;
  for (const SScreenState& state : states) {
    // An ASSERT, because forward has to stay in step with states: entry i is the hash of state i,
    // and the second loop relies on it.
    ASSERT_TRUE(ReachState(state, &error)) << Name(state) << ": " << error;
    // The surface drawn on and the window must already agree here, with no turn of the event loop
    // run in between.
    EXPECT_EQ(Differences(theApp.screen, Window()), 0) << Name(state);
    forward.push_back(ScreenHash());
  }
  // Going backwards gives most states another predecessor. Of three states, 1 follows 0 the first
  // time and 2 the second, 2 follows 1 and then itself, and 0 follows the fresh start and then 1.
  // The condition compares before it decrements, so the unsigned index reaches 0 and the loop
  // still ends.
  for (size_t i = states.size(); i-- > 0;) {
    ASSERT_TRUE(ReachState(states[i], &error)) << Name(states[i]) << ": " << error;
    EXPECT_EQ(ScreenHash(), forward[i]) << Name(states[i]);
  }
}

// --- In the running studio ---------------------------------------------------------------

class StateAfterTest : public StateListTest {
 protected:
  // A fatal failure in here ends this helper alone; the test that called it is marked as failed
  // but carries on with its next line.
  static void ReachOrFail(const char* screen, const char* name) {
    const SScreenState* state = FindState(screen, name);
    ASSERT_NE(state, nullptr) << screen << "-" << name;
    std::string error;
    ASSERT_TRUE(ReachState(*state, &error)) << error;
  }
  // Reads the outlines as they are now and reaches nothing, so it can follow a key press. The test
  // must have called Outlined(), or it finds nothing.
  static bool OnScreen(const std::string& label) {
    for (const CElementOutlines::SOutline& outline : Studio().outlines.Outlines()) {
      if (outline.label == label) return true;
    }
    return false;
  }
};

// The keys go on from where the screens are once the reach is done, also after a notice kept on
// the screen for the moment it showed.
TEST_F(StateAfterTest, TheKeysWorkOnFromTheStateReached) {
  UseSkin("");
  Outlined();
  ReachOrFail("musicplay", "menu");
  Press(SDLK_w);  // Option
  EXPECT_FALSE(theApp.musicPlayView.menuShown);
  EXPECT_TRUE(OnScreen("music/lyricframe"));

  ReachOrFail("main", "skinerror");
  EXPECT_TRUE(OnScreen("common/skinerror"));
  // This one key has to do two things: move the cursor on to 1 and bring about a full redraw that
  // removes the notice.
  Press(SDLK_RIGHT);
  EXPECT_EQ(theApp.mainView.menu.cursor, 1);
  EXPECT_FALSE(OnScreen("common/skinerror")) << "the menu is drawn whole again";

  // The reach pressed L and left it held: R completes the pair.
  ReachOrFail("testmode", "pressed");
  Press(SDLK_e);
  // Page 3 is the one the table calls "black", the page after the buttons.
  EXPECT_EQ(theApp.testModeView.page, 3);

  // After the formatting the screens went on to the settings menu.
  ReachOrFail("system", "formatting");
  Press(SDLK_ESCAPE);
  EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
}

// A notice kept for the moment it showed stays while the screen under it would animate, until
// the designer presses something.
TEST_F(StateAfterTest, AKeptNoticeStaysUntilAKey) {
  UseSkin("Ember");  // its menu icons animate
  Outlined();
  ReachOrFail("main", "skinexport");
  // The screen is drawn in place, so a copy of its pixels is needed; theApp.screen compared with
  // itself would never differ.
  const SurfacePtr kept = Copy(theApp.screen);
  // The clock is a fake one, so time passes at once and the turns that follow find any animation
  // long due.
  CFakeClock::Advance(5000);
  Run(5);
  EXPECT_EQ(Differences(theApp.screen, kept.get()), 0);
  EXPECT_TRUE(OnScreen("common/skinexport"));
  Press(SDLK_RIGHT);
  EXPECT_FALSE(OnScreen("common/skinexport"));
  EXPECT_NE(theApp.timerInterval, 0u) << "the icons animate again";
  // Copied again after the key press, so that the difference below comes from the animation alone.
  // It also proves the earlier check meaningful: the same 5000 does change the picture once the
  // notice is gone.
  const SurfacePtr moved = Copy(theApp.screen);
  CFakeClock::Advance(5000);
  Run();
  EXPECT_GT(Differences(theApp.screen, moved.get()), 0);
}

// What a state writes (the settings saved, a comic's mark file) is put back when the next reach
// begins, and a device answer set for one state is gone in the next.
TEST_F(StateAfterTest, NothingAStateChangesOutlastsTheNextReach) {
  UseSkin("Ember");
  // A value the system settings screen does not offer: a save would make it the first effect.
  theApp.config.skinEffect = 7;
  // Read before the first reach, as the text the file must have again at the end. The 7 was set in
  // memory alone, so both the file and the configuration are compared later.
  const std::string settings = workdir->Read("root/common.ini");
  const char mark[] = "root/sd/photos/comics/tovimark.ini";
  // If the mark file were there from the start, its absence at the end would prove nothing about
  // the comic state.
  ASSERT_FALSE(fs::exists(mark));
  ReachOrFail("system", "formatting");
  ReachOrFail("photoimage", "comic");
  // Needed although nothing of this state is checked: the changes of a state are undone when the
  // next reach begins, so the comic's mark file goes just here.
  ReachOrFail("main", "entered");
  EXPECT_EQ(workdir->Read("root/common.ini"), settings);
  EXPECT_EQ(theApp.config.skinEffect, 7);
  EXPECT_TRUE(theApp.config.skinUse);
  EXPECT_EQ(theApp.config.skinName, "Ember");
  EXPECT_FALSE(fs::exists(mark));

  ReachOrFail("battery", "low");
  EXPECT_EQ(theApp.devices.batteryLevel, CDevices::BATTERY_LOW);
  ReachOrFail("musicplay", "mono");
  // The "mono" state asks for nothing from the battery, so the low level of the state before must
  // have given way to the default.
  EXPECT_EQ(theApp.devices.batteryLevel, CDevices::BATTERY_NONE);
  EXPECT_TRUE(theApp.devices.mono);
  ReachOrFail("battery", "entered");
  EXPECT_FALSE(theApp.devices.mono);
  EXPECT_EQ(theApp.batteryView.level, 0);
}

// A studio started on another screen still reaches every state, and keeps its start screen.
TEST_F(StateAfterTest, AStudioStartedElsewhereKeepsItsStartScreen) {
  UseSkin("");
  theApp.startViewMode = VIEW_MUSIC;
  ReachOrFail("setting", "entered");
  EXPECT_EQ(theApp.startViewMode, VIEW_MUSIC);
  // As started there, the menu button leads nowhere.
  Press(SDLK_F10);
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
}

TEST_F(StateAfterTest, AReachAskedForWithinAReachIsRefused) {
  UseSkin("");
  std::string nested = "not asked";
  // The test's hook takes the place of the studio's, which is kept here to be put back.
  const auto studioKeys = theApp.hooks.key;
  // Runs in the middle of the outer reach, which presses F8 itself. It answers false for every
  // key, and the outer reach is expected to succeed all the same.
  theApp.hooks.key = [&nested](SDLKey key, SDLMod) {
    if (key == SDLK_F8) {
      const bool reached = ReachState(*FindState("battery", "entered"), &nested);
      if (reached) nested = "reached";
    }
    return false;
  };
  ReachOrFail("main", "skinexport");
  // Put back before the test ends, because the lambda holds a reference to the local variable
  // nested.
  theApp.hooks.key = studioKeys;
  // The starting text "not asked" would still stand here if F8 had never come through the hook, so
  // the test cannot pass without the nested attempt.
  EXPECT_EQ(nested, "a state is being reached already");
  EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
}

TEST_F(StateAfterTest, WhatCannotBeReachedIsSaid) {
  UseSkin("");
  std::string error;
  // Built by hand, since FindState gives null for a name the table does not hold. The view is a
  // real one; the state's name alone is unknown.
  const SScreenState unknown = {VIEW_MAIN, "nothing", "no such state"};
  EXPECT_FALSE(ReachState(unknown, &error));
  EXPECT_EQ(error, "no state main-nothing");
  // Removes the working copy made in SetUp, so the demo files it came from stay whole for other
  // tests.
  fs::remove_all("root/sd/books");
  EXPECT_FALSE(ReachState(*FindState("ebooktext", "status"), &error));
  // Looks for a part of the message, so the reach may say more around it; the path and the reason
  // have to be in it.
  EXPECT_NE(error.find("root/sd/books/story.txt is missing from the demo storage"),
            std::string::npos)
      << error;
  // The next state is reached as ever.
  ReachOrFail("credits", "entered");
}

}  // namespace
