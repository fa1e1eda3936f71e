// TOVI Theme Studio
// CStatePicker: the studio's panel that lists every screen with its states, and the settings the
// designer may change in place under them, to choose where the shell goes next.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "core/statelist.h"
#include "studio/pickersettings.h"

// The list and its cursor, the keys that move them and the drawing; what a choice leads to is the
// studio's (CStudio goes to the state and tells a failure).
class CStatePicker {
 public:
  // The studio key that opens and closes the picker.
  static constexpr SDLKey kKey = SDLK_F4;

  // What a key did.
  enum class Action {
    None,     // nothing here; the key is taken all the same
    Moved,    // the cursor moved or the list scrolled
    Changed,  // a setting took another choice
    Close,    // Escape or kKey: close and stay
    Go,       // Return on a state: go to Selected()
  };

  // Lists ScreenStates() and no settings.
  CStatePicker();

  // The states listed, grouped by screen: each screen's first state stands for the screen, its
  // other states follow it indented. Closes the picker.
  void SetStates(std::vector<SScreenState> states);
  // The settings listed under the states, under a heading. Closes the picker.
  void SetSettings(std::vector<SPickerSetting> settings);

  // Opens on the state gone to last while its screen is still `current`, else on `current`'s
  // own row, with the rows before it in view.
  void Open(ViewMode current);
  void Close() { open_ = false; }
  bool open() const { return open_; }
  // The state gone to, preselected by the next Open while its screen is still shown.
  void Remember(const SScreenState& state);

  // Any key while open; what it did.
  Action OnKey(SDLKey key);

  // The state the cursor stands on; null on a setting or in an empty list.
  const SScreenState* Selected() const;
  // The setting the cursor stands on; null elsewhere.
  const SPickerSetting* SelectedSetting() const;

  // Draws the panel over `frame`: the overlay's, on its way to the window.
  void Draw(SDL_Surface* frame) const;
  // The list's rows shown, from the first in view, as text: a screen "music: as the screen
  // opens", a state "  menu: menu bar open", the heading, a setting "Transition: Overlap".
  std::vector<std::string> ShownRows() const;
  // The cursor's place among ShownRows(); -1 when it is out of view or there is no row to stand on.
  int CursorShown() const;
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // How many rows of the list fit the panel at once.
  static int VisibleRows();
  // Where the panel lies on the screen.
  static SDL_Rect Rect();

 private:
  struct SRow {
    enum class Kind { Screen, State, Heading, Setting };
    Kind kind;
    int index;   // into states_ or settings_; unused for the heading
    int screen;  // the row of the screen a state belongs to; itself for a screen
  };

  void Build();
  bool Selectable(int row) const;
  // The row to stand on nearest `row` looking in `step`'s direction, else in the other; -1 when
  // no row can be stood on.
  int Nearest(int row, int step) const;
  // Moves the cursor to `row`, scrolling so that `also` (a row to keep in view with it, such as
  // the last state of a screen) shows as well where both fit.
  Action MoveTo(int row, int also);
  void Show(int row);
  Action Change(int step, bool wrap);
  std::string RowText(int row) const;
  void DrawRow(SDL_Surface* frame, int row, int x, int y, int width) const;

  std::vector<SScreenState> states_;
  std::vector<SPickerSetting> settings_;
  std::vector<SRow> rows_;
  bool open_ = false;
  int cursor_ = -1;
  int top_ = 0;
  ViewMode current_ = VIEW_NONE;
  // The state gone to last: its screen and name.
  ViewMode lastView_ = VIEW_NONE;
  std::string lastName_;
  // Where descriptions and choices begin, after the widest name.
  int column_ = 0;
};
