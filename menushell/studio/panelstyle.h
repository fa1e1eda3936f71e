// TOVI Theme Studio
// The studio panels' one look: frame, backing, text colours and rows, so every panel reads the
// same on any skin.
#pragma once

#include <SDL.h>

#include <string>

struct SPanelColour {
  Uint8 r, g, b;
};

// The glyph font is 12 pixels high; panels keep a margin of 4 pixels to the screen's edge and
// a frame of 1 with a padding of 3 inside.
constexpr int kPanelRowHeight = 12;
constexpr int kPanelMargin = 4;
constexpr int kPanelInset = 4;

// Dark and opaque, so the panels read the same on any skin.
constexpr SPanelColour kPanelBacking = {0x14, 0x14, 0x1E};
constexpr SPanelColour kPanelFrame = {0xB4, 0xB4, 0xBE};
constexpr SPanelColour kPanelTitle = {0xFF, 0xC8, 0x50};
constexpr SPanelColour kPanelHint = {0x90, 0x90, 0x9A};
constexpr SPanelColour kPanelText = {0xE6, 0xE6, 0xE6};
constexpr SPanelColour kPanelGood = {0x90, 0xF0, 0x90};
constexpr SPanelColour kPanelWarning = {0xFF, 0xD0, 0x60};
constexpr SPanelColour kPanelError = {0xFF, 0x70, 0x70};
// The backing of the row a cursor stands on.
constexpr SPanelColour kPanelCursor = {0x34, 0x4A, 0x86};

// The width of a list's scroll bar; the rows beside it give up twice that.
constexpr int kPanelScrollBar = 3;

// A framed, opaque box.
void PanelBox(SDL_Surface* frame, const SDL_Rect& rect);
void PanelFill(SDL_Surface* frame, const SDL_Rect& rect, SPanelColour colour);
// Where `visible` rows from row `top` lie among `count`, as a bar of kPanelScrollBar pixels
// ending at x `right`, over the rows' height from y `listTop`; nothing when they all show.
void PanelScrollBar(SDL_Surface* frame, int right, int listTop, int visible, int count, int top);
// One line of UTF-8 `text` at (x, y) in the glyph font.
void PanelPrint(SDL_Surface* frame, int x, int y, const std::string& text, SPanelColour colour);
// How wide `text` (UTF-8) is drawn, in pixels.
int PanelTextWidth(const std::string& text);
// `text` as it fits into `width` pixels: whole, or cut at a character and ended with "…".
std::string PanelFit(const std::string& text, int width);
