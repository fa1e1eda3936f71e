// TOVI Theme Studio
// CMoviePlayView: the movie player screen — a still picture in place of the film, and on request
// an overlay with the file name, the time, a progress bar, the volume and eight icons.
#pragma once

#include "core/surface.h"
#include "core/view.h"
#include "media/digitstrip.h"

// The still picture is the file root/movie.png, not a skin item. A one-second timer refreshes the
// movie model's status while the screen is shown, and redraws the position and the bar while the
// overlay is.
class CMoviePlayView : public CView {
 public:
  static constexpr int kMenuIcons = 8;

  // Loads the pictures; on entering, hides the overlay and starts the timer. The menu selection
  // carries over from the last visit.
  void Initialize(bool refresh) override;
  // Frees the pictures; on leaving, stops the timer.
  void Exitialize(bool refresh) override;
  void OnTimerProc(SDL_Surface* screen) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;

  // Digits right-aligned at x = right, at least `minimum` of them; the width drawn.
  int drawSmallNumber(SDL_Surface* screen, int number, int right, int top, int minimum);
  int drawLargeNumber(SDL_Surface* screen, int number, int right, int top, int minimum);
  // Moves the menu selection by `delta`, round the eight icons, and redraws.
  void moveMenu(SDL_Surface* screen, int delta);
  // The icons have no action here.
  void actionMenu(SDL_Surface* screen);
  // Refreshes the model's status; with the overlay shown, redraws the position and the bar.
  void drawPlayStatus(SDL_Surface* screen);

  SurfacePtr overlay;
  CDigitStrip smallDigits{6, 9};
  CDigitStrip largeDigits{10, 14};
  SurfacePtr progressBar;
  SurfacePtr volume;
  SurfacePtr menuIcons;
  SurfacePtr still;
  bool overlayShown = false;
  int menuSelection = 0;
};
