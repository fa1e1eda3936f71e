// TOVI Theme Studio
// Screens as PNG files.
#include "pngout.h"

#include <cstdio>

#include "imagefile.h"

tovitheme::Canvas CanvasOf(SDL_Surface* surface) {
  tovitheme::Canvas canvas(surface->w, surface->h);
  // Blitted onto a surface laid out as the canvas is (R G B A bytes), SDL does the conversion.
  SDL_Surface* rgba =
      SDL_CreateRGBSurfaceFrom(canvas.pixels().data(), surface->w, surface->h, 32, surface->w * 4,
                               0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
  if (rgba == nullptr) return canvas;
  SDL_FillRect(rgba, nullptr, SDL_MapRGBA(rgba->format, 0, 0, 0, 255));
  SDL_BlitSurface(surface, nullptr, rgba, nullptr);
  SDL_FreeSurface(rgba);
  return canvas;
}

bool SavePng(const std::string& path, const tovitheme::Canvas& canvas) {
  const std::string temp = path + ".part";
  if (!tovitheme::WritePng(temp, canvas, false) || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}
