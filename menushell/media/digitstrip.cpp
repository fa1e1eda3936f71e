// TOVI Theme Studio
// CDigitStrip: the digit strips of the player screens.
#include "media/digitstrip.h"

#include "core/mainmenuapp.h"
#include "core/screenareas.h"

void CDigitStrip::Load(const char* category, const char* name) {
  image.reset(theApp.LoadImage(category, name, nullptr));
}

int CDigitStrip::DrawNumber(SDL_Surface* screen, int number, int right, int top,
                            int minimum) const {
  int left = right;
  // The lowest digit comes first and each next one goes to its left: 7 with minimum 2 draws 7,
  // then a padding 0, and returns twice digitWidth_.
  for (int count = 0, rest = number > 0 ? number : 0; rest > 0 || count < minimum; ++count) {
    left -= DrawMark(screen, digitWidth_ * (rest % 10), digitWidth_, left, top);
    rest /= 10;
  }
  return right - left;
}

int CDigitStrip::DrawMark(SDL_Surface* screen, int from, int width, int right, int top) const {
  SDL_Rect cell = {static_cast<Sint16>(from), 0, static_cast<Uint16>(width),
                   static_cast<Uint16>(height_)};
  // The blit takes a left edge, so a 3 pixel mark with right 300 starts at x 297.
  BlitAt(image.get(), &cell, screen, right - width, top);
  return width;
}
