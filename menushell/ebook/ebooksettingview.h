// TOVI Theme Studio
// CEBookSettingView: the e-book display settings — the text and page colours of the reading
// screen, and the way to the font selection.
#pragma once

#include <string>

#include "core/view.h"
#include "draw/surface.h"
#include "ebook/ebookpanel.h"

class CEBookSettingView : public CView {
 public:
  // Loads the button picture when missing; on entry (!refresh) starts from the engine's colours
  // and font, which also brings back a font chosen in the font selection meanwhile.
  void Initialize(bool refresh) override;
  // Frees the button picture; on leaving (!refresh) forgets the font saved at entry.
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  // Up and down choose the row, left and right the colour in it; A on the font row opens the font
  // selection; B applies the colours, Back and Menu drop them and put the font back.
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;

  // The status line with this screen's labels.
  void ShowStatusLine(SDL_Surface* screen);

  // "ebook"/"button": the A and B button pictures side by side.
  SurfacePtr buttonImage;
  CEBookPanel pen;
  // 0: the text colour, 1: the page colour, 2: the font; kept between visits.
  int row = 0;
  // The colours being chosen, indices of color_index; applied only by BTN_B.
  int fontColor = 0;
  int backgroundColor = 1;
  // The engine's font when the screen was entered, for the buttons that cancel.
  std::string savedFont;
};
