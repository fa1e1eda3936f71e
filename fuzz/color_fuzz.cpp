// TOVI Theme Studio
// Colour values of skin INI files.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "skin/skincatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const int32_t color = ParseColor(text.c_str());
  // Either none or a colour of 24 bits.
  if (color != -1 && (color < 0 || color > 0xFFFFFF)) std::abort();
  return 0;
}
