// TOVI Theme Studio
// CMusicPlayView: the music player screen — the chosen song with its time, progress and stream
// line, the play mode, equalizer and volume, and a menu of ten icons.
#pragma once

#include "draw/surface.h"
#include "media/playerview.h"

// Drawn wholly from the "music" pictures. A one-second timer redraws the time and the bar from the
// music model's status while the screen is shown.
class CMusicPlayView : public CPlayerView {
 public:
  static constexpr int kMenuIcons = 10;

  CMusicPlayView() : CPlayerView("music", kMenuIcons, VIEW_MUSIC) {}
  // Loads the pictures; on entering, hides the menu and starts the timer. The menu selection and
  // whether the song lines are shown carry over from the last visit.
  void Initialize(bool refresh) override;
  // Frees the pictures; on leaving, stops the timer.
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;

  // Icon 8 shows or hides the song lines, icon 9 steps the equalizer preset; the others do
  // nothing.
  void actionMenu(SDL_Surface* screen);
  // Refreshes the model's status and redraws the time and the progress bar.
  void drawPlayStatus(SDL_Surface* screen) override;

  SurfacePtr background;   // "player" with its title bar and the status frame laid on it
  SurfacePtr progress;     // the track under the bar
  SurfacePtr progressBar;  // the skin's, or a white bar in its place
  SurfacePtr equalizer;
  SurfacePtr status;
  SurfacePtr volume;
  SurfacePtr menuIcons;
  SurfacePtr menuFrame;
  SurfacePtr lyricFrame;
  bool menuShown = false;
  bool infoShown = false;

 private:
  void DrawTime(SDL_Surface* screen, int position, int length);
  void DrawBar(SDL_Surface* screen, int progress);
  void DrawStreamLine(SDL_Surface* screen);
  void DrawIndicators(SDL_Surface* screen);
  void DrawSongLines(SDL_Surface* screen);
  void DrawMenu(SDL_Surface* screen);

 protected:
  CMediaPlayer& Model() const override;
};
