// TOVI Theme Studio
// CPhotoView: the photo browser — folders and pictures of the storage roots; opening a picture
// hands it to the photo viewing engine and shows the photo display.
#pragma once

#include "browse/browser.h"
#include "browse/smalllistctrl.h"
#include "core/view.h"

class CPhotoView : public CView {
 public:
  CPhotoView();
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;
  // Enters a folder (restoring its comic reading from its mark), or opens the picture.
  void OnMoveSub_Execute(SDL_Surface* screen) override;
  void OnExecute(SDL_Surface* screen) override;

  CSmallListCtrl list;
  CBrowser browser;
  bool notSupportedShown = false;

 private:
  // Puts the cursor on entry `index` and moves the window of rows onto it.
  void ShowEntry(int index);
  // Draws the skin picture ("category", "name") centred and updates the screen; false when
  // there is no such picture.
  static bool ShowNotice(const char* category, const char* name);
};
