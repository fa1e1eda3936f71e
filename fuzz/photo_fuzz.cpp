// TOVI Theme Studio
// Photos: the JPEG loader (fit, full resolution and comic page) through its own source and error
// managers, and SDL_image behind it for the other types and for what the JPEG loader refuses.
#include <fuzzer/FuzzedDataProvider.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>

// libjpeg's header leaves C linkage to its includer.
extern "C" {
#include <jpeglib.h>
}

#include "browse/dirlist.h"
#include "core/mainmenuapp.h"
#include "fuzzfile.h"
#include "skin/picturefile.h"

namespace {

// Photos claiming more pixels than this are left out: a few bytes can claim tens of megapixels,
// whose decoding and resampling would take the run's time away from finding new paths. Twice the
// screen each way still takes every reduction path short of the largest decoding scales; at a
// megapixel the instrumented resampling ran 15 times slower. The loaders' own size limits and
// the largest scales are the unit tests' business.
constexpr long kPixelBudget = 640L * 480;

struct SHeaderError {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

// The size a JPEG claims as libjpeg reads it, 0 when its header is unreadable.
long JpegPixels(const std::string& photo) {
  jpeg_decompress_struct info;
  SHeaderError error;
  info.err = jpeg_std_error(&error.pub);
  error.pub.error_exit = [](j_common_ptr common) {
    std::longjmp(reinterpret_cast<SHeaderError*>(common->err)->jump, 1);
  };
  error.pub.output_message = [](j_common_ptr) {};
  long pixels = 0;
  if (setjmp(error.jump) == 0) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(photo.data()),
                 static_cast<unsigned long>(photo.size()));
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
      pixels = static_cast<long>(info.image_width) * static_cast<long>(info.image_height);
    }
  }
  jpeg_destroy_decompress(&info);
  return pixels;
}

// The size the picture claims as the vetting reads it, 0 when it is refused.
long VettedPixels(const std::string& photo) {
  SDL_RWops* stream = SDL_RWFromConstMem(photo.data(), static_cast<int>(photo.size()));
  if (stream == nullptr) return 0;
  SPictureLimits limits;
  limits.side = CPhotoViewer::kMaxPictureSide;
  limits.pixels = CPhotoViewer::kMaxPicturePixels;
  SPictureInfo info;
  const long pixels =
      VetPicture(stream, &info, nullptr, limits) ? 1L * info.width * info.height : 0;
  SDL_RWclose(stream);
  return pixels;
}

}  // namespace

// The loaders report every photo on standard output; libFuzzer reports on standard error.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int types[] = {TYPE_JPG, TYPE_PNG, TYPE_GIF, TYPE_BMP, TYPE_PCX, TYPE_PEF};
  FuzzedDataProvider input(data, size);
  const int type = input.PickValueInArray(types);
  const int load = input.ConsumeIntegralInRange(0, 2);
  const int slot = input.ConsumeIntegralInRange(0, 2);
  const std::string photo = input.ConsumeRemainingBytesAsString();
  if (VettedPixels(photo) > kPixelBudget || JpegPixels(photo) > kPixelBudget) return 0;
  const CFuzzFile file("photo.img", reinterpret_cast<const uint8_t*>(photo.data()), photo.size());

  CPhotoViewer& viewer = theApp.photoViewer;
  switch (load) {
    case 0:
      viewer.LoadFitImage(file.path(), type, slot);
      break;
    case 1:
      // The loader reads rows while the request stands, as the engine's full view asks.
      // A copy already held would be kept instead of loading this one.
      viewer.loadedKind = 0;
      viewer.fullRequest = true;
      viewer.LoadFullImage(file.path(), type);
      viewer.fullRequest = false;
      break;
    default:
      viewer.LoadComicImage(file.path(), type, slot);
      break;
  }
  return 0;
}
