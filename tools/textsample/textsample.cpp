// TOVI Theme Studio
// textsample: draws sample lines of every script the font covers into a BMP, to look at.
// Usage: textsample <out.bmp>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "text/FontDisplay.h"
#include "text/codeconv.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <out.bmp>\n", argv[0]);
    return 2;
  }
  SDL_Surface* canvas =
      SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
  if (canvas == nullptr) return 1;
  SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, 24, 32, 48));

  // UTF-8 lines: ASCII, Latin-1 (narrow and wide), Hangul (KS X 1001 and beyond), kana, CJK.
  const char* lines[] = {
      "The quick brown fox jumps over the lazy dog.",
      "0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
      "\xC3\x80\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC\xC3\xB1\xC3\xA7 \xC3\x86\xC3\x98\xC3\x9F"
      "\xC3\xA6\xC3\xB8 \xC2\xA7\xC2\xB0\xC2\xB1\xC2\xBD\xC2\xBF",
      "\xED\x95\x9C\xEA\xB8\x80 \xEA\xB0\x80\xEA\xB0\x81 \xEA\xB0\x82\xEA\xB0\x83 "
      "\xED\x9E\xA3 \xEB\xB7\x81\xEC\xA5\x90",
      "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86 \xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8A "
      "\xEF\xBD\xB6\xEF\xBE\x80\xEF\xBD\xB6\xEF\xBE\x85",
      "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89 \xE6\xBC\xA2\xE5\xAD\x97 \xE4\xB8\xAD\xE6\x96\x87 "
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
  };
  int y = 8;
  for (const char* line : lines) {
    uint16_t* units = OnUTF8ToUnicode(line, 0);
    if (units != nullptr) DrawText(canvas, 8, y, units, -1, 255, 255, 255);
    std::free(units);
    y += 16;
  }
  const uint16_t cut[] = {'A', ' ', 'v', 'e', 'r', 'y', ' ', 'l', 'o', 'n', 'g', ' ', 'f',
                          'i', 'l', 'e', ' ', 'n', 'a', 'm', 'e', '.', 'p', 'n', 'g', 0};
  DrawTextOut(canvas, 8, y + 8, 100, cut, 255, 220, 120);
  const int status = SDL_SaveBMP(canvas, argv[1]) == 0 ? 0 : 1;
  SDL_FreeSurface(canvas);
  return status;
}
