// TOVI Theme Studio
// CHeadlessStudio: the studio's application object run without a window in a working directory,
// with a skin chosen on the command line and a clock that only moves when the screens wait, so
// that what it draws is the same every run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "draw/surface.h"

class CHeadlessStudio {
 public:
  // Makes `workdir` ("" for the current directory) the working directory and gives the
  // application object what a program start there gives it; false with `error` set when the
  // folder cannot be entered.
  static bool Enter(const std::string& workdir, std::string* error);
  // Moves out of the working directory into a folder that is gone, so that what the application
  // object saves as the process ends (its e-book state) lands nowhere. Last thing before exit.
  static void Leave();

  CHeadlessStudio() = default;
  // Stops the studio when Start succeeded and Stop was not called.
  ~CHeadlessStudio();
  CHeadlessStudio(const CHeadlessStudio&) = delete;
  CHeadlessStudio& operator=(const CHeadlessStudio&) = delete;

  // Starts SDL on the dummy driver and loads `skin` (a SkinName) with screen switch `effect`;
  // false with `error` set when the skin does not exist or a package of it cannot be read.
  bool Start(const std::string& skin, uint8_t effect, std::string* error);
  // Leaves the current screen, shuts SDL down and gives back the streams the studio silenced.
  // The e-book state file is put back as it was before Start, so the designer's bookmarks and
  // last book are not changed by a run.
  void Stop();

  // A copy of the video surface.
  static SurfacePtr Grab();
  // Called at every wait of the screens, before the clock moves on.
  static std::function<void(uint32_t ms)> onWait;
  // Moves the clock on by `ms` as if that long passed between two turns of the event loop: the
  // screen timer is then due as it would be.
  static void Advance(uint32_t ms) { now_ += ms; }

 private:
  static uint32_t Ticks();
  static void Wait(uint32_t ms);

  bool started_ = false;
  int savedOut_ = -1;
  int savedErr_ = -1;
  bool hadEbookState_ = false;
  std::string ebookState_;
  static uint32_t now_;
};
