// TOVI Theme Studio
// CIconMenu: the eight-icon menu both the main menu and the settings menu show: sheet geometry,
// cursor ring, icon animation, partial repaints, the stick directions and opening the chosen
// icon's screen.
#pragma once

#include <SDL.h>

#include "core/view.h"
#include "draw/surface.h"
#include "skin/skinengine.h"

class CIconMenu {
 public:
  // Loads the background of screen `view` and the icon sheet ("button") of its skin category.
  void Load(ViewMode view);
  void Free();

  // Paints the menu. A `redrawMark` of -1 repaints everything, otherwise only the icon drawn as
  // selected last time and the selected one. Returns false when there is no icon sheet (only the
  // background was shown); the caller then leaves `redrawMark` as it is.
  bool Draw(SDL_Surface* screen, int redrawMark, const SMenuAnimation& animation);
  // True while the selected icon still has frames to play.
  bool Animating(const SMenuAnimation& animation) const;

  // Cursor moves, each with the cursor sound; false when the move is not possible (no sound and
  // nothing to redraw then). Up and down stay within the two rows, left and right go round.
  bool Up();
  bool Down();
  bool Left();
  bool Right();

  // The stick directions of both menus: BTN_UP, BTN_LEFT, BTN_DOWN and BTN_RIGHT call the cursor
  // operation of `view`, the screen that shows the menu. False for every other button, which the
  // screen handles itself.
  static bool Steer(CView& view, SDL_Surface* screen, uint8_t button);
  // Opens the screen `targets` names for the selected icon, with the confirm sound.
  void Open(const ViewMode (&targets)[8]) const;

  // Cell size of the icon sheet for a greatest frame count.
  static void CellSize(const SDL_Surface* sheet, int maxFrames, int* w, int* h);
  // Top-left corner of icon `i` (0..7) for cells of w x h: centred in 80 x 90 fields from y 55
  // and 145.
  static void IconPlace(int i, int w, int h, int* x, int* y);

  int cursor = 0;     // selected icon, 0..7
  int frame = 0;      // animation frame of the selected icon shown last
  int loopsLeft = 0;  // rounds still to play; -1 = endless
  SurfacePtr body;
  SurfacePtr button;

 private:
  bool Move(int to);
};
