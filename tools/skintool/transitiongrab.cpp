// TOVI Theme Studio
// CTransitionGrab: the frames of one screen switch.
#include "transitiongrab.h"

#include <cstdio>

#include "core/mainmenuapp.h"
#include "headlessstudio.h"
#include "pngout.h"

std::vector<SAnimationFrame> CTransitionGrab::Run(ViewMode from, ViewMode to, bool reverse) {
  std::vector<SAnimationFrame> frames;
  const auto keep = [&frames](uint32_t ms) { frames.push_back({CanvasOf(theApp.screen), ms}); };
  // Shown before the hook is set, so no wait of this first change is recorded.
  theApp.SetView(from);
  keep(kStillMs);  // the screen the switch starts from
  // From here each wait of the switch adds one frame, lasting as long as that wait.
  CHeadlessStudio::onWait = keep;
  theApp.SwapReverse(reverse);
  theApp.SetView(to);
  // The hook is static and `keep` refers to the local `frames`, so it must be cleared before
  // returning.
  CHeadlessStudio::onWait = nullptr;
  keep(kStillMs);  // the finished switch
  return frames;
}

bool CTransitionGrab::WritePictures(const std::vector<SAnimationFrame>& frames,
                                    const std::string& folder, std::string* error) {
  for (size_t i = 0; i < frames.size(); ++i) {
    char name[32];
    // Two digits at least: 7 gives /07.png, 100 gives /100.png.
    std::snprintf(name, sizeof(name), "/%02zu.png", i);
    if (!WritePicture(folder + name, frames[i].picture, error)) return false;
  }
  return true;
}
