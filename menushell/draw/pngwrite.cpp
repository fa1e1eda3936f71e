// TOVI Theme Studio
// PNG encoding through libpng into memory, and PNG files written whole.
#include "draw/pngwrite.h"

#include <png.h>

#include <cerrno>
#include <cstdio>

#include "draw/blit.h"
#include "draw/surface.h"
#include "platform/atomicfile.h"

namespace {

// Called by libpng with each piece of the encoded stream. The io pointer is the vector that
// EncodePng hands to png_set_write_fn, so the pieces are added in order behind one another.
void Append(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

// Memory needs no flushing, but the function must exist: given null, libpng falls back on its own
// flush, which takes the io pointer for a FILE.
void Flush(png_structp) {}

}  // namespace

bool EncodePng(const SPngPixels& image, const SPngSettings& settings, std::vector<uint8_t>* out) {
  out->clear();
  if (image.pixels == nullptr || image.width <= 0 || image.height <= 0 ||
      (image.channels != 3 && image.channels != 4)) {
    return false;
  }
  // Three-channel pixels have no alpha to keep, so asking for it still gives an RGB file.
  const bool alpha = settings.alpha && image.channels == 4;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Four channels written as RGB lose their alpha row by row.
  std::vector<uint8_t> row;
  // Sized only when alpha has to be dropped; an empty row tells the loop below to pass the source
  // rows straight on. It is set up before setjmp, so a jump back never skips its construction.
  if (image.channels == 4 && !alpha) row.resize(static_cast<size_t>(image.width) * 3);
  // An error in any libpng call below jumps back to here, where the bytes written so far are
  // thrown away.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out->clear();
    return false;
  }
  png_set_write_fn(png, out, Append, Flush);
  png_set_IHDR(png, info, image.width, image.height, 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Level 0 is a real level (no compression), so only a negative one leaves the default.
  if (settings.level >= 0) png_set_compression_level(png, settings.level);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    // Steps by pitch, as rows may be padded at the end; widened first so that a large picture does
    // not overflow an int.
    const uint8_t* in = image.pixels + static_cast<size_t>(y) * image.pitch;
    if (row.empty()) {
      png_write_row(png, const_cast<png_bytep>(in));
      continue;
    }
    for (int x = 0; x < image.width; ++x) {
      // For x = 2, bytes 8, 9 and 10 go to 6, 7 and 8, and the alpha in byte 11 is dropped without
      // blending.
      row[3 * x] = in[4 * x];
      row[3 * x + 1] = in[4 * x + 1];
      row[3 * x + 2] = in[4 * x + 2];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

SPngPixels PixelsOfCanvas(SDL_Surface* canvas) {
  SPngPixels image;
  // The masks describe the pixel as a number, so the bytes are red, green, blue only on a
  // little-endian machine. The result points into the surface and copies nothing; a refused
  // surface gives null pixels, which EncodePng turns down.
  if (canvas == nullptr || !HasRgbMasks(canvas->format, false) || SDL_MUSTLOCK(canvas) ||
      SDL_BYTEORDER != SDL_LIL_ENDIAN) {
    return image;
  }
  image.pixels = static_cast<const uint8_t*>(canvas->pixels);
  image.width = canvas->w;
  image.height = canvas->h;
  image.pitch = canvas->pitch;
  image.channels = 3;
  return image;
}

SDL_Surface* CanvasCopy(SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  // These masks are the ones HasRgbMasks asks for without alpha, so PixelsOfCanvas can read the
  // copy. The caller owns it.
  SDL_Surface* canvas = SDL_CreateRGBSurface(SDL_SWSURFACE, surface->w, surface->h, 24, 0x0000FF,
                                             0x00FF00, 0xFF0000, 0);
  if (canvas == nullptr) return nullptr;
  // Black first, so that a pixel the blit leaves out still has a known colour.
  FillRect(canvas, nullptr, 0);
  if (BlitSurface(surface, nullptr, canvas, nullptr) != 0) {
    FreeSurface(canvas);
    return nullptr;
  }
  return canvas;
}

bool SavePng(const std::string& path, const SPngPixels& image, const SPngSettings& settings,
             bool replace) {
  std::vector<uint8_t> png;
  // Encoded completely before the file is opened, so a picture that cannot be encoded never gets
  // as far as the disk.
  if (!EncodePng(image, settings, &png)) {
    errno = EINVAL;
    return false;
  }
  CAtomicFile file(path);
  if (!file.Opened()) return false;
  // Cleared so that a short write which sets no errno is reported as EIO and not as some older
  // error.
  errno = 0;
  if (std::fwrite(png.data(), 1, png.size(), file.file()) != png.size()) {
    if (errno == 0) errno = EIO;
    return false;
  }
  return file.Commit(replace);
}
