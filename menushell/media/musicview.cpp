// TOVI Theme Studio
// CMusicView: the music browser.
#include "media/musicview.h"

#include "core/mainmenuapp.h"

// Passes drawing, buttons and cursor moves on to the shared browser, which works on this view's
// list; only starting a song is done here. When browser.Enter returns true, OnMoveSub_Execute goes
// on to OnExecute.
CMusicView::CMusicView() : browser({VIEW_MUSIC, SELECT_MUSIC, 8, false}, &list) {}

void CMusicView::Initialize(bool refresh) { browser.Initialize(refresh); }
void CMusicView::Exitialize(bool refresh) { browser.Exitialize(refresh); }
void CMusicView::OnDraw(SDL_Surface* screen) { browser.Draw(screen); }
void CMusicView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CMusicView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  browser.Press(this, screen, button);
}

void CMusicView::OnCursorUp(SDL_Surface* screen) { browser.CursorUp(screen); }
void CMusicView::OnCursorDown(SDL_Surface* screen) { browser.CursorDown(screen); }

void CMusicView::OnMoveSub_Execute(SDL_Surface* screen) {
  if (browser.Enter(screen)) OnExecute(screen);
}

void CMusicView::OnExecute(SDL_Surface*) {
  const SDirEntry* entry = browser.Selected();
  // The player screen opens only if the model's play returns true; otherwise, or with nothing
  // selected, the view stays.
  if (entry != nullptr && theApp.musicPlayer.play(entry->name.c_str())) {
    theApp.SetView(VIEW_MUSICPLAY);
  }
}
