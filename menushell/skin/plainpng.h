// TOVI Theme Studio
// A quick decoder for the one kind of PNG that skins and the default theme are made of.
#pragma once

#include <SDL.h>

#include "draw/surface.h"

// Decodes the PNG at the stream's position when it is of the plain kind — 8-bit RGB or RGBA, not
// interlaced, no transparent colour, no palette — and every byte of it is sound: each chunk's
// checksum, the chunk order, the zlib stream with its Adler-32 holding exactly the rows, and each
// row's filter. The picture is the surface SDL_image makes of the same file, format, flags and
// pixels alike. Anything else gives null with the stream back at its position, for SDL_image to
// decode (or refuse) as it always has.
SurfacePtr DecodePlainPng(SDL_RWops* stream);
