// TOVI Theme Studio
// Screens as PNG files.
#include "pngout.h"

#include "draw/blit.h"
#include "draw/pngwrite.h"
#include "imagefile.h"

tovitheme::Canvas CanvasOf(SDL_Surface* surface) {
  tovitheme::Canvas canvas(surface->w, surface->h);
  // Blitted onto a surface laid out as the canvas is (R G B A bytes), SDL does the conversion.
  SDL_Surface* rgba =
      SDL_CreateRGBSurfaceFrom(canvas.pixels().data(), surface->w, surface->h, 32, surface->w * 4,
                               0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
  if (rgba == nullptr) return canvas;
  FillRect(rgba, nullptr, SDL_MapRGBA(rgba->format, 0, 0, 0, 255));
  BlitSurface(surface, nullptr, rgba, nullptr);
  FreeSurface(rgba);
  return canvas;
}

bool SavePng(const std::string& path, const tovitheme::Canvas& canvas, bool replace) {
  SPngSettings settings = tovitheme::kPngSettings;
  settings.level = -1;
  return ::SavePng(path, tovitheme::PngPixels(canvas), settings, replace);
}
