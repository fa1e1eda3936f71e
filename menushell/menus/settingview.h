// TOVI Theme Studio
// CSettingView: the settings menu, eight icons leading to the device screens and the credits.
#pragma once

#include "core/view.h"
#include "menus/iconmenu.h"

class CSettingView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnTimerProc(SDL_Surface* screen) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;
  void OnCursorLeft(SDL_Surface* screen) override;
  void OnCursorRight(SDL_Surface* screen) override;
  void OnMoveSub_Execute(SDL_Surface* screen) override;

  CIconMenu menu;
};
