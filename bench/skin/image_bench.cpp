// TOVI Theme Studio
// Full-screen picture benchmarks: the main menu's background as the main menu loads it
// (LoadImage("main", "body", "PERSONAL ENTERTAINMENT PLAYER"): the background, its title bar laid
// over it, dithered when on, flattened onto the 320 x 240 canvas) and freed again, as a designer
// meets it at every start and every return to the main menu:
//   LoadImage/Default/Dithered, .../Plain   the default theme (no skin in use)
//   LoadImage/Ember/Dithered, .../Plain     the sample skin Ember as a folder: it has no main
//                                           background of its own, so its common background is
//                                           found after the six extensions of the item are tried
//   LoadPictureFile/Default, .../Ember      the floor: that background's file as LoadImage decodes
//                                           it, read once, vetted, then the quick PNG decoder,
//                                           freed again
//   DecodeBackground/Default, .../Ember     the same file through IMG_Load (SDL_image), the
//                                           library a designer would compare with, freed again
//   Dither                                  the dithering step alone, on the default background
//                                           as decoded (320 x 240, 24 bits), copied back first
// The working directory is a fresh temporary folder holding the build's default pictures and the
// sample skin, removed after the run.
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "../benchfailure.h"
#include "core/mainmenuapp.h"
#include "skin/dither.h"
#include "skin/picturefile.h"

namespace fs = std::filesystem;

namespace {

const char kTitle[] = "PERSONAL ENTERTAINMENT PLAYER";

// Puts the skin `name` in use ("" for none) as the system settings screen leaves it, and loads it.
void UseSkin(const char* name, bool dither) {
  theApp.config.skinUse = name[0] != '\0';
  theApp.config.skinName = name;
  theApp.config.skinDither = dither;
  theApp.SkinLoad();
}

void LoadBackground(benchmark::State& state, const char* skin, bool dither) {
  UseSkin(skin, dither);
  for (auto _ : state) {
    SDL_Surface* picture = theApp.LoadImage("main", "body", kTitle);
    if (picture == nullptr || picture->w != kScreenWidth || picture->h != kScreenHeight) {
      Fail(state, "the main menu's background does not load");
      SDL_FreeSurface(picture);
      break;
    }
    SDL_FreeSurface(picture);
  }
  UseSkin("", true);
}

void Decode(benchmark::State& state, const char* path) {
  for (auto _ : state) {
    SDL_Surface* picture = IMG_Load(path);
    if (picture == nullptr) {
      Fail(state, "the background does not decode");
      break;
    }
    SDL_FreeSurface(picture);
  }
}

void LoadFile(benchmark::State& state, const char* path) {
  for (auto _ : state) {
    if (LoadPictureFile(path) == nullptr) {
      Fail(state, "the background does not decode");
      break;
    }
  }
}

void BM_LoadImage_Default_Dithered(benchmark::State& state) { LoadBackground(state, "", true); }
void BM_LoadImage_Default_Plain(benchmark::State& state) { LoadBackground(state, "", false); }
void BM_LoadImage_Ember_Dithered(benchmark::State& state) { LoadBackground(state, "Ember", true); }
void BM_LoadImage_Ember_Plain(benchmark::State& state) { LoadBackground(state, "Ember", false); }
void BM_DecodeBackground_Default(benchmark::State& state) {
  Decode(state, "root/image/imgmain/body.png");
}
void BM_DecodeBackground_Ember(benchmark::State& state) {
  Decode(state, "skin/Ember/imgcommon/body.png");
}
void BM_LoadPictureFile_Default(benchmark::State& state) {
  LoadFile(state, "root/image/imgmain/body.png");
}
void BM_LoadPictureFile_Ember(benchmark::State& state) {
  LoadFile(state, "skin/Ember/imgcommon/body.png");
}
void BM_Dither(benchmark::State& state) {
  const SurfacePtr decoded(IMG_Load("root/image/imgmain/body.png"));
  if (decoded == nullptr) {
    Fail(state, "the background does not decode");
    return;
  }
  const SurfacePtr picture(SDL_ConvertSurface(decoded.get(), decoded->format, SDL_SWSURFACE));
  const size_t bytes = static_cast<size_t>(decoded->pitch) * decoded->h;
  for (auto _ : state) {
    std::memcpy(picture->pixels, decoded->pixels, bytes);
    if (!Dither565(picture.get())) {
      Fail(state, "no memory to dither");
      break;
    }
  }
}

BENCHMARK(BM_LoadImage_Default_Dithered)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LoadImage_Default_Plain)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DecodeBackground_Default)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LoadPictureFile_Default)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LoadImage_Ember_Dithered)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LoadImage_Ember_Plain)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DecodeBackground_Ember)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LoadPictureFile_Ember)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Dither)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A temporary working directory with the build's default pictures and sample skin; the program
// stays in it until the end, since the application object may still write its files there.
bool MakeWorkspace(std::string* workdir) {
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  if (error) return false;
  std::string pattern = (temp / "tovi-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return false;
  *workdir = pattern;
  const fs::path built = TOVI_BUILD_DIR;
  const fs::path here = pattern;
  fs::create_directories(here / "root", error);
  fs::create_directories(here / "skin", error);
  fs::copy(built / "root/image", here / "root/image", fs::copy_options::recursive, error);
  if (error) return false;
  fs::copy(built / "skin/Ember", here / "skin/Ember", fs::copy_options::recursive, error);
  return !error && chdir(pattern.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::string workdir;
  const bool made = MakeWorkspace(&workdir);
  if (made) {
    benchmark::RunSpecifiedBenchmarks();
  } else {
    std::fprintf(stderr, "image_bench: cannot make the working directory from %s\n",
                 TOVI_BUILD_DIR);
  }
  benchmark::Shutdown();
  std::error_code ignored;
  if (!workdir.empty()) fs::remove_all(workdir, ignored);
  return made && !BenchmarkFailed() ? 0 : 1;
}
