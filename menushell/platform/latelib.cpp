// TOVI Theme Studio
// CLateLibrary: a shared library loaded at its first use rather than with the program.
#include "platform/latelib.h"

#include <SDL.h>
#include <dlfcn.h>

void* CLateLibrary::Symbol(const char* name) {
  // Local binding: the library's names never stand in for the program's own.
  std::call_once(once, [this] { handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL); });
  void* const library = handle.load();
  if (library == nullptr) {
    SDL_SetError("%s cannot be loaded", soname);
    return nullptr;
  }
  void* address = dlsym(library, name);
  if (address == nullptr) SDL_SetError("%s has no %s", soname, name);
  return address;
}

bool CLateLibrary::Loaded() { return handle.load() != nullptr; }
