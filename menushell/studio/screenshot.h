// TOVI Theme Studio
// Screenshots for the designer (F9, Print Screen): the screen as PNG in shots/, numbered per
// screen, never over an earlier one.
#pragma once

#include <SDL.h>

#include <string>

#include "core/view.h"

// "shots/<name>-NNN.png" in `folder` for the screen `view`, numbered one past the highest number
// already there for that screen (from 1, at least three digits).
std::string NextScreenshotPath(const std::string& folder, ViewMode view);
// Writes `screen` (as the screens drew it) into "shots/" of the working directory, creating the
// folder; `path` gets the file written. False, with `path` saying why, when nothing was written.
bool SaveScreenshot(SDL_Surface* screen, ViewMode view, std::string* path);
// Tells the designer on `terminal`, the terminal the studio was started from, which start-up
// keeps apart from the console's diagnostics; nothing for -1.
void TellDesigner(int terminal, const std::string& line);
