// TOVI Theme Studio
// CStudio: what the studio lays over the console's shell — panels, outlines, the live reload,
// screenshots, the skin report, the window scale and the state picker — attached through the
// shell's hooks.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/statelist.h"
#include "studio/diagnosticlog.h"
#include "studio/elementoutlines.h"
#include "studio/elementpanel.h"
#include "studio/logpanel.h"
#include "studio/skinreport.h"
#include "studio/skinwatch.h"
#include "studio/statepicker.h"
#include "studio/studiooverlay.h"
#include "studio/windowscale.h"

class CMainMenuApp;
struct SExportResult;

// The studio's own command-line options, beyond the console's.
struct SStudioOptions {
  bool watch = false;   // "--watch": the live reload
  int windowScale = 0;  // "--scale auto|1..6": CWindowScale's factor; 0 leaves the window as it is
  std::string state;    // "--state SCREEN-STATE": a state of the state table, reached at start
  bool outlines = false;  // "--outlines": the element outlines (F2) on from the start
  bool help = false;      // "--help": the options printed, no window
  bool version = false;   // "--version": the version printed, no window
};

// One option of the studio, as --help and the manual page tell of it.
struct SStudioOption {
  const char* text;   // "--scale"
  const char* value;  // what follows it ("auto|1..6"), or null
  const char* help;
};
// Ended by a row of nulls.
extern const SStudioOption studioOptionList[];

// Takes the studio's options out of argv[1..argc-1]: each must match exactly (case-sensitive);
// "--scale" and "--state" take the argument after it as its value, which is consumed either way.
// Whatever is left, in its order and with argv[0] first, goes to `rest` for the shell.
SStudioOptions ParseStudioOptions(int argc, char* argv[], std::vector<char*>* rest);
// menushell --help: the studio's options, then the console's.
void PrintStudioHelp(std::FILE* out);
// menushell --version.
void PrintStudioVersion(std::FILE* out);

// Owned by the program's entry (or a test) and attached to the one application object, which it
// must outlive while attached; made before SDL starts. Menushell started without it is the
// console's shell alone.
class CStudio {
 public:
  CStudio();
  ~CStudio();
  CStudio(const CStudio&) = delete;
  CStudio& operator=(const CStudio&) = delete;

  // Fills `app`'s hooks with the studio's: frames pass through the overlay, the designer's keys
  // are taken before the key table, the watch and the overlay's timer run every turn, the
  // window's scale is set while it opens, and F11 and F8 end with the skin check in the message
  // panel.
  void Attach(CMainMenuApp& app);
  // Empties the hooks again and stops the outlines (the engine then has no draw observer).
  void Detach();
  // The options' effects; --state and --outlines act at the first turn of the event loop, once
  // the start screen is shown.
  void Apply(const SStudioOptions& options);

  // Every frame reaches the window through it, with the designer's panels laid over it.
  CStudioOverlay overlay;
  // F2: the rectangles of the pictures and texts on the screen, and the inspector over them, which
  // selects one (Tab, Shift+Tab, a left click) and tells where it came from.
  CElementOutlines outlines;
  CInspector inspector{outlines};
  // The live reload of the skin in use, polled once per turn of the event loop.
  CSkinWatch skinWatch;
  // The window's scaling factor, applied when the window opens.
  int windowScale = CWindowScale::kNone;
  // F4: every screen with its states, to go to one through the real screens, and the settings
  // of PickerSettings under them.
  CStatePicker picker;
  // The program's diagnostic lines of this run, which the shell alone sends to the null device;
  // caught from the moment SDL starts.
  CDiagnosticLog log;
  // F6: those lines in a panel.
  CLogPanel logPanel;
  // How the picker's choice is reached: ReachState, unless a test gives another way.
  std::function<bool(const SScreenState& state, std::string* error)> reach = ReachState;

 private:
  // A key pressed, before the key table: the picker's while it is open, else OnKey's. True when
  // the studio took it.
  bool OnKeyDown(SDLKey key, SDLMod mod);
  // A key released: the studio takes it when it took the press.
  bool OnKeyUp(SDLKey key);
  // The designer's keys outside the key table (F1 and F3 of the overlay, F2 the inspector and Tab
  // within it, F4 the picker, F6 the log, F9 and Print Screen screenshots); false for any other
  // key, which then goes to the screen.
  bool OnKey(SDLKey key, SDLMod mod);
  // A left click selects the element under the pointer while the inspector is on.
  bool OnMouseDown(Uint8 button, int x, int y);
  // A panel that takes every key (the picker, the log) is open.
  bool PanelOpen() const { return picker.open() || logPanel.open(); }
  // Every key while such a panel is open.
  bool OnPanelKey(SDLKey key);
  // Every key while the picker is open but F12, the key table's end of the studio.
  bool OnPickerKey(SDLKey key);
  // Every key while the log panel is open but F12.
  bool OnLogKey(SDLKey key);
  void OpenPicker();
  void OpenLog();
  // Once per turn: the lines printed since, into the panel while it is open.
  void FollowLog();
  // A failure the user caused, in the message panel until F3.
  void ShowFailure(const std::string& what);
  // Goes to the picker's choice; a failure stays in the message panel, saying why.
  void GoTo(const SScreenState& state);
  // F11 or F8 begins: the last message is about the skin as it was, and a second F8 while an
  // export held back is still said exports anyway.
  void OnSkinKeyStarts();
  // F8, before anything is written: the skin checked; false holds the export back when the check
  // found errors, unless this is that second F8.
  bool MayExport();
  // After F11 or F8: the skin checked, its findings (and the export's outcome) in the panel.
  void OnSkinKeyEnds(const SExportResult* exported);
  // The skin in use changed (at start, on the system settings screen): the check of the skin the
  // settings name, as after F11; the default theme with nothing found says nothing.
  void OnSkinChanged(const std::string& asked);
  // The panel of an export held back is shown.
  bool HeldBackShown() const;

  // The first turn of the event loop: --state's state reached, then --outlines' outlines on.
  void OnFirstTurn();
  // F2: the element outlines and their panel on or off.
  void ToggleOutlines();

  CMainMenuApp* app_ = nullptr;
  // What --state and --outlines ask of the first turn; cleared once done.
  std::string startState_;
  bool startOutlines_ = false;
  bool started_ = false;
  // Each key held down and whether the studio took its press: its release and SDL's repeats of
  // it go the same way, so no screen sees half a press (the main menu acts on Return's release,
  // which would follow the picker's Return into the screen it opened).
  std::map<SDLKey, bool> held_;
  // While the picker's choice is being reached every key goes to the screens, as pressed.
  bool reaching_ = false;
  // The title of the picker's last failure, closed by the next state reached.
  std::string failure_;
  // The title of the last export held back, and whether F8 was released since: SDL's repeat of a
  // held F8 is no second press.
  std::string heldBack_;
  bool exportKeyUp_ = false;
  // This F8 exports whatever the check finds.
  bool forceExport_ = false;
  // The check F8 ran before the export, for the message after it.
  std::optional<CSkinReport> exportReport_;
  // The terminal the studio was started from, taken before start-up sends standard output to the
  // null device; -1 when there was none.
  int terminal_;
};
