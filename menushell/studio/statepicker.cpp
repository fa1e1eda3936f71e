// TOVI Theme Studio
// CStatePicker: every screen with its states, and the settings under them, in a studio panel.
#include "studio/statepicker.h"

#include <algorithm>
#include <utility>

#include "core/screenareas.h"
#include "core/viewlist.h"
#include "studio/panelstyle.h"

namespace {

// Measured in pixels and used twice: Build counts it into the width of a state's name, and DrawRow
// shifts the name by it.
constexpr int kIndent = 12;      // a state's name, under its screen's
constexpr int kGap = 12;         // between a name and its description
constexpr int kMaxColumn = 132;  // names wider than this are cut, so descriptions keep room
constexpr int kContextRows = 2;  // rows kept in view above the screen the picker opens on
const char kTitle[] = "Go to a screen and state";
const char kCloses[] = "F4 or Esc closes";
const char kNow[] = "now";
const char kHeading[] = "Settings";
const char kStateKeys[] =
    "\xE2\x86\x91\xE2\x86\x93 move  \xE2\x86\x90\xE2\x86\x92 screen  "
    "PgUp/PgDn page  Return go";
const char kSettingKeys[] = "\xE2\x86\x90\xE2\x86\x92 change  Return next choice";
const char kEmpty[] = "Nothing to list";
const char kEarlier[] = "\xE2\x80\xB9 ";  // "‹ ": a choice before this one
const char kLater[] = " \xE2\x80\xBA";    // " ›": one after it

}  // namespace

// Through SetStates this also runs Build, so the cursor stands on a row as soon as there is one.
CStatePicker::CStatePicker() { SetStates(ScreenStates()); }

void CStatePicker::SetStates(std::vector<SScreenState> states) {
  states_ = std::move(states);
  Build();
}

void CStatePicker::SetSettings(std::vector<SPickerSetting> settings) {
  settings_ = std::move(settings);
  Build();
}

// Flattens states and settings into rows. A new screen begins wherever the view differs from the
// entry before, so the states of one view must lie next to each other or the view is listed twice.
// Views A, A, B with two settings give screen 0, state 1 (screen 0), screen 2, heading 3, settings
// 4 and 5.
void CStatePicker::Build() {
  rows_.clear();
  for (size_t i = 0; i < states_.size(); ++i) {
    const int index = static_cast<int>(i);
    const int row = static_cast<int>(rows_.size());
    if (i == 0 || states_[i].view != states_[i - 1].view) {
      rows_.push_back({SRow::Kind::Screen, index, row});
    } else {
      // The first entry is a screen row, so there is a row before this one to take the screen
      // from, be it the screen itself or another of its states.
      rows_.push_back({SRow::Kind::State, index, rows_.back().screen});
    }
  }
  if (!settings_.empty()) {
    // Screen -1 marks rows outside the states; Open leaves the scroll position alone for them.
    rows_.push_back({SRow::Kind::Heading, 0, -1});
    for (size_t i = 0; i < settings_.size(); ++i) {
      rows_.push_back({SRow::Kind::Setting, static_cast<int>(i), -1});
    }
  }
  column_ = 0;
  for (const SRow& row : rows_) {
    int width = 0;
    switch (row.kind) {
      case SRow::Kind::Screen:
        width = PanelTextWidth(ScreenName(states_[row.index].view));
        break;
      case SRow::Kind::State:
        width = kIndent + PanelTextWidth(states_[row.index].name);
        break;
      case SRow::Kind::Setting:
        width = PanelTextWidth(settings_[row.index].label);
        break;
      case SRow::Kind::Heading:
        break;
    }
    // The gap is part of the column, so DrawRow has to take it off again to get the room for a
    // name.
    column_ = std::max(column_, width + kGap);
  }
  column_ = std::min(column_, kMaxColumn);
  // Row numbers from the old list mean nothing in the new one, so the cursor goes back to the
  // first row it may stand on, or to -1 in an empty list.
  open_ = false;
  top_ = 0;
  cursor_ = Nearest(0, 1);
}

void CStatePicker::Open(ViewMode current) {
  current_ = current;
  int found = -1;
  // The remembered state is tried first. View and name must both match, as two screens may use the
  // same state name.
  for (int row = 0; row < RowCount() && found < 0; ++row) {
    const SRow& r = rows_[row];
    if (r.kind != SRow::Kind::Screen && r.kind != SRow::Kind::State) continue;
    const SScreenState& state = states_[r.index];
    if (state.view == current && lastView_ == current && lastName_ == state.name) found = row;
  }
  for (int row = 0; row < RowCount() && found < 0; ++row) {
    const SRow& r = rows_[row];
    if (r.kind == SRow::Kind::Screen && states_[r.index].view == current) found = row;
  }
  // A screen the list lacks leaves the cursor where it was last.
  if (found >= 0) cursor_ = found;
  // The result may be negative, for which Show clamps it: a screen on row 1 gives -1 and then 0,
  // one on row 10 gives 8. If the cursor's state lies further down than fits, Show scrolls on to
  // it.
  if (cursor_ >= 0 && rows_[cursor_].screen >= 0) {
    top_ = rows_[cursor_].screen - kContextRows;
  }
  Show(cursor_);
  open_ = true;
}

// View and name are kept rather than a row or pointer, so the memory outlives a rebuilt list.
void CStatePicker::Remember(const SScreenState& state) {
  lastView_ = state.view;
  lastName_ = state.name;
}

bool CStatePicker::Selectable(int row) const {
  return row >= 0 && row < RowCount() && rows_[row].kind != SRow::Kind::Heading;
}

// Clamping comes first, so a step past either end lands on the end row. With a heading on row 3,
// Nearest(3, -1) gives 2 and Nearest(3, 1) gives 4.
int CStatePicker::Nearest(int row, int step) const {
  if (rows_.empty()) return -1;
  row = std::clamp(row, 0, RowCount() - 1);
  for (const int direction : {step, -step}) {
    for (int r = row; r >= 0 && r < RowCount(); r += direction) {
      if (Selectable(r)) return r;
    }
  }
  return -1;
}

// Scrolls no further than needed: if ten rows fit and the top is 0, row 12 moves the top to 3.
// With -1 it only brings the top back into range.
void CStatePicker::Show(int row) {
  if (row >= 0) {
    if (row < top_) top_ = row;
    if (row >= top_ + VisibleRows()) top_ = row - VisibleRows() + 1;
  }
  top_ = std::clamp(top_, 0, std::max(0, RowCount() - VisibleRows()));
}

CStatePicker::Action CStatePicker::MoveTo(int row, int also) {
  if (row < 0) return Action::None;
  const int cursor = cursor_, top = top_;
  cursor_ = row;
  // The order matters: where both rows do not fit, the second call wins and the cursor's row stays
  // in view.
  Show(also);
  Show(row);
  return cursor != cursor_ || top != top_ ? Action::Moved : Action::None;
}

// The cursor must stand on a setting. The choice is read through the setting at each call, so
// nothing here goes stale when it is changed elsewhere.
CStatePicker::Action CStatePicker::Change(int step, bool wrap) {
  const SPickerSetting& setting = settings_[rows_[cursor_].index];
  const int count = static_cast<int>(setting.values.size());
  if (count == 0) return Action::None;
  int next = setting.get() + step;
  if (wrap) {
    // Adding the count before the second remainder keeps the result from being negative: with 3
    // choices, 3 becomes 0 and -1 becomes 2.
    next = (next % count + count) % count;
  } else if (next < 0 || next >= count) {
    return Action::None;
  }
  setting.set(next);
  return Action::Changed;
}

// Close and Go are only reported; the caller has to call Close(). The closing keys come before the
// test for a cursor, so an empty list can be closed too.
CStatePicker::Action CStatePicker::OnKey(SDLKey key) {
  if (key == kKey || key == SDLK_ESCAPE) return Action::Close;
  if (cursor_ < 0) return Action::None;
  const bool onSetting = rows_[cursor_].kind == SRow::Kind::Setting;
  // Stepping onto the first setting shows its heading too.
  auto withHeading = [this](int row) {
    return row > 0 && rows_[row - 1].kind == SRow::Kind::Heading ? row - 1 : row;
  };
  const int page = VisibleRows();
  switch (key) {
    case SDLK_UP: {
      const int row = Nearest(cursor_ - 1, -1);
      return MoveTo(row, row >= 0 ? withHeading(row) : row);
    }
    case SDLK_DOWN:
      return MoveTo(Nearest(cursor_ + 1, 1), Nearest(cursor_ + 1, 1));
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN: {
      const int step = key == SDLK_PAGEUP ? -1 : 1;
      const int top = top_;
      // View and cursor move by the same page: from top 0 and cursor 3 with ten rows in view, a
      // longer list goes to top 10 and cursor 13. MoveTo would not notice the scrolling done
      // before it, hence the comparison with the old top.
      top_ += step * page;
      Show(-1);
      const Action moved = MoveTo(Nearest(cursor_ + step * page, step), -1);
      return top != top_ ? Action::Moved : moved;
    }
    case SDLK_HOME:
      return MoveTo(Nearest(0, 1), 0);
    case SDLK_END:
      return MoveTo(Nearest(RowCount() - 1, -1), RowCount() - 1);
    case SDLK_LEFT:
    case SDLK_RIGHT: {
      // The arrows stop at the first and last choice, while Return goes round.
      if (onSetting) return Change(key == SDLK_LEFT ? -1 : 1, false);
      int target = -1;
      if (key == SDLK_RIGHT) {
        for (int r = cursor_ + 1; r < RowCount() && target < 0; ++r) {
          if (rows_[r].kind == SRow::Kind::Screen) target = r;
        }
      } else {
        // Searching from above the own screen row makes Left reach the previous screen from any
        // state. With screens on rows 0 and 3, Left on row 4 goes to 0, and on row 2, with no
        // screen before, to its own row 0. Right on the last screen does nothing.
        const int own = rows_[cursor_].screen;
        for (int r = own - 1; r >= 0 && target < 0; --r) {
          if (rows_[r].kind == SRow::Kind::Screen) target = r;
        }
        if (target < 0) target = own;
      }
      if (target < 0) return Action::None;
      // The screen comes into view with its states.
      int last = target;
      while (last + 1 < RowCount() && rows_[last + 1].kind == SRow::Kind::State) ++last;
      // A screen with more states than fit still shows its own row, since MoveTo shows the target
      // last.
      return MoveTo(target, last);
    }
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (onSetting) return Change(1, true);
      return Selected() != nullptr ? Action::Go : Action::None;
    default:
      return Action::None;
  }
}

// The pointer leads into states_ and holds only until SetStates is called again.
const SScreenState* CStatePicker::Selected() const {
  if (cursor_ < 0) return nullptr;
  const SRow& row = rows_[cursor_];
  if (row.kind != SRow::Kind::Screen && row.kind != SRow::Kind::State) return nullptr;
  return &states_[row.index];
}

const SPickerSetting* CStatePicker::SelectedSetting() const {
  if (cursor_ < 0 || rows_[cursor_].kind != SRow::Kind::Setting) return nullptr;
  return &settings_[rows_[cursor_].index];
}

// The division drops a part row. A panel 220 high with insets of 6 and rows of 13, say, has 208 /
// 13 = 16 rows, so 14 for the list.
int CStatePicker::VisibleRows() {
  // The title and the key hints take a row each.
  return (Rect().h - 2 * kPanelInset) / kPanelRowHeight - 2;
}

SDL_Rect CStatePicker::Rect() {
  return {kPanelMargin, kPanelMargin, kScreenWidth - 2 * kPanelMargin,
          kScreenHeight - 2 * kPanelMargin};
}

// Gives the whole text, not cut to the panel's width as DrawRow does. A choice outside the
// setting's values reads "?".
std::string CStatePicker::RowText(int row) const {
  const SRow& r = rows_[row];
  switch (r.kind) {
    case SRow::Kind::Screen:
      return ScreenName(states_[r.index].view) + ": " + states_[r.index].description;
    case SRow::Kind::State:
      return std::string("  ") + states_[r.index].name + ": " + states_[r.index].description;
    case SRow::Kind::Heading:
      return kHeading;
    case SRow::Kind::Setting: {
      const SPickerSetting& setting = settings_[r.index];
      const int choice = setting.get();
      const bool known = choice >= 0 && choice < static_cast<int>(setting.values.size());
      return setting.label + ": " + (known ? setting.values[choice] : "?");
    }
  }
  return "";
}

std::vector<std::string> CStatePicker::ShownRows() const {
  std::vector<std::string> shown;
  for (int row = top_; row < RowCount() && row < top_ + VisibleRows(); ++row) {
    shown.push_back(RowText(row));
  }
  return shown;
}

int CStatePicker::CursorShown() const {
  // An empty list has cursor -1, which lies before any top and so gives -1 as well.
  if (cursor_ < top_ || cursor_ >= top_ + VisibleRows()) return -1;
  return cursor_ - top_;
}

void CStatePicker::DrawRow(SDL_Surface* frame, int row, int x, int y, int width) const {
  const SRow& r = rows_[row];
  // The bar is painted first, so that the text lies on it.
  if (row == cursor_) {
    PanelFill(frame,
              {static_cast<Sint16>(x - 2), static_cast<Sint16>(y), static_cast<Uint16>(width + 4),
               kPanelRowHeight},
              kPanelCursor);
  }
  const int nameWidth = column_ - kGap;
  const int rest = width - column_;
  switch (r.kind) {
    case SRow::Kind::Screen:
    case SRow::Kind::State: {
      const SScreenState& state = states_[r.index];
      int room = rest;
      if (r.kind == SRow::Kind::Screen) {
        PanelPrint(frame, x, y, PanelFit(ScreenName(state.view), nameWidth), kPanelTitle);
        if (state.view == current_) {
          const int now = PanelTextWidth(kNow);
          PanelPrint(frame, x + width - now, y, kNow, kPanelGood);
          // The description gives up the width of the mark and half a gap, or it would run into
          // it.
          room -= now + kGap / 2;
        }
      } else {
        PanelPrint(frame, x + kIndent, y, PanelFit(state.name, nameWidth - kIndent), kPanelText);
      }
      PanelPrint(frame, x + column_, y, PanelFit(state.description, room), kPanelHint);
      break;
    }
    case SRow::Kind::Heading: {
      PanelPrint(frame, x, y, kHeading, kPanelTitle);
      // The rule fills what the heading leaves of the row; the maximum below keeps a negative
      // width from turning into a huge unsigned one.
      const int after = x + PanelTextWidth(kHeading) + kGap / 2;
      PanelFill(frame,
                {static_cast<Sint16>(after), static_cast<Sint16>(y + kPanelRowHeight / 2),
                 static_cast<Uint16>(std::max(0, x + width - after)), 1},
                kPanelHint);
      break;
    }
    case SRow::Kind::Setting: {
      const SPickerSetting& setting = settings_[r.index];
      PanelPrint(frame, x, y, PanelFit(setting.label, nameWidth), kPanelText);
      const int choice = setting.get();
      const int count = static_cast<int>(setting.values.size());
      std::string value = choice >= 0 && choice < count ? setting.values[choice] : "?";
      // Two spaces stand in for the missing mark, keeping the first choice roughly in line with
      // the rest. An unknown choice of -1 among three shows as "?" with only the later mark, as
      // stepping right leads to choice 0.
      value =
          std::string(choice > 0 ? kEarlier : "  ") + value + (choice + 1 < count ? kLater : "");
      PanelPrint(frame, x + column_, y, PanelFit(value, rest), kPanelText);
      break;
    }
  }
}

void CStatePicker::Draw(SDL_Surface* frame) const {
  const SDL_Rect rect = Rect();
  PanelBox(frame, rect);
  const int x = rect.x + kPanelInset;
  const int y = rect.y + kPanelInset;
  int width = rect.w - 2 * kPanelInset;
  PanelPrint(frame, x, y, kTitle, kPanelTitle);
  PanelPrint(frame, x + width - PanelTextWidth(kCloses), y, kCloses, kPanelHint);

  const int listTop = y + kPanelRowHeight;
  const int visible = VisibleRows();
  PanelScrollBar(frame, x + width, listTop, visible, RowCount(), top_);
  // Narrowed only after the title row is drawn, which keeps the full width; the list's rows make
  // room for the bar.
  if (RowCount() > visible) width -= 2 * kPanelScrollBar;
  if (rows_.empty()) PanelPrint(frame, x, listTop, kEmpty, kPanelHint);
  for (int i = 0; i < visible && top_ + i < RowCount(); ++i) {
    DrawRow(frame, top_ + i, x, listTop + i * kPanelRowHeight, width);
  }
  // The keys mean different things on a setting, so the hint follows the cursor.
  const char* keys = SelectedSetting() != nullptr ? kSettingKeys : kStateKeys;
  PanelPrint(frame, x, listTop + visible * kPanelRowHeight, keys, kPanelHint);
}
