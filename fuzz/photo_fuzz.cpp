// TOVI Theme Studio
// Photos: the JPEG loader (fit, full resolution and comic page) through its own source and error
// managers, and SDL_image behind it for the other types and for what the JPEG loader refuses.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "browse/dirlist.h"
#include "core/mainmenuapp.h"
#include "fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int types[] = {TYPE_JPG, TYPE_PNG, TYPE_GIF, TYPE_BMP, TYPE_PCX, TYPE_PEF};
  FuzzedDataProvider input(data, size);
  const int type = input.PickValueInArray(types);
  const int load = input.ConsumeIntegralInRange(0, 2);
  const int slot = input.ConsumeIntegralInRange(0, 2);
  const std::string photo = input.ConsumeRemainingBytesAsString();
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
