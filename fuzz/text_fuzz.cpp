// TOVI Theme Studio
// Byte strings in every character set the settings offer, converted and drawn.
#include <SDL.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/config.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

// Turns each fuzzer input into a character set, a position and a byte string, then converts the
// string two ways and draws the results on one surface shared by every run. A conversion that
// breaks its length or terminator rule aborts, so the fuzzer reports that input.
int CharsetCount() {
  int count = 0;
  while (charsetList[count].label != nullptr) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int charsets = CharsetCount();
  static SDL_Surface* const surface =
      SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
  if (surface == nullptr) std::abort();

  FuzzedDataProvider input(data, size);
  // Static, so the address passed on outlives this call.
  static std::string charset;
  UseConfiguredCharset(&charset);
  charset = charsetList[input.ConsumeIntegralInRange(0, charsets - 1)].name;
  // The ranges reach past all four edges of the 320 by 240 surface, so drawing has to clip.
  const int x = input.ConsumeIntegralInRange(-400, 400);
  const int y = input.ConsumeIntegralInRange(-300, 300);
  const int width = input.ConsumeIntegralInRange(-10, 400);
  const int cut = input.ConsumeIntegralInRange(-4, 64);
  const uint16_t code = input.ConsumeIntegral<uint16_t>();
  const std::string text = input.ConsumeRemainingBytesAsString();

  // One unit per byte plus a terminator: 5 bytes of text give 6 units.
  std::vector<uint16_t> units(text.size() + 1);
  const int count = toUnicode(nullptr, text.data(), units.data(), static_cast<int>(text.size()));
  // The range tests come first, so units[count] is read only inside the buffer.
  if (count < 0 || static_cast<size_t>(count) > text.size() || units[count] != 0) std::abort();
  DrawText(surface, x, y, units.data(), -1, 255, 255, 255);
  DrawText(surface, x, y, units.data(), count, 0, 0, 0);
  DrawTextOut(surface, x, y, width, units.data(), 10, 20, 30);

  uint16_t* utf16 = OnUTF8ToUnicode(text.c_str(), cut);
  if (utf16 != nullptr) DrawTextOut(surface, x, y, width, utf16, 1, 2, 3);
  std::free(utf16);

  const uint16_t single[2] = {ExtKS2Uni(code), 0};
  DrawText(surface, x, y, single, -1, 4, 5, 6);
  DrawFont(surface, x, y, code, 7, 8, 9);
  return 0;
}
