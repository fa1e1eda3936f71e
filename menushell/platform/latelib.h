// TOVI Theme Studio
// CLateLibrary: a shared library loaded at its first use rather than with the program, so that
// what the first frame does not need costs the start nothing.
#pragma once

#include <atomic>
#include <mutex>

class CLateLibrary {
 public:
  // `soname` as the dynamic loader looks it up, e.g. "libSDL_image-1.2.so.0".
  explicit CLateLibrary(const char* soname) : soname(soname) {}
  CLateLibrary(const CLateLibrary&) = delete;
  CLateLibrary& operator=(const CLateLibrary&) = delete;

  // The address of `name` in the library, loading it on the first call from any thread; null when
  // the library or the name cannot be found (the reason is then SDL's error text).
  void* Symbol(const char* name);
  // True once the library is loaded; never loads it.
  bool Loaded();

 private:
  const char* soname;
  std::once_flag once;
  std::atomic<void*> handle{nullptr};
};

// The function `name` of `library` as a pointer of type F; null when missing.
template <typename F>
F LateFunction(CLateLibrary& library, const char* name) {
  return reinterpret_cast<F>(library.Symbol(name));
}
