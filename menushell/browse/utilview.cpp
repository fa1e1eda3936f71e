// TOVI Theme Studio
// CUtilView: the utility launcher, browsing the storage roots for .vqu programs.
#include "browse/utilview.h"

// Passes screen events to an embedded browser set up for utilities, four rows to a page. The
// browser is given the list's address, and the list is declared first in the class, so it is
// constructed before the browser.
CUtilView::CUtilView() : browser({VIEW_UTILITY, SELECT_UTILITY, 4, true}, &list) {}

void CUtilView::Initialize(bool refresh) { browser.Initialize(refresh); }
void CUtilView::Exitialize(bool refresh) { browser.Exitialize(refresh); }
void CUtilView::OnDraw(SDL_Surface* screen) { browser.Draw(screen); }
void CUtilView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CUtilView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  browser.Press(this, screen, button);
}

void CUtilView::OnCursorUp(SDL_Surface* screen) { browser.CursorUp(screen); }
void CUtilView::OnCursorDown(SDL_Surface* screen) { browser.CursorDown(screen); }

void CUtilView::OnMoveSub_Execute(SDL_Surface* screen) {
  // Only a true result, which Enter gives for a file, goes on to OnExecute.
  if (browser.Enter(screen)) OnExecute(screen);
}

void CUtilView::OnExecute(SDL_Surface*) {}
