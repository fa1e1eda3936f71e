// TOVI Theme Studio
// CDigitStrip: a skin picture of the ten digits side by side and a few marks after them, from
// which the player screens draw their times and rates right to left.
#pragma once

#include <SDL.h>

#include "draw/surface.h"

class CDigitStrip {
 public:
  // Digit d is the `digitWidth` x `height` cell at x = digitWidth x d.
  CDigitStrip(int digitWidth, int height) : digitWidth_(digitWidth), height_(height) {}

  void Load(const char* category, const char* name);
  void Release() { image.reset(); }

  // Draws the decimal digits of `number` so that the last one ends at x = right, padded with
  // leading zeros to `minimum` digits (0 with minimum 0 draws nothing); a negative number is
  // drawn as 0. Returns the width taken, also when the picture is missing, so that what is drawn
  // to its left keeps its place.
  int DrawNumber(SDL_Surface* screen, int number, int right, int top, int minimum) const;
  // Draws the `width` pixels of the strip from x = `from` so that they end at x = right; returns
  // the width.
  int DrawMark(SDL_Surface* screen, int from, int width, int right, int top) const;

  SurfacePtr image;

 private:
  int digitWidth_;
  int height_;
};
