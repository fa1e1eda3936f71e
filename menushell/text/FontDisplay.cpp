// TOVI Theme Studio
// Text drawing in the 12-pixel glyph font, pixel by pixel, straight into SDL surfaces.
#include "text/FontDisplay.h"

#include <cstdio>
#include <cstring>

#include "draw/drawobserver.h"
#include "glyphbank/glyphbank.h"

namespace {

constexpr int kDotsWidth = 18;  // three full stops of 6 pixels

void WritePixel(SDL_Surface* surface, int x, int y, Uint32 value) {
  // Text is placed by the layouts, but a long name or a skin's odd picture size can still run
  // past an edge: never write outside the pixel memory.
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
  Uint8* at = static_cast<Uint8*>(surface->pixels) + y * surface->pitch +
              x * surface->format->BytesPerPixel;
  switch (surface->format->BytesPerPixel) {
    case 1:
      *at = static_cast<Uint8>(value);
      break;
    case 2: {
      const Uint16 pixel = static_cast<Uint16>(value);
      std::memcpy(at, &pixel, sizeof(pixel));
      break;
    }
    case 3:
      at[0] = static_cast<Uint8>(value);
      at[1] = static_cast<Uint8>(value >> 8);
      at[2] = static_cast<Uint8>(value >> 16);
      break;
    case 4:
      std::memcpy(at, &value, sizeof(value));
      break;
    default:
      std::fprintf(stderr, "Error: Unknown bitdepth!\n");
      break;
  }
}

// The colour as asked for, 0xRRGGBB, for the draw observer.
int32_t Rgb(uint8_t red, uint8_t green, uint8_t blue) { return (red << 16) | (green << 8) | blue; }

// Draws one glyph with an already mapped colour, `rgb` before mapping; returns its advance width.
int DrawGlyph(SDL_Surface* surface, int x, int y, uint16_t code, Uint32 value, int32_t rgb) {
  uint16_t rows[12];
  int height = 0;
  int width = 0;
  GetFont(code, rows, &height, &width);
  for (int c = 0; c < width; ++c) {
    const uint16_t bit = static_cast<uint16_t>(0x8000u >> c);
    for (int r = 0; r < height && r < 12; ++r) {
      if (rows[r] & bit) WritePixel(surface, x + c, y + r, value);
    }
  }
  NoteText(surface, x, y, width, height, rgb);
  return width;
}

}  // namespace

int GlyphWidth(uint16_t code) {
  uint16_t rows[12];
  int height = 0;
  int width = 0;
  GetFont(code, rows, &height, &width);
  return width;
}

int TextWidth(const uint16_t* text) {
  int total = 0;
  for (int j = 0; text[j] != 0; ++j) total += GlyphWidth(text[j]);
  return total;
}

void SetPixel(SDL_Surface* surface, int x, int y, uint8_t red, uint8_t green, uint8_t blue) {
  WritePixel(surface, x, y, SDL_MapRGB(surface->format, red, green, blue));
}

int DrawFont(SDL_Surface* surface, int x, int y, uint16_t code, uint8_t red, uint8_t green,
             uint8_t blue) {
  return DrawGlyph(surface, x, y, code, SDL_MapRGB(surface->format, red, green, blue),
                   Rgb(red, green, blue));
}

void DrawText(SDL_Surface* surface, int x, int y, const uint16_t* text, int count, uint8_t red,
              uint8_t green, uint8_t blue) {
  const Uint32 value = SDL_MapRGB(surface->format, red, green, blue);
  const int32_t rgb = Rgb(red, green, blue);
  if (count == -1) {
    for (; *text != 0; ++text) x += DrawGlyph(surface, x, y, *text, value, rgb);
    return;
  }
  for (int i = 0; i < count; ++i) x += DrawGlyph(surface, x, y, text[i], value, rgb);
}

void DrawTextOut(SDL_Surface* surface, int x, int y, int width, const uint16_t* text, uint8_t red,
                 uint8_t green, uint8_t blue) {
  // The kept count is the last position that still leaves room for the dots. A first position
  // of 0 counts as unrecorded, so the next one records again.
  int total = 0;
  int kept = 0;
  for (int j = 0; text[j] != 0; ++j) {
    total += GlyphWidth(text[j]);
    if (kept == 0 && total > width - kDotsWidth) kept = j - 1;
  }
  if (total < width) {
    DrawText(surface, x, y, text, -1, red, green, blue);
    return;
  }
  const Uint32 value = SDL_MapRGB(surface->format, red, green, blue);
  const int32_t rgb = Rgb(red, green, blue);
  for (int i = 0; i < kept; ++i) x += DrawGlyph(surface, x, y, text[i], value, rgb);
  for (int i = 0; i < 3; ++i) x += DrawGlyph(surface, x, y, '.', value, rgb);
}
