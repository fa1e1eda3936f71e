// TOVI Theme Studio
// Photo decoding: the JPEG loader's scale choices and messages, the SDL_image path for every other
// picture and for JPEGs the decoder refuses, and a table of bad files that must fail cleanly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t first.
#include <jpeglib.h>

#include "core/mainmenuapp.h"
#include "photo/jpegload.h"
#include "photodata.h"
#include "support/workdir.h"

namespace {

class DecodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    viewer.fullRequest = true;
    viewer.loadedKind = 0;
    viewer.comicWidth = 600;
  }

  // Runs `load` and returns what it wrote to standard output.
  template <typename Load>
  static std::string Output(Load load) {
    ::testing::internal::CaptureStdout();
    load();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
  }

  CWorkdir dir;
  CPhotoViewer& viewer = theApp.photoViewer;
};

}  // namespace

TEST(JpegScale, OneStepLargerThanTheFirstThatFits) {
  const struct {
    int w, h;
    long limit;
    int shift;
  } cases[] = {
      {2048, 1536, 76799, 2},    {2048, 1536, 8388607, 0},   {1600, 1200, 76799, 2},
      {640, 480, 76799, 1},      {320, 240, 76799, 0},       {12000, 1000, 76799, 4},
      {12000, 1000, 8388607, 0}, {12000, 1000, 2796201, 1},  {4000, 3000, 76799, 4},
      {4000, 3000, 8388607, 0},  {65535, 65535, 8388607, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JpegScaleShift(c.w, c.h, c.limit), c.shift) << c.w << " x " << c.h << " " << c.limit;
  }
}

TEST_F(DecodeTest, ScreenFullAndComicLoads) {
  WriteFile("wide.jpg", MakeJpeg(2048, 1536));
  ASSERT_TRUE(viewer.jpegLoad.Load("wide.jpg", 2));
  // The slot records the true size; the decoded 512 x 384 fills the fit image.
  EXPECT_EQ(viewer.fitSlots[2].width, 2048);
  EXPECT_EQ(viewer.fitSlots[2].height, 1536);
  EXPECT_NE(PixelAt(viewer.fitSlots[2].fit.get(), 0, 0), 0);
  EXPECT_NE(PixelAt(viewer.fitSlots[2].fit.get(), 319, 239), 0);
  ASSERT_TRUE(viewer.jpegLoad.FullLoad("wide.jpg"));
  EXPECT_EQ(viewer.fullWidth, 2048);
  EXPECT_EQ(viewer.fullHeight, 1536);

  WriteFile("band.jpg", MakeJpeg(12000, 1000));
  ASSERT_TRUE(viewer.jpegLoad.Load("band.jpg", 0));
  EXPECT_EQ(viewer.fitSlots[0].width, 12000);
  bool loaded = true;
  EXPECT_EQ(Output([&] { loaded = viewer.jpegLoad.FullLoad("band.jpg"); }),
            "Unsupported resolution(12000 x 1000)...\n");
  EXPECT_FALSE(loaded);
  ASSERT_TRUE(viewer.jpegLoad.ComicLoad("band.jpg", 1));  // decoded at 6000 x 500
  EXPECT_EQ(viewer.comicSlots[1].width, 1500);
  EXPECT_EQ(viewer.comicSlots[1].height, 125);
  EXPECT_TRUE(viewer.comicSlots[1].landscape);

  WriteFile("small.jpg", MakeJpeg(300, 200));
  EXPECT_EQ(Output([&] { loaded = viewer.jpegLoad.ComicLoad("small.jpg", 0); }),
            "Comic Image loading error...\n");
  EXPECT_FALSE(loaded);
}

namespace {

struct SJumpError {
  jpeg_error_mgr pub;
  jmp_buf jump;
};

void JumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<SJumpError*>(info->err)->jump, 1); }

void Quiet(j_common_ptr) {}

// The JPEG decoded as the screen fit once decoded it: at its scale, fast DCT, no fancy
// upsampling, to 24-bit RGB, handed to the engine's fit in `slot` to turn into 16 bits there.
// False when libjpeg refuses it.
bool FitThroughRgb(const std::string& bytes, int slot) {
  jpeg_decompress_struct info;
  SJumpError error;
  info.err = jpeg_std_error(&error.pub);
  error.pub.error_exit = JumpOut;
  error.pub.output_message = Quiet;
  SDL_Surface* volatile surface = nullptr;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    if (surface != nullptr) SDL_FreeSurface(surface);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const int width = static_cast<int>(info.image_width),
            height = static_cast<int>(info.image_height);
  info.out_color_space = JCS_RGB;
  info.dct_method = JDCT_IFAST;
  info.do_fancy_upsampling = FALSE;
  info.scale_num = 1;
  info.scale_denom = 1u << JpegScaleShift(width, height, kJpegScreenLimit);
  jpeg_start_decompress(&info);
  surface =
      SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(info.output_width),
                           static_cast<int>(info.output_height), 24, 0xFF, 0xFF00, 0xFF0000, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = static_cast<JSAMPLE*>(surface->pixels) +
                   static_cast<long>(info.output_scanline) * surface->pitch;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  theApp.photoViewer.ScreenFit(surface, width, height, slot);
  SDL_FreeSurface(surface);
  return true;
}

std::vector<uint16_t> Pixels(SDL_Surface* surface) {
  std::vector<uint16_t> pixels;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) pixels.push_back(PixelAt(surface, x, y));
  }
  return pixels;
}

}  // namespace

// The screen fit decodes to RGB565 itself; its fit and turned images are, pixel for pixel, those
// of the 24-bit decoding converted afterwards, for every kind of JPEG and every scale.
TEST_F(DecodeTest, ScreenFitPixelsAreThoseOfTheRgbDecoding) {
  SJpegKind grey, plain, noisy, h2v1, h1v2, full, rgb, progressive, arithmetic, rough;
  grey.components = 1;
  grey.noise = noisy.noise = h2v1.noise = h1v2.noise = full.noise = rgb.noise = true;
  h2v1.vSample = 1;
  h1v2.hSample = 1;
  full.hSample = full.vSample = 1;
  rgb.rgb = true;
  rgb.hSample = rgb.vSample = 1;
  progressive.progressive = arithmetic.arithmetic = progressive.noise = arithmetic.noise = true;
  rough.quality = 20;
  rough.noise = true;
  std::string corrupt = MakeJpeg(640, 480, noisy);
  for (size_t i = 900; i < corrupt.size() - 10; i += 131) {
    const char scrambled = static_cast<char>(corrupt[i] ^ 0x11);
    if (corrupt[i] != '\xff' && scrambled != '\xff' && corrupt[i - 1] != '\xff')
      corrupt[i] = scrambled;
  }
  const std::string whole = MakeJpeg(1024, 768, noisy);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"grey 4000 x 3000 (1/8)", MakeJpeg(4000, 3000, grey)},
      {"4:2:0 4000 x 3000 (1/8)", MakeJpeg(4000, 3000, plain)},
      {"4:2:0 2561 x 1921 (1/4)", MakeJpeg(2561, 1921, noisy)},
      {"4:2:2 1333 x 997 (1/4)", MakeJpeg(1333, 997, h2v1)},
      {"4:4:0 641 x 479 (1/2)", MakeJpeg(641, 479, h1v2)},
      {"4:4:4 640 x 480 (1/2)", MakeJpeg(640, 480, full)},
      {"RGB 800 x 600", MakeJpeg(800, 600, rgb)},
      {"progressive 600 x 400", MakeJpeg(600, 400, progressive)},
      {"arithmetic 1024 x 768", MakeJpeg(1024, 768, arithmetic)},
      {"quality 20, 321 x 241", MakeJpeg(321, 241, rough)},
      {"4:2:0 320 x 240 (whole)", MakeJpeg(320, 240, noisy)},
      {"4:2:0 17 x 13", MakeJpeg(17, 13, noisy)},
      {"1 x 1", MakeJpeg(1, 1, noisy)},
      {"3 x 1000", MakeJpeg(3, 1000, noisy)},
      {"corrupt data", corrupt},
      {"cut after 60 %", whole.substr(0, whole.size() * 3 / 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Output([&] { ASSERT_TRUE(FitThroughRgb(c.bytes, 0)); });
    WriteFile("photo.jpg", c.bytes);
    bool loaded = false;
    Output([&] { loaded = viewer.jpegLoad.Load("photo.jpg", 1); });
    ASSERT_TRUE(loaded);
    const SFitSlot &before = viewer.fitSlots[0], &after = viewer.fitSlots[1];
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    EXPECT_TRUE(Pixels(after.fit.get()) == Pixels(before.fit.get()));
    EXPECT_TRUE(Pixels(after.rotated.get()) == Pixels(before.rotated.get()));
  }
}

TEST_F(DecodeTest, AWithdrawnFullLoadFails) {
  WriteFile("photo.jpg", MakeJpeg(640, 480));
  viewer.fullRequest = false;
  bool loaded = true;
  EXPECT_EQ(Output([&] { loaded = viewer.jpegLoad.FullLoad("photo.jpg"); }),
            "JPEG loading error...\n");
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(viewer.LoadFullImage("photo.jpg", TYPE_JPG));
  EXPECT_EQ(viewer.loadedKind, 0);
  viewer.fullRequest = true;
  EXPECT_TRUE(viewer.LoadFullImage("photo.jpg", TYPE_JPG));
  EXPECT_EQ(viewer.loadedKind, 1);
}

TEST_F(DecodeTest, OtherPicturesGoThroughSdlImage) {
  // A PNG named .jpg: the JPEG loader refuses it, SDL_image shows it.
  SurfacePtr picture = TaggedPicture(200, 100);
  ASSERT_EQ(SDL_SaveBMP(picture.get(), "photo.bmp"), 0);
  std::rename("photo.bmp", "bitmap.jpg");
  bool loaded = false;
  EXPECT_EQ(Output([&] { loaded = viewer.LoadFitImage("bitmap.jpg", TYPE_JPG, 0); }),
            "JPEG loading error...\n");
  EXPECT_TRUE(loaded);
  EXPECT_EQ(viewer.fitSlots[0].width, 200);
  EXPECT_EQ(PixelAt(viewer.fitSlots[0].fit.get(), 60, 70), Tag(0, 0));
  // The full copy and a comic page of a picture SDL_image decodes.
  ASSERT_TRUE(viewer.LoadFullImage("bitmap.jpg", TYPE_JPG));
  EXPECT_EQ(viewer.fullWidth, 200);
  EXPECT_EQ(viewer.large[99 * 200 + 199], Tag(199, 99));
  picture = TaggedPicture(400, 600);
  ASSERT_EQ(SDL_SaveBMP(picture.get(), "page.bmp"), 0);
  ASSERT_TRUE(viewer.LoadComicImage("page.bmp", TYPE_BMP, 2));
  EXPECT_EQ(viewer.loadedKind, 2);
  EXPECT_EQ(viewer.comicSlots[2].width, 400);
  EXPECT_EQ(viewer.comicSlots[2].start[10 * 400 + 5], Tag(5, 10));
  EXPECT_FALSE(viewer.LoadComicImage("bitmap.jpg", TYPE_JPG, 2));  // 200 x 100: too small
}

// Every kind of bad file either decodes or fails cleanly into the next fallback.
TEST_F(DecodeTest, BadFiles) {
  const std::string good = MakeJpeg(640, 480);
  std::string corrupt = good;
  // Scrambled entropy-coded data, markers left whole: the decoder sees nonsense, not the end.
  for (size_t i = 700; i < corrupt.size() - 10; i += 97) {
    const char scrambled = static_cast<char>(corrupt[i] ^ 0x0F);
    if (corrupt[i] != '\xff' && scrambled != '\xff' && corrupt[i - 1] != '\xff')
      corrupt[i] = scrambled;
  }
  SJpegKind grey, cmyk, progressive, arithmetic;
  grey.components = 1;
  cmyk.components = 4;
  progressive.progressive = true;
  arithmetic.arithmetic = true;
  const std::string forgedPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) +
                                std::string("\0\0\x4e\x20\0\0\x4e\x20\x08\x02\0\0\0", 13) +
                                std::string(4, '\0');
  const std::string forgedJpeg = good.substr(0, 2) + std::string("\xff\xc0\0\x11\x08\xff\xff", 7) +
                                 std::string("\xff\xff\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 12);
  const struct {
    const char* name;
    std::string bytes;
    bool fits;  // the fit load succeeds (possibly through SDL_image)
  } cases[] = {
      {"cut after 40 %", good.substr(0, good.size() * 2 / 5), true},
      {"cut in its header", good.substr(0, 120), false},
      {"corrupt data", corrupt, true},
      {"grayscale", MakeJpeg(640, 480, grey), true},
      {"CMYK (the JPEG loader refuses, SDL_image decodes)", MakeJpeg(64, 48, cmyk), true},
      {"progressive", MakeJpeg(640, 480, progressive), true},
      {"arithmetic-coded", MakeJpeg(640, 480, arithmetic), true},
      {"PNG of 20000 x 20000 (a forged header)", forgedPng, false},
      {"JPEG claiming 65535 x 65535", forgedJpeg, false},
      {"zero bytes", "", false},
      {"text", "hello, not a picture", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("bad.jpg", c.bytes);
    bool fits = false;
    Output([&] {
      fits = viewer.LoadFitImage("bad.jpg", TYPE_JPG, 1);
      viewer.fullRequest = true;
      viewer.loadedKind = 0;
      viewer.LoadFullImage("bad.jpg", TYPE_JPG);
      viewer.LoadComicImage("bad.jpg", TYPE_JPG, 1);
    });
    EXPECT_EQ(fits, c.fits);
    EXPECT_LE(static_cast<long>(viewer.fullWidth) * viewer.fullHeight, CPhotoViewer::kLargePixels);
  }
  // A file that is gone by the time it is read.
  WriteFile("gone.jpg", good);
  unlink("gone.jpg");
  EXPECT_FALSE(viewer.LoadFitImage("gone.jpg", TYPE_JPG, 1));
}

namespace {

// The read system calls this process has made so far.
long ReadCalls() {
  FILE* io = std::fopen("/proc/self/io", "r");
  if (io == nullptr) return -1;
  char name[32];
  long value = 0, calls = -1;
  while (std::fscanf(io, "%31s %ld", name, &value) == 2) {
    if (std::string(name) == "syscr:") calls = value;
  }
  std::fclose(io);
  return calls;
}

}  // namespace

// A segment claiming more bytes than the file has left: its skip ends at the end of the file. The
// loader used to read the end again for every two bytes of the claim, some 32000 system calls for
// each such photo (found by the photo fuzz target, where they took most of the time).
TEST_F(DecodeTest, SegmentRunningPastTheEndIsSkippedWithoutRereading) {
  const std::string cut =
      MakeJpeg(64, 48).substr(0, 2) + std::string("\xff\xe1\xff\xff", 4) + std::string(20, 'x');
  WriteFile("cut.jpg", cut);
  const long before = ReadCalls();
  ASSERT_GE(before, 0) << "no /proc/self/io";
  bool loaded = true;
  Output([&] { loaded = viewer.jpegLoad.Load("cut.jpg", 1); });
  EXPECT_FALSE(loaded);
  EXPECT_LT(ReadCalls() - before, 100);
}
