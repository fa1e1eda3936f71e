// TOVI Theme Studio
// Areas of a screen for screens of every folder: a picture or a part of it blitted to a place, an
// area copied back from a background, the part of a rectangle that lies on a surface.
#pragma once

#include <SDL.h>

// Blits the `source` area of `picture` (all of it when null) with its top-left corner at (x, y);
// nothing without a picture.
void BlitAt(SDL_Surface* picture, SDL_Rect* source, SDL_Surface* screen, int x, int y);
// Copies the area (x, y, w, h) of `from` to the same place on `screen`; nothing without `from`.
void CopyArea(SDL_Surface* from, SDL_Surface* screen, int x, int y, int w, int h);
// The part of (x, y, w, h) that lies on `surface`; all zero when no part does.
SDL_Rect ClipToSurface(const SDL_Surface* surface, int x, int y, int w, int h);
