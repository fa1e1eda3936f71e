// TOVI Theme Studio
// CTransitionGrab: one screen switch of the headless studio, the screen saved as a PNG at every
// step of its transition.
#pragma once

#include <string>

#include "core/view.h"

class CTransitionGrab {
 public:
  // `folder` receives 00.png, 01.png, ...; it must exist and be writable.
  explicit CTransitionGrab(std::string folder) : folder_(std::move(folder)) {}

  // Shows `from`, then switches to `to` (backwards when `reverse`), saving the screen before the
  // switch, at every wait of it and once it is finished. The studio must be started with the effect
  // wanted. Returns the number of frames, or -1 with `error` set when one cannot be written.
  int Run(ViewMode from, ViewMode to, bool reverse, std::string* error);

 private:
  bool Save();

  std::string folder_;
  int saved_ = 0;
  bool failed_ = false;
};
