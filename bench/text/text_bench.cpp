// TOVI Theme Studio
// Text benchmarks. Each measurement has a reference beside it, run in the same process:
//   GetFont            vs GlyphCopyFloor: a 24-byte copy and a width load from a plain table, the
//                                          least any glyph lookup can do;
//   DrawText (53 chars) vs TtfLine: the same line through SDL_ttf (DejaVu Sans 12, render + blit),
//                                   the studio's other text path.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "draw/surface.h"
#include "glyphbank/glyphbank.h"
#include "text/FontDisplay.h"

namespace {

const uint16_t kLine[] = {'T', 'h', 'e', ' ', 'q', 'u', 'i', 'c', 'k', ' ', 'b', 'r', 'o', 'w',
                          'n', ' ', 'f', 'o', 'x', ' ', 'j', 'u', 'm', 'p', 's', ' ', 'o', 'v',
                          'e', 'r', ' ', 't', 'h', 'e', ' ', 'l', 'a', 'z', 'y', ' ', 'd', 'o',
                          'g', ' ', '1', '2', '3', '4', '5', '6', '7', '8', '9', 0};
static_assert(sizeof(kLine) / sizeof(kLine[0]) == 54, "a 53-character line");

void BM_GetFont(benchmark::State& state) {
  uint16_t rows[12];
  int height = 0, width = 0;
  uint16_t code = 0x20;
  for (auto _ : state) {
    GetFont(code, rows, &height, &width);
    benchmark::DoNotOptimize(rows);
    benchmark::DoNotOptimize(width);
    code = static_cast<uint16_t>(code == 0xFFFF ? 0x20 : code + 1);
  }
}
BENCHMARK(BM_GetFont);

void BM_GlyphCopyFloor(benchmark::State& state) {
  static std::vector<uint16_t> table(65536 * 12, 0x5555);
  static std::vector<uint8_t> widths(65536, 6);
  uint16_t rows[12];
  int width = 0;
  uint16_t code = 0x20;
  for (auto _ : state) {
    std::memcpy(rows, &table[code * 12], sizeof(rows));
    width = widths[code];
    benchmark::DoNotOptimize(rows);
    benchmark::DoNotOptimize(width);
    code = static_cast<uint16_t>(code == 0xFFFF ? 0x20 : code + 1);
  }
}
BENCHMARK(BM_GlyphCopyFloor);

SurfacePtr Canvas() {
  return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0));
}

void BM_DrawText53(benchmark::State& state) {
  const SurfacePtr canvas = Canvas();
  for (auto _ : state) {
    DrawText(canvas.get(), 0, 100, kLine, -1, 255, 255, 255);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawText53);

void BM_TtfLine53(benchmark::State& state) {
  TTF_Init();
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12);
  if (font == nullptr) {
    state.SkipWithError("DejaVuSans.ttf not found");
    return;
  }
  const SurfacePtr canvas = Canvas();
  const SDL_Color white = {255, 255, 255, 0};
  for (auto _ : state) {
    SDL_Surface* line = TTF_RenderUNICODE_Solid(font, kLine, white);
    SDL_Rect at = {0, 100, 0, 0};
    SDL_BlitSurface(line, nullptr, canvas.get(), &at);
    SDL_FreeSurface(line);
    benchmark::ClobberMemory();
  }
  TTF_CloseFont(font);
  TTF_Quit();
}
BENCHMARK(BM_TtfLine53);

}  // namespace

BENCHMARK_MAIN();
