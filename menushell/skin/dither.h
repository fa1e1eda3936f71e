// TOVI Theme Studio
// Error diffusion of 24- and 32-bit pictures down to the screen's 5-6-5 levels.
#pragma once

#include <SDL.h>

// The masks applied to the first, second and third byte of each pixel.
extern const Uint8 mask565[3];

// Dithers a picture of 3 or 4 bytes per pixel in place (Floyd-Steinberg weights, fixed point with
// 23 fractional bits). With 4 bytes, pixels whose fourth byte is 0 are left out entirely. Other
// pixel sizes are left as they are. Returns false when the work buffer cannot be had.
bool Dither565(SDL_Surface* picture);
