// TOVI Theme Studio
// libjpeg loaded at the first JPEG photo decoded: the entry points the photo loader calls, under
// their own names, each handing over to the library's. No picture of the first frame is a JPEG.
#include <cstddef>
#include <cstdio>
#include <cstring>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/latelib.h"

namespace {

CLateLibrary& JpegLibrary() {
  static CLateLibrary library("libjpeg.so.62");
  return library;
}

template <typename F>
F Real(const char* name) {
  return LateFunction<F>(JpegLibrary(), name);
}

// Without the library every decode fails the way libjpeg reports a failure: through the error
// manager's exit, which the caller has set to its own.
void NoLibraryExit(j_common_ptr info) { info->err->error_exit(info); }

void NoExit(j_common_ptr) {}
void NoMessage(j_common_ptr, int) {}
void NoOutput(j_common_ptr) {}

}  // namespace

extern "C" {

struct jpeg_error_mgr* jpeg_std_error(struct jpeg_error_mgr* err) {
  static const auto real = Real<decltype(&jpeg_std_error)>("jpeg_std_error");
  if (real != nullptr) return real(err);
  // A manager that does nothing until the caller puts its own exit in.
  std::memset(err, 0, sizeof(*err));
  err->error_exit = NoExit;
  err->emit_message = NoMessage;
  err->output_message = NoOutput;
  return err;
}

void jpeg_CreateDecompress(j_decompress_ptr cinfo, int version, size_t structsize) {
  static const auto real = Real<decltype(&jpeg_CreateDecompress)>("jpeg_CreateDecompress");
  if (real != nullptr) {
    real(cinfo, version, structsize);
  } else {
    NoLibraryExit(reinterpret_cast<j_common_ptr>(cinfo));
  }
}

void jpeg_destroy_decompress(j_decompress_ptr cinfo) {
  static const auto real = Real<decltype(&jpeg_destroy_decompress)>("jpeg_destroy_decompress");
  if (real != nullptr) real(cinfo);
}

int jpeg_read_header(j_decompress_ptr cinfo, boolean require_image) {
  static const auto real = Real<decltype(&jpeg_read_header)>("jpeg_read_header");
  return real != nullptr ? real(cinfo, require_image) : JPEG_SUSPENDED;
}

void jpeg_calc_output_dimensions(j_decompress_ptr cinfo) {
  static const auto real =
      Real<decltype(&jpeg_calc_output_dimensions)>("jpeg_calc_output_dimensions");
  if (real != nullptr) real(cinfo);
}

boolean jpeg_start_decompress(j_decompress_ptr cinfo) {
  static const auto real = Real<decltype(&jpeg_start_decompress)>("jpeg_start_decompress");
  return real != nullptr ? real(cinfo) : FALSE;
}

JDIMENSION jpeg_read_scanlines(j_decompress_ptr cinfo, JSAMPARRAY scanlines, JDIMENSION max_lines) {
  static const auto real = Real<decltype(&jpeg_read_scanlines)>("jpeg_read_scanlines");
  return real != nullptr ? real(cinfo, scanlines, max_lines) : 0;
}

boolean jpeg_finish_decompress(j_decompress_ptr cinfo) {
  static const auto real = Real<decltype(&jpeg_finish_decompress)>("jpeg_finish_decompress");
  return real != nullptr ? real(cinfo) : FALSE;
}

boolean jpeg_resync_to_restart(j_decompress_ptr cinfo, int desired) {
  static const auto real = Real<decltype(&jpeg_resync_to_restart)>("jpeg_resync_to_restart");
  return real != nullptr ? real(cinfo, desired) : FALSE;
}

}  // extern "C"
