// TOVI Theme Studio
// CPlayerView: what the music and movie player screens share — the two digit strips of their
// category, the menu selection, the one-second status timer, and drawing the file name.
#pragma once

#include "core/view.h"
#include "media/digitstrip.h"
#include "media/mediaplayer.h"

class CPlayerView : public CView {
 public:
  // `category`: the skin category of the digit strips; `menuIcons`: how many icons the menu has;
  // `browser`: the screen BTN_BACK goes back to.
  CPlayerView(const char* category, int menuIcons, ViewMode browser)
      : category_(category), menuIcons_(menuIcons), browser_(browser) {}

  // Loads the digit strips; on entering (!refresh), starts the one-second timer. A screen loads
  // its other pictures before or after calling this.
  void Initialize(bool refresh) override;
  // Frees the digit strips; on leaving (!refresh), stops the timer.
  void Exitialize(bool refresh) override;
  // Each tick refreshes the status: drawPlayStatus.
  void OnTimerProc(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  // Releasing a button does nothing on either screen.
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;

  // Digits right-aligned at x = right, at least `minimum` of them; the width drawn.
  int drawSmallNumber(SDL_Surface* screen, int number, int right, int top, int minimum);
  int drawLargeNumber(SDL_Surface* screen, int number, int right, int top, int minimum);
  // Moves the menu selection by `delta`, round the icons, and redraws (OnDraw).
  void moveMenu(SDL_Surface* screen, int delta);
  // Refreshes the model's status and redraws what shows it.
  virtual void drawPlayStatus(SDL_Surface* screen) = 0;

  CDigitStrip smallDigits{6, 9};
  CDigitStrip largeDigits{10, 14};
  int menuSelection = 0;  // kept between visits

 protected:
  // The model the screen shows.
  virtual CMediaPlayer& Model() const = 0;
  // The buttons both screens answer alike: A advances the play mode, the volume buttons change
  // the volume by 5 (each then redraws), L and R ask for the previous and next song, Back returns
  // to the browser and Menu to the main menu. False for any other button.
  bool PressShared(SDL_Surface* screen, uint8_t button);
  // Draws `text` (bytes of the configured character set) from (x, y) in the colour `item` of the
  // screen's category; nothing without a text.
  void DrawName(SDL_Surface* screen, int x, int y, const char* text, const char* item) const;

 private:
  const char* category_;
  int menuIcons_;
  ViewMode browser_;
};
