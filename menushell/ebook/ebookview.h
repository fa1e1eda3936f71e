// TOVI Theme Studio
// CEBookView: the e-book browser — text files of the storage roots; opening one hands it to the
// text engine and shows the reading screen.
#pragma once

#include "browse/browser.h"
#include "browse/smalllistctrl.h"
#include "core/view.h"

class CEBookView : public CView {
 public:
  CEBookView();
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;
  void OnMoveSub_Execute(SDL_Surface* screen) override;
  // Opens the selected book in the engine, which resolves its name in the folder listed; the
  // reading screen follows when it opened, the browser stays as it is when not.
  void OnExecute(SDL_Surface* screen) override;

  CSmallListCtrl list;
  CBrowser browser;
};
