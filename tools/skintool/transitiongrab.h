// TOVI Theme Studio
// CTransitionGrab: one screen switch of the headless studio, the screen kept at every step of its
// transition with how long the step stays.
#pragma once

#include <string>
#include <vector>

#include "core/view.h"
#include "gifanimation.h"

class CTransitionGrab {
 public:
  // How long the screen before the switch and the finished switch stay in an animation: long
  // enough to see what the switch goes from and to.
  static constexpr uint32_t kStillMs = 1000;

  // Shows `from`, then switches to `to` (backwards when `reverse`), keeping the screen before the
  // switch, at every wait of it (for as long as the wait) and once it is finished. The studio must
  // be started with the effect wanted.
  static std::vector<SAnimationFrame> Run(ViewMode from, ViewMode to, bool reverse);

  // The frames as `folder`/00.png, 01.png, ...; the folder must exist. False with `error` set
  // when one cannot be written.
  static bool WritePictures(const std::vector<SAnimationFrame>& frames, const std::string& folder,
                            std::string* error);
};
