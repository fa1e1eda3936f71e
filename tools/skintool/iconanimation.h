// TOVI Theme Studio
// The icon animation of the main menu or the settings menu, recorded from the real menu of the
// headless studio as its timer plays it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/view.h"
#include "gifanimation.h"

// The menu `menu` (VIEW_MAIN or VIEW_SETTING) with each icon of `icons` (0..7) selected in turn,
// reached from the main menu as a user reaches it and moved onto with the stick from the icon
// before it, then played by the
// menu's own timer: a frame per tick of the skin's icondelay. An icon with a loop count n plays n
// rounds (at most kMostRounds, the rest would only repeat them) and then rests on its last frame
// for kRestMs; an endless one plays one round (the GIF repeats it); an icon of one frame, or a
// delay of 0, which stops the animation, shows its selected picture for kRestMs. False with
// `error` set when the menu cannot be reached or the icons would take more than kMostFrames
// frames (each is a whole screen in memory until the GIF is made).
bool RecordIconAnimation(ViewMode menu, const std::vector<int>& icons,
                         std::vector<SAnimationFrame>* frames, std::string* error);

inline constexpr uint32_t kRestMs = 1000;
inline constexpr int kMostRounds = 3;
inline constexpr size_t kMostFrames = 400;
