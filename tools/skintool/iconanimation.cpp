// TOVI Theme Studio
// The icon animation of an icon menu, recorded as its timer plays it.
#include "iconanimation.h"

#include <algorithm>

#include "core/mainmenuapp.h"
#include "core/statereach.h"
#include "headlessstudio.h"
#include "pngout.h"

bool RecordIconAnimation(ViewMode menu, const std::vector<int>& icons,
                         std::vector<SAnimationFrame>* frames, std::string* error) {
  if (menu != VIEW_MAIN && menu != VIEW_SETTING) {
    *error = ScreenName(menu) + " is no icon menu";
    return false;
  }
  const SMenuAnimation& animation =
      menu == VIEW_MAIN ? theApp.skin.mainAnimation : theApp.skin.settingAnimation;
  const int delay = animation.delay;
  // The rounds of an icon recorded: each plays the same frames again.
  const auto rounds = [&](int icon) {
    return std::min(std::max(animation.loops[icon], 1), kMostRounds);
  };
  size_t planned = 0;
  for (const int icon : icons) {
    const int count = animation.frames[icon];
    planned += count <= 1 || delay <= 0 ? 1 : static_cast<size_t>(rounds(icon) * count);
  }
  if (planned > kMostFrames) {
    *error = "the animation would take " + std::to_string(planned) + " frames, more than " +
             std::to_string(kMostFrames) + ": record one icon at a time with --icon";
    return false;
  }
  const auto grab = [&](uint32_t ms) { frames->push_back({CanvasOf(theApp.screen), ms}); };
  for (const int icon : icons) {
    // Each icon from the menu as it opens, its cursor on the first icon, and arrived at with the
    // stick from the icon before it, as a user arrives: the menu opening draws its selected icon
    // twice (the transition's picture, then the screen), which starts that one on its second
    // frame.
    {
      CStateReach reach;
      if (menu == VIEW_SETTING) reach.OpenSection(7);
      reach.Press(BTN_RIGHT, icon + 1);
      reach.Press(BTN_LEFT);
      if (!reach.Finish(menu, error)) return false;
    }
    const int count = animation.frames[icon];
    if (count <= 1 || delay <= 0) {
      grab(kRestMs);
      continue;
    }
    // The selection drew the first frame; each tick of the timer draws the next.
    const int loops = animation.loops[icon];
    const int shown = rounds(icon) * count;
    for (int step = 0; step < shown; ++step) {
      if (step > 0) {
        CHeadlessStudio::Advance(static_cast<uint32_t>(delay));
        theApp.MsgTurn();
      }
      grab(static_cast<uint32_t>(delay));
    }
    if (loops > 0) frames->back().ms += kRestMs;
  }
  return true;
}
