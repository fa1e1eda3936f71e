// TOVI Theme Studio
// CStudio: what the studio adds to the console's shell, kept beside the application object.
#pragma once

#include "studio/skinwatch.h"
#include "studio/windowscale.h"

// The studio's own state, set from its command-line options. Kept out of the application object,
// which holds the console's shell as the design has it, so that menushell started with only the
// console's options is that shell and nothing more.
class CStudio {
 public:
  // The window's scaling factor ("--scale"), applied when the window opens.
  int windowScale = CWindowScale::kNone;
  // The live reload of the skin in use ("--watch"), polled once per turn of the event loop.
  CSkinWatch skinWatch;
};

extern CStudio theStudio;
