// TOVI Theme Studio
// Screens as PNG files.
#include "pngout.h"

#include <cerrno>
#include <cstring>

#include "draw/blit.h"
#include "draw/pngwrite.h"
#include "imagefile.h"
#include "platform/atomicfile.h"

tovitheme::Canvas CanvasOf(SDL_Surface* surface) {
  // The SDL surface below works directly in this canvas's pixels: the blit fills the canvas, and
  // freeing the surface leaves them alone because SDL does not own them.
  tovitheme::Canvas canvas(surface->w, surface->h);
  // Blitted onto a surface laid out as the canvas is (R G B A bytes), SDL does the conversion.
  SDL_Surface* rgba =
      SDL_CreateRGBSurfaceFrom(canvas.pixels().data(), surface->w, surface->h, 32, surface->w * 4,
                               0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
  if (rgba == nullptr) return canvas;
  // A pixel that the blit skips, such as one of the source's colour key, stays opaque black.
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

namespace {

bool Written(bool done, const std::string& path, std::string* error) {
  // errno is read here, so the write must be the last call before this one; both callers make it
  // in the argument list. On success `error` is left as it was.
  if (!done) *error = path + ": cannot be written (" + std::strerror(errno) + ")";
  return done;
}

}  // namespace

bool WritePicture(const std::string& path, const tovitheme::Canvas& canvas, std::string* error) {
  return Written(SavePng(path, canvas), path, error);
}

bool WriteReport(const std::string& path, const std::string& text, std::string* error) {
  return Written(ReplaceFile(path, text), path, error);
}
