// TOVI Theme Studio
// Byte strings in the configured character set (or UTF-8) to 16-bit code units, through iconv.
#pragma once

#include <cstdint>
#include <string>

// What "the configured character set" names from now on: the text `charset` points to, read at
// each conversion (the settings hold it and may change it). Null, as at start, stands for the
// settings' default "UHC//IGNORE". The application object points it at its settings.
void UseConfiguredCharset(const std::string* charset);

// Whether the configured character set is UTF-8 ("UTF-8" or "UTF8" in any case, with or without
// iconv's "//" options): its characters are sequences of one to four bytes, not bytes and pairs.
bool ConfiguredCharsetIsUTF8();

// Converts `n` bytes of `text` from `charset` (null: the configured one) into `out`, which has room
// for n + 1 units, and ends it with a 0 unit. Stops at the first sequence the converter rejects.
// Returns the number of units produced.
int toUnicode(const char* charset, const char* text, uint16_t* out, int n);

// Converts the UTF-8 `text`, leaving its last `cut` bytes out, into a new malloc'ed buffer ended by
// a 0 unit; the caller frees it.
uint16_t* OnUTF8ToUnicode(const char* text, int cut);

// Converts one two-byte code of the configured character set (first byte in bits 8-15); 0 when it
// cannot be converted.
uint16_t ExtKS2Uni(uint16_t code);
