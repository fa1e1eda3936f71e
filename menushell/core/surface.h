// TOVI Theme Studio
// SurfacePtr: the one owner of an SDL surface that outlives a function; the screen's size.
#pragma once

#include <SDL.h>

#include <memory>

// The video surface, the transition surfaces and every full-screen picture.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kScreenDepth = 16;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Frees the surface it holds with SDL_FreeSurface when reset or destroyed. The video surface
// belongs to SDL and is never held by one.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
