// TOVI Theme Studio
// Sample skin: the pictures of the "Ember" skin folder that the studio installs as a starting
// point.
#pragma once

#include <string>

#include "textdraw.h"

namespace tovitheme {

// Frames of animation per icon that the sample skin's skin.ini declares; the sheets are drawn
// with exactly these, so the two must change together.
constexpr int kEmberMainFrames = 4;
constexpr int kEmberSettingFrames = 3;

// Writes the skin's pictures under `skinDir`, making the folders: its own background, icon sheets
// and font selection background, and every other part the default theme draws in blue, in its
// warm colours. False when a file could not be written.
bool WriteSampleSkin(const std::string& skinDir, TextDraw& text);

}  // namespace tovitheme
