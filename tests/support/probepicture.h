// TOVI Theme Studio
// Probe pictures: skin pictures painted pixel by pixel for a test, and colours as the 16-bit
// screen holds them, so that what a screen drew can be matched back to the picture it came from.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>

// The colour of pixel (x, y) as 0xRRGGBB.
using Paint = std::function<Uint32(int x, int y)>;

// Writes a w x h BMP of 24 bits per pixel painted by `paint` to `path`, making its folders.
void SaveBmp(const std::filesystem::path& path, int w, int h, const Paint& paint);

// 0xRRGGBB as a 5-6-5 screen pixel. Colours whose red and blue are multiples of 8 and green a
// multiple of 4 come back from the screen unchanged.
Uint16 Screen565(Uint32 rgb);

// The body colour the screen tests paint: exact on the 16-bit screen, and unlike any colour a
// screen draws by itself.
constexpr Uint32 kBody = 0x102030;
