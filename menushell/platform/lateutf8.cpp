// TOVI Theme Studio
// utf8proc loaded at the first UTF-8 sequence read (the e-book engine, the studio's log): the one
// entry point the program calls, under its own name, handing over to the library's.
#include <utf8proc.h>

#include "platform/latelib.h"

extern "C" utf8proc_ssize_t utf8proc_iterate(const utf8proc_uint8_t* str, utf8proc_ssize_t strlen,
                                             utf8proc_int32_t* codepoint_ref) {
  static CLateLibrary library("libutf8proc.so.2");
  static const auto real = LateFunction<decltype(&utf8proc_iterate)>(library, "utf8proc_iterate");
  if (real != nullptr) return real(str, strlen, codepoint_ref);
  // Without the library no sequence can be vouched for.
  *codepoint_ref = -1;
  return UTF8PROC_ERROR_INVALIDUTF8;
}
