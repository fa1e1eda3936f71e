// TOVI Theme Studio
// Screens as PNG files: a surface turned into the theme generator's canvas, and canvases and the
// reports beside them written whole or not at all, with the reason when they cannot be.
#pragma once

#include <SDL.h>

#include <string>

#include "canvas.h"

// The colours of `surface` (any SDL format without alpha) on an opaque canvas of its size.
tovitheme::Canvas CanvasOf(SDL_Surface* surface);
// Writes `canvas` as an 8-bit RGB PNG at `path`, whole or not at all, at zlib's default level:
// screens are written by the dozen and looked at once, and the default writes them ten times as
// fast as the strongest level for a few per cent more bytes. With `replace` false an
// existing file at `path` is never touched: the call fails with errno EEXIST instead.
bool SavePng(const std::string& path, const tovitheme::Canvas& canvas, bool replace = true);
// SavePng, or false with "PATH: cannot be written (reason)" in `error`.
bool WritePicture(const std::string& path, const tovitheme::Canvas& canvas, std::string* error);
// `text` at `path` whole or not at all, or false with the same kind of reason in `error`.
bool WriteReport(const std::string& path, const std::string& text, std::string* error);
