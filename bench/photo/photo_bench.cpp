// TOVI Theme Studio
// Photo benchmarks: the screen fit and the full-resolution copy of one JPEG (against libjpeg
// decoding the same file in this process at the fit's scale; djpeg on it is timed by
// bench/run.sh), one frame of the zoom view, paging to a photo the loader has prefetched, and the
// first photo of a folder shown (against its screen fit).
// Usage: photo_bench PHOTO.jpg [Google Benchmark options]; the photo's folder is the one paged.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

// jpeglib.h needs FILE and size_t first.
#include <jpeglib.h>

#include "core/mainmenuapp.h"
#include "photo/jpegload.h"

namespace {

std::string photo;  // its name; the working directory is its folder
SDirInfomation folder;

void Settle(const CPhotoViewer& viewer) {
  while (viewer.Working()) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

int Find(const std::string& name) {
  for (int i = 0; i < folder.count; ++i) {
    if (folder.entries[i].name == name) return i;
  }
  return -1;
}

struct SFloorError {
  jpeg_error_mgr pub;
  jmp_buf jump;
};

void FloorErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<SFloorError*>(info->err)->jump, 1);
}

// The whole file read into `bytes` (the page cache holds it after the first round).
bool ReadWhole(const char* path, std::vector<unsigned char>* bytes) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  bytes->clear();
  unsigned char chunk[65536];
  size_t count;
  while ((count = std::fread(chunk, 1, sizeof(chunk), file)) > 0) {
    bytes->insert(bytes->end(), chunk, chunk + count);
  }
  const bool read = std::ferror(file) == 0;
  std::fclose(file);
  return read;
}

// The floor of a load: the file read and decoded by libjpeg in this process with the load's
// settings (the scale it takes for `limit`, the fast integer DCT, no fancy upsampling), to RGB
// rows, many at a time, in one picture buffer. Only what every load must do: no resampling, no
// 16-bit copy, no rotation.
bool DecodeFloor(const char* path, long limit, std::vector<unsigned char>* bytes,
                 std::vector<unsigned char>* pixels) {
  if (!ReadWhole(path, bytes)) return false;
  jpeg_decompress_struct info;
  SFloorError error;
  info.err = jpeg_std_error(&error.pub);
  error.pub.error_exit = FloorErrorExit;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes->data(), static_cast<unsigned long>(bytes->size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  info.dct_method = JDCT_IFAST;
  info.do_fancy_upsampling = FALSE;
  info.scale_num = 1;
  info.scale_denom = 1u << JpegScaleShift(static_cast<int>(info.image_width),
                                          static_cast<int>(info.image_height), limit);
  jpeg_start_decompress(&info);
  const size_t pitch = static_cast<size_t>(info.output_width) * 3;
  pixels->resize(pitch * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[16];
    for (int i = 0; i < 16; ++i) {
      const JDIMENSION y = std::min(info.output_scanline + i, info.output_height - 1);
      rows[i] = pixels->data() + pitch * y;
    }
    jpeg_read_scanlines(&info, rows, 16);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// 0: at the screen fit's scale, 1: at the full copy's.
void BM_DecodeFloor(benchmark::State& state) {
  const long limit = state.range(0) == 0 ? kJpegScreenLimit : kJpegFullLimit;
  std::vector<unsigned char> bytes, pixels;
  for (auto _ : state) {
    if (!DecodeFloor(photo.c_str(), limit, &bytes, &pixels)) {
      state.SkipWithError("the photo does not decode");
    }
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_DecodeFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// Paging forward through the folder, each time to the photo the loader has made ready (the
// wait for it is not timed): NextImage switches slots, Draw shows the fit image.
void BM_PageToPrefetched(benchmark::State& state) {
  CPhotoViewer& viewer = theApp.photoViewer;
  SurfacePtr screen(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0));
  viewer.listing = &folder;
  int pages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Settle(viewer);
    if (pages == 0 || viewer.fitSlots[(viewer.currentFitSlot + 1) % 3].index == -1) {
      // At the end of the folder: open its first photo again.
      for (int i = 0; i < folder.count && !viewer.LoadImage(i); ++i) {
      }
      Settle(viewer);
    }
    state.ResumeTiming();
    if (!viewer.NextImage(false)) {
      state.SkipWithError("no photo to page to");
      break;
    }
    viewer.Draw(screen.get());
    ++pages;
  }
  viewer.Break();
  viewer.listing = nullptr;
}
BENCHMARK(BM_PageToPrefetched)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

// The photo opened as the browser opens it (nothing prepared: the loader is stopped first) and
// drawn. BM_ScreenFit is the decode alone.
void BM_FirstPhoto(benchmark::State& state) {
  CPhotoViewer& viewer = theApp.photoViewer;
  SurfacePtr screen(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0));
  viewer.listing = &folder;
  const int index = Find(photo);
  for (auto _ : state) {
    state.PauseTiming();
    viewer.Break();
    state.ResumeTiming();
    if (!viewer.LoadImage(index)) {
      state.SkipWithError("the photo does not open");
      break;
    }
    viewer.Draw(screen.get());
  }
  viewer.Break();
  viewer.listing = nullptr;
}
BENCHMARK(BM_FirstPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: photo_bench PHOTO.jpg [benchmark options]\n");
    return 2;
  }
  // The folder is listed where the studio would list it: relative to the working directory.
  const std::string path = argv[1];
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && chdir(path.substr(0, slash).c_str()) != 0) {
    std::fprintf(stderr, "photo_bench: cannot enter the folder of %s\n", argv[1]);
    return 1;
  }
  photo = slash == std::string::npos ? path : path.substr(slash + 1);
  if (CDirList().GetDirInfo(&folder, ".", SELECT_IMAGE) <= 0) {
    std::fprintf(stderr, "photo_bench: cannot list the folder of %s\n", argv[1]);
    return 1;
  }
  argv[1] = argv[0];
  ++argv;
  --argc;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
