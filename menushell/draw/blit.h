// TOVI Theme Studio
// The engine's drawing entry points: every blit, fill and free of the program's own code goes
// through these, so that the one draw observer sees them all, and the quick paths live here only.
#pragma once

#include <SDL.h>

// Exactly what SDL_BlitSurface(source, sourceRect, target, targetRect) does, to the bit and to
// the rectangle written back, then told to the draw observer. Two pairs SDL has no quick blitter
// for are done here directly: a picture with an alpha channel in the byte order SDL_image decodes
// PNG files to laid over a 5-6-5 surface or a 24-bit canvas (BlendPixelAlpha), and an opaque
// 24-bit canvas copied whole into a 5-6-5 surface of its size (CopyCanvasTo565).
// A surface alpha given to a picture with an alpha channel weighs on SDL's blit but does not show
// in the picture's format under the SDL 1.2 layer in use: such a picture must not come here (the
// program gives a surface alpha only to the transition and replacement surfaces, which have none).
int BlitSurface(SDL_Surface* source, SDL_Rect* sourceRect, SDL_Surface* target,
                SDL_Rect* targetRect);
// SDL_FillRect, then told to the draw observer.
int FillRect(SDL_Surface* target, SDL_Rect* rect, Uint32 colour);
// Told to the draw observer, then SDL_FreeSurface; null is ignored as SDL ignores it.
void FreeSurface(SDL_Surface* surface);

// The quick paths alone: false, with nothing touched, when the pair or the surfaces' settings
// (blending off, a colour key, a surface alpha, a surface that must be locked, a clipping the path
// does not take) are not the ones it takes; otherwise the blit is done as SDL would do it and
// `*result` is SDL's result. Nothing is told to the observer.
bool BlendPixelAlpha(SDL_Surface* source, SDL_Rect* sourceRect, SDL_Surface* target,
                     SDL_Rect* targetRect, int* result);
// Whole surfaces only: no source rectangle, the target rectangle at (0, 0) or none, the target's
// clip rectangle all of it. Each channel is cut to its bits, as SDL's blit between these formats
// does, in one pass without its per-pixel unpacking.
bool CopyCanvasTo565(SDL_Surface* source, SDL_Rect* sourceRect, SDL_Surface* target,
                     SDL_Rect* targetRect, int* result);
