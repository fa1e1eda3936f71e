// TOVI Theme Studio
// CMainView: the main menu.
#pragma once

#include "core/view.h"

// Until the icon menu lands it shows a blank screen; it already starts the start-up thread.
class CMainView : public CView {
 public:
  void Initialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  int GetMode() override;

 private:
  bool firstDraw_ = true;  // the next drawing is the first since the screen was entered
};
