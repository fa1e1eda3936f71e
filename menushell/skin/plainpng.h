// TOVI Theme Studio
// A quick decoder for the one kind of PNG that skins and the default theme are made of.
#pragma once

#include <SDL.h>

#include "draw/surface.h"

// Decodes the PNG at the stream's position when it is of the plain kind — 8-bit RGB or RGBA, not
// interlaced, no transparent colour, no palette — and every byte of it is sound: each chunk's
// checksum, the chunk order, the zlib stream (inflated by zlib, as libpng inflates it) with its
// Adler-32 holding exactly the rows, and each row's filter. It takes only files that libpng takes,
// and the picture is the surface the libpng path of DecodePicture makes of them (the one SDL_image
// makes too), format, flags and pixels alike. Anything else gives null with the stream back at its
// position, for libpng to decode (or refuse).
SurfacePtr DecodePlainPng(SDL_RWops* stream);
