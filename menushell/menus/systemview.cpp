// TOVI Theme Studio
// CSystemView: the system settings screen.
#include "menus/systemview.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "draw/clock.h"
#include "platform/inifile.h"

// The size of four is repeated as a plain number where the value is stepped and drawn.
const char* const soundLevelList[4] = {"Sound Off", "Volume Min", "Volume Normal", "Volume Max"};

namespace {

// The number of visible rows, which also sets how far the list scrolls: the last visible row is
// top + 7.
constexpr int kLines = 8;
constexpr int kFirstLineY = 55;
constexpr int kLinePitch = 23;
constexpr int kLabelX = 15;
constexpr int kTitleX = 30;  // and one pixel right of it again, for bold
constexpr int kValueX = 130;
// The right edge of the scroll arrows; the arrow's width is subtracted when drawing.
constexpr int kArrowRight = 318;
// Level with the last line, 55 + 7 * 23 = 216, so it has to follow a change to the line count or
// pitch.
constexpr int kDownArrowY = 216;

// The button sheet: 45 x 25 cells, normal in the left column and highlighted in the right one.
constexpr int kCellWidth = 45;
constexpr int kCellHeight = 25;
constexpr int kCellLift = 7;  // cells start this far above the row's text line
constexpr int kOnY = 0;
constexpr int kOffY = 25;
constexpr int kStoppedY = 50;  // 90 x 25 service states
constexpr int kRunningY = 75;
constexpr int kYesY = 100;
constexpr int kNoY = 125;
constexpr int kStateWidth = 90;
// Less than the cell width of 45, so the second cell is drawn over the last 5 columns of the
// first.
constexpr int kSecondCellX = 40;
constexpr int kStateX = 80;
constexpr int kChoiceTextX = 20;
constexpr int kChoiceRightArrowX = 150;

constexpr uint32_t kFastAfter = 2000;  // ms of one held address button before steps of ten
constexpr int kFastStep = 10;
constexpr uint32_t kFormatWait = 5000;
constexpr int kSaveClock = 10;

// The third ITEM_SERVICE value, the one shown with the running picture.
constexpr uint8_t kServiceActive = 2;

// Gives ITEM_END for an index outside the table on either side, so callers may look past the last
// row without checking first. The rows are counted once, on the first call.
int RowType(int row) {
  static const int rows = [] {
    int n = 0;
    while (menuList[n].type != ITEM_END) ++n;
    return n;
  }();
  return row >= 0 && row < rows ? menuList[row].type : ITEM_END;
}

// Counts entries up to the first null label. The table must end with such an entry, as no length
// is passed.
template <typename Row>
int CountOf(const Row* table) {
  int n = 0;
  while (table[n].label != nullptr) ++n;
  return n;
}

// The next of `count` values counting up (or down), wrapping at both ends.
uint32_t Wrap(uint32_t value, int count, bool up) {
  if (count <= 0) return 0;
  const int current = value < static_cast<uint32_t>(count) ? static_cast<int>(value) : 0;
  return static_cast<uint32_t>(up ? (current + 1) % count : (current + count - 1) % count);
}

}  // namespace

// Every key gets its table default, so settings that Initialize does not find in the configuration
// still have a value.
CSystemView::CSystemView() {
  for (const SMenuItem* row = menuList; row->type != ITEM_END; ++row) values[row->key] = row->value;
}

void CSystemView::loadLang() {
  for (const SSkinKey& label : KeysOf("system")) {
    const std::string text = INI_ReadText(label.section.c_str(), label.key.c_str(), "");
    labels[label.section][label.key] = text.empty() ? label.text : text;
  }
}

void CSystemView::Initialize(bool refresh) {
  body = theApp.InScreenFormat(theApp.LoadBackground(VIEW_SYSTEM));
  button.reset(theApp.LoadImage("system", "button", nullptr));
  arrow.reset(theApp.LoadImage("common", "arrow", nullptr));

  const SConfig& c = theApp.config;
  if (!refresh) {
    // "nandformat" keeps its last value and "skin" is chosen from the listing below.
    for (const SSetting* setting = settingList; setting->section != nullptr; ++setting) {
      if (setting->row != nullptr) values[setting->row] = SettingValue(c, *setting);
    }
    values["effect"] = 0;
    for (int i = 0; effectList[i].key != nullptr; ++i) {
      if (effectList[i].number == c.skinEffect) {
        values["effect"] = static_cast<uint32_t>(i);
        break;
      }
    }
    for (int i = 0; charsetList[i].name != nullptr; ++i) {
      if (c.charset == charsetList[i].name) {
        values["charset"] = static_cast<uint32_t>(i);
        break;
      }
    }
    // A button released on another screen never ended its run here.
    holdStart = 0;

    // A cursor left on a row that the menu extension now hides comes back to the switch.
    const int ext = MenuExtRow();
    if (values["menuext"] == 0 && cursor > ext) {
      cursor = ext;
      top = std::max(0, ext - (kLines - 1));
    }
  }

  theApp.Mount(1);
  dirList.DeleteDirInfo(&skinInfo);
  dirList.GetDirInfo(&skinInfo, "./skin", SELECT_SKIN);

  // A reload keeps the entry chosen here even while no skin is in force.
  const std::string name = refresh ? refreshSkin_ : (c.skinUse ? c.skinName : "");
  refreshSkin_.clear();
  values["skin"] = 0;
  if (!name.empty()) {
    for (int i = 0; i < skinInfo.count && i < static_cast<int>(skinInfo.entries.size()); ++i) {
      if (skinInfo.entries[i].name == name) {
        values["skin"] = static_cast<uint32_t>(i + 1);
        break;
      }
    }
  }

  theApp.FontColor("system", "text", &textColor[0], &textColor[1], &textColor[2]);
  theApp.FontColor("system", "texton", &selectColor[0], &selectColor[1], &selectColor[2]);
}

void CSystemView::Exitialize(bool refresh) {
  // Must come before the listing is deleted, since the name is looked up in it. The index would
  // not do, as the new listing may have a different order. When the screen is really left, the
  // name is cleared.
  refreshSkin_ = refresh ? SkinName(values["skin"]) : "";
  body.reset();
  button.reset();
  arrow.reset();
  dirList.DeleteDirInfo(&skinInfo);
}

void CSystemView::OnDraw(SDL_Surface* screen) {
  if (body != nullptr) {
    BlitSurface(body.get(), nullptr, screen, nullptr);
  } else {
    FillRect(screen, nullptr, 0);
  }

  bool ended = false;
  for (int line = 0; line < kLines; ++line) {
    const int r = top + line;
    const int type = RowType(r);
    if (type == ITEM_END) {
      ended = true;
      break;
    }
    const SMenuItem& row = menuList[r];
    const int y = kFirstLineY + kLinePitch * line;
    if (r == cursor && type == ITEM_TITLE) cursor = r + 1;
    const std::string& label = labels[row.section][row.key];
    if (type == ITEM_TITLE) {
      PrintLabel(screen, kTitleX, y, label, textColor);
      PrintLabel(screen, kTitleX + 1, y, label, textColor);
    } else {
      PrintLabel(screen, kLabelX, y, label, r == cursor ? selectColor : textColor);
    }
    OnPrintSetting(screen, kValueX, y, type, values[row.key], r == cursor);
    if (type == ITEM_MENUEXT && values["menuext"] == 0) {
      ended = true;
      break;
    }
  }
  if (!ended && RowType(top + kLines) == ITEM_END) ended = true;

  if (arrow != nullptr) {
    const int w = arrow->w / 2, h = arrow->h / 2;
    if (top > 0) Cell(arrow.get(), 0, 0, w, h, screen, kArrowRight - w, kFirstLineY);
    if (!ended) Cell(arrow.get(), w, 0, w, h, screen, kArrowRight - w, kDownArrowY);
  }
  theApp.Present(screen);
}

void CSystemView::OnPrintSetting(SDL_Surface* screen, int x, int y, int type, uint32_t value,
                                 bool selected) {
  SDL_Surface* sheet = button.get();
  const int cellY = y - kCellLift;
  // A pair of cells, the first highlighted when `first`, the second when `second`.
  auto pair = [&](int firstY, bool first, int secondY, bool second) {
    Cell(sheet, first ? kCellWidth : 0, firstY, kCellWidth, kCellHeight, screen, x, cellY);
    Cell(sheet, second ? kCellWidth : 0, secondY, kCellWidth, kCellHeight, screen, x + kSecondCellX,
         cellY);
  };
  const int* const valueColor = selected ? selectColor : textColor;

  switch (type) {
    // The picture and the pair show different things. 0 gives stopped with Off highlighted, 1
    // gives stopped with On highlighted, and 2 gives running with neither highlighted.
    case ITEM_SERVICE:
      Cell(sheet, 0, value == kServiceActive ? kRunningY : kStoppedY, kStateWidth, kCellHeight,
           screen, x + kStateX, cellY);
      pair(kOnY, value == 1, kOffY, value == 0);
      break;
    case ITEM_SWITCH:
    case ITEM_MENUEXT:
      pair(kOnY, value != 0, kOffY, value == 0);
      break;
    case ITEM_ACTION:
      pair(kYesY, value != 0, kNoY, value == 0);
      break;
    case ITEM_ADDRESS: {
      // Left and right step the field without a check, and the wrap happens here, so the redraw
      // after each step is what brings it back to 0 to 3. Stepping left from the first byte gives
      // -1 and then 3.
      if (field < 0) field = 3;
      if (field > 3) field = 0;
      for (int k = 0; k < 4; ++k) {
        char number[8];
        // Takes the highest byte first: 0xC0A80002 gives 192 with a shift of 24 and 2 with a shift
        // of 0. Padding to three characters gives each number the same text length.
        std::snprintf(number, sizeof(number), "%3d",
                      static_cast<int>((value >> (24 - 8 * k)) & 0xFF));
        PrintLabel(screen, x + 24 * k, y, number, selected && k == field ? selectColor : textColor);
        if (k < 3) PrintLabel(screen, x + 18 + 24 * k, y, ".", textColor);
      }
      break;
    }
    case ITEM_STEPS: {
      static const char* const steps[4] = {"OFF", "1", "2", "3"};
      for (uint32_t k = 0; k < 4; ++k) {
        PrintLabel(screen, x + 45 * static_cast<int>(k), y, steps[k],
                   k == value ? selectColor : textColor);
      }
      break;
    }
    case ITEM_SOUND:
    case ITEM_EFFECT:
    case ITEM_SKIN:
    case ITEM_CHARSET: {
      std::string text;
      if (type == ITEM_SOUND) {
        if (value < 4) text = soundLevelList[value];
      } else if (type == ITEM_EFFECT) {
        // The index is checked before the table is read; a value outside it prints an empty text
        // between the arrows.
        if (value < static_cast<uint32_t>(CountOf(effectList))) {
          text = labels["effect"][effectList[value].key];
        }
      } else if (type == ITEM_SKIN) {
        text = value == 0 ? labels["skin"]["default"] : SkinName(value);
      } else if (value < static_cast<uint32_t>(CountOf(charsetList))) {
        text = charsetList[value].label;
      }
      PrintLabel(screen, x + kChoiceTextX, y, text, valueColor);
      if (arrow != nullptr) {
        const int w = arrow->w / 2, h = arrow->h / 2;
        // Centres the arrow by raising it half of what its cell exceeds 10 pixels. A picture 40
        // high has cells of 20 and is lifted (40 - 20) / 4 = 5.
        const int lift = (arrow->h - 20) / 4;
        Cell(arrow.get(), 0, h, w, h, screen, x, y - lift);
        Cell(arrow.get(), w, h, w, h, screen, x + kChoiceRightArrowX, y - lift);
      }
      break;
    }
    default:
      break;
  }
}

void CSystemView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

// The parameter hides the member of the same name, so the picture sheet cannot be reached here
// without this->.
void CSystemView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  switch (button) {
    case BTN_UP:
      OnCursorUp(screen);
      break;
    case BTN_DOWN:
      OnCursorDown(screen);
      break;
    case BTN_LEFT:
      OnCursorLeft(screen);
      break;
    case BTN_RIGHT:
      OnCursorRight(screen);
      break;
    case BTN_MENU:
      // Nothing is copied back to the configuration, and the next fresh Initialize overwrites the
      // edited values.
      Leave(VIEW_MAIN);
      break;
    case BTN_A:
    case BTN_OPTION:
      EditAddress(screen, button);
      break;
    case BTN_B:
    case BTN_ENTER:
      // A save that did not reach the file keeps the screen, with the working copy, to try again
      // or to leave with Back.
      if (Save(screen)) {
        Leave(VIEW_SETTING);
      } else {
        OnRefresh(screen);
      }
      break;
    case BTN_BACK:
      Leave(VIEW_SETTING);
      break;
    default:
      break;
  }
}

// Ends the run of address steps, so the next press starts again with steps of one.
void CSystemView::OnJoystickUp(SDL_Surface*, uint8_t button) {
  if (button == BTN_A || button == BTN_OPTION) holdStart = 0;
}

// Skips titles upwards but may stop on row 0, which is a title. That lets the first title scroll
// back into view; from row 8 the cursor passes title 7 and lands on 6.
void CSystemView::OnCursorUp(SDL_Surface* screen) {
  int next = cursor - 1;
  while (next > 0 && RowType(next) == ITEM_TITLE) --next;
  next = std::max(next, 0);
  if (next == cursor) return;
  cursor = next;
  // Row 0 is a title: showing it scrolls it into view, and drawing puts the cursor back on row 1.
  if (cursor < top) top = cursor;
  // A new row starts at the highest byte, whatever was being edited on the row left behind.
  field = 0;
  OnDraw(screen);
}

void CSystemView::OnCursorDown(SDL_Surface* screen) {
  // The rows below the switch are hidden while it is off, so the cursor must not go on to them.
  if (RowType(cursor) == ITEM_MENUEXT && values["menuext"] == 0) return;
  int next = cursor + 1;
  while (RowType(next) == ITEM_TITLE) ++next;
  // On the last row the next one is the end mark; stepping back gives the current row again, and
  // the method returns without drawing.
  if (RowType(next) == ITEM_END) --next;
  if (next == cursor) return;
  cursor = next;
  // Scrolls just far enough to put the cursor on the last line: moving from row 6 over title 7 to
  // row 8 with top at 0 gives top = 8 - 7 = 1.
  if (cursor >= top + kLines) top = cursor - (kLines - 1);
  field = 0;
  OnDraw(screen);
}

void CSystemView::OnCursorLeft(SDL_Surface* screen) { ChangeValue(screen, false); }

void CSystemView::OnCursorRight(SDL_Surface* screen) { ChangeValue(screen, true); }

void CSystemView::ChangeValue(SDL_Surface* screen, bool right) {
  const int type = RowType(cursor);
  if (type == ITEM_END || type == ITEM_TITLE) return;
  uint32_t& value = values[menuList[cursor].key];
  switch (type) {
    case ITEM_SWITCH:
    case ITEM_ACTION:
    case ITEM_MENUEXT:
      value = value == 0 ? 1 : 0;
      break;
    case ITEM_SERVICE:
      // Left runs off, on, active; Right the other way round.
      if (right) {
        value = value == 0 ? 2 : value - 1;
      } else {
        value = value >= 2 ? 0 : value + 1;
      }
      break;
    case ITEM_ADDRESS:
      field += right ? 1 : -1;
      break;
    case ITEM_STEPS:
    case ITEM_SOUND:
      value = Wrap(value, 4, right);
      break;
    case ITEM_EFFECT:
      value = Wrap(value, CountOf(effectList), right);
      break;
    case ITEM_SKIN:
      value = Wrap(value, skinInfo.count + 1, right);
      break;
    case ITEM_CHARSET:
      value = Wrap(value, CountOf(charsetList), right);
      break;
    default:
      return;
  }
  OnDraw(screen);
}

int CSystemView::GetMode() { return MODE_SYSTEM; }

// Changes one byte of the address per call, Option upwards and A downwards. Calls with the same
// button and no release between them form one run, and the step grows with the age of that run.
void CSystemView::EditAddress(SDL_Surface* screen, uint8_t button) {
  if (RowType(cursor) != ITEM_ADDRESS || field < 0 || field > 3) return;
  const uint32_t now = CClock::Ticks();
  // Changing from one button to the other starts a new run, so the fast step does not carry over
  // to the opposite direction.
  if (button != holdButton) holdStart = 0;
  if (holdStart == 0) holdStart = now;
  holdButton = button;
  // The first call of a run measures zero and steps by one. Exactly 2000 still steps by one, and
  // 2001 by ten.
  const int step = now - holdStart > kFastAfter ? kFastStep : 1;

  uint32_t& value = values[menuList[cursor].key];
  // Field 0 is the highest byte and gives a shift of 24; field 3 gives 0.
  const int shift = 8 * (3 - field);
  int byte = static_cast<int>((value >> shift) & 0xFF);
  byte += button == BTN_OPTION ? step : -step;
  // An overrun goes to the opposite limit and the rest of the step is dropped: 250 + 10 becomes 0,
  // not 4, and 5 - 10 becomes 255. The result must fit eight bits before it is merged, or it would
  // spill into the neighbouring byte.
  if (byte > 255) byte = 0;
  if (byte < 0) byte = 255;
  value = (value & ~(0xFFu << shift)) | (static_cast<uint32_t>(byte) << shift);
  OnDraw(screen);
}

bool CSystemView::Save(SDL_Surface* screen) {
  SConfig& c = theApp.config;
  const SConfig before = c;

  const std::string skin = SkinName(values["skin"]);
  c.skinUse = !skin.empty();
  if (c.skinUse) c.skinName = skin;
  const uint32_t effect = values["effect"];
  if (effect < static_cast<uint32_t>(CountOf(effectList))) {
    c.skinEffect = static_cast<uint8_t>(effectList[effect].number);
  }
  const uint32_t charset = values["charset"];
  if (charset < static_cast<uint32_t>(CountOf(charsetList))) c.charset = charsetList[charset].name;
  // Before the switch takes its new value: the clock is set as the old one says.
  theApp.SetCPUClock(kSaveClock);
  for (const SSetting* setting = settingList; setting->section != nullptr; ++setting) {
    if (setting->row != nullptr) SetSettingValue(&c, *setting, values[setting->row]);
  }

  // Nothing is formatted on the desktop; the notice and its wait are what the user sees.
  if (values["nandformat"] != 0) {
    theApp.SetCPUClock(kSaveClock);
    const SurfacePtr notice(theApp.LoadImage("common", "formatting", nullptr));
    if (notice != nullptr) {
      SDL_Rect at = {static_cast<Sint16>(FloorHalf(kScreenWidth - notice->w)),
                     static_cast<Sint16>(FloorHalf(kScreenHeight - notice->h)), 0, 0};
      BlitSurface(notice.get(), nullptr, screen, &at);
    }
    theApp.Present(screen);
    CClock::Wait(kFormatWait);
  }

  if (theApp.ApplyConfig(true)) {
    const std::string was = before.skinUse ? before.skinName : "";
    if (skin != was && theApp.hooks.skinChanged) theApp.hooks.skinChanged(skin);
    return true;
  }
  // Back to what the file holds: the settings, the skin read from them and the mixer.
  theApp.ReportFailure("System settings were not saved");
  c = before;
  theApp.SkinLoad();
  theApp.ApplyConfig(false);
  return false;
}

void CSystemView::Leave(ViewMode id) {
  theApp.SwapReverse(true);
  theApp.SetView(id);
}

// The colour is read as three ints in the order red, green, blue, and each is narrowed to a byte.
void CSystemView::PrintLabel(SDL_Surface* screen, int x, int y, const std::string& text,
                             const int* color) {
  theApp.OnPrintMessage(screen, x, y, text.c_str(), static_cast<uint8_t>(color[0]),
                        static_cast<uint8_t>(color[1]), static_cast<uint8_t>(color[2]));
}

void CSystemView::Cell(SDL_Surface* sheet, int sx, int sy, int w, int h, SDL_Surface* screen, int x,
                       int y) {
  if (sheet == nullptr) return;
  SDL_Rect source = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w),
                     static_cast<Uint16>(h)};
  SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  BlitSurface(sheet, &source, screen, &place);
}

std::string CSystemView::SkinName(uint32_t value) const {
  // Checked against both the count and the real length of the entries, as the two are separate
  // fields. An empty result also makes Save turn skinUse off.
  if (value == 0 || value > static_cast<uint32_t>(skinInfo.count) ||
      value > skinInfo.entries.size()) {
    return "";
  }
  return skinInfo.entries[value - 1].name;
}

// Searches the table so that rows can be added above the switch without adjusting a number.
// Without such a row the index of the end mark is returned.
int CSystemView::MenuExtRow() {
  int row = 0;
  while (RowType(row) != ITEM_MENUEXT && RowType(row) != ITEM_END) ++row;
  return row;
}
