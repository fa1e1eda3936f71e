// TOVI Theme Studio
// CGameView: the game launcher, browsing the storage roots for .vqe programs.
#include "browse/gameview.h"

// Hands drawing, cursor moves and button presses to an embedded browser showing four rows of
// games. Press also receives this view.
CGameView::CGameView() : browser({VIEW_GAME, SELECT_GAME, 4, true}, &list) {}

void CGameView::Initialize(bool refresh) { browser.Initialize(refresh); }
void CGameView::Exitialize(bool refresh) { browser.Exitialize(refresh); }
void CGameView::OnDraw(SDL_Surface* screen) { browser.Draw(screen); }
void CGameView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CGameView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  browser.Press(this, screen, button);
}

void CGameView::OnCursorUp(SDL_Surface* screen) { browser.CursorUp(screen); }
void CGameView::OnCursorDown(SDL_Surface* screen) { browser.CursorDown(screen); }

void CGameView::OnMoveSub_Execute(SDL_Surface* screen) {
  // Enter returns true on a file, so opening a storage root or folder ends here and does not reach
  // OnExecute.
  if (browser.Enter(screen)) OnExecute(screen);
}

void CGameView::OnExecute(SDL_Surface*) {}
