// TOVI Theme Studio
// CEBookPanel: the drawing the bookmark and display-setting screens share — a pen that writes
// glyphs of the built-in font in one colour, and the reading screen's status line.
#pragma once

#include <SDL.h>

#include <cstdint>

// Owned by a screen for the pen position and the colour of the glyphs it draws next.
class CEBookPanel {
 public:
  void SetPos(SDL_Surface* screen, int x, int y);
  void SetColor(uint8_t red, uint8_t green, uint8_t blue);
  // Draws `code` at the pen when its width is at most `room` and moves the pen on by it; returns
  // the width, 0 when the glyph did not fit.
  int PutChar(SDL_Surface* screen, uint16_t code, int room);
  // Draws the byte text `text` from (x, y), read the way the e-book engine reads a book.
  void PutString(SDL_Surface* screen, int x, int y, const char* text);
  // Draws the name `text` (in the configured character set) from (x, y) for as long as each next
  // glyph fits in what is left of `room` pixels.
  void PutFileName(SDL_Surface* screen, int x, int y, const char* text, int room);

  // The band at the foot of an e-book screen: the open book's "%d/%d Lines" at the right, the
  // labels `left` and `right`, and the halves of `button` (the A and B pictures side by side,
  // none when the skin has none) over the start of the labels.
  static void ShowStatusLine(SDL_Surface* screen, SDL_Surface* button, const char* left,
                             const char* right);
  // Fills (x, y, w, h) of `screen` with the colour (red, green, blue).
  static void Fill(SDL_Surface* screen, int x, int y, int w, int h, uint8_t red, uint8_t green,
                   uint8_t blue);

  int penX = 0;
  int penY = 0;
  uint8_t color[3] = {0, 0, 0};
};
