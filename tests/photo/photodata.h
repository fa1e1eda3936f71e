// TOVI Theme Studio
// Photo test data made in the test: JPEGs of any size and kind written with libjpeg, and 16-bit
// pictures painted with a pattern that tells where each pixel came from.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "draw/surface.h"

struct SJpegKind {
  int components = 3;  // 1 grayscale, 3 colour, 4 CMYK
  bool progressive = false;
  bool arithmetic = false;
  int quality = 85;
  // The luminance's sampling factors of a colour picture: 2 x 2 is 4:2:0, 1 x 1 is 4:4:4.
  int hSample = 2, vSample = 2;
  bool rgb = false;    // colour stored as RGB, not YCbCr
  bool noise = false;  // a pattern with noise in it: every value, sharp edges, ringing
};

// A w x h JPEG of a smooth colour pattern.
std::string MakeJpeg(int w, int h, const SJpegKind& kind = SJpegKind());
// A w x h PNG whose last compressed bytes are spoilt: every decoder reads nearly all of it before
// it fails, so a large one fails slowly.
std::string MakeBrokenPng(int w, int h);
// A w x h 16-bit picture whose pixel (x, y) is Tag(x, y).
SurfacePtr TaggedPicture(int w, int h);
// A colour that is never black and differs for neighbouring pixels.
uint16_t Tag(int x, int y);
uint16_t PixelAt(SDL_Surface* surface, int x, int y);
void WriteFile(const std::string& path, const std::string& bytes);
