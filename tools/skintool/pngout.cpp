// TOVI Theme Studio
// Screens as PNG files.
#include "pngout.h"

#include <cstdio>

#include "imagefile.h"

tovitheme::Canvas CanvasOf(SDL_Surface* surface) {
  tovitheme::Canvas canvas(surface->w, surface->h);
  std::vector<uint8_t>& pixels = canvas.pixels();
  SDL_LockSurface(surface);
  const int bytes = surface->format->BytesPerPixel;
  for (int y = 0; y < surface->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      const Uint8* at = row + x * bytes;
      Uint32 value = 0;
      switch (bytes) {
        case 1:
          value = *at;
          break;
        case 2:
          value = *reinterpret_cast<const Uint16*>(at);
          break;
        case 3:
          value = at[0] | at[1] << 8 | at[2] << 16;
          break;
        default:
          value = *reinterpret_cast<const Uint32*>(at);
          break;
      }
      Uint8* out = &pixels[(static_cast<size_t>(y) * surface->w + x) * 4];
      SDL_GetRGB(value, surface->format, &out[0], &out[1], &out[2]);
      out[3] = 255;
    }
  }
  SDL_UnlockSurface(surface);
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
