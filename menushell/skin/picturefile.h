// TOVI Theme Studio
// Picture files from skins and storage: each is vetted before a decoder sees it — its type told
// by its content, its size within the limits below, and for GIF the whole structure up to the
// first image — and then decoded by the decoder of that type alone. GIF is decoded with giflib,
// since SDL_image's own GIF decoder crashes or hangs on a few bytes of hostile input; PNG by the
// quick decoder or else libpng, since SDL_image garbles grey pictures with a transparent colour.
#pragma once

#include <SDL.h>

#include <string>

#include "draw/surface.h"

// The largest picture accepted: generous for any skin (the largest default is 608 x 168), far
// below what would cost hundreds of megabytes to decode.
constexpr int kMaxPictureSide = 4096;
constexpr long kMaxPicturePixels = 2048L * 2048;

// How large a picture may be; skins use the limits above, photos larger ones.
struct SPictureLimits {
  int side = kMaxPictureSide;
  long pixels = kMaxPicturePixels;
};

enum class PictureType { Gif, Png, Jpeg, Bmp, Pcx };

// What vetting found out about a picture.
struct SPictureInfo {
  PictureType type = PictureType::Png;
  int width = 0;
  int height = 0;
};

// Checks the picture that starts at the stream's position and leaves the stream there. False for
// anything the decoders should not see, with the reason in `problem` when given.
bool VetPicture(SDL_RWops* stream, SPictureInfo* info, std::string* problem = nullptr,
                const SPictureLimits& limits = SPictureLimits());

// Vets, then decodes the picture at the stream's position; null when refused or undecodable. The
// stream stays open and its position is left anywhere.
SurfacePtr DecodePicture(SDL_RWops* stream, std::string* problem = nullptr,
                         const SPictureLimits& limits = SPictureLimits());
// The picture file at `path`.
SurfacePtr LoadPictureFile(const std::string& path, std::string* problem = nullptr);
// The picture stored in the `size` bytes at byte `offset` of the file at `path` (an entry of a
// skin package), decoded as a file of exactly those bytes is: a decoder that takes a picture cut
// short never reads on into the next entry. `size` -1 means up to the end of the file.
SurfacePtr LoadPictureAt(const std::string& path, long offset, long size,
                         std::string* problem = nullptr);

// True when both pictures have the same size and pixel format, palette included, and the same
// bytes in every row.
bool SamePicture(SDL_Surface* a, SDL_Surface* b);
// True when the picture file at `path` decodes to a picture the same as `picture`. A plain PNG
// is read row by row and given up at the first row that differs, without decoding the rest.
bool PictureFileEquals(const std::string& path, SDL_Surface* picture);

// The names of the types, for messages.
const char* PictureTypeName(PictureType type);
