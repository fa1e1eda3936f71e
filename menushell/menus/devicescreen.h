// TOVI Theme Studio
// The serial number text the information and test mode screens show.
#pragma once

// The device serial number is 24 bytes; its display text is 32 characters and a zero byte.
constexpr int kSerialLength = 24;
constexpr int kSerialTextSize = 33;

// Lays the 24 bytes of `serial` out in `text` (kSerialTextSize bytes) as bytes 1-4 "." 5-6 "."
// 7-8 " - " 9-16 " - " 17-24. The bytes are copied as they are, so a serial number that was never
// set (zero bytes) gives an empty text.
void FormatSerial(const unsigned char* serial, char* text);
