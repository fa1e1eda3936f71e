// TOVI Theme Studio
// CDevices: what the console's devices answer where the desktop has none of them, so that the
// screens can be seen in the states only a console would put them in.
#pragma once

#include <cstdint>

// One object, theApp.devices, for the whole run. A screen asks it only where the real device does
// not answer (on the desktop that is always), so on a console nothing here is read. Every answer
// starts as what the desktop gives without it: no battery, no computer on the USB cable, no
// television, a stereo song; a screen then shows exactly what it showed before this seam existed.
//
// Anyone may set an answer at any time on the event loop's thread (the studio's state picker, the
// state list, a test). The screens read the answers when they draw or open, so a change shows the
// next time the screen concerned is drawn: after a change, redraw the current screen
// (theApp.currentView->OnDraw(theApp.screen)) to see it at once. Nothing here is saved; Reset puts
// every answer back, and the state list does so before reaching each state.
class CDevices {
 public:
  // Charge levels, numbered as the battery screen numbers its three frames.
  enum BatteryLevel : int {
    BATTERY_NONE = -1,  // no battery answers: the screen keeps the level it showed last
    BATTERY_FULL = 0,
    BATTERY_MIDDLE = 1,
    BATTERY_LOW = 2,
  };
  static constexpr int kBatterySamples = 6;
  // The handle OpenTvOutput gives for the television; no descriptor of the process has it.
  static constexpr int kTelevisionHandle = 0x7E1E;

  // Every answer back to the desktop's.
  void Reset() { *this = CDevices(); }

  // The battery, read by the battery screen each time it draws. Any level but BATTERY_NONE, or
  // charging, puts a battery in the console; a level outside the enumeration counts as none.
  int batteryLevel = BATTERY_NONE;
  // On its charger a battery reads above the full mark whatever its charge, so the screen shows
  // it full (the skin has no picture of its own for charging); the level is kept for when the
  // charger is taken away.
  bool charging = false;
  // The samples the battery device gives for the answers above, as the console's driver would:
  // six readings around the level's voltage; false when no battery answers.
  bool BatterySamples(uint16_t (&samples)[kBatterySamples]) const;

  // A computer on the USB cable that holds the storage chosen on the USB screen: while true the
  // USB screen shows its "connected" picture, as it does after the user chose a storage. Clearing
  // it shows the storage choice again, unless the user's choice is still in force.
  bool usbCable = false;

  // A television on the TV-out socket. While true, opening the TV output (the TV-out screen with
  // the output on) gives kTelevisionHandle instead of the desktop's -1, and the picture moves the
  // screen asks for are taken by the television and counted in tvMoves.
  bool television = false;
  // The answer to the video controller's open request: kTelevisionHandle, or -1.
  int OpenTvOutput() const { return television ? kTelevisionHandle : -1; }
  // Takes a picture move (0 left, 1 right, 2 up, 3 down) sent to `handle`; false when the handle
  // is not the television's, and the request must go to the real device.
  bool MoveTvPicture(int handle, int direction);
  int tvMoves[4] = {};

  // What the console's music player reports of the song playing: one channel instead of two. The
  // music player screen shows it with the "mono" indicator.
  bool mono = false;
};
