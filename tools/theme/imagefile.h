// TOVI Theme Studio
// Image files: PNG, JPEG, BMP and GIF writers for the theme and demo tools, byte-for-byte
// repeatable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "draw/pngwrite.h"

namespace tovitheme {

// The canvas's RGBA pixels for the program's PNG encoder, and the settings the tools write with:
// RGB with the alpha dropped, the strongest compression.
SPngPixels PngPixels(const Canvas& c);
inline constexpr SPngSettings kPngSettings = {false, 9};

// 8-bit RGB (alpha dropped) or RGBA, no interlacing, no time or text chunks.
bool WritePng(const std::string& path, const Canvas& c, bool alpha);
// Baseline or progressive JPEG of the canvas's colours, quality 0..100.
bool WriteJpeg(const std::string& path, const Canvas& c, int quality, bool progressive);
// Uncompressed 24-bit Windows bitmap, bottom-up rows.
bool WriteBmp(const std::string& path, const Canvas& c);
// GIF89a. Pixels under half opacity become the transparent colour. Up to 255 distinct colours are
// kept exactly; a picture with more is reduced to a fixed colour cube with ordered dithering.
// Empty when giflib fails.
std::vector<uint8_t> EncodeGif(const Canvas& c);
bool WriteGif(const std::string& path, const Canvas& c);

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteFile(const std::string& path, const std::string& text);

}  // namespace tovitheme
