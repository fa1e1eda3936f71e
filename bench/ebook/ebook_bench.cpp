// TOVI Theme Studio
// E-book benchmarks: a book read whole and cut into display lines (the references, fold -w 53
// and wc -l on the same file, are timed by bench/run.sh), and one page of the reading screen
// drawn in the glyph font, of an English and of a Korean (UHC) book, and in a TrueType font.
// Usage: ebook_bench BOOK.txt KOREAN.txt [FONT.ttf] [Google Benchmark options]
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/mainmenuapp.h"

namespace {

std::string book;
std::string korean;
std::string font;

// The engine keeps the book it holds; the same file named two ways is read anew each time.
void BM_TextLoad(benchmark::State& state) {
  CEBookReader& engine = theApp.ebookReader;
  const size_t slash = book.rfind('/');
  const std::string other = slash == std::string::npos
                                ? "./" + book
                                : book.substr(0, slash) + "/./" + book.substr(slash + 1);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    if (!engine.TextLoad((flip ? book : other).c_str())) {
      state.SkipWithError("the book does not load");
      break;
    }
  }
  state.counters["lines"] = engine.getSetting(1);
}
BENCHMARK(BM_TextLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// One page: 0 the English book in the glyph font, 1 the Korean book in the glyph font, 2 the
// English book in the TrueType font.
void BM_DrawPage(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  CEBookReader& engine = theApp.ebookReader;
  CEBookTextView& view = theApp.ebookTextView;
  if (!engine.TextLoad((which == 1 ? korean : book).c_str())) {
    state.SkipWithError("the book does not load");
    return;
  }
  view.fontMode = 0;
  if (which == 2) {
    if (!view.LoadFont(font.c_str())) {
      state.SkipWithError("no TrueType font given or it does not open");
      return;
    }
    view.fontMode = 1;
  }
  // Into the book, past its title lines.
  for (int i = 0; i < 3; ++i) engine.Scroll(5);
  SurfacePtr screen(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0));
  for (auto _ : state) {
    view.OnDraw(screen.get());
    benchmark::ClobberMemory();
  }
  view.CloseFont();
  view.fontMode = 0;
}
BENCHMARK(BM_DrawPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argv[1][0] == '-' || argv[2][0] == '-') {
    std::fprintf(stderr, "usage: ebook_bench BOOK.txt KOREAN.txt [FONT.ttf] [benchmark options]\n");
    return 2;
  }
  book = argv[1];
  korean = argv[2];
  int used = 2;
  if (argc > 3 && argv[3][0] != '-') {
    font = argv[3];
    used = 3;
  }
  TTF_Init();
  argv[used] = argv[0];
  argv += used;
  argc -= used;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  TTF_Quit();
  return 0;
}
