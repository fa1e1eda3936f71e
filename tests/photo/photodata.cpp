// TOVI Theme Studio
// Photo test data made in the test.
#include "photodata.h"

#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "draw/pngwrite.h"

// Builds test input in memory. The two encoders synthesise a pattern row by row or into one pixel
// buffer, compress it and return the file's bytes as a string, which WriteFile can put on disk.
// The picture helpers share one 5-6-5 layout: TaggedPicture stores Tag(x, y) in each pixel and
// PixelAt reads a pixel back, so a test can compare a result with the tag of the source position
// it expects.
std::string MakeJpeg(int w, int h, const SJpegKind& kind) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = kind.components;
  info.in_color_space = kind.components == 1   ? JCS_GRAYSCALE
                        : kind.components == 4 ? JCS_CMYK
                                               : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kind.quality, TRUE);
  // The sampling factors come after jpeg_set_colorspace, because that call resets them.
  if (kind.components == 3) {
    if (kind.rgb) jpeg_set_colorspace(&info, JCS_RGB);
    info.comp_info[0].h_samp_factor = kind.hSample;
    info.comp_info[0].v_samp_factor = kind.vSample;
  }
  if (kind.progressive) jpeg_simple_progression(&info);
  info.arith_code = kind.arithmetic ? TRUE : FALSE;
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(w) * kind.components);
  uint32_t noise = 7;
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < kind.components; ++c) {
        int value = (x * (c + 1) + y * (3 - c)) & 0xFF;
        if (kind.noise) {
          noise = noise * 1103515245 + 12345;
          // The top four bits are below 3 for 3 of their 16 values, so about one sample in five or
          // six becomes noise.
          value = (noise >> 28) < 3 ? static_cast<int>(noise >> 16 & 0xFF) : value;
        }
        row[x * kind.components + c] = static_cast<JSAMPLE>(value);
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // libjpeg allocated this buffer with malloc, and jpeg_destroy_compress does not release it, so
  // it is copied and then freed here.
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

std::string MakeBrokenPng(int w, int h) {
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3);
  uint32_t noise = 1;
  for (size_t i = 0; i < pixels.size(); ++i) {
    noise = noise * 1103515245 + 12345;
    // Smooth with a little noise: compressed, but not to nothing.
    pixels[i] = static_cast<uint8_t>((i / 3 % static_cast<size_t>(w)) + (noise >> 29));
  }
  SPngPixels image;
  image.pixels = pixels.data();
  image.width = w;
  image.height = h;
  image.pitch = w * 3;
  std::vector<uint8_t> png;
  SPngSettings settings;
  settings.level = 1;
  if (!EncodePng(image, settings, &png)) return "";
  // Chunks after the 8-byte signature: length, type, data, CRC.
  size_t at = 8, lastData = 0, lastLength = 0;
  // Twelve bytes are a chunk's length, type and CRC, so the empty IEND chunk still fits exactly.
  while (at + 12 <= png.size()) {
    const size_t length =
        static_cast<size_t>(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    // Each IDAT overwrites the one before, which leaves the last.
    if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) {
      lastData = at + 8;
      lastLength = length;
    }
    at += 12 + length;
  }
  // The end of the deflate stream and its check, turned to nonsense.
  const size_t spoilt = std::min<size_t>(lastLength, 16);
  // XOR with a nonzero value changes every byte it touches. The chunk's CRC stays as written and
  // no longer matches.
  for (size_t i = lastData + lastLength - spoilt; i < lastData + lastLength; ++i) png[i] ^= 0x5A;
  return std::string(png.begin(), png.end());
}

// Tags repeat every 256 columns and 128 rows: Tag(379, 319) is 0x8000 | 0x3F00 | 0x7B = 0xBF7B,
// the same as Tag(123, 63).
uint16_t Tag(int x, int y) {
  return static_cast<uint16_t>(0x8000 | ((y & 0x7F) << 8) | (x & 0xFF));
}

SurfacePtr TaggedPicture(int w, int h) {
  SurfacePtr picture(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0));
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(picture->pixels) +
                                            static_cast<long>(y) * picture->pitch);
    for (int x = 0; x < w; ++x) row[x] = Tag(x, y);
  }
  return picture;
}

uint16_t PixelAt(SDL_Surface* surface, int x, int y) {
  // The pitch counts bytes, so the row is found before the cast to 16-bit pixels.
  return reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                           static_cast<long>(y) * surface->pitch)[x];
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are flushed before the
  // function returns.
  std::ofstream(path, std::ios::binary) << bytes;
}
