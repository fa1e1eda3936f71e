// TOVI Theme Studio
// Drawing helpers and the serial number text shared by the device screens.
#pragma once

#include <SDL.h>

// The device serial number is 24 bytes; its display text is 32 characters and a zero byte.
constexpr int kSerialLength = 24;
constexpr int kSerialTextSize = 33;

// Lays the 24 bytes of `serial` out in `text` (kSerialTextSize bytes) as bytes 1-4 "." 5-6 "."
// 7-8 " - " 9-16 " - " 17-24. The bytes are copied as they are, so a serial number that was never
// set (zero bytes) gives an empty text.
void FormatSerial(const unsigned char* serial, char* text);

// Blits the `source` area of `picture` (all of it when null) with its top-left corner at (x, y);
// nothing without a picture.
void BlitAt(SDL_Surface* picture, SDL_Rect* source, SDL_Surface* screen, int x, int y);
// Copies the area (x, y, w, h) of `from` to the same place on `screen`; nothing without `from`.
void CopyArea(SDL_Surface* from, SDL_Surface* screen, int x, int y, int w, int h);
// Updates the part of (x, y, w, h) that lies on the screen.
void UpdateClipped(SDL_Surface* screen, int x, int y, int w, int h);
