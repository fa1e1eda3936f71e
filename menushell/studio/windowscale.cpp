// TOVI Theme Studio
// CWindowScale: a whole scaling factor for the window, handed to sdl12-compat.
#include "studio/windowscale.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "draw/surface.h"

// Chooses a window enlargement and passes it to sdl12-compat through environment variables. Parse
// turns the option text into a factor, Prepare sets the scaling method and saves standard error
// before SDL starts, and Apply measures the display and sets the final factor. The saved
// descriptor is the only state carried between the calls.
int CWindowScale::terminal_ = -1;

int CWindowScale::Parse(const std::string& text) {
  if (text == "auto") return kAuto;
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '0' + kMax) return text[0] - '0';
  return kNone;
}

// Integer arithmetic tests the next factor against 90 % and 85 %. On 1920 x 1080, factor 3 passes,
// but 4 fails on height (240 * 4 * 20 = 19200 > 18360), so the result is 3.
int CWindowScale::Fit(int width, int height) {
  int factor = 1;
  while (factor < kMax && kScreenWidth * (factor + 1) * 10 <= width * 9 &&
         kScreenHeight * (factor + 1) * 20 <= height * 17) {
    ++factor;
  }
  return factor;
}

int CWindowScale::Choose(int asked, int width, int height) {
  if (width <= 0 || height <= 0) return asked;
  int factor = asked;
  while (factor > 1 && (kScreenWidth * factor > width || kScreenHeight * factor > height)) --factor;
  return factor;
}

void CWindowScale::Prepare(int factor) {
  if (factor == kNone) return;
  setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 1);
  // A repeated call keeps the first copy.
  if (terminal_ < 0) terminal_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
}

void CWindowScale::Apply(int factor) {
  if (factor == kNone) return;
  // Before a mode is set SDL reports the desktop's own size.
  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  // Size 0 makes Fit return 1 and Choose keep the asked factor.
  const int width = info != nullptr ? info->current_w : 0;
  const int height = info != nullptr ? info->current_h : 0;
  if (factor == kAuto) {
    factor = Fit(width, height);
  } else {
    const int fits = Choose(factor, width, height);
    if (fits != factor) {
      char line[128];
      const int length = std::snprintf(
          line, sizeof(line), "menushell: --scale %d does not fit the %d × %d display; using %d\n",
          factor, width, height, fits);
      const int to = terminal_ >= 0 ? terminal_ : STDERR_FILENO;
      if (length > 0 && write(to, line, static_cast<size_t>(length)) < 0) {
        // Nowhere left to tell it; the window opens all the same.
      }
      factor = fits;
    }
  }
  if (terminal_ >= 0) close(terminal_);
  terminal_ = -1;
  setenv("SDL12COMPAT_WINDOW_SCALING", std::to_string(factor).c_str(), 1);
}
