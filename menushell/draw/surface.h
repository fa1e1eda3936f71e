// TOVI Theme Studio
// SurfacePtr: the one owner of an SDL surface that outlives a function; the screen's size; the
// pixel layouts the quick paths are written for.
#pragma once

#include <SDL.h>

#include <memory>

#include "draw/blit.h"

// The video surface, the transition surfaces and every full-screen picture.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kScreenDepth = 16;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { FreeSurface(surface); }
};

// Frees the surface it holds (FreeSurface) when reset or destroyed. The video surface
// belongs to SDL and is never held by one.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// 24 bits (32 with alpha) with red in the lowest byte of the pixel, then green, blue and alpha, no
// palette: what SDL_image makes of 8-bit RGB and RGBA pictures, and the canvases. In memory the
// bytes are in that order only on a little-endian machine.
inline bool HasRgbMasks(const SDL_PixelFormat* format, bool alpha) {
  return format->palette == nullptr && format->BytesPerPixel == (alpha ? 4 : 3) &&
         format->Rmask == 0x000000FF && format->Gmask == 0x0000FF00 &&
         format->Bmask == 0x00FF0000 && format->Amask == (alpha ? 0xFF000000 : 0);
}

// The screen's 16 bits: red 5, green 6, blue 5, from the highest bit down.
inline bool IsRgb565(const SDL_PixelFormat* format) {
  return format->palette == nullptr && format->BytesPerPixel == 2 && format->Rmask == 0xF800 &&
         format->Gmask == 0x07E0 && format->Bmask == 0x001F && format->Amask == 0;
}
