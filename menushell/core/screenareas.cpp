// TOVI Theme Studio
// Areas of a screen: placed blits, areas copied back, rectangles cut to a surface.
#include "core/screenareas.h"

#include <algorithm>

#include "draw/blit.h"

// Builds SDL rectangles from plain ints for blits and clipping. CopyArea goes through BlitAt with
// the same corner for source and destination, so a piece of background lands where it came from.
void BlitAt(SDL_Surface* picture, SDL_Rect* source, SDL_Surface* screen, int x, int y) {
  if (picture == nullptr) return;
  SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  BlitSurface(picture, source, screen, &place);
}

void CopyArea(SDL_Surface* from, SDL_Surface* screen, int x, int y, int w, int h) {
  // A negative size would wrap in the Uint16 casts below: -1 would become 65535.
  if (from == nullptr || w <= 0 || h <= 0) return;
  SDL_Rect area = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                   static_cast<Uint16>(h)};
  BlitAt(from, &area, screen, x, y);
}

SDL_Rect ClipToSurface(const SDL_Surface* surface, int x, int y, int w, int h) {
  const int left = std::max(x, 0), top = std::max(y, 0);
  // The right edge counts from the uncut x: x = -5 with w = 20 gives left 0, right 15 and a width
  // of 15.
  const int right = std::min(x + w, surface->w), bottom = std::min(y + h, surface->h);
  if (right <= left || bottom <= top) return {0, 0, 0, 0};
  return {static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(right - left),
          static_cast<Uint16>(bottom - top)};
}
