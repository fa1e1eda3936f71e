// TOVI Theme Studio
// CWindowScale: the studio window enlarged by a whole factor, the 320 x 240 screen unchanged.
#pragma once

#include <string>

// The window is scaled by sdl12-compat itself, through two variables it reads:
// SDL12COMPAT_SCALE_METHOD ("nearest", so every screen pixel becomes a sharp square) as SDL
// starts, SDL12COMPAT_WINDOW_SCALING (the factor) when the video mode is set. The program still
// draws on a 320 x 240 surface of 16 bits per pixel; only the window on the desktop grows.
class CWindowScale {
 public:
  static constexpr int kAuto = -1;  // the largest factor that fits the display
  static constexpr int kNone = 0;   // the window as SDL makes it
  static constexpr int kMax = 6;

  // The factor an option value asks for: "auto", or "1" to "6"; kNone for anything else.
  static int Parse(const std::string& text);
  // The largest factor from 1 to kMax whose window leaves room on a display of `width` x
  // `height` for the desktop's panels and the window's frame: at most 90 % of the width and 85 %
  // of the height. 1 when the size is unknown (0).
  static int Fit(int width, int height);
  // The factor a window asked for at `asked` gets on a display of `width` x `height`: the
  // largest from 1 to `asked` whose whole window lies on the display (a window larger than the
  // display opens partly off it, out of reach). `asked` when the size is unknown (0).
  static int Choose(int asked, int width, int height);
  // Sets the scaling method for `factor`; sdl12-compat reads it as SDL starts, so call it before
  // SDL_Init. kNone leaves everything as it is. Keeps a copy of standard error as it is then (the
  // user's terminal): once SDL runs the streams go to the diagnostics, and the line telling that a
  // factor does not fit is for the user who typed it.
  static void Prepare(int factor);
  // Sets the factor itself (kAuto: measured on the display SDL reports; a factor too large for
  // it brought down to one that fits, with a line saying so on standard error as Prepare found
  // it). Call after
  // SDL_Init and before the video mode is set; kNone leaves everything as it is.
  static void Apply(int factor);

 private:
  static int terminal_;  // standard error as Prepare found it, -1 when none is kept
};
