// TOVI Theme Studio
// The system settings screen: rows and scrolling, value cells, changing and editing values, saving
// to root/common.ini, discarding, skin labels and reloads.
#include "menus/systemview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sheetcell.h"
#include "support/apptest.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBlueArrow = 16;  // blue of every arrow quarter
constexpr Uint16 kWhite = 0xFFFF;
constexpr Uint16 kRed = 0xF800;

// Line l of the list is drawn from this y; value cells start 7 rows higher.
int LineY(int line) { return 55 + 23 * line; }

// Writes a 24-bit BMP of w x h cells, each cw x ch, cell (c, r) coloured so that a screen pixel
// tells which cell of which sheet it came from.
void WriteSheet(const std::string& path, int columns, int rows, int cw, int ch, int blue) {
  fs::create_directories(fs::path(path).parent_path());
  SDL_Surface* sheet =
      SDL_CreateRGBSurface(SDL_SWSURFACE, columns * cw, rows * ch, 24, 0xFF, 0xFF00, 0xFF0000, 0);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      SDL_Rect cell = {Sint16(c * cw), Sint16(r * ch), Uint16(cw), Uint16(ch)};
      SDL_FillRect(
          sheet, &cell,
          SDL_MapRGB(sheet->format, Uint8((c + 1) * 24), Uint8((r + 1) * 32), Uint8(blue)));
    }
  }
  SDL_SaveBMP(sheet, path.c_str());
  SDL_FreeSurface(sheet);
}

Uint16 ScreenPixel(int x, int y) {
  SDL_Surface* screen = theApp.screen;
  return reinterpret_cast<const Uint16*>(static_cast<Uint8*>(screen->pixels) +
                                         y * screen->pitch)[x];
}

// True when `texts` printed in `colour` are on the screen in rows y .. y + 11 between columns x0
// and x1: every lit pixel is there and no other pixel of that colour.
bool Shows(int y, int x0, int x1, const std::vector<std::pair<int, std::string>>& texts,
           Uint16 colour) {
  SDL_Surface* expected =
      SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
  SDL_FillRect(expected, nullptr, colour == 0 ? 1 : 0);
  Uint8 r, g, b;
  SDL_GetRGB(colour, expected->format, &r, &g, &b);
  for (const auto& [x, text] : texts) theApp.OnPrintMessage(expected, x, y, text.c_str(), r, g, b);
  bool same = true;
  for (int row = y; row < y + 12; ++row) {
    for (int column = x0; column <= x1; ++column) {
      const Uint16 want = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(expected->pixels) +
                                                          row * expected->pitch)[column];
      if ((want == colour) != (ScreenPixel(column, row) == colour)) same = false;
    }
  }
  SDL_FreeSurface(expected);
  return same;
}

// Any pixel of `colour` in the rectangle.
bool AnyOf(Uint16 colour, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (ScreenPixel(x, y) == colour) return true;
    }
  }
  return false;
}

// The keys of an INI text in file order, as "section/key=value".
std::vector<std::string> Entries(const std::string& text) {
  std::vector<std::string> entries;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      section = line.substr(1, line.find(']') - 1);
    } else {
      entries.push_back(section + "/" + line);
    }
  }
  return entries;
}

// An empty working directory with three entries in skin/ (the folders Alpha and Cells, the package
// Zed.vqs) and a file the listing leaves out. Cells has a button sheet and an arrow sheet of
// coloured cells, a formatting notice, red selected text, an author and two translated labels.
class SystemViewTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    fs::create_directories("skin/Alpha");
    workdir->Write("skin/Zed.vqs", "");
    workdir->Write("skin/readme.txt", "");
    WriteSheet("skin/Cells/imgsystem/button.bmp", 2, 6, 45, 25, kBlueSheet);
    WriteSheet("skin/Cells/imgcommon/arrow.bmp", 2, 2, 12, 12, kBlueArrow);
    WriteSheet("skin/Cells/imgcommon/formatting.bmp", 1, 1, 40, 20, 40);
    WriteSheet("skin/Cells/imgcommon/body.bmp", 1, 1, 320, 240, 64);
    workdir->Write("skin/Cells/skin.ini",
                   "[credits]\nauthor=Cell Painter\n[system]\ntextoncolor=#FF0000\n");
    workdir->Write("skin/Cells/system.ini",
                   "[system]\nautorun=D\xC3\xA9marrage\n"
                   "[effect]\noverlap=Fondu\n");
  }

  static CSystemView& View() { return theApp.systemView; }
  static void Press(uint8_t button) { View().OnJoystickDown(theApp.screen, button); }

  // Puts `name` in force as the settings file would ("" for none).
  static void UseSkin(const std::string& name) {
    theApp.config.skinUse = !name.empty();
    theApp.config.skinName = name;
    theApp.SkinLoad();
  }

  // Opens the screen from the settings menu, as the user does.
  static void Open() {
    theApp.SetView(VIEW_SETTING);
    theApp.SetView(VIEW_SYSTEM);
  }

  // Puts the cursor on `row` with the window at `top` and draws.
  static void Select(int row, int top) {
    View().cursor = row;
    View().top = top;
    View().field = 0;
    View().OnDraw(theApp.screen);
  }

  static bool UpArrowShown() {
    return CellAt(318 - 12 + 1, 55 + 1, kBlueArrow) == std::make_pair(0, 0);
  }
  static bool DownArrowShown() {
    return CellAt(318 - 12 + 1, 216 + 1, kBlueArrow) == std::make_pair(1, 0);
  }
};

}  // namespace

TEST_F(SystemViewTest, Navigation) {
  const struct {
    const char* name;
    bool menuext;
    int from, top;
    uint8_t button;
    int cursor, newTop;  // after the button and the drawing it causes
    bool up, down;       // arrows shown afterwards
  } cases[] = {
      {"row 1 up stays", true, 1, 0, BTN_UP, 1, 0, false, true},
      {"row 8 up skips the NAND title", true, 8, 2, BTN_UP, 6, 2, true, true},
      {"row 8 up scrolls to row 6", true, 8, 8, BTN_UP, 6, 6, true, true},
      {"row 6 down skips the title", true, 6, 0, BTN_DOWN, 8, 1, true, true},
      {"row 24 is the last", true, 24, 17, BTN_DOWN, 24, 17, true, false},
      {"row 22 down skips POWER SAVING", true, 22, 15, BTN_DOWN, 24, 17, true, false},
      {"row 13 up to 11", true, 13, 13, BTN_UP, 11, 11, true, true},
      {"menu extension on: down to 13", true, 11, 4, BTN_DOWN, 13, 6, true, true},
      {"menu extension off: 11 is the end", false, 11, 4, BTN_DOWN, 11, 4, true, false},
      {"menu extension off, from the top", false, 1, 0, BTN_DOWN, 2, 0, false, true},
  };
  UseSkin("Cells");
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    View().values["menuext"] = c.menuext;
    Select(c.from, c.top);
    Press(c.button);
    EXPECT_EQ(View().cursor, c.cursor);
    EXPECT_EQ(View().top, c.newTop);
    EXPECT_EQ(UpArrowShown(), c.up);
    EXPECT_EQ(DownArrowShown(), c.down);
  }
}

TEST_F(SystemViewTest, MenuExtensionHidesTheRowsAfterIt) {
  UseSkin("Cells");
  Open();
  View().values["menuext"] = 1;
  Select(13, 6);  // rows 6 .. 13 on screen: USB HOST and USB Host on the last two lines
  Press(BTN_UP);
  ASSERT_EQ(View().cursor, 11);
  EXPECT_TRUE(AnyOf(kWhite, 30, LineY(6), 129, LineY(6) + 11));  // the USB HOST title
  EXPECT_NE(CellAt(131, LineY(7) - 6), std::make_pair(-1, -1));  // USB Host's ON cell
  Press(BTN_LEFT);                                               // the menu extension off
  EXPECT_EQ(View().values["menuext"], 0u);
  EXPECT_FALSE(AnyOf(kWhite, 0, LineY(6), 129, LineY(7) + 11));
  EXPECT_EQ(CellAt(131, LineY(7) - 6), std::make_pair(-1, -1));
  EXPECT_FALSE(DownArrowShown());
  Press(BTN_DOWN);
  EXPECT_EQ(View().cursor, 11);
}

TEST_F(SystemViewTest, ValueCells) {
  const struct {
    int type;
    uint32_t value;
    // Cells at x 130, 170 and 210, each drawn over the one before; (-1, -1): none.
    std::pair<int, int> first, second, state;
  } cases[] = {
      {ITEM_SWITCH, 1, {1, 0}, {0, 1}, {-1, -1}},  {ITEM_SWITCH, 0, {0, 0}, {1, 1}, {-1, -1}},
      {ITEM_MENUEXT, 1, {1, 0}, {0, 1}, {-1, -1}}, {ITEM_MENUEXT, 0, {0, 0}, {1, 1}, {-1, -1}},
      {ITEM_SERVICE, 0, {0, 0}, {1, 1}, {0, 2}},   {ITEM_SERVICE, 1, {1, 0}, {0, 1}, {0, 2}},
      {ITEM_SERVICE, 2, {0, 0}, {0, 1}, {0, 3}},   {ITEM_ACTION, 1, {1, 4}, {0, 5}, {-1, -1}},
      {ITEM_ACTION, 0, {0, 4}, {1, 5}, {-1, -1}},  {ITEM_TITLE, 0, {-1, -1}, {-1, -1}, {-1, -1}},
  };
  UseSkin("Cells");
  Open();
  const int y = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " value " << c.value);
    SDL_FillRect(theApp.screen, nullptr, 0);
    View().OnPrintSetting(theApp.screen, 130, y, c.type, c.value, false);
    EXPECT_EQ(CellAt(130, y - 7), c.first);
    EXPECT_EQ(CellAt(169, y + 17), c.first);
    EXPECT_EQ(CellAt(170, y - 7), c.second);
    EXPECT_EQ(CellAt(214, y + 17), c.second);
    EXPECT_EQ(CellAt(215, y - 7), c.state);
    // A state cell is 90 wide: the sheet's second column shows in its right half.
    const std::pair<int, int> right =
        c.state.first < 0 ? c.state : std::make_pair(1, c.state.second);
    EXPECT_EQ(CellAt(299, y + 17), right);
    EXPECT_EQ(CellAt(130, y + 18), std::make_pair(-1, -1));
  }
}

TEST_F(SystemViewTest, ChoicesAndAddressTexts) {
  UseSkin("Cells");
  Open();
  const int y = 100;
  const struct {
    int type;
    uint32_t value;
    bool selected;
    std::vector<std::pair<int, std::string>> white, red;
    bool arrows;
  } cases[] = {
      {ITEM_EFFECT, 2, false, {{150, "Fondu"}}, {}, true},
      {ITEM_EFFECT, 5, true, {}, {{150, "Scroll"}}, true},
      {ITEM_SKIN, 0, false, {{150, "Default"}}, {}, true},
      {ITEM_SKIN, 2, true, {}, {{150, "Cells"}}, true},
      {ITEM_SKIN, 3, false, {{150, "Zed.vqs"}}, {}, true},
      {ITEM_CHARSET, 16, false, {{150, "Shift-JIS"}}, {}, true},
      {ITEM_SOUND, 2, true, {}, {{150, "Volume Normal"}}, true},
      {ITEM_STEPS, 0, false, {{175, "1"}, {220, "2"}, {265, "3"}}, {{130, "OFF"}}, false},
      {ITEM_ADDRESS,
       0xC0A80002,
       true,
       {{148, "."}, {154, "168"}, {172, "."}, {178, "  0"}, {196, "."}, {202, "  2"}},
       {{130, "192"}},
       false},
      {ITEM_ADDRESS,
       0x0A000001,
       false,
       {{130, " 10"}, {148, "."}, {154, "  0"}, {172, "."}, {178, "  0"}, {196, "."}, {202, "  1"}},
       {},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " value " << c.value);
    SDL_FillRect(theApp.screen, nullptr, 0);
    View().field = 0;
    View().OnPrintSetting(theApp.screen, 130, y, c.type, c.value, c.selected);
    EXPECT_TRUE(Shows(y, 142, 279, c.white, kWhite));
    EXPECT_TRUE(Shows(y, 142, 279, c.red, kRed));
    // Left and right arrow quarters at (130, y - 1) and (280, y - 1): (24 - 20) / 4 = 1.
    EXPECT_EQ(CellAt(130, y - 1, kBlueArrow),
              c.arrows ? std::make_pair(0, 1) : std::make_pair(-1, -1));
    EXPECT_EQ(CellAt(291, y + 10, kBlueArrow),
              c.arrows ? std::make_pair(1, 1) : std::make_pair(-1, -1));
  }
}

TEST_F(SystemViewTest, LabelsFromTheSkin) {
  // Without a skin every label is English; Cells translates row 6 and the overlap effect.
  for (const char* skin : {"", "Cells"}) {
    SCOPED_TRACE(skin);
    UseSkin(skin);
    Open();
    Select(1, 0);
    const bool cells = *skin != '\0';
    EXPECT_TRUE(Shows(LineY(6), 0, 129, {{15, cells ? "D\xC3\xA9marrage" : "Auto Run"}}, kWhite));
    EXPECT_TRUE(Shows(LineY(2), 142, 279, {{150, cells ? "Fondu" : "Overlap"}}, kWhite));
    // Titles are bold: drawn twice, one pixel apart.
    EXPECT_TRUE(Shows(LineY(0), 0, 129, {{30, "SYSTEM"}, {31, "SYSTEM"}}, kWhite));
  }
  EXPECT_EQ(View().labels["nand"]["nandformat"], "Format");
  EXPECT_EQ(View().labels["skin"]["default"], "Default");
}

TEST_F(SystemViewTest, ValueChanges) {
  const struct {
    int row;
    uint32_t from;
    uint8_t button;
    uint32_t to;
  } cases[] = {
      {1, 1, BTN_LEFT, 0},   {1, 0, BTN_RIGHT, 1},  {9, 0, BTN_RIGHT, 1},  {9, 1, BTN_LEFT, 0},
      {11, 0, BTN_LEFT, 1},  {13, 0, BTN_LEFT, 1},  {13, 1, BTN_LEFT, 2},  {13, 2, BTN_LEFT, 0},
      {13, 0, BTN_RIGHT, 2}, {13, 2, BTN_RIGHT, 1}, {13, 1, BTN_RIGHT, 0}, {2, 5, BTN_RIGHT, 0},
      {2, 0, BTN_LEFT, 5},   {2, 2, BTN_RIGHT, 3},  {3, 3, BTN_RIGHT, 0},  {3, 0, BTN_LEFT, 3},
      {3, 1, BTN_RIGHT, 2},  {5, 18, BTN_RIGHT, 0}, {5, 0, BTN_LEFT, 18},  {5, 13, BTN_RIGHT, 14},
  };
  Open();
  ASSERT_EQ(View().skinInfo.count, 3);  // Alpha, Cells, Zed.vqs
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << c.from);
    Select(c.row, c.row > 7 ? c.row - 7 : 0);
    View().values[menuList[c.row].key] = c.from;
    Press(c.button);
    EXPECT_EQ(View().values[menuList[c.row].key], c.to);
  }
  // The address row moves between its four bytes, wrapping when drawn.
  Select(18, 11);
  Press(BTN_LEFT);
  EXPECT_EQ(View().field, 3);
  Press(BTN_RIGHT);
  EXPECT_EQ(View().field, 0);
  Press(BTN_RIGHT);
  EXPECT_EQ(View().field, 1);
  EXPECT_EQ(View().values["usbnetip"], 0xC0A80002u);
  Press(BTN_DOWN);  // a move starts again from the first byte
  Press(BTN_UP);
  EXPECT_EQ(View().field, 0);
}

TEST_F(SystemViewTest, AddressEditing) {
  const struct {
    uint32_t from;
    int field;
    uint8_t button;
    uint32_t to;
  } cases[] = {
      {0xC0A80002, 3, BTN_A, 0xC0A80001},      {0xC0A80002, 3, BTN_OPTION, 0xC0A80003},
      {0xC0A8FF02, 2, BTN_OPTION, 0xC0A80002}, {0x00A80002, 0, BTN_A, 0xFFA80002},
      {0xC0A80002, 1, BTN_A, 0xC0A70002},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.from << " field " << c.field);
    Select(18, 11);
    View().values["usbnetip"] = c.from;
    View().field = c.field;
    Press(c.button);
    View().OnJoystickUp(theApp.screen, c.button);
    EXPECT_EQ(View().values["usbnetip"], c.to);
  }
  // Only on the address row.
  const uint32_t ip = View().values["usbnetip"];
  Select(17, 10);
  Press(BTN_OPTION);
  EXPECT_EQ(View().values["usbnet"], 0u);
  EXPECT_EQ(View().values["usbnetip"], ip);
}

TEST_F(SystemViewTest, HeldAddressButtonStepsByTenAfterTwoSeconds) {
  Open();
  Select(18, 11);
  View().field = 3;
  auto last = [] { return View().values["usbnetip"] & 0xFF; };
  PushButton(0, 1, true);  // PC button 1 is BTN_OPTION
  Run();
  EXPECT_EQ(last(), 3u);
  const struct {
    uint32_t advance;
    uint32_t byte;
  } steps[] = {
      {399, 3}, {2, 4},     // the first repeat 400 ms after the press
      {50, 5},  {1549, 6},  // 2000 ms since the press: still one
      {50, 16}, {50, 26},   // past 2000 ms: ten
  };
  for (const auto& s : steps) {
    CFakeClock::Advance(s.advance);
    Run();
    EXPECT_EQ(last(), s.byte) << CFakeClock::Now();
  }
  // Releasing ends the run; the next press starts with one again.
  PushButton(0, 1, false);
  Run();
  PushButton(0, 1, true);
  Run();
  EXPECT_EQ(last(), 27u);
  // The other button starts a run of its own.
  CFakeClock::Advance(2500);
  PushButton(0, 0, true);  // BTN_A
  Run();
  EXPECT_EQ(last(), 26u);
  // Held while leaving and released elsewhere: the next visit starts with one again.
  Press(BTN_BACK);
  PushButton(0, 0, false);
  Run();
  CFakeClock::Advance(2500);
  Open();
  Select(18, 11);
  View().field = 3;
  PushButton(0, 0, true);
  Run();
  EXPECT_EQ(last(), 1u);  // from the saved .2: one step, not ten
}

TEST_F(SystemViewTest, SaveWritesTheWorkingCopy) {
  workdir->Write("root/common.ini", "; notes\n[skin]\ndither=0\nname=Old.vqs\n");
  theApp.ReadConfig();
  Open();
  const struct {
    int row;
    uint8_t button;
    int times;
  } changes[] = {
      {1, BTN_LEFT, 1},   // volume limit off
      {2, BTN_RIGHT, 3},  // overlap to scroll
      {4, BTN_RIGHT, 1},  // dithering back on: held, never saved
      {5, BTN_LEFT, 1},   // BIG5
      {6, BTN_LEFT, 1},   {8, BTN_RIGHT, 1},  {11, BTN_RIGHT, 1},
      {13, BTN_LEFT, 1},  // USB host on but not active: saved as off
      {14, BTN_LEFT, 1},  {17, BTN_RIGHT, 1}, {18, BTN_A, 1},
      {20, BTN_RIGHT, 1}, {22, BTN_LEFT, 2},  {24, BTN_LEFT, 1},
  };
  for (const auto& c : changes) {
    Select(c.row, c.row > 7 ? c.row - 7 : 0);
    if (c.row == 18) View().field = 3;
    for (int i = 0; i < c.times; ++i) Press(c.button);
  }
  EXPECT_EQ(View().values["skindither"], 1u);
  PushKey(SDLK_s, true);
  Run();
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
  EXPECT_EQ(Entries(workdir->Read("root/common.ini")),
            (std::vector<std::string>{
                "skin/dither=0",     "skin/name=Old.vqs",  "skin/use=0",
                "skin/effect=5",     "sound/level=0",      "sound/limit=0",
                "nand/enable=1",     "nand/mountonboot=1", "nand/extfont=0",
                "main/autorun=0",    "main/menuext=1",     "main/charset=BIG5//IGNORE",
                "usbhost/enable=0",  "usbhost/storage=1",  "usbhost/hid=0",
                "usbhost/lan=0",     "usbnet/enable=1",    "usbnet/ip=192.168.0.1",
                "server/web=1",      "server/inet=0",      "server/samba=1",
                "power/cpuadjust=0",
            }));
  EXPECT_TRUE(theApp.config.skinDither);  // in force until the next start

  // The next start reads them back: a service that was on but not active is off, and dithering is
  // what the file held.
  theApp.ReadConfig();
  Open();
  EXPECT_EQ(View().values["skindither"], 0u);
  EXPECT_EQ(View().values["usbhost"], 0u);
  EXPECT_EQ(View().values["usbnet"], 2u);
  EXPECT_EQ(View().values["sambaserver"], 2u);
  EXPECT_EQ(View().values["effect"], 5u);
  EXPECT_EQ(View().values["charset"], 18u);
  EXPECT_EQ(View().values["usbnetip"], 0xC0A80001u);
}

TEST_F(SystemViewTest, SavedSkinIsInForce) {
  Open();
  ASSERT_EQ(theApp.skin.creditsAuthor, "Lumbrook Holdings");
  Select(3, 0);
  Press(BTN_RIGHT);
  Press(BTN_RIGHT);  // Cells
  Press(BTN_ENTER);
  const std::string saved = workdir->Read("root/common.ini");
  EXPECT_NE(saved.find("use=1\nname=Cells\n"), std::string::npos) << saved;
  EXPECT_EQ(theApp.skin.creditsAuthor, "Cell Painter");
  theApp.SetView(VIEW_CREDITS);
  EXPECT_TRUE(Shows(75, 0, 319, {{15, "Author : Cell Painter"}}, kWhite));

  // Entered again, the entry is found by name; the default skin writes no name.
  Open();
  EXPECT_EQ(View().values["skin"], 2u);
  Select(3, 0);
  Press(BTN_LEFT);
  Press(BTN_LEFT);
  Press(BTN_B);
  EXPECT_EQ(theApp.skin.creditsAuthor, "Lumbrook Holdings");
  const auto entries = Entries(workdir->Read("root/common.ini"));
  EXPECT_NE(std::find(entries.begin(), entries.end(), "skin/use=0"), entries.end());
  EXPECT_NE(std::find(entries.begin(), entries.end(), "skin/name=Cells"), entries.end());  // kept
}

TEST_F(SystemViewTest, BackAndMenuDiscard) {
  const std::string before = "; keep me\r\n[main]\nautorun = 1\n[skin]\nuse=1\nname=Cells\n";
  workdir->Write("root/common.ini", before);
  theApp.ReadConfig();
  UseSkin("Cells");
  for (uint8_t button : {BTN_BACK, BTN_MENU}) {
    SCOPED_TRACE(static_cast<int>(button));
    Open();
    const SConfig config = theApp.config;
    Select(6, 0);
    Press(BTN_LEFT);
    Select(3, 0);
    Press(BTN_RIGHT);
    Press(button);
    EXPECT_EQ(theApp.currentViewMode, button == BTN_BACK ? VIEW_SETTING : VIEW_MAIN);
    EXPECT_EQ(workdir->Read("root/common.ini"), before);
    EXPECT_EQ(theApp.config.autorun, config.autorun);
    EXPECT_EQ(theApp.config.skinName, "Cells");
    Open();
    EXPECT_EQ(View().values["autorun"], 1u);
    EXPECT_EQ(View().values["skin"], 2u);
  }
}

TEST_F(SystemViewTest, FailedSaveKeepsTheScreenAndTheFile) {
  const std::string before = "[main]\nautorun=1\n";
  workdir->Write("root/common.ini", before);
  fs::permissions("root/common.ini", fs::perms::owner_read | fs::perms::group_read);
  theApp.ReadConfig();
  Open();
  const SConfig config = theApp.config;
  Select(6, 0);
  Press(BTN_LEFT);
  Select(3, 0);
  Press(BTN_RIGHT);
  Press(BTN_RIGHT);  // Cells
  Press(BTN_B);
  EXPECT_EQ(theApp.currentViewMode, VIEW_SYSTEM);
  EXPECT_EQ(workdir->Read("root/common.ini"), before);
  // Nothing of the save is in force: neither the settings nor the skin.
  EXPECT_TRUE(theApp.config.autorun);
  EXPECT_EQ(theApp.config.skinUse, config.skinUse);
  EXPECT_EQ(theApp.skin.creditsAuthor, "Lumbrook Holdings");
  // The working copy is still there, and the screen still works.
  EXPECT_EQ(View().values["autorun"], 0u);
  EXPECT_EQ(View().values["skin"], 2u);
  Press(BTN_DOWN);
  EXPECT_EQ(View().cursor, 4);

  fs::permissions("root/common.ini", fs::perms::owner_read | fs::perms::owner_write);
  Press(BTN_B);
  EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
  EXPECT_FALSE(theApp.config.autorun);
  EXPECT_EQ(theApp.skin.creditsAuthor, "Cell Painter");
}

TEST_F(SystemViewTest, FormatShowsTheNoticeAndWaits) {
  for (const char* skin : {"Cells", ""}) {
    SCOPED_TRACE(skin);
    UseSkin(skin);
    Open();
    Select(9, 2);
    Press(BTN_RIGHT);
    std::pair<int, int> shown = {-2, -2};
    CFakeClock::onWait = [&shown](uint32_t ms) {
      if (ms == 5000) shown = CellAt(160, 120, 40);  // the notice, 40 x 20, centred
    };
    const size_t waits = CFakeClock::Waits().size();
    Press(BTN_B);
    CFakeClock::onWait = nullptr;
    const std::vector<uint32_t> all = CFakeClock::Waits();
    EXPECT_EQ(std::count(all.begin() + static_cast<long>(waits), all.end(), 5000u), 1);
    EXPECT_EQ(shown, *skin != '\0' ? std::make_pair(0, 0) : std::make_pair(-1, -1));
    EXPECT_EQ(theApp.currentViewMode, VIEW_SETTING);
    // The format request stays set for the next visit.
    Open();
    EXPECT_EQ(View().values["nandformat"], 1u);
    View().values["nandformat"] = 0;
  }
}

TEST_F(SystemViewTest, ReloadKeepsTheWorkingCopyAndTheChosenSkin) {
  Open();
  Select(1, 0);
  Press(BTN_LEFT);
  Select(3, 0);
  Press(BTN_LEFT);  // Zed.vqs, the last entry; no skin is in force
  ASSERT_EQ(View().values["skin"], 3u);
  fs::create_directories("skin/Beta");  // now the fourth entry
  PushKey(SDLK_F11, true);
  Run();
  EXPECT_EQ(View().values["volumelimit"], 0u);
  EXPECT_EQ(View().values["skin"], 4u);
  EXPECT_EQ(View().skinInfo.count, 4);
  // Leaving empties the listing; the next visit starts from the settings again.
  theApp.SetView(VIEW_SETTING);
  EXPECT_EQ(View().skinInfo.count, 0);
  EXPECT_TRUE(View().skinInfo.entries.empty());
  theApp.SetView(VIEW_SYSTEM);
  EXPECT_EQ(View().values["volumelimit"], 1u);
  EXPECT_EQ(View().values["skin"], 0u);
}

TEST_F(SystemViewTest, CursorOnAHiddenRowReturnsToTheSwitch) {
  Open();
  View().values["menuext"] = 1;
  Select(20, 13);
  Press(BTN_BACK);  // the menu extension in the settings is still off
  Open();
  EXPECT_EQ(View().cursor, 11);
  EXPECT_EQ(View().top, 4);
}

TEST_F(SystemViewTest, LeftAndRightOnATitleChangeNothing) {
  Open();
  for (const uint8_t button : {BTN_LEFT, BTN_RIGHT}) {
    SCOPED_TRACE(testing::Message() << "button " << int(button));
    Select(8, 0);
    View().cursor = 7;  // the NAND title; only a drawing moves the cursor off it
    const auto before = View().values;
    Press(button);
    EXPECT_EQ(View().values, before);
    EXPECT_EQ(View().cursor, 7);  // not drawn: a drawing would have moved it to row 8
  }
}

// Each row of the screen that holds a setting as a number is shown from exactly one setting of the
// table, and every setting the table puts on the screen has its row: a row added to one table and
// not the other would show a default and never be saved.
TEST(SettingTableTest, ScreenRowsAndSettingsMatchOneToOne) {
  std::map<std::string, int> shown;
  for (const SSetting* setting = settingList; setting->section != nullptr; ++setting) {
    if (setting->row != nullptr) ++shown[setting->row];
  }
  for (const SMenuItem* row = menuList; row->type != ITEM_END; ++row) {
    const bool number = row->type == ITEM_SWITCH || row->type == ITEM_SERVICE ||
                        row->type == ITEM_ADDRESS || row->type == ITEM_MENUEXT;
    SCOPED_TRACE(row->key);
    EXPECT_EQ(shown[row->key], number ? 1 : 0);
    shown.erase(row->key);
  }
  EXPECT_TRUE(shown.empty()) << "a setting names a row the screen does not have: "
                             << shown.begin()->first;
}
