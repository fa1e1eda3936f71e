// TOVI Theme Studio
// AlphaBlit: SDL_BlitSurface with a direct path for the pictures with an alpha channel that the
// screens lay over the screen and over the full-screen canvases.
#pragma once

#include <SDL.h>

// Exactly what SDL_BlitSurface(source, sourceRect, target, targetRect) does, to the bit and to
// the rectangle written back. A picture with an alpha channel in the byte order SDL_image decodes
// PNG files to (red in the lowest byte) is laid over a 5-6-5 surface or a 24-bit canvas (bytes red,
// green, blue) here directly: SDL has no fast blitter for these pairs, and its generic one unpacks
// and packs every pixel through the format tables. Every other pair goes to SDL_BlitSurface.
// A surface alpha given to a picture with an alpha channel weighs on SDL's blit but does not show
// in the picture's format under the SDL 1.2 layer in use: such a picture must not come here (the
// program gives a surface alpha only to the transition and replacement surfaces, which have none).
int AlphaBlit(SDL_Surface* source, SDL_Rect* sourceRect, SDL_Surface* target, SDL_Rect* targetRect);

// The direct path alone: false, with nothing touched, when the pair or the surfaces' settings
// (blending off, a colour key, a surface alpha, a surface that must be locked) are not the ones it
// takes; otherwise the blit is done as SDL would do it and `*result` is SDL's result.
bool BlendPixelAlpha(SDL_Surface* source, SDL_Rect* sourceRect, SDL_Surface* target,
                     SDL_Rect* targetRect, int* result);
