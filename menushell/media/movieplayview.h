// TOVI Theme Studio
// CMoviePlayView: the movie player screen — a still picture in place of the film, and on request
// an overlay with the file name, the time, a progress bar, the volume and eight icons.
#pragma once

#include "draw/surface.h"
#include "media/playerview.h"

// The still picture is the file root/movie.png, not a skin item. A one-second timer refreshes the
// movie model's status while the screen is shown, and redraws the position and the bar while the
// overlay is.
class CMoviePlayView : public CPlayerView {
 public:
  static constexpr int kMenuIcons = 8;

  CMoviePlayView() : CPlayerView("movie", kMenuIcons, VIEW_MOVIE) {}
  // Loads the pictures; on entering, hides the overlay and starts the timer. The menu selection
  // carries over from the last visit.
  void Initialize(bool refresh) override;
  // Frees the pictures; on leaving, stops the timer.
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;

  // The icons have no action here.
  void actionMenu(SDL_Surface* screen);
  // Refreshes the model's status; with the overlay shown, redraws the position and the bar, or
  // the whole overlay when the length changed.
  void drawPlayStatus(SDL_Surface* screen) override;

  SurfacePtr overlay;
  SurfacePtr progressBar;
  SurfacePtr volume;
  SurfacePtr menuIcons;
  SurfacePtr still;
  bool overlayShown = false;

 protected:
  CMediaPlayer& Model() const override;

 private:
  // The position and the progress bar, from the status the model holds.
  void DrawPosition(SDL_Surface* screen);

  int lengthShown_ = -1;  // the length the overlay shows, as OnDraw drew it
};
