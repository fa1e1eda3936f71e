// TOVI Theme Studio
// Photo test data made in the test.
#include "photodata.h"

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

// Builds photo test data: JPEG bytes compressed in memory by libjpeg, and 16-bit pictures whose
// pixels encode their own position. Tests write the bytes out with WriteFile, load them, and
// compare what PixelAt reads with Tag.
std::string MakeJpeg(int w, int h, const SJpegKind& kind) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the memory itself, and the caller has to free it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = kind.components;
  info.in_color_space = kind.components == 1   ? JCS_GRAYSCALE
                        : kind.components == 4 ? JCS_CMYK
                                               : JCS_RGB;
  // Needs the input colour space set first, and resets the coding choices, so quality, progression
  // and arithmetic coding follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kind.quality, TRUE);
  if (kind.progressive) jpeg_simple_progression(&info);
  info.arith_code = kind.arithmetic ? TRUE : FALSE;
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(w) * kind.components);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < kind.components; ++c) {
        // A different slope for each component: x 10, y 2 gives 16, 24, 32.
        row[x * kind.components + c] = static_cast<JSAMPLE>((x * (c + 1) + y * (3 - c)) & 0xFF);
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Buffer and size are final only after jpeg_finish_compress, and destroying the compressor does
  // not free the buffer.
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

// The top bit keeps a tag from ever being 0, or black. Tag(199, 99) is 0xE3C7; tags repeat every
// 256 columns and 128 rows.
uint16_t Tag(int x, int y) {
  return static_cast<uint16_t>(0x8000 | ((y & 0x7F) << 8) | (x & 0xFF));
}

SurfacePtr TaggedPicture(int w, int h) {
  SurfacePtr picture(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0));
  for (int y = 0; y < h; ++y) {
    // The pitch counts bytes and may include padding, so rows are stepped in bytes before the
    // cast.
    auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(picture->pixels) +
                                            static_cast<long>(y) * picture->pitch);
    for (int x = 0; x < w; ++x) row[x] = Tag(x, y);
  }
  return picture;
}

// Only for 16-bit surfaces, with x and y inside them.
uint16_t PixelAt(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                           static_cast<long>(y) * surface->pitch)[x];
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the file can be read on return.
  std::ofstream(path, std::ios::binary) << bytes;
}
