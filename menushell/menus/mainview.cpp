// TOVI Theme Studio
// CMainView: the main menu.
#include "menus/mainview.h"

#include "core/mainmenuapp.h"

void CMainView::Initialize(bool refresh) {
  if (!refresh) firstDraw_ = true;
  redrawMark = -1;
}

void CMainView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
  if (firstDraw_) {
    firstDraw_ = false;
    theApp.StartBootThread();
  }
}

void CMainView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

int CMainView::GetMode() { return 1; }
