// TOVI Theme Studio
// CJpegLoad: JPEG photos decoded by libjpeg at a reduced scale, row by row into the engine.
//
// libjpeg reports errors by longjmp back into the load. The functions that set the jump target
// (the Decode... functions below) hold nothing with a destructor, and everything libjpeg runs
// between them and the jump is C, so the jump skips no destructor; each of them destroys the
// decoder and closes the stream on every path.
#include "photo/jpegload.h"

#include <SDL.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// jpeglib.h needs FILE and size_t first.
#include <jpeglib.h>

#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "photo/surface16.h"

namespace {

constexpr long kComicLimit = 2796201;
constexpr int kWidestRow = 9999;
constexpr long kMemoryLimit = 1048576;
// Rows offered to the decoder per call; it fills as many as it has ready.
constexpr JDIMENSION kRowsAtOnce = 16;
// A scaled picture held whole for the screen fit may not be larger than this (a forged header of
// 65535 x 65535 still scales to 8192 x 8192).
constexpr long kLargestScreenDecode = CPhotoViewer::kMaxPicturePixels;

struct SErrorManager {
  jpeg_error_mgr pub;
  jmp_buf jump;
};

struct SSourceManager {
  jpeg_source_mgr pub;
  SDL_RWops* stream;
  bool ended;  // the stream gave all it had: only inserted end markers follow
};

// Shared by every load; loads never overlap (the engine's loader lock).
SSourceManager sourceManager;
JOCTET sourceBuffer[32768];
JSAMPLE rowBuffer[30000];  // one row of up to 10000 RGB pixels

void my_error_exit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<SErrorManager*>(info->err)->jump, 1);
}

void output_no_message(j_common_ptr) {}

void init_source(j_decompress_ptr) {}
void term_source(j_decompress_ptr) {}

// An empty stream yields an end-of-image marker, so a truncated file decodes to its end.
boolean fill_input_buffer(j_decompress_ptr info) {
  auto* source = reinterpret_cast<SSourceManager*>(info->src);
  int count = source->ended ? 0 : SDL_RWread(source->stream, sourceBuffer, 1, sizeof(sourceBuffer));
  if (count <= 0) {
    // Asking the file again at its end costs a system call for every two bytes a segment
    // length claims beyond it.
    source->ended = true;
    sourceBuffer[0] = 0xFF;
    sourceBuffer[1] = JPEG_EOI;
    count = 2;
  }
  source->pub.next_input_byte = sourceBuffer;
  source->pub.bytes_in_buffer = static_cast<size_t>(count);
  return TRUE;
}

void skip_input_data(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  jpeg_source_mgr* source = info->src;
  while (count > static_cast<long>(source->bytes_in_buffer)) {
    count -= static_cast<long>(source->bytes_in_buffer);
    fill_input_buffer(info);
  }
  source->next_input_byte += count;
  source->bytes_in_buffer -= static_cast<size_t>(count);
}

void InstallSource(j_decompress_ptr info, SDL_RWops* stream) {
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  sourceManager.pub.init_source = init_source;
  sourceManager.pub.fill_input_buffer = fill_input_buffer;
  sourceManager.pub.skip_input_data = skip_input_data;
  sourceManager.pub.resync_to_restart = jpeg_resync_to_restart;
  sourceManager.pub.term_source = term_source;
  sourceManager.pub.next_input_byte = nullptr;
  sourceManager.pub.bytes_in_buffer = 0;
  sourceManager.stream = stream;
  sourceManager.ended = false;
  info->src = &sourceManager.pub;
}

void InstallErrors(j_decompress_ptr info, SErrorManager* error) {
  info->err = jpeg_std_error(&error->pub);
  error->pub.error_exit = my_error_exit;
  error->pub.output_message = output_no_message;
}

// Reads the header and sets the decoder up for `limit`, giving pixels of `space`: returns the
// full-scale size in `width` and `height` and leaves the scaled size in the decoder.
void Prepare(j_decompress_ptr info, SDL_RWops* stream, long limit, J_COLOR_SPACE space, int* width,
             int* height) {
  jpeg_create_decompress(info);
  InstallSource(info, stream);
  jpeg_read_header(info, TRUE);
  *width = static_cast<int>(info->image_width);
  *height = static_cast<int>(info->image_height);
  info->out_color_space = space;
  // RGB565 is then the RGB pixel cut to its top 5, 6 and 5 bits, as a conversion would cut it.
  info->dither_mode = JDITHER_NONE;
  info->dct_method = JDCT_IFAST;
  info->do_fancy_upsampling = FALSE;
  info->quantize_colors = FALSE;
  info->scale_num = 1;
  info->scale_denom = 1u << JpegScaleShift(*width, *height, limit);
  info->mem->max_memory_to_use = kMemoryLimit;
  jpeg_calc_output_dimensions(info);
}

void Finish(j_decompress_ptr info, SDL_RWops* stream) {
  jpeg_finish_decompress(info);
  std::printf("decompress finished...\n");
  jpeg_destroy_decompress(info);
  SDL_RWclose(stream);
}

void Abandon(j_decompress_ptr info, SDL_RWops* stream) {
  jpeg_destroy_decompress(info);
  SDL_RWclose(stream);
}

bool RefuseWidth(j_decompress_ptr info, SDL_RWops* stream) {
  std::printf("Unsupported resolution(%d x %d)...\n", static_cast<int>(info->output_width),
              static_cast<int>(info->output_height));
  Abandon(info, stream);
  return false;
}

bool DecodeForScreen(SDL_RWops* stream, int slot) {
  jpeg_decompress_struct info;
  SErrorManager error;
  SDL_Surface* volatile surface = nullptr;
  InstallErrors(&info, &error);
  if (setjmp(error.jump)) {
    Abandon(&info, stream);
    std::printf("JPEG loading error...\n");
    if (surface != nullptr) FreeSurface(surface);
    return false;
  }
  int width, height;
  Prepare(&info, stream, kJpegScreenLimit, JCS_RGB565, &width, &height);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  if (w > kWidestRow || static_cast<long>(w) * h > kLargestScreenDecode) {
    return RefuseWidth(&info, stream);
  }
  // Decoded straight into the engine's 16-bit format, rows in place, as many as the decoder
  // gives at once: no 24-bit copy to convert afterwards.
  surface = Surface16(w, h).release();
  if (surface == nullptr) {
    std::printf("Out of memory(try Alloc Surface %d x %d)...\n", w, h);
    Abandon(&info, stream);
    return false;
  }
  jpeg_start_decompress(&info);
  JSAMPROW rows[kRowsAtOnce];
  while (info.output_scanline < info.output_height) {
    const JDIMENSION y = info.output_scanline;
    const JDIMENSION count = std::min<JDIMENSION>(kRowsAtOnce, info.output_height - y);
    for (JDIMENSION i = 0; i < count; ++i) {
      rows[i] = static_cast<JSAMPLE*>(surface->pixels) + static_cast<long>(y + i) * surface->pitch;
    }
    jpeg_read_scanlines(&info, rows, count);
  }
  Finish(&info, stream);
  theApp.photoViewer.ScreenFit(surface, width, height, slot);
  FreeSurface(surface);
  return true;
}

bool DecodeFull(SDL_RWops* stream) {
  jpeg_decompress_struct info;
  SErrorManager error;
  InstallErrors(&info, &error);
  if (setjmp(error.jump)) {
    Abandon(&info, stream);
    std::printf("JPEG loading error...\n");
    return false;
  }
  int width, height;
  Prepare(&info, stream, kJpegFullLimit, JCS_RGB, &width, &height);
  if (info.output_width > static_cast<JDIMENSION>(kWidestRow)) return RefuseWidth(&info, stream);
  CPhotoViewer& viewer = theApp.photoViewer;
  jpeg_start_decompress(&info);
  viewer.ResizeBegin(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  // A withdrawn request leaves rows unread, which makes finishing fail: the load is abandoned.
  while (viewer.fullRequest && info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW row = rowBuffer;
    jpeg_read_scanlines(&info, &row, 1);
    viewer.Resize24(rowBuffer, y);
  }
  viewer.ResizeEnd();
  Finish(&info, stream);
  return true;
}

bool DecodeComic(SDL_RWops* stream, int slot) {
  jpeg_decompress_struct info;
  SErrorManager error;
  InstallErrors(&info, &error);
  if (setjmp(error.jump)) {
    Abandon(&info, stream);
    std::printf("JPEG loading error...\n");
    return false;
  }
  int width, height;
  Prepare(&info, stream, kComicLimit, JCS_RGB, &width, &height);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  CPhotoViewer& viewer = theApp.photoViewer;
  if (w <= 320 || w > kWidestRow || h <= 240 || !viewer.ResizeComic(w, h, slot)) {
    Abandon(&info, stream);
    std::printf("Comic Image loading error...\n");
    return false;
  }
  jpeg_start_decompress(&info);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW row = rowBuffer;
    jpeg_read_scanlines(&info, &row, 1);
    viewer.Resize24(rowBuffer, y);
  }
  viewer.ResizeComicEnd();
  Finish(&info, stream);
  return true;
}

}  // namespace

int JpegScaleShift(int width, int height, long limit) {
  for (int i = 0; i <= 3; ++i) {
    const long w = width >> i, h = height >> i;
    if (w <= 10000 && w * h <= limit) return i > 0 ? i - 1 : 0;
  }
  return 4;
}

bool CJpegLoad::Load(const char* path, int slot) {
  SDL_RWops* stream = SDL_RWFromFile(path, "rb");
  return stream != nullptr && DecodeForScreen(stream, slot);
}

bool CJpegLoad::FullLoad(const char* path) {
  SDL_RWops* stream = SDL_RWFromFile(path, "rb");
  return stream != nullptr && DecodeFull(stream);
}

bool CJpegLoad::ComicLoad(const char* path, int slot) {
  SDL_RWops* stream = SDL_RWFromFile(path, "rb");
  return stream != nullptr && DecodeComic(stream, slot);
}
