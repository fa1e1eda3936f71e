// TOVI Theme Studio
// CMainView: the main menu, eight animated icons that open the sections.
#include "menus/mainview.h"

#include "core/mainmenuapp.h"

namespace {

// The screen each icon opens; SetView swaps in a media section's remembered screen.
const ViewMode sectionList[8] = {VIEW_MOVIE, VIEW_GAME,     VIEW_MUSIC,   VIEW_PHOTO,
                                 VIEW_EBOOK, VIEW_EXPLORER, VIEW_UTILITY, VIEW_SETTING};

}  // namespace

void CMainView::Initialize(bool refresh) {
  menu.Load(VIEW_MAIN);
  redrawMark = -1;
  if (!refresh) theApp.AddTimer(static_cast<unsigned>(theApp.skin.mainAnimation.delay));
}

void CMainView::Exitialize(bool refresh) {
  menu.Free();
  if (refresh) return;
  firstDraw_ = true;
  theApp.RemoveTimer();
}

void CMainView::OnTimerProc(SDL_Surface* screen) {
  if (menu.Animating(theApp.skin.mainAnimation)) OnDraw(screen);
}

void CMainView::OnDraw(SDL_Surface* screen) {
  if (!menu.Draw(screen, redrawMark, theApp.skin.mainAnimation)) return;
  if (firstDraw_) {
    theApp.StartBootThread();
    firstDraw_ = false;
  }
  redrawMark = menu.cursor;
}

void CMainView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CMainView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  CIconMenu::Steer(*this, screen, button);
}

void CMainView::OnJoystickUp(SDL_Surface* screen, uint8_t button) {
  // The choice is made on release, so a held button never opens a section by itself.
  if (button == BTN_B || button == BTN_ENTER) OnMoveSub_Execute(screen);
}

void CMainView::OnCursorUp(SDL_Surface* screen) {
  if (menu.Up()) OnDraw(screen);
}

void CMainView::OnCursorDown(SDL_Surface* screen) {
  if (menu.Down()) OnDraw(screen);
}

void CMainView::OnCursorLeft(SDL_Surface* screen) {
  if (menu.Left()) OnDraw(screen);
}

void CMainView::OnCursorRight(SDL_Surface* screen) {
  if (menu.Right()) OnDraw(screen);
}

void CMainView::OnMoveSub_Execute(SDL_Surface*) { menu.Open(sectionList); }

int CMainView::GetMode() { return MODE_MAIN; }
