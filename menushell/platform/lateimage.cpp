// TOVI Theme Studio
// SDL_image loaded at the first picture that needs it: the entry points the program calls, under
// their own names, each handing over to the library's. The studio's own decoders draw every
// picture of the first frame, so SDL_image and the decoders it brings (TIFF, WebP, ...) are not
// loaded at the start.
#include <SDL_image.h>

#include "platform/latelib.h"

namespace {

CLateLibrary& ImageLibrary() {
  static CLateLibrary library("libSDL_image-1.2.so.0");
  return library;
}

using FileLoader = SDL_Surface* (*)(const char*);
using StreamLoader = SDL_Surface* (*)(SDL_RWops*);

SDL_Surface* FromStream(const char* name, StreamLoader real, SDL_RWops* stream) {
  if (real == nullptr) {
    SDL_SetError("SDL_image has no %s", name);
    return nullptr;
  }
  return real(stream);
}

}  // namespace

extern "C" {

SDL_Surface* IMG_Load(const char* file) {
  static const auto real = LateFunction<FileLoader>(ImageLibrary(), "IMG_Load");
  if (real == nullptr) {
    SDL_SetError("SDL_image has no IMG_Load");
    return nullptr;
  }
  return real(file);
}

SDL_Surface* IMG_LoadJPG_RW(SDL_RWops* src) {
  static const auto real = LateFunction<StreamLoader>(ImageLibrary(), "IMG_LoadJPG_RW");
  return FromStream("IMG_LoadJPG_RW", real, src);
}

SDL_Surface* IMG_LoadBMP_RW(SDL_RWops* src) {
  static const auto real = LateFunction<StreamLoader>(ImageLibrary(), "IMG_LoadBMP_RW");
  return FromStream("IMG_LoadBMP_RW", real, src);
}

SDL_Surface* IMG_LoadPCX_RW(SDL_RWops* src) {
  static const auto real = LateFunction<StreamLoader>(ImageLibrary(), "IMG_LoadPCX_RW");
  return FromStream("IMG_LoadPCX_RW", real, src);
}

}  // extern "C"
