// TOVI Theme Studio
// CEBookView: the e-book browser — text files of the storage roots; opening one hands it to the
// text engine and shows the reading screen.
#pragma once

#include "browse/browser.h"
#include "browse/smalllistctrl.h"
#include "core/view.h"

// The folder shown lives in the text engine, not in the browser: on entry the browser lists the
// engine's folder with the cursor on its book, so that after reading (also a book opened from a
// bookmark elsewhere) it shows where the open book lies.
class CEBookView : public CView {
 public:
  CEBookView();
  // Loads the pictures; on entry (!refresh) lists the engine's folder with the cursor on the
  // engine's book, or shows the storage roots and empties the engine's folder when there is no
  // folder to list.
  void Initialize(bool refresh) override;
  // Frees the pictures; on leaving (!refresh) also the listing.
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
