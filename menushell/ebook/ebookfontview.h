// TOVI Theme Studio
// CEBookFontView: the e-book font selection — TrueType font files of the storage roots, or the
// built-in glyph font, for the reading screen.
#pragma once

#include "browse/browser.h"
#include "browse/smalllistctrl.h"
#include "core/view.h"

class CEBookFontView : public CView {
 public:
  CEBookFontView();
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  // The browse buttons, and BTN_A for the built-in font.
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;
  void OnMoveSub_Execute(SDL_Surface* screen) override;
  // Hands the selected file's path to the engine as its font and returns to the display settings.
  // The file is not opened here: the reading screen opens it, and falls back on the glyph font
  // when it cannot.
  void OnExecute(SDL_Surface* screen) override;
  // Sets the engine back on the built-in glyph font and returns to the display settings.
  void OnExecuteClear(SDL_Surface* screen);

  CSmallListCtrl list;
  CBrowser browser;

 private:
  // Leaves for the display settings with `font` as the engine's font.
  void Choose(const char* font);
};
