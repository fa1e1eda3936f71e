// TOVI Theme Studio
// CMusicView: the music browser — folders and songs of the storage roots; choosing a song hands
// its name to the music model and shows the music player screen.
#pragma once

#include "browse/browser.h"
#include "browse/smalllistctrl.h"
#include "core/view.h"

class CMusicView : public CView {
 public:
  CMusicView();
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;
  // Enters a storage root or folder; on a song, OnExecute.
  void OnMoveSub_Execute(SDL_Surface* screen) override;
  // The model takes the song's name (its folder stays as it was) and the player screen opens.
  void OnExecute(SDL_Surface* screen) override;

  CSmallListCtrl list;
  CBrowser browser;
};
