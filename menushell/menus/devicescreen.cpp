// TOVI Theme Studio
// The serial number text the information and test mode screens show.
#include "menus/devicescreen.h"

#include <cstring>

// Builds the serial number text and does the small blits and screen updates of the device screens.
// FormatSerial moves one write position through the text, so the order of its copy and put calls
// is the layout: 24 serial bytes, 8 separator characters and the zero byte fill all 33 bytes.
// CopyArea draws through BlitAt, and UpdateClipped then brings a changed area to the display.
void FormatSerial(const unsigned char* serial, char* text) {
  char* out = text;
  auto copy = [&out, serial](int from, int count) {
    std::memcpy(out, serial + from, static_cast<size_t>(count));
    out += count;
  };
  auto put = [&out](const char* separator) {
    const size_t length = std::strlen(separator);
    std::memcpy(out, separator, length);
    out += length;
  };
  copy(0, 4);
  put(".");
  copy(4, 2);
  put(".");
  copy(6, 2);
  put(" - ");
  copy(8, 8);
  put(" - ");
  copy(16, 8);
  *out = '\0';
}
