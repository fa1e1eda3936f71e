// TOVI Theme Studio
// The photo engine's pixel arithmetic: dropping maps, the fit and rotated fit images, the
// full-resolution copy's size, the zoom view's steps and the comic reduction, each on pictures
// whose pixels tell where they came from.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/mainmenuapp.h"
#include "photodata.h"

namespace {

class ResampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    viewer.fullRequest = true;
    viewer.loadedKind = 0;
    viewer.comicWidth = 600;
    viewer.rotation = 0;
    viewer.viewMode = 0;
    viewer.currentFitSlot = 0;
    viewer.currentComicSlot = 0;
  }

  // Puts a w x h tagged picture into the full-resolution copy.
  void LoadFull(int w, int h) {
    const SurfacePtr picture = TaggedPicture(w, h);
    viewer.ResizeBegin(w, h);
    for (int y = 0; y < h; ++y) {
      viewer.Resize16(reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(picture->pixels) +
                                                  static_cast<long>(y) * picture->pitch),
                      y);
    }
    viewer.ResizeEnd();
  }

  // Puts a w x h picture into comic slot 0.
  bool LoadComic(int w, int h) {
    if (!viewer.ResizeComic(w, h, 0)) return false;
    std::vector<uint16_t> row(w);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) row[x] = Tag(x, y);
      viewer.Resize16(row.data(), y);
    }
    viewer.ResizeComicEnd();
    viewer.loadedKind = 2;
    return true;
  }

  CPhotoViewer& viewer = theApp.photoViewer;
};

// The lit rectangle of a 320 x 240 surface (x, y, w, h); all zero when it is black.
std::vector<int> LitBox(SDL_Surface* surface) {
  int left = 320, top = 240, right = -1, bottom = -1;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (PixelAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, 0, 0};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TEST(DroppingMap, KeepsEveryNthIndex) {
  const struct {
    int n, t;
    std::vector<int> map;
    int length;
  } cases[] = {
      {4, 2, {0, -1, 1, -1}, 2},
      {5, 5, {0, 1, 2, 3, 4}, 5},
      {3, 1, {0, -1, -1}, 1},
      {7, 3, {0, -1, 1, -1, 2, -1, -1}, 3},
  };
  for (const auto& c : cases) {
    std::vector<int> map;
    EXPECT_EQ(DroppingMap(c.n, c.t, &map), c.length) << c.n << " to " << c.t;
    EXPECT_EQ(map, c.map) << c.n << " to " << c.t;
  }
}

TEST_F(ResampleTest, FitAndRotatedFitGeometry) {
  const struct {
    int w, h;
    std::vector<int> fit, rotated;
  } cases[] = {
      {640, 480, {0, 0, 320, 240}, {70, 0, 180, 240}},
      {200, 100, {60, 70, 200, 100}, {110, 20, 100, 200}},
      {100, 300, {120, 0, 80, 240}, {10, 70, 300, 100}},
      // A side that scales below one pixel keeps one: the line stays on the screen.
      {1, 640, {159, 0, 1, 240}, {0, 119, 320, 1}},
      {1280, 2, {0, 119, 320, 1}, {159, 0, 1, 240}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const SurfacePtr picture = TaggedPicture(c.w, c.h);
    viewer.ScreenFit(picture.get(), c.w, c.h, 1);
    EXPECT_EQ(viewer.fitSlots[1].width, c.w);
    EXPECT_EQ(LitBox(viewer.fitSlots[1].fit.get()), c.fit);
    EXPECT_EQ(LitBox(viewer.fitSlots[1].rotated.get()), c.rotated);
  }
  // Unscaled, the rotated image turns the picture a quarter counter-clockwise: its top-right
  // corner comes to the block's top-left.
  const SurfacePtr picture = TaggedPicture(200, 100);
  viewer.ScreenFit(picture.get(), 200, 100, 1);
  EXPECT_EQ(PixelAt(viewer.fitSlots[1].rotated.get(), 110, 20), Tag(199, 0));
  EXPECT_EQ(PixelAt(viewer.fitSlots[1].rotated.get(), 209, 219), Tag(0, 99));
  EXPECT_EQ(PixelAt(viewer.fitSlots[1].fit.get(), 60, 70), Tag(0, 0));
}

TEST_F(ResampleTest, BoxReductionAveragesEachBox) {
  // 4 x 2 into 2 x 1: each target pixel the mean of a 2 x 2 box, channels brought to 8 bits.
  SurfacePtr picture(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 2, 16, 0xF800, 0x07E0, 0x001F, 0));
  const uint16_t pixels[2][4] = {{0xF800, 0x0000, 0x001F, 0x001F}, {0xF800, 0x0000, 0x07E0, 0}};
  for (int y = 0; y < 2; ++y) {
    std::memcpy(static_cast<uint8_t*>(picture->pixels) + y * picture->pitch, pixels[y], 8);
  }
  const SurfacePtr reduced = viewer.ScreenFitResampling(picture.get(), 2, 1);
  // Red 31 * 8 = 248 twice in four: 124 -> 0x7800. Blue 248 twice, green 252 once.
  EXPECT_EQ(PixelAt(reduced.get(), 0, 0), 0x7800);
  EXPECT_EQ(PixelAt(reduced.get(), 1, 0), (63 << 3 & 0x07E0) | (124 >> 3));
}

namespace {

// A w x h 16-bit picture of noise: every channel value, no two neighbours alike.
SurfacePtr NoisePicture(int w, int h, uint32_t seed) {
  SurfacePtr picture(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0));
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(picture->pixels) +
                                            static_cast<long>(y) * picture->pitch);
    for (int x = 0; x < w; ++x) {
      seed = seed * 1103515245 + 12345;
      row[x] = static_cast<uint16_t>(seed >> 16);
    }
  }
  return picture;
}

uint64_t HashPixels(SDL_Surface* surface, uint64_t value = 0xCBF29CE484222325ull) {
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const uint16_t pixel = PixelAt(surface, x, y);
      for (int i = 0; i < 2; ++i) {
        value ^= static_cast<uint8_t>(pixel >> (8 * i));
        value *= 0x100000001B3ull;
      }
    }
  }
  return value;
}

}  // namespace

// A whole picture reduced to one pixel: the exact mean of its channels, brought to 8 bits, for
// boxes on both sides of the 4096 pixels up to which the sums share one word.
TEST_F(ResampleTest, OneBoxIsTheExactMean) {
  const struct {
    int w, h;
  } cases[] = {{3, 3}, {64, 64}, {65, 64}, {128, 100}, {1, 4096}, {4097, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const SurfacePtr picture = NoisePicture(c.w, c.h, static_cast<uint32_t>(c.w * 31 + c.h));
    uint64_t red = 0, green = 0, blue = 0;
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        const uint16_t pixel = PixelAt(picture.get(), x, y);
        red += (pixel >> 11) * 8u;
        green += ((pixel >> 5) & 0x3F) * 4u;
        blue += (pixel & 0x1F) * 8u;
      }
    }
    const uint64_t count = static_cast<uint64_t>(c.w) * c.h;
    const uint16_t mean = static_cast<uint16_t>((red / count >> 3) << 11 |
                                                (green / count >> 2) << 5 | (blue / count >> 3));
    const SurfacePtr reduced = viewer.ScreenFitResampling(picture.get(), 1, 1);
    EXPECT_EQ(PixelAt(reduced.get(), 0, 0), mean);
  }
}

// The fit and turned images of noise pictures at the reductions photos meet, as the reduction
// made them when each target summed its channels apart and divided them (kept as hashes).
TEST_F(ResampleTest, ScreenFitPixelsAsBefore) {
  const struct {
    int w, h;
    uint64_t hash;
  } cases[] = {
      {500, 375, 0x3ad650deb333e46bull},  {512, 384, 0x817e162b6d7697ffull},
      {1333, 997, 0x8291b90e214b5f4aull}, {641, 479, 0xe07ea364b8646c23ull},
      {4000, 30, 0x01bbda3f77b3e537ull},  {30, 4000, 0xf4d5f4502a024965ull},
      {321, 241, 0x79d1d236922f46d1ull},  {200, 100, 0x1cef2b1e975859f1ull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const SurfacePtr picture = NoisePicture(c.w, c.h, static_cast<uint32_t>(c.w + c.h * 7));
    viewer.ScreenFit(picture.get(), c.w, c.h, 1);
    const uint64_t hash =
        HashPixels(viewer.fitSlots[1].rotated.get(), HashPixels(viewer.fitSlots[1].fit.get()));
    if (std::getenv("TOVI_PRINT_FIT_HASHES") != nullptr) {  // prints the rows anew
      std::printf("{%d, %d, 0x%016llxull},\n", c.w, c.h, static_cast<unsigned long long>(hash));
    }
    EXPECT_EQ(hash, c.hash);
  }
}

TEST_F(ResampleTest, FullCopyOfAPictureLargerThanTheBuffer) {
  viewer.ResizeBegin(4000, 3000);
  viewer.ResizeEnd();
  EXPECT_GE(viewer.fullWidth, 3343);
  EXPECT_LE(viewer.fullWidth, 3344);
  EXPECT_GE(viewer.fullHeight, 2507);
  EXPECT_LE(viewer.fullHeight, 2508);
  EXPECT_LE(static_cast<long>(viewer.fullWidth) * viewer.fullHeight, CPhotoViewer::kLargePixels);
  // Up to the buffer's size a picture is copied one to one.
  LoadFull(640, 480);
  EXPECT_EQ(viewer.fullWidth, 640);
  EXPECT_EQ(viewer.centreX, 320);
  EXPECT_EQ(viewer.large[479 * 640 + 639], Tag(639, 479));
}

TEST_F(ResampleTest, ZoomTwiceOver640x480) {
  LoadFull(640, 480);
  viewer.viewMode = 1;
  viewer.zoom = 2.0;
  viewer.centreX = 320;
  viewer.centreY = 240;
  viewer.ZoomInOut();
  SDL_Surface* work = viewer.work.get();
  // 160 x 120 source pixels each shown twice but the first: 318 columns, one black at each side.
  EXPECT_EQ(LitBox(work), (std::vector<int>{1, 1, 318, 238}));
  EXPECT_EQ(PixelAt(work, 1, 1), Tag(240, 180));
  EXPECT_EQ(PixelAt(work, 2, 1), Tag(241, 180));
  EXPECT_EQ(PixelAt(work, 3, 1), Tag(241, 180));
  EXPECT_EQ(PixelAt(work, 4, 1), Tag(242, 180));
  EXPECT_FALSE(viewer.tooSmall);
  // A quarter turn counter-clockwise walks a 120 x 160 window from its far corner, one screen
  // column per source row, from the right: the window's bottom-right lands at the top right.
  viewer.rotation = 1;
  viewer.ZoomInOut();
  EXPECT_EQ(LitBox(work), (std::vector<int>{1, 1, 318, 238}));
  EXPECT_EQ(PixelAt(work, 318, 1), Tag(379, 319));
  EXPECT_EQ(PixelAt(work, 1, 1), Tag(379, 160));
  // Far out, the picture is under 32 pixels on a side.
  viewer.rotation = 0;
  viewer.zoom = 0.04;
  viewer.ZoomInOut();
  EXPECT_TRUE(viewer.tooSmall);
}

// Where each pixel of the zoom view comes from at the other turns, further out, and on a photo
// smaller than the screen, which is shown whole and centred on black.
TEST_F(ResampleTest, ZoomViewAtEachTurnAndScale) {
  const struct {
    int w, h;
    double zoom;
    int rotation;
    std::vector<int> lit;
  } views[] = {
      {640, 480, 0.5, 0, {0, 0, 320, 240}},    // every second pixel of every second row
      {640, 480, 2.0, 2, {1, 1, 318, 238}},    // the 160 x 120 window from its far corner
      {640, 480, 2.0, 3, {1, 1, 318, 238}},    // each row of the 120 x 160 window a column
      {200, 100, 1.0, 0, {60, 70, 200, 100}},  // the whole photo, centred on black
  };
  const struct {
    int view;    // in views
    int x, y;    // on the work surface
    int sx, sy;  // in the photo
  } probes[] = {
      {0, 0, 0, 0, 0},
      {0, 1, 0, 2, 0},
      {0, 0, 1, 0, 2},
      {0, 319, 239, 638, 478},
      // A half turn: backwards along each row, and up the rows.
      {1, 1, 1, 399, 299},
      {1, 2, 1, 398, 299},
      {1, 3, 1, 398, 299},
      {1, 1, 2, 399, 298},
      {1, 318, 238, 240, 180},
      // A quarter turn clockwise: the first row is the column on the right, written downwards.
      {2, 318, 1, 260, 160},
      {2, 318, 2, 261, 160},
      {2, 318, 3, 261, 160},
      {2, 317, 1, 260, 161},
      {2, 316, 1, 260, 161},
      {2, 1, 238, 379, 319},
      {3, 60, 70, 0, 0},
      {3, 259, 169, 199, 99},
  };
  for (int i = 0; i < static_cast<int>(std::size(views)); ++i) {
    const auto& v = views[i];
    SCOPED_TRACE(std::to_string(v.w) + " x " + std::to_string(v.h) + " at " +
                 std::to_string(v.zoom) + ", rotation " + std::to_string(v.rotation));
    LoadFull(v.w, v.h);
    viewer.zoom = v.zoom;
    viewer.rotation = v.rotation;
    viewer.ZoomInOut();
    SDL_Surface* work = viewer.work.get();
    EXPECT_EQ(LitBox(work), v.lit);
    for (const auto& p : probes) {
      if (p.view != i) continue;
      EXPECT_EQ(PixelAt(work, p.x, p.y), Tag(p.sx, p.sy)) << p.x << ", " << p.y;
    }
  }
}

TEST_F(ResampleTest, ComicPagesAndTheirReducedCopies) {
  // A portrait page 800 wide at comic width 700: reduced to 370, scale 0.4625.
  ASSERT_TRUE(LoadComic(800, 1200));
  viewer.comicWidth = 700;
  viewer.ComicResampling(0);
  const SComicSlot& slot = viewer.comicSlots[0];
  EXPECT_FALSE(slot.landscape);
  EXPECT_EQ(slot.reducedWidth, 370);
  EXPECT_DOUBLE_EQ(slot.scale, 0.4625);
  EXPECT_EQ(slot.reducedHeight, 555);
  EXPECT_TRUE(slot.reducedReady);

  // A spread reduced to 800 wide: the view's offset stays within 0..50.
  ASSERT_TRUE(LoadComic(1500, 1000));
  viewer.comicWidth = 800;
  viewer.ComicResampling(0);
  EXPECT_EQ(slot.reducedWidth, 800);
  viewer.viewMode = 2;
  viewer.zoom = 1.0;
  SurfacePtr screen(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0));
  for (auto [asked, shown] : {std::pair{999, 50}, {-5, 0}, {20, 20}}) {
    viewer.comicX = asked;
    viewer.Draw(screen.get());
    EXPECT_EQ(viewer.comicX, shown);
  }

  // Too wide pages are dropped to the width limit; too large ones are refused.
  ASSERT_TRUE(LoadComic(3000, 2000));
  EXPECT_EQ(slot.width, 1500);
  EXPECT_EQ(slot.height, 1000);
  EXPECT_FALSE(viewer.ResizeComic(800, 2800, 0));  // 2240000 pixels
}

// A page near the size limit leaves less room after it than the comic width asks for: its
// reduced copy is made narrower so that it stays inside the slot's region.
TEST_F(ResampleTest, ReducedCopyNeverLeavesTheRegion) {
  for (int slot = 0; slot < 3; ++slot) {
    ASSERT_TRUE(viewer.ResizeComic(1500, 1491, slot));
    viewer.ResizeComicEnd();
    viewer.loadedKind = 2;
    viewer.comicWidth = 800;
    viewer.ComicResampling(slot);
    const SComicSlot& comic = viewer.comicSlots[slot];
    ASSERT_TRUE(comic.reducedReady);
    EXPECT_EQ(comic.reducedWidth, 750);
    EXPECT_EQ(comic.reducedHeight, 745);
    const uint16_t* end =
        comic.reduced + static_cast<long>(comic.reducedWidth) * comic.reducedHeight;
    EXPECT_LE(end, comic.start + CPhotoViewer::kComicPixels);
  }
}
