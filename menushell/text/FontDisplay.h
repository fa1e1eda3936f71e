// TOVI Theme Studio
// Text drawing in the 12-pixel glyph font, pixel by pixel, straight into SDL surfaces.
#pragma once

#include <SDL.h>

#include <cstdint>

// Writes one pixel of any SDL pixel size in the colour (red, green, blue). Pixels outside the
// surface are skipped.
void SetPixel(SDL_Surface* surface, int x, int y, uint8_t red, uint8_t green, uint8_t blue);

// The advance width of the glyph of `code`: what DrawFont moves the pen by.
int GlyphWidth(uint16_t code);

// How wide DrawText draws `text` (up to its 0 unit): the sum of its glyphs' advance widths.
int TextWidth(const uint16_t* text);

// Draws the glyph of `code` with its top-left corner at (x, y); returns its advance width.
int DrawFont(SDL_Surface* surface, int x, int y, uint16_t code, uint8_t red, uint8_t green,
             uint8_t blue);

// Draws `text` from (x, y): up to its 0 unit when count is -1, else exactly `count` units.
void DrawText(SDL_Surface* surface, int x, int y, const uint16_t* text, int count, uint8_t red,
              uint8_t green, uint8_t blue);

// Draws `text` no wider than `width`: cut, with a trailing "...", when it does not fit.
void DrawTextOut(SDL_Surface* surface, int x, int y, int width, const uint16_t* text, uint8_t red,
                 uint8_t green, uint8_t blue);
