// TOVI Theme Studio
// Photo benchmarks: the screen fit and the full-resolution copy of one JPEG (the reference is
// djpeg on the same file, timed by bench/run.sh), and one frame of the zoom view.
// Usage: photo_bench PHOTO.jpg [Google Benchmark options]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/mainmenuapp.h"

namespace {

std::string photo;

void BM_ScreenFit(benchmark::State& state) {
  CPhotoViewer& viewer = theApp.photoViewer;
  for (auto _ : state) {
    if (!viewer.jpegLoad.Load(photo.c_str(), 0)) state.SkipWithError("the photo does not load");
  }
}
BENCHMARK(BM_ScreenFit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullLoad(benchmark::State& state) {
  CPhotoViewer& viewer = theApp.photoViewer;
  viewer.fullRequest = true;
  for (auto _ : state) {
    if (!viewer.jpegLoad.FullLoad(photo.c_str())) state.SkipWithError("the photo does not load");
  }
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// One zoom frame over the full-resolution copy of the photo: the view rendered and copied to the
// screen, the step tables kept from the frame before.
void BM_ZoomFrame(benchmark::State& state) {
  CPhotoViewer& viewer = theApp.photoViewer;
  viewer.fullRequest = true;
  if (!viewer.jpegLoad.FullLoad(photo.c_str())) state.SkipWithError("the photo does not load");
  SurfacePtr screen(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0));
  viewer.viewMode = 1;
  viewer.zoom = 2.0;
  viewer.rotation = static_cast<int>(state.range(0));
  int step = 0;
  for (auto _ : state) {
    viewer.centreX += (++step & 1) ? 7 : -7;  // scrolling, as a held stick does
    viewer.Draw(screen.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ZoomFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: photo_bench PHOTO.jpg [benchmark options]\n");
    return 2;
  }
  photo = argv[1];
  argv[1] = argv[0];
  ++argv;
  --argc;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
