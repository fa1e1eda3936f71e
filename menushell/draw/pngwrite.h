// TOVI Theme Studio
// PNG encoding through libpng, the one encoder of everything the system writes as PNG: package
// entries, screenshots, the default theme.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// Rows of 8-bit channels: red, green, blue and, with four channels, alpha, in this byte order.
struct SPngPixels {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;     // bytes from one row to the next
  int channels = 3;  // 3 or 4
};

struct SPngSettings {
  bool alpha = false;  // keep the alpha channel of four-channel pixels (an RGBA file), else RGB
  int level = -1;      // zlib's compression level, -1 for its default
};

// 8-bit RGB or RGBA, no interlacing, no time or text chunks: the same bytes for the same pixels.
// False, with `png` empty, when libpng fails.
bool EncodePng(const SPngPixels& image, const SPngSettings& settings, std::vector<uint8_t>* png);

// The pixels of a 24-bit surface with the bytes red, green, blue (a canvas); width 0 for any
// other layout. The surface must stay as it is while the pixels are used.
SPngPixels PixelsOfCanvas(SDL_Surface* canvas);

// The colours of `surface` (any SDL format without alpha) as an opaque 24-bit canvas of its size;
// null when none can be made.
SDL_Surface* CanvasCopy(SDL_Surface* surface);

// Encodes `image` and writes it at `path` whole or not at all. With `replace` false an existing
// file at `path` is never touched: the call fails with errno EEXIST instead. False, errno telling
// why, when nothing was written.
bool SavePng(const std::string& path, const SPngPixels& image, const SPngSettings& settings,
             bool replace = true);
