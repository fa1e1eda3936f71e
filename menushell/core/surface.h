// TOVI Theme Studio
// SurfacePtr: the one owner of an SDL surface that outlives a function.
#pragma once

#include <SDL.h>

#include <memory>

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Frees the surface it holds with SDL_FreeSurface when reset or destroyed. The video surface
// belongs to SDL and is never held by one.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
