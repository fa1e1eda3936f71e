// TOVI Theme Studio
// CStateReach: the hands the state list reaches a state with — console buttons through the event
// loop's handling, browsers walked into the demo storage, the photo loader waited for, a notice
// kept while it is on the screen — and the clean slate each reach starts from.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/view.h"
#include "draw/surface.h"
#include "platform/config.h"

class CBrowser;

// What a reach leaves for the next one to undo: buttons it left held, and files and settings to
// put back. The application object holds it, so that a new one has nothing to undo.
struct SReachLeftOver {
  ViewMode heldOn = VIEW_NONE;  // the screen the held buttons were pressed on
  std::vector<uint8_t> buttons;
  std::vector<SDLKey> keys;
  bool stick = false;  // the stick held up
  struct SFile {
    std::string path;
    bool existed;
    std::string bytes;
  };
  std::vector<SFile> files;
  std::unique_ptr<SConfig> settings;
};

// One reach, on the event loop's thread, one at a time. Construction puts the application back
// where a program start on the main menu puts it — the screens' kept cursors, folders, menus and
// modes, the players' settings, the device answers, the buttons a reach before left held and the
// files it wrote — and shows the main menu. Destruction takes its hooks away again.
//
// Every step after a failed one does nothing, so a way is written as a plain list of steps.
class CStateReach {
 public:
  CStateReach();
  ~CStateReach();
  CStateReach(const CStateReach&) = delete;
  CStateReach& operator=(const CStateReach&) = delete;

  // False while another reach is under way (a reach asked for from within one).
  static bool Idle();

  // Console button `button` pressed and released, `times` over: the stick directions through a
  // stick, the other buttons through a joystick's buttons, each event handled as the event loop
  // handles one. The diagonals have no way in and fail the reach.
  void Press(uint8_t button, int times = 1);
  // `first` pressed, then `second`, then both released in the other order: a chord (L + R).
  void PressTogether(uint8_t first, uint8_t second);
  // Pressed and left down until the next reach begins, which lets go of it on the same screen.
  void Hold(uint8_t button);
  // A key pressed and released, or only pressed (kept down as Hold keeps a button).
  void Key(SDLKey key);
  void HoldKey(SDLKey key);
  // From the main menu, the icon `icon` (0 movie … 7 settings) chosen.
  void OpenSection(int icon);
  // From the main menu, the settings menu's icon `icon` (0 test mode … 7 credits) chosen.
  void OpenSetting(int icon);
  // `browser`, at its storage roots, walked along `path` (below root/, "sd/photos/x.jpg"): each
  // storage and folder entered and the last entry chosen as B chooses it, or with `choose` false
  // only selected. Fails, naming the path, when an entry is missing from the demo storage.
  void Walk(CBrowser& browser, const std::string& path, bool choose = true);
  // The cursor of the folder `browser` shows put on the entry `name`, the shorter way round.
  void Select(CBrowser& browser, const std::string& name);
  // F8 as the designer presses it, refused before anything is written: the package's place is
  // taken for a folder for the moment, and the studio is not told (its message would name that
  // place instead of the designer's skin).
  void ExportRefused();
  // Waits until the photo loader is done, then draws the screen again; fails after 20 s.
  void AwaitPhoto();

  // The frame on the screen when the screens next wait (a notice shown for a moment), or next
  // show a notice, is kept: once the reach is done it is on the screen again. The screens go on
  // as they would after the moment, so the keys work from where they are then.
  void HoldAtWait();
  void HoldAtNotice();
  // `path` as it is now (or its absence) comes back when the next reach begins: the state writes
  // it (a photo mark file).
  void KeepFile(const std::string& path);
  // The settings in force and root/common.ini come back as they are now when the next reach
  // begins: the state saves them, and a save puts some values into the shape the system settings
  // screen gives them.
  void KeepSettings();

  // Ends the reach: the kept frame shown again, then whether `view` is the current screen. False
  // with `error` saying what went wrong otherwise.
  bool Finish(ViewMode view, std::string* error);
  bool failed() const { return !error_.empty(); }
  // Fails the reach with `why`, unless it failed already.
  void Fail(const std::string& why);

 private:
  enum class Moment { None, Wait, Notice };

  void Deliver(SDL_Event* event);
  void Button(uint8_t button, bool down);
  void Stick(uint8_t button, bool down);
  void KeyEvent(SDLKey key, bool down);
  // Moves the icon menu of the current screen (main or settings) onto `icon`, then chooses it.
  void ChooseIcon(int cursor, int icon);
  // Keeps a copy of the screen as it is now.
  void TakeFrame();

  std::string error_;
  Moment armed_ = Moment::None;
  SurfacePtr held_;
  ViewMode heldView_ = VIEW_NONE;  // the screen current when the frame was kept
  bool quit_ = false;
  ViewMode startView_;
};
