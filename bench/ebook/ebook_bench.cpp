// TOVI Theme Studio
// E-book benchmarks: a book read whole and cut into display lines, against a plain one-pass scan
// that reads the same file and builds the same table (fold -w 53 and wc -l on it are timed by
// bench/run.sh), and one page of the reading screen drawn in the glyph font, of an English and of
// a Korean (UHC) book, and in a TrueType font.
// Usage: ebook_bench BOOK.txt KOREAN.txt [FONT.ttf] [Google Benchmark options]
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/mainmenuapp.h"

namespace {

std::string book;
std::string korean;
std::string font;

// The table of display lines of a book.
struct SLineTable {
  std::vector<int> starts;
  std::vector<int> lengths;
};

// The floor of the line table: the file read whole as the engine reads it (with the LF and the
// zero byte after it), then one pass over its bytes by the rules of the byte and pair walk (every
// character set but UTF-8): a line ends after an LF, or when it reaches the wrap width, a two-byte
// character whose first byte would be the last column moving whole to the next line; a tab takes
// `tab` columns, a CR none. Printable ASCII, one column each and never a line's end, is stepped
// over eight bytes at a time: a scan going byte by byte takes longer than the engine, and a floor
// must be the quickest plain way to build the table.
bool ScanFloor(const char* path, int wrap, int tab, SLineTable* table) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  struct stat status;
  if (fd < 0 || fstat(fd, &status) != 0) {
    if (fd >= 0) close(fd);
    return false;
  }
  const size_t size = static_cast<size_t>(status.st_size);
  const size_t bytes = size + 2;
  auto* text = static_cast<unsigned char*>(std::malloc(bytes));
  size_t got = 0;
  while (text != nullptr && got < size) {
    const ssize_t count = read(fd, text + got, size - got);
    if (count <= 0) break;
    got += static_cast<size_t>(count);
  }
  close(fd);
  if (text == nullptr || got != size) {
    std::free(text);
    return false;
  }
  text[size] = '\n';
  text[size + 1] = 0;
  SLineTable fresh;
  size_t start = 0;
  int columns = 0;
  bool lead = false;
  auto end = [&](size_t next) {
    if (columns != 0) {
      fresh.starts.push_back(static_cast<int>(start));
      fresh.lengths.push_back(static_cast<int>(next - start));
    }
    start = next;
    columns = 0;
    lead = false;
  };
  for (size_t i = 0;; ++i) {
    while (columns + 8 <= wrap && i + 8 <= bytes) {
      uint64_t word;
      std::memcpy(&word, text + i, sizeof(word));
      // The top bit of each byte below 0x20 or from 0x80 on; the lowest one marked is exact.
      const uint64_t other =
          (((word - 0x2020202020202020ull) & ~word) | word) & 0x8080808080808080ull;
      const int plain = other == 0 ? 8 : __builtin_ctzll(other) / 8;
      i += static_cast<size_t>(plain);
      columns += plain;
      if (plain > 0) lead = false;
      if (plain < 8) break;
    }
    if (columns >= wrap) {
      end(i--);
      continue;
    }
    const unsigned char byte = text[i];
    if (byte == 0) {
      end(i);
      break;
    }
    lead = byte >= 0x80 && !lead;
    if (byte == '\r') continue;
    columns += byte == '\t' ? tab : 1;
    if (byte == '\n') {
      end(i + 1);
    } else if (columns >= wrap) {
      if (lead) {
        --columns;
        end(i--);  // the first byte of the pair begins the next line
      } else {
        end(i + 1);
      }
    }
  }
  std::free(text);
  table->starts.swap(fresh.starts);
  table->lengths.swap(fresh.lengths);
  return true;
}

void BM_LineTableFloor(benchmark::State& state) {
  SLineTable table;
  for (auto _ : state) {
    if (!ScanFloor(book.c_str(), 53, 4, &table)) {
      state.SkipWithError("the book does not read");
      break;
    }
    benchmark::DoNotOptimize(table.starts.data());
  }
  state.counters["lines"] = static_cast<double>(table.starts.size());
}
BENCHMARK(BM_LineTableFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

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
  // The floor must build the table the engine builds, or the comparison means nothing.
  for (const std::string& path : {book, korean}) {
    SLineTable floor;
    CEBookReader& engine = theApp.ebookReader;
    if (!ScanFloor(path.c_str(), 53, 4, &floor) || !engine.TextLoad(path.c_str())) {
      std::fprintf(stderr, "ebook_bench: cannot read %s\n", path.c_str());
      return 1;
    }
    if (floor.starts != engine.lineStarts() || floor.lengths != engine.lineLengths()) {
      std::fprintf(stderr, "ebook_bench: the one-pass scan and TextLoad cut %s differently\n",
                   path.c_str());
      return 1;
    }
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
