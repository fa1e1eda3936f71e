// TOVI Theme Studio
// Byte strings in the configured character set (or UTF-8) to 16-bit code units, through iconv.
#include "text/codeconv.h"

#include <iconv.h>
#include <strings.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Converts text through iconv into 16-bit units, with one shared helper doing the work for
// strings, UTF-8 and single two-byte codes. The source character set is looked up through a shared
// pointer at conversion time, falling back to a default while that pointer is null. Buffer sizes
// are passed in bytes, results counted in units.
const char kTarget[] = "UNICODELITTLE";
const char kDefaultCharset[] = "UHC//IGNORE";

// Not owned: the string must outlive its use here.
std::atomic<const std::string*> configured{nullptr};

const char* ConfiguredCharset() {
  const std::string* charset = configured.load(std::memory_order_acquire);
  return charset != nullptr ? charset->c_str() : kDefaultCharset;
}

// One conversion with a converter of its own; returns the units produced. `room` is in bytes.
size_t Convert(const char* charset, const char* text, size_t length, uint16_t* out, size_t room,
               bool* failed) {
  *failed = false;
  // Opened for each call, so no conversion state carries over between calls or threads.
  iconv_t converter = iconv_open(kTarget, charset);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    *failed = true;
    return 0;
  }
  char* in = const_cast<char*>(text);
  size_t inLeft = length;
  char* produced = reinterpret_cast<char*>(out);
  size_t outLeft = room;
  if (iconv(converter, &in, &inLeft, &produced, &outLeft) == static_cast<size_t>(-1)) {
    *failed = true;
  }
  iconv_close(converter);
  // iconv lowers outLeft as it writes, so units produced before a rejected sequence still count.
  return (room - outLeft) / sizeof(uint16_t);
}

}  // namespace

void UseConfiguredCharset(const std::string* charset) {
  configured.store(charset, std::memory_order_release);
}

bool ConfiguredCharsetIsUTF8() {
  std::string name = ConfiguredCharset();
  // "UTF-8//IGNORE" is compared as "UTF-8".
  const size_t options = name.find("//");
  if (options != std::string::npos) name.resize(options);
  return strcasecmp(name.c_str(), "UTF-8") == 0 || strcasecmp(name.c_str(), "UTF8") == 0;
}

int toUnicode(const char* charset, const char* text, uint16_t* out, int n) {
  if (charset == nullptr) charset = ConfiguredCharset();
  if (n < 0) n = 0;
  bool failed = false;
  // Room for n units leaves out[n] for the closing 0. A failure is not reported; the caller gets
  // what was converted before it.
  const size_t units =
      Convert(charset, text, static_cast<size_t>(n), out, 2 * static_cast<size_t>(n), &failed);
  out[units] = 0;
  return static_cast<int>(units);
}

uint16_t* OnUTF8ToUnicode(const char* text, int cut) {
  const size_t length = std::strlen(text);
  auto* buffer = static_cast<uint16_t*>(std::calloc(length + 1, sizeof(uint16_t)));
  if (buffer == nullptr) return nullptr;
  // With 3 bytes, a cut of 2 keeps 1, a cut of 3 or more keeps none, and zero or negative keeps
  // all.
  const size_t keep = cut > 0 && static_cast<size_t>(cut) < length ? length - cut
                      : cut > 0                                    ? 0
                                                                   : length;
  bool failed = false;
  const size_t units = Convert("UTF-8", text, keep, buffer, 2 * keep, &failed);
  buffer[units] = 0;
  return buffer;
}

uint16_t ExtKS2Uni(uint16_t code) {
  const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  uint16_t out[5] = {};
  bool failed = false;
  const size_t units =
      Convert(ConfiguredCharset(), bytes, sizeof(bytes), out, sizeof(out), &failed);
  if (failed || units == 0) return 0;
  // A leading byte order mark is not the character, so the unit after it is returned.
  if (out[0] == 0xFEFF) return units > 1 ? out[1] : 0;
  return out[0];
}
