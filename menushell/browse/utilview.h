// TOVI Theme Studio
// CUtilView: the utility launcher, browsing the storage roots for .vqu programs.
#pragma once

#include "browse/browser.h"
#include "browse/largelistctrl.h"
#include "core/view.h"

class CUtilView : public CView {
 public:
  CUtilView();
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;
  void OnMoveSub_Execute(SDL_Surface* screen) override;
  // The desktop starts no programs: choosing one changes nothing.
  void OnExecute(SDL_Surface* screen) override;

  CLargeListCtrl list;
  CBrowser browser;
};
