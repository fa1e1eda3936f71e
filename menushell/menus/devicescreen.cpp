// TOVI Theme Studio
// Drawing helpers and the serial number text shared by the device screens.
#include "menus/devicescreen.h"

#include <algorithm>
#include <cstring>

#include "core/mainmenuapp.h"
#include "draw/blit.h"

void FormatSerial(const unsigned char* serial, char* text) {
  char* out = text;
  auto copy = [&out, serial](int from, int count) {
    std::memcpy(out, serial + from, static_cast<size_t>(count));
    out += count;
  };
  auto put = [&out](const char* separator) {
    const size_t length = std::strlen(separator);
    std::memcpy(out, separator, length);
    out += length;
  };
  copy(0, 4);
  put(".");
  copy(4, 2);
  put(".");
  copy(6, 2);
  put(" - ");
  copy(8, 8);
  put(" - ");
  copy(16, 8);
  *out = '\0';
}

void BlitAt(SDL_Surface* picture, SDL_Rect* source, SDL_Surface* screen, int x, int y) {
  if (picture == nullptr) return;
  SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  BlitSurface(picture, source, screen, &place);
}

void CopyArea(SDL_Surface* from, SDL_Surface* screen, int x, int y, int w, int h) {
  if (from == nullptr || w <= 0 || h <= 0) return;
  SDL_Rect area = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                   static_cast<Uint16>(h)};
  BlitAt(from, &area, screen, x, y);
}

void UpdateClipped(SDL_Surface* screen, int x, int y, int w, int h) {
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + w, screen->w), bottom = std::min(y + h, screen->h);
  if (right > left && bottom > top)
    theApp.PresentRect(screen, left, top, right - left, bottom - top);
}
