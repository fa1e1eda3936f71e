// TOVI Theme Studio
// libpng's own decoding of a PNG held in memory: the reference the quick PNG decoder is held to,
// by the tests and the differential fuzz target alike.
#pragma once

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "draw/surface.h"

namespace libpngreference {

struct SMemory {
  const std::string* bytes;
  size_t at;
};

inline void ReadMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* memory = static_cast<SMemory*>(png_get_io_ptr(png));
  if (count > memory->bytes->size() - memory->at) png_error(png, "cut short");
  std::memcpy(out, memory->bytes->data() + memory->at, count);
  memory->at += count;
}

[[noreturn]] inline void Failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
inline void Warned(png_structp, png_const_charp) {}

}  // namespace libpngreference

// The whole file read by png_read_png with palette, grey, fewer than 8 bits and transparent
// colours expanded, 16 bits cut to 8, as RGB or RGBA bytes in a surface of the program's layout;
// null when libpng refuses the file.
inline SurfacePtr ThroughLibpng(const std::string& bytes) {
  using namespace libpngreference;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Failed, Warned);
  png_infop info = png_create_info_struct(png);
  SMemory memory = {&bytes, 0};
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
  }
  png_set_read_fn(png, &memory, ReadMemory);
  png_read_png(png, info, PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_GRAY_TO_RGB,
               nullptr);
  const int width = static_cast<int>(png_get_image_width(png, info));
  const int height = static_cast<int>(png_get_image_height(png, info));
  const int channels = png_get_channels(png, info);
  png_bytepp rows = png_get_rows(png, info);
  SurfacePtr picture(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, channels * 8, 0x0000FF,
                                          0x00FF00, 0xFF0000, channels == 4 ? 0xFF000000 : 0));
  for (int y = 0; y < height && picture != nullptr; ++y) {
    std::memcpy(static_cast<Uint8*>(picture->pixels) + y * picture->pitch, rows[y],
                static_cast<size_t>(width) * channels);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return picture;
}
