// TOVI Theme Studio
// CEBookPanel: the drawing the bookmark and display-setting screens share.
#include "ebook/ebookpanel.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "glyphbank/glyphbank.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

// The band's top is reckoned from the screen's height, but the text and button positions are fixed
// for 240 lines, where the band starts at 214.
constexpr int kStatusHeight = 26;
constexpr int kStatusTextY = 221;
constexpr int kStatusButtonY = 215;
constexpr int kLeftLabelX = 6;
constexpr int kRightLabelX = 96;
// PutString draws any glyph of the font; the room only keeps out a width no glyph has.
constexpr int kWidestGlyph = 100;

}  // namespace

void CEBookPanel::SetPos(SDL_Surface*, int x, int y) {
  penX = x;
  penY = y;
}

void CEBookPanel::SetColor(uint8_t red, uint8_t green, uint8_t blue) {
  color[0] = red;
  color[1] = green;
  color[2] = blue;
}

// Fetches the glyph first just to learn its width, so that one too wide is refused before anything
// is drawn and the pen stays put. A glyph of no width also returns 0, which PutFileName takes as
// the end.
int CEBookPanel::PutChar(SDL_Surface* screen, uint16_t code, int room) {
  uint16_t rows[12];
  int height = 0, width = 0;
  GetFont(code, rows, &height, &width);
  if (width > room) return 0;
  DrawFont(screen, penX, penY, code, color[0], color[1], color[2]);
  penX += width;
  return width;
}

void CEBookPanel::PutString(SDL_Surface* screen, int x, int y, const char* text) {
  const int length = static_cast<int>(std::strlen(text));
  // Each byte gives at most one unit, so the text's length plus one for the closing zero is
  // enough.
  std::vector<uint16_t> units(static_cast<size_t>(length) + 1);
  // The engine's conversion drops CR and LF, so a text with line breaks is still drawn as one
  // line.
  theApp.ebookReader.toUnicode(units.data(), text, length);
  SetPos(screen, x, y);
  for (const uint16_t* unit = units.data(); *unit != 0; ++unit) {
    PutChar(screen, *unit, kWidestGlyph);
  }
}

void CEBookPanel::PutFileName(SDL_Surface* screen, int x, int y, const char* text, int room) {
  const int length = static_cast<int>(std::strlen(text));
  // The units start as zeros and there is one more than the text has bytes, so the loop below
  // finds its end.
  std::vector<uint16_t> units(static_cast<size_t>(length) + 1);
  toUnicode(nullptr, text, units.data(), length);
  SetPos(screen, x, y);
  for (const uint16_t* unit = units.data(); *unit != 0; ++unit) {
    const int width = PutChar(screen, *unit, room);
    // Stops at the first glyph that does not fit, so no narrower one is drawn after a gap. With
    // 130 pixels and glyphs of 6, 21 are drawn and the 22nd finds only 4 left.
    if (width == 0) break;
    room -= width;
  }
}

void CEBookPanel::ShowStatusLine(SDL_Surface* screen, SDL_Surface* button, const char* left,
                                 const char* right) {
  const int w = screen->w;
  const int h = screen->h;
  Fill(screen, 0, h - kStatusHeight, w, kStatusHeight, 230, 230, 230);
  // A pen of its own, black by default, leaves the position and colour of the calling screen's pen
  // alone.
  CEBookPanel black;
  char lines[48];
  const int length =
      std::snprintf(lines, sizeof(lines), "%d/%d Lines", theApp.ebookReader.getSetting(0),
                    theApp.ebookReader.getSetting(1));
  // Six pixels a character and a margin of 4: 14 characters on a 320-pixel screen start at 232.
  black.PutString(screen, w - 6 * length - 4, kStatusTextY, lines);
  black.PutString(screen, kLeftLabelX, kStatusTextY, left);
  black.PutString(screen, kRightLabelX, kStatusTextY, right);
  if (button == nullptr) return;
  // An odd width is rounded down, so both halves are equally wide and the last column is not
  // drawn.
  const Uint16 half = static_cast<Uint16>(button->w / 2);
  const Uint16 tall = static_cast<Uint16>(button->h);
  SDL_Rect part = {0, 0, half, tall};
  SDL_Rect at = {kLeftLabelX, kStatusButtonY, 0, 0};
  BlitSurface(button, &part, screen, &at);
  part.x = static_cast<Sint16>(half);
  // Set afresh in full, since a blit may change the target rectangle it is given, as SDL's does.
  at = {kRightLabelX, kStatusButtonY, 0, 0};
  BlitSurface(button, &part, screen, &at);
}

void CEBookPanel::Fill(SDL_Surface* screen, int x, int y, int w, int h, uint8_t red, uint8_t green,
                       uint8_t blue) {
  // SDL's rectangle has 16-bit fields and an unsigned size, so a negative width or height would
  // turn into a huge one: -1 becomes 65535.
  SDL_Rect rect = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                   static_cast<Uint16>(h)};
  FillRect(screen, &rect, SDL_MapRGB(screen->format, red, green, blue));
}
