// TOVI Theme Studio
// CMovieView: the movie browser — folders and films of the storage roots, with an option strip
// of three frames; choosing a film hands its name to the movie model and shows the movie player
// screen.
#pragma once

#include "browse/browser.h"
#include "browse/smalllistctrl.h"
#include "core/view.h"

class CMovieView : public CView {
 public:
  static constexpr int kOptionFrames = 3;

  CMovieView();
  // The option strip shows its first frame when the screen is entered, and the frame shown before
  // after a skin reload.
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  // The browse pattern, and BTN_OPTION for the next frame of the option strip.
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;
  // Enters a storage root or folder; on a film, OnExecute.
  void OnMoveSub_Execute(SDL_Surface* screen) override;
  // The model takes the film's name (its folder stays as it was) and the player screen opens.
  void OnExecute(SDL_Surface* screen) override;

  CSmallListCtrl list;
  CBrowser browser;
};
