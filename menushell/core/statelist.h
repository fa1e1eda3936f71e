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
// "entered", the screen as it opens. Names are lower case, digits and dashes.
const std::vector<SScreenState>& ScreenStates();
// The state `screen`-`name` ("musicplay", "menu"); null when there is none.
const SScreenState* FindState(const std::string& screen, const std::string& name);

// Brings the application into `state` through its real screens: from the main menu, through the
// screens a user passes and the buttons a user presses, in the working directory's demo storage,
// with the device answers the state needs (theApp.devices). The screen is drawn and presented when
// this returns. False, with `error` saying why, when the state cannot be reached (the demo storage
// missing, a screen that does not open); the next call starts afresh all the same.
//
// On the event loop's thread only, with the window open (the dummy video driver will do). Each
// call starts from a clean slate: what a start on the main menu gives the screens (their cursors,
// kept folders, menus, modes and pages, the players' choices, the device answers, the buttons an
// earlier call left held, the files it wrote) whatever an earlier call or the designer did, so a
// state looks the same reached after any other. A studio started on another screen keeps its
// start screen. What a state leaves (the settings it saved, the mark file of the comic it read,
// which is written as the photo display is left) is put back by the next call: a run that ends
// after a state reaches "main"-"entered" last.
//
// The buttons go through the event loop's own handling of an event (CMainMenuApp::HandleEvent),
// not through SDL's queue, so events the designer makes meanwhile wait there for the loop as ever.
// The reach's keys (F8, the arrows held on the test mode's button page) pass the studio's key
// hook as the designer's keys do: a picker that takes keys while it is open must be closed before
// it calls this. The release of the designer's key that asked for the reach comes afterwards, to
// the screen then shown (the main menu chooses an icon on the release of Enter): a picker takes
// the release of its own key. A call from within a reach (from a hook the reach sets off) is
// refused. The waits of the screens (transitions, notices) pass at once during a reach.
//
// A few states are a notice that a screen shows for a moment (the F8 export's, the explorer's
// "working", the formatting, a photo opening): their frame is kept at that moment and is on the
// screen when this returns, while the screens have gone on as they would after it (the menu after
// the export, the settings menu after the formatting), so theApp.currentViewMode may then name
// another screen than state.view, and the next key acts from there. Such a frame stays until a key
// or button is pressed: the screen's timer waits till then (an animated menu would draw over it).
bool ReachState(const SScreenState& state, std::string* error);
