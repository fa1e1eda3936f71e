// TOVI Theme Studio
// Screens as PNG files.
#include "studio/pngout.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "imagefile.h"

namespace {

bool Sync(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  return close(fd) == 0 && synced;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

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

bool SavePng(const std::string& path, const tovitheme::Canvas& canvas, bool replace) {
  const std::string temp = path + ".part";
  // Synced before it takes the name, so a power cut leaves the old file or the whole new one.
  bool ok = tovitheme::WritePng(temp, canvas, false) && Sync(temp, O_RDONLY);
  int error = ok ? 0 : EIO;
  if (ok) {
    // link() fails on an existing name where rename() would replace it.
    ok = replace ? std::rename(temp.c_str(), path.c_str()) == 0
                 : link(temp.c_str(), path.c_str()) == 0;
    if (!ok) error = errno;
  }
  if (!ok || !replace) std::remove(temp.c_str());
  if (!ok) {
    errno = error;
    return false;
  }
  Sync(FolderOf(path), O_RDONLY | O_DIRECTORY);  // only durability of the name is at stake
  return true;
}
