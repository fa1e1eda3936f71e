// TOVI Theme Studio
// The photo engine's pixels: 16-bit RGB565 surfaces and their rows.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "draw/surface.h"

inline SurfacePtr Surface16(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0));
}

inline uint16_t* Row16(SDL_Surface* surface, int y) {
  return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(surface->pixels) +
                                     static_cast<long>(y) * surface->pitch);
}

inline bool Is565(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  return f->BitsPerPixel == 16 && f->Rmask == 0xF800 && f->Gmask == 0x07E0 && f->Bmask == 0x001F;
}

// `surface` at 16 bits: the surface itself when it is RGB565 already, else a converted copy held
// in `holder`; null when no copy can be made.
inline SDL_Surface* As565(SDL_Surface* surface, SurfacePtr* holder) {
  if (Is565(surface)) return surface;
  const SurfacePtr format = Surface16(1, 1);
  if (format == nullptr) return nullptr;
  holder->reset(SDL_ConvertSurface(surface, format->format, SDL_SWSURFACE));
  return holder->get();
}
