// TOVI Theme Studio
// CWindowScale: a whole scaling factor for the window, handed to sdl12-compat.
#include "studio/windowscale.h"

#include <SDL.h>

#include <cstdlib>

#include "draw/surface.h"

int CWindowScale::Parse(const std::string& text) {
  if (text == "auto") return kAuto;
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '0' + kMax) return text[0] - '0';
  return kNone;
}

int CWindowScale::Fit(int width, int height) {
  int factor = 1;
  while (factor < kMax && kScreenWidth * (factor + 1) * 10 <= width * 9 &&
         kScreenHeight * (factor + 1) * 20 <= height * 17) {
    ++factor;
  }
  return factor;
}

void CWindowScale::Prepare(int factor) {
  if (factor != kNone) setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 1);
}

void CWindowScale::Apply(int factor) {
  if (factor == kNone) return;
  if (factor == kAuto) {
    // Before a mode is set SDL reports the desktop's own size.
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    factor = info != nullptr ? Fit(info->current_w, info->current_h) : 1;
  }
  setenv("SDL12COMPAT_WINDOW_SCALING", std::to_string(factor).c_str(), 1);
}
