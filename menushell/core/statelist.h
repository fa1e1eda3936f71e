// TOVI Theme Studio
// stateList: every state in which a screen draws something of the skin, and the way there through
// the real screens, for the studio's state picker, skintool's shots and the coverage report.
#pragma once

#include <string>
#include <vector>

#include "core/view.h"

// One state of one screen: the screen entered as a user enters it, a menu, strip, overlay or page
// open, a dialog, or a device state the desktop cannot produce by itself.
struct SScreenState {
  ViewMode view;
  const char* name;         // unique per screen, in file names: "<screen>-<name>.png"
  const char* description;  // what the designer sees, in the picker ("menu bar open")
};

// Every state, grouped by screen in the order of viewList; each screen's first state is
// "entered", the screen as it opens.
const std::vector<SScreenState>& ScreenStates();
// The state `screen`-`name` ("musicplay", "menu"); null when there is none.
const SScreenState* FindState(const std::string& screen, const std::string& name);

// Brings the application into `state` through its real screens: from the main menu, through the
// screens a user passes and the buttons a user presses, in the working directory's demo storage,
// with the device answers the state needs. The screen is drawn and presented when this returns.
// False, with `error` saying why, when the state cannot be reached (the demo storage missing).
bool ReachState(const SScreenState& state, std::string* error);
