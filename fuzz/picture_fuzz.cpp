// TOVI Theme Studio
// Skin and storage pictures: vetting, then the decoder of the type it found.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "skin/picturefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (stream == nullptr) return 0;  // SDL gives none for an empty block
  std::string problem;
  SPictureInfo info;
  const bool vetted = VetPicture(stream, &info, &problem);
  const SurfacePtr picture = DecodePicture(stream, &problem);
  SDL_RWclose(stream);
  // A picture that decodes was vetted first, and within the limits vetting promised.
  if (picture != nullptr &&
      (!vetted || picture->w != info.width || picture->h != info.height ||
       picture->w > kMaxPictureSide || long{picture->w} * picture->h > kMaxPicturePixels)) {
    std::abort();
  }
  return 0;
}
