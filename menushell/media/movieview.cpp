// TOVI Theme Studio
// CMovieView: the movie browser.
#include "media/movieview.h"

#include "core/mainmenuapp.h"

// Leaves listing, drawing and cursor movement to the shared browser, which works on this view's
// list, and adds an option strip and the start of a film. A confirmed entry goes through
// OnMoveSub_Execute, where the result of browser.Enter decides whether OnExecute runs.
CMovieView::CMovieView() : browser({VIEW_MOVIE, SELECT_MOVIE, 8, false}, &list) {}

void CMovieView::Initialize(bool refresh) {
  // Read before browser.Initialize and set again after the count, so a refresh ends on the frame
  // it began with.
  const int frame = refresh ? list.getOption() : 0;
  browser.Initialize(refresh);
  list.setOptionCount(kOptionFrames);
  list.setOption(frame);
}

void CMovieView::Exitialize(bool refresh) { browser.Exitialize(refresh); }
void CMovieView::OnDraw(SDL_Surface* screen) { browser.Draw(screen); }
void CMovieView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CMovieView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  if (button != BTN_OPTION) {
    browser.Press(this, screen, button);
    return;
  }
  list.setOption(-1);
  OnDraw(screen);
}

void CMovieView::OnCursorUp(SDL_Surface* screen) { browser.CursorUp(screen); }
void CMovieView::OnCursorDown(SDL_Surface* screen) { browser.CursorDown(screen); }

void CMovieView::OnMoveSub_Execute(SDL_Surface* screen) {
  if (browser.Enter(screen)) OnExecute(screen);
}

void CMovieView::OnExecute(SDL_Surface*) {
  const SDirEntry* entry = browser.Selected();
  if (entry != nullptr && theApp.moviePlayer.play(entry->name.c_str())) {
    theApp.SetView(VIEW_MOVIEPLAY);
  }
}
