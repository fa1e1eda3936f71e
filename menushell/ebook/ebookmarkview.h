// TOVI Theme Studio
// CEBookMarkView: the e-book bookmark screen — the engine's 25 bookmark slots five to a page, to
// store the reading position in or to go back to.
#pragma once

#include "core/view.h"
#include "draw/surface.h"
#include "ebook/ebookpanel.h"

class CEBookMarkView : public CView {
 public:
  // Loads the button picture when missing.
  void Initialize(bool refresh) override;
  // Frees the button picture; on leaving (!refresh) also saves the engine's state, so every way
  // out of the screen reaches root/ebook.ini.
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  // Up and down move by a slot, left and right by a page; A stores the open book's position in
  // the slot, B goes back to the slot's book; both return to the reading screen.
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;

  // The status line with this screen's labels.
  void ShowStatusLine(SDL_Surface* screen);

  // "ebook"/"button": the A and B button pictures side by side.
  SurfacePtr buttonImage;
  CEBookPanel pen;
  // The selected slot, 0..24; kept between visits.
  int slot = 0;
};
