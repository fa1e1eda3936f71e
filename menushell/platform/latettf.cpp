// TOVI Theme Studio
// SDL_ttf loaded at the first font opened: the entry points the program calls, under their own
// names, each handing over to the library's. Only the reading screen's TrueType fonts need it, so
// the start initialises SDL_ttf in name only: TTF_Init is counted here and made real when the
// library is loaded; TTF_WasInit and TTF_Quit answer from that count until then.
#include <SDL_ttf.h>

#include <mutex>

#include "platform/latelib.h"

namespace {

CLateLibrary& FontLibrary() {
  static CLateLibrary library("libSDL_ttf-2.0.so.0");
  return library;
}

std::mutex initLock;
int initCount = 0;      // TTF_Init calls not yet ended by TTF_Quit
bool realInit = false;  // the library is loaded and initialised as many times as counted

using VoidCall = void (*)();
using IntCall = int (*)();

// Loads the library and brings its initialisation up to the count; false when it cannot, or
// when nothing asked for SDL_ttf yet: the library would refuse the font then (and leak the file
// stream it opened for it), so it is neither loaded nor asked.
bool MakeReal() {
  const std::lock_guard<std::mutex> hold(initLock);
  if (realInit) return true;
  if (initCount == 0) {
    SDL_SetError("Library not initialized");
    return false;
  }
  const auto init = LateFunction<IntCall>(FontLibrary(), "TTF_Init");
  if (init == nullptr) return false;
  for (int i = 0; i < initCount; ++i) {
    if (init() < 0) {
      initCount = i;
      return false;
    }
  }
  realInit = true;
  return true;
}

}  // namespace

extern "C" {

int TTF_Init(void) {
  {
    const std::lock_guard<std::mutex> hold(initLock);
    if (!realInit) {
      ++initCount;
      return 0;
    }
  }
  static const auto real = LateFunction<IntCall>(FontLibrary(), "TTF_Init");
  return real != nullptr ? real() : -1;
}

int TTF_WasInit(void) {
  {
    const std::lock_guard<std::mutex> hold(initLock);
    if (!realInit) return initCount;
  }
  static const auto real = LateFunction<IntCall>(FontLibrary(), "TTF_WasInit");
  return real != nullptr ? real() : 0;
}

void TTF_Quit(void) {
  {
    const std::lock_guard<std::mutex> hold(initLock);
    if (!realInit) {
      if (initCount > 0) --initCount;
      return;
    }
  }
  static const auto real = LateFunction<VoidCall>(FontLibrary(), "TTF_Quit");
  if (real != nullptr) real();
}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
  using Open = TTF_Font* (*)(const char*, int);
  if (!MakeReal()) return nullptr;
  static const auto real = LateFunction<Open>(FontLibrary(), "TTF_OpenFont");
  return real != nullptr ? real(file, ptsize) : nullptr;
}

// A font exists only once the library is loaded.
void TTF_CloseFont(TTF_Font* font) {
  using Close = void (*)(TTF_Font*);
  if (font == nullptr || !FontLibrary().Loaded()) return;
  static const auto real = LateFunction<Close>(FontLibrary(), "TTF_CloseFont");
  if (real != nullptr) real(font);
}

SDL_Surface* TTF_RenderUNICODE_Solid(TTF_Font* font, const Uint16* text, SDL_Color fg) {
  using Render = SDL_Surface* (*)(TTF_Font*, const Uint16*, SDL_Color);
  if (font == nullptr || !FontLibrary().Loaded()) {
    SDL_SetError("no font");
    return nullptr;
  }
  static const auto real = LateFunction<Render>(FontLibrary(), "TTF_RenderUNICODE_Solid");
  return real != nullptr ? real(font, text, fg) : nullptr;
}

}  // extern "C"
