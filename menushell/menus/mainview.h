// TOVI Theme Studio
// CMainView: the main menu, eight animated icons that open the sections.
#pragma once

#include "core/view.h"
#include "menus/iconmenu.h"

class CMainView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnTimerProc(SDL_Surface* screen) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;
  void OnCursorLeft(SDL_Surface* screen) override;
  void OnCursorRight(SDL_Surface* screen) override;
  void OnMoveSub_Execute(SDL_Surface* screen) override;
  int GetMode() override;

  CIconMenu menu;

 private:
  bool firstDraw_ = true;  // the next drawing is the first since the menu was activated
};
