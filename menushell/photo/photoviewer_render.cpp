// TOVI Theme Studio
// CPhotoViewer: the pixel arithmetic of the views — dropping maps while rows arrive, box
// reduction for the fit images and comic pages, step tables for the zoom view.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "draw/blit.h"
#include "photo/photoviewer.h"
#include "photo/surface16.h"

namespace {

constexpr int kRotatedWidth = kScreenHeight;  // the rotated fit image holds a picture this wide
constexpr int kRotatedHeight = kScreenWidth;
constexpr int kPortraitLimit = 800;
constexpr int kLandscapeLimit = 1500;
// The zoom view's step tables: one entry per output pixel along either axis of the photo, so as
// many as the screen's longer side.
constexpr int kZoomSteps = kScreenWidth;
// A zoom view under this many pixels on a side may not be zoomed out further.
constexpr int kSmallestZoomSide = 32;

// The low bits are cut off, not rounded: 255, 128, 0 becomes 31, 32, 0 and so 0xFC00.
uint16_t To565(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// Which target index each source index goes to when n sources are averaged into m targets, and
// how many sources each target receives.
void BoxAssignment(int n, int m, std::vector<int>* target, std::vector<int>* count) {
  target->assign(n, 0);
  count->assign(m, 0);
  int current = 0;
  // Starting at m counts source 0 as already placed. For n = 5 and m = 2 the accumulator reads 2,
  // 4, 6: the third source passes 5, opens target 1 and leaves 1 over, which gives targets 0 0 1 1
  // 1 and counts 2 and 3. When m is not above n, each target gets at least one source; when it is,
  // the targets from n on keep count 0.
  int accumulator = m;
  (*count)[0] = 1;
  for (int i = 1; i < n; ++i) {
    accumulator += m;
    if (accumulator > n && current + 1 < m) {
      accumulator -= n;
      ++current;
    }
    (*target)[i] = current;
    ++(*count)[current];
  }
}

// Averages boxes of the n x h pixels at `source` (rows `sourcePitch` pixels apart) into the
// m x th pixels at `target` (rows `targetPitch` apart). Targets that receive nothing are black.
// Boxes of at most 4096 pixels (every reduction of a screen fit but the most extreme) keep a
// target's three sums in one 64-bit word, 21 bits each, and divide them by multiplying with a
// reciprocal, exact for sums below 2^21 and divisors up to 2^13; larger boxes sum apart.
void BoxReduce(const uint16_t* source, long sourcePitch, int n, int h, uint16_t* target,
               long targetPitch, int m, int th) {
  if (n <= 0 || h <= 0 || m <= 0 || th <= 0) return;
  std::vector<int> column, columnCount, row, rowCount;
  BoxAssignment(n, m, &column, &columnCount);
  BoxAssignment(h, th, &row, &rowCount);
  const long largest =
      static_cast<long>(*std::max_element(columnCount.begin(), columnCount.end())) *
      *std::max_element(rowCount.begin(), rowCount.end());
  const bool packed = largest <= 4096;
  constexpr int kGreenShift = 21, kRedShift = 42;
  constexpr uint64_t kField = (1u << 21) - 1;
  std::vector<uint64_t> sums(packed ? m : 0);
  constexpr int kReciprocalShift = 34;
  std::vector<uint64_t> reciprocal(packed ? largest + 1 : 0);
  for (size_t d = 1; d < reciprocal.size(); ++d) {
    reciprocal[d] = ((uint64_t{1} << kReciprocalShift) + d - 1) / d;
  }
  std::vector<uint32_t> red(packed ? 0 : m), green(packed ? 0 : m), blue(packed ? 0 : m);
  auto flush = [&](int ty) {
    uint16_t* out = target + ty * targetPitch;
    for (int x = 0; x < m; ++x) {
      const uint32_t pixels = static_cast<uint32_t>(rowCount[ty]) * columnCount[x];
      if (pixels == 0) {
        out[x] = 0;
        continue;
      }
      uint32_t r, g, b;
      if (packed) {
        const uint64_t times = reciprocal[pixels];
        r = static_cast<uint32_t>(((sums[x] >> kRedShift & kField) * times) >> kReciprocalShift);
        g = static_cast<uint32_t>(((sums[x] >> kGreenShift & kField) * times) >> kReciprocalShift);
        b = static_cast<uint32_t>(((sums[x] & kField) * times) >> kReciprocalShift);
      } else {
        r = red[x] / pixels;
        g = green[x] / pixels;
        b = blue[x] / pixels;
      }
      out[x] = static_cast<uint16_t>(((r << 8) & 0xF800) | ((g << 3) & 0x07E0) | ((b >> 3) & 0x1F));
    }
    std::fill(sums.begin(), sums.end(), 0);
    std::fill(red.begin(), red.end(), 0);
    std::fill(green.begin(), green.end(), 0);
    std::fill(blue.begin(), blue.end(), 0);
  };
  int current = 0;
  for (int y = 0; y < h; ++y) {
    if (row[y] != current) {
      flush(current);
      current = row[y];
    }
    const uint16_t* in = source + y * sourcePitch;
    if (packed) {
      for (int x = 0; x < n; ++x) {
        const uint64_t pixel = in[x];
        sums[column[x]] += (pixel >> 11) << (kRedShift + 3) |
                           ((pixel >> 5) & 0x3F) << (kGreenShift + 2) | (pixel & 0x1F) << 3;
      }
      continue;
    }
    for (int x = 0; x < n; ++x) {
      const uint16_t pixel = in[x];
      const int t = column[x];
      red[t] += (pixel >> 11) * 8u;
      green[t] += ((pixel >> 5) & 0x3F) * 4u;
      blue[t] += (pixel & 0x1F) * 8u;
    }
  }
  flush(current);
  // Rows that received nothing stay black.
  for (int ty = current + 1; ty < th; ++ty) std::fill_n(target + ty * targetPitch, m, 0);
}

void Fill(SDL_Surface* surface) { FillRect(surface, nullptr, 0); }

// A side scaled down, never below one pixel: a thin line would otherwise vanish.
int Scaled(int side, double scale) { return std::max(1, static_cast<int>(side * scale)); }

// Copies the 16-bit `source` whole into `target` at (x, y), pixel for pixel (no colour key).
void CopyInto(SDL_Surface* source, SDL_Surface* target, int x, int y) {
  for (int row = 0; row < source->h; ++row) {
    std::memcpy(Row16(target, y + row) + x, Row16(source, row), sizeof(uint16_t) * source->w);
  }
}

// Steps of the zoom view from n source pixels onto at most m output pixels. A step of one source
// pixel is written as `one`, each further pixel passed adds one, and a source pixel shown again
// is one - 1; the last step also carries `carry` on. Returns the number of output pixels.
int ZoomSteps(long n, long m, int one, int carry, int* steps) {
  long a = m <= n ? m : 0;
  int r = one, k = 1, p = 0;
  for (long i = 1; i < n; ++i) {
    a += m;
    if (a > n && k < m) {
      while (a > 2 * n && k < m) {
        a -= n;
        steps[p] = one - 1;
        p = k++;
      }
      a -= n;
      steps[p] = r;
      p = k++;
      r = one;
    } else {
      ++r;
    }
  }
  steps[p] = r + carry;
  return k;
}

}  // namespace

// Uses the same accumulator as BoxAssignment but keeps the first source of each group and marks
// the others -1. For n = 5 and t = 2 the map is 0 -1 1 -1 -1 and the result 2. The result is the
// number of targets really used; with t above n it is n, so callers must size their target by it
// and not by t.
int DroppingMap(int n, int t, std::vector<int>* map) {
  map->assign(std::max(n, 0), -1);
  if (n <= 0 || t <= 0) return 0;
  (*map)[0] = 0;
  long accumulator = t;
  int k = 1;
  for (int c = 1; c < n; ++c) {
    accumulator += t;
    if (accumulator > n && k < t) {
      (*map)[c] = k;
      accumulator -= n;
      ++k;
    }
  }
  return k;
}

// Expects `surface` to be RGB565 already, as its pixels are read as 16-bit values; ScreenFit
// converts first. Pitches are halved because SDL counts them in bytes and BoxReduce in pixels.
SurfacePtr CPhotoViewer::ScreenFitResampling(SDL_Surface* surface, int tw, int th) {
  SurfacePtr result = Surface16(tw, th);
  if (result == nullptr || surface == nullptr) return result;
  BoxReduce(static_cast<const uint16_t*>(surface->pixels), surface->pitch / 2, surface->w,
            surface->h, static_cast<uint16_t*>(result->pixels), result->pitch / 2, tw, th);
  return result;
}

void CPhotoViewer::ScreenFit(SDL_Surface* surface, int width, int height, int slot) {
  Ready();
  SFitSlot& fit = fitSlots[slot];
  fit.width = width;
  fit.height = height;
  Fill(fit.fit.get());
  Fill(fit.rotated.get());
  if (surface == nullptr) return;
  SurfacePtr converted;
  SDL_Surface* source = As565(surface, &converted);
  if (source == nullptr) return;
  const int w = source->w, h = source->h;

  // The fit image: the picture whole, centred.
  SurfacePtr reduced;
  SDL_Surface* shown = source;
  if (w > kScreenWidth || h > kScreenHeight) {
    const double s =
        std::min(static_cast<double>(kScreenHeight) / h, static_cast<double>(kScreenWidth) / w);
    reduced = ScreenFitResampling(source, Scaled(w, s), Scaled(h, s));
    shown = reduced.get();
  }
  if (shown != nullptr)
    CopyInto(shown, fit.fit.get(), (kScreenWidth - shown->w) / 2, (kScreenHeight - shown->h) / 2);

  // The rotated image: the picture fitted to 240 x 320, turned a quarter counter-clockwise.
  reduced.reset();
  shown = source;
  if (w > kRotatedWidth || h > kRotatedHeight) {
    const double s =
        std::min(static_cast<double>(kRotatedWidth) / w, static_cast<double>(kRotatedHeight) / h);
    reduced = ScreenFitResampling(source, Scaled(w, s), Scaled(h, s));
    shown = reduced.get();
  }
  if (shown == nullptr) return;
  const int rw = shown->w, rh = shown->h;  // the block is rh wide and rw high
  const int left = (kScreenWidth - rh) / 2, top = (kScreenHeight - rw) / 2;
  for (int y = 0; y < rw; ++y) {
    uint16_t* out = Row16(fit.rotated.get(), top + y) + left;
    for (int x = 0; x < rh; ++x) out[x] = Row16(shown, x)[rw - 1 - y];
  }
}

// Replaces the whole of map_, so whatever else belongs to the load has to be set after this call.
// An empty column map means that the width is kept, which lets the row functions skip the lookup.
// The row map is filled in either case, because they index it for each accepted row.
void CPhotoViewer::BeginMap(int w, int h, int tw, int th, uint16_t* destination) {
  map_ = SLoadMap();
  map_.sourceWidth = w;
  map_.sourceHeight = h;
  map_.destination = destination;
  if (tw >= w) {
    map_.targetWidth = w;
  } else {
    map_.targetWidth = DroppingMap(w, tw, &map_.columns);
  }
  // With th equal to h the map is the identity; capping at h keeps a picture from being given more
  // rows than it has.
  map_.targetHeight = DroppingMap(h, std::min(th, h), &map_.rows);
}

void CPhotoViewer::ResizeBegin(int width, int height) {
  if (width <= 0 || height <= 0) {
    map_ = SLoadMap();
    return;
  }
  const double pixels = static_cast<double>(width) * height;
  if (pixels <= kLargePixels) {
    BeginMap(width, height, width, height, large.get());
  } else {
    // Both sides come from the aspect ratio and the pixel budget: sqrt(w / h * budget) times
    // sqrt(h / w * budget) is the budget, and rounding both down keeps the product within it. With
    // a budget of 1,000,000, a 4000 x 1000 picture would become 2000 x 500.
    const int tw =
        static_cast<int>(std::floor(std::sqrt(width / static_cast<double>(height) * kLargePixels)));
    const int th =
        static_cast<int>(std::floor(std::sqrt(height / static_cast<double>(width) * kLargePixels)));
    BeginMap(width, height, tw, th, large.get());
  }
}

// False means that the page does not fit its slot; map_ is then the empty one. A square page
// counts as landscape.
bool CPhotoViewer::ResizeComic(int width, int height, int slot) {
  map_ = SLoadMap();
  if (width <= 0 || height <= 0 || slot < 0 || slot > 2) return false;
  SComicSlot& comic = comicSlots[slot];
  comic.landscape = width >= height;
  const int limit = comic.landscape ? kLandscapeLimit : kPortraitLimit;
  if (width <= limit) {
    if (static_cast<double>(width) * height > kComicPageLimit) return false;
    BeginMap(width, height, width, height, comic.start);
  } else {
    // The width alone is limited and the height follows: 3000 x 2000 is landscape and becomes 1500
    // x 1000, while 1600 x 2400 becomes 800 x 1200. The height can still push the page over the
    // limit, hence the check on the mapped size below.
    const int th = static_cast<int>(static_cast<long>(height) * limit / width);
    BeginMap(width, height, limit, th, comic.start);
    if (static_cast<double>(map_.targetWidth) * map_.targetHeight > kComicPageLimit) {
      map_ = SLoadMap();
      return false;
    }
  }
  // Has to come after BeginMap, which resets map_. ResizeComicEnd finds the slot to complete by
  // it.
  map_.comicSlot = slot;
  return true;
}

// Takes one row of 3-byte RGB pixels. Its place is looked up from y, so rows may arrive in a
// different order, and a row mapped to -1 is dropped. The range test must come first, because it
// guards the access to map_.rows.
void CPhotoViewer::Resize24(const uint8_t* row, int y) {
  if (y < 0 || y >= map_.sourceHeight || map_.destination == nullptr || map_.rows[y] < 0) return;
  // Target rows are packed without padding, targetWidth pixels apart; the zoom and comic views
  // read them back with that same width.
  uint16_t* out = map_.destination + static_cast<long>(map_.rows[y]) * map_.targetWidth;
  if (map_.columns.empty()) {
    for (int x = 0; x < map_.sourceWidth; ++x, row += 3) out[x] = To565(row[0], row[1], row[2]);
    return;
  }
  const int* column = map_.columns.data();
  for (int x = 0; x < map_.sourceWidth; ++x, row += 3) {
    if (column[x] >= 0) out[column[x]] = To565(row[0], row[1], row[2]);
  }
}

void CPhotoViewer::Resize16(const uint16_t* row, int y) {
  if (y < 0 || y >= map_.sourceHeight || map_.destination == nullptr || map_.rows[y] < 0) return;
  uint16_t* out = map_.destination + static_cast<long>(map_.rows[y]) * map_.targetWidth;
  if (map_.columns.empty()) {
    std::memcpy(out, row, sizeof(uint16_t) * map_.sourceWidth);
    return;
  }
  for (int x = 0; x < map_.sourceWidth; ++x) {
    if (map_.columns[x] >= 0) out[map_.columns[x]] = row[x];
  }
}

// Publishes the size actually stored, puts the view in the middle and drops the map, which ends
// the writing into `large`.
void CPhotoViewer::ResizeEnd() {
  fullWidth = map_.targetWidth;
  fullHeight = map_.targetHeight;
  centreX = fullWidth / 2;
  centreY = fullHeight / 2;
  map_ = SLoadMap();
}

void CPhotoViewer::ResizeComicEnd() {
  if (map_.comicSlot >= 0) {
    SComicSlot& comic = comicSlots[map_.comicSlot];
    comic.width = map_.targetWidth;
    comic.height = map_.targetHeight;
    // The reduced copy lies directly behind the page in the same region, so one made for the
    // previous page no longer holds once a new page is stored.
    comic.reduced = nullptr;
    comic.reducedWidth = comic.reducedHeight = 0;
    comic.reducedReady = false;
  }
  map_ = SLoadMap();
}

void CPhotoViewer::ComicResampling(int slot) {
  if (loadedKind != LOADED_COMIC || slot < 0 || slot > 2) return;
  SComicSlot& comic = comicSlots[slot];
  comic.reduced = nullptr;
  comic.reducedReady = false;
  if (comic.width <= 0 || comic.height <= 0) return;
  const int width = comicWidth;
  int n = comic.landscape ? width : (width - kSmallestComicWidth) / 2 + kScreenWidth;
  comic.scale = static_cast<double>(n) / comic.width;
  if (comic.scale >= 1.0) return;
  // The reduced copy goes after the page in the slot's region; a page near the size limit leaves
  // less room than the comic width asks for, and then gets a narrower copy that fits.
  const long page = static_cast<long>(comic.width) * comic.height;
  const long room = kComicPixels - page;
  auto heightFor = [&](int width) {
    return static_cast<int>(static_cast<double>(width) / comic.width * comic.height);
  };
  if (static_cast<long>(n) * heightFor(n) > room) {
    n = static_cast<int>(std::sqrt(static_cast<double>(room) * comic.width / comic.height));
    while (n > 0 && static_cast<long>(n) * heightFor(n) > room) --n;
    if (n <= 0) return;
    comic.scale = static_cast<double>(n) / comic.width;
  }
  const int height = static_cast<int>(comic.scale * comic.height);
  comic.reduced = comic.start + page;
  comic.reducedWidth = n;
  comic.reducedHeight = height;
  BoxReduce(comic.start, comic.width, comic.width, comic.height, comic.reduced, n, n, height);
  comic.reducedReady = true;
  std::printf("Comic Resize: %d x %d to %d x %d\n", comic.width, comic.height, n, height);
}

void CPhotoViewer::ZoomInOut() {
  Ready();
  static int xcount[kZoomSteps];
  static int ycount[kZoomSteps];
  static double lastScale = -1.0;
  static int lastRotate = 0;
  static int lastWidth = 0;
  static int lastHeight = 0;
  static int ow = 0, oh = 0, rw = 0, rh = 0, vw = 0, vh = 0;
  if (fullWidth <= 0 || fullHeight <= 0 || zoom <= 0) {
    Fill(work.get());
    return;
  }
  const bool turned = rotation == 1 || rotation == 3;
  if (zoom != lastScale || rotation != lastRotate || fullWidth != lastWidth ||
      fullHeight != lastHeight) {
    rw = turned ? kScreenHeight : kScreenWidth;
    rh = turned ? kScreenWidth : kScreenHeight;
    ow = static_cast<int>(rw / zoom);
    oh = static_cast<int>(rh / zoom);
    if (fullWidth < ow) {
      ow = fullWidth;
      rw = static_cast<int>(fullWidth * zoom);
    }
    if (fullHeight < oh) {
      oh = fullHeight;
      rh = static_cast<int>(fullHeight * zoom);
    }
    // Along a row the steps are pixels to move on (0 repeats one), and the last carries the
    // source to the start of the window in the next row.
    vw = std::min(ZoomSteps(ow, std::min(rw, kZoomSteps), 1, fullWidth - ow, xcount), kZoomSteps);
    if (rotation == 1 || rotation == 2) {
      for (int i = 0; i < vw; ++i) xcount[i] = -xcount[i];
    }
    // Down the rows they are extra rows to skip (-1 repeats one).
    vh = std::min(ZoomSteps(oh, std::min(rh, kZoomSteps), 0, 0, ycount), kZoomSteps);
    lastScale = zoom;
    lastRotate = rotation;
    lastWidth = fullWidth;
    lastHeight = fullHeight;
  }
  tooSmall = rw < kSmallestZoomSide || rh < kSmallestZoomSide;

  int x0 = std::max(centreX - ow / 2, 0);
  if (x0 + ow > fullWidth) x0 = fullWidth - ow;
  int y0 = std::max(centreY - oh / 2, 0);
  if (y0 + oh > fullHeight) y0 = fullHeight - oh;
  centreX = x0 + ow / 2;
  centreY = y0 + oh / 2;

  if (turned ? (vw < kScreenHeight || vh < kScreenWidth)
             : (vw < kScreenWidth || vh < kScreenHeight)) {
    Fill(work.get());
  }

  const bool backwards = rotation == 1 || rotation == 2;
  const long rowStep = backwards ? -fullWidth : fullWidth;
  long at = backwards ? static_cast<long>(y0 + oh - 1) * fullWidth + x0 + ow - 1
                      : static_cast<long>(y0) * fullWidth + x0;
  const long end = static_cast<long>(fullWidth) * fullHeight;
  const uint16_t* source = large.get();
  SDL_Surface* out = work.get();
  const int pitch = out->pitch / 2;
  uint16_t* pixels = static_cast<uint16_t*>(out->pixels);
  for (int row = 0; row < vh; ++row) {
    uint16_t* target;
    int step;  // between the pixels of one source row on the work surface
    if (!turned) {
      target = pixels + ((kScreenHeight - vh) / 2 + row) * pitch + (kScreenWidth - vw) / 2;
      step = 1;
    } else {
      target = pixels + ((kScreenHeight - vw) / 2) * pitch + (kScreenWidth - vh) / 2 + vh - 1 - row;
      step = pitch;
    }
    for (int i = 0; i < vw; ++i) {
      if (at >= 0 && at < end) target[static_cast<long>(i) * step] = source[at];
      at += xcount[i];
    }
    at += ycount[row] * rowStep;
  }
}

void CPhotoViewer::Draw(SDL_Surface* screen) {
  Ready();
  if (screen == nullptr) return;
  if (viewMode == PHOTO_ZOOM) {
    ZoomInOut();
    BlitSurface(work.get(), nullptr, screen, nullptr);
    return;
  }
  if (IsComicMode(viewMode)) {
    ViewComic(screen);
    return;
  }
  const SFitSlot& slot = fitSlots[currentFitSlot];
  SDL_Surface* image = rotation == 0 || rotation == 2 ? slot.fit.get() : slot.rotated.get();
  if (rotation == 0 || rotation == 1) {
    BlitSurface(image, nullptr, screen, nullptr);
    return;
  }
  if (rotation != 2 && rotation != 3) {
    Fill(screen);
    return;
  }
  // A half turn: the image's pixels in reverse order.
  SDL_LockSurface(screen);
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint16_t* in = Row16(image, kScreenHeight - 1 - y);
    uint16_t* out = Row16(screen, y);
    for (int x = 0; x < kScreenWidth; ++x) out[x] = in[kScreenWidth - 1 - x];
  }
  SDL_UnlockSurface(screen);
}

void CPhotoViewer::ViewComic(SDL_Surface* screen) {
  Ready();
  const SComicSlot& comic = comicSlots[currentComicSlot];
  const uint16_t* page;
  int width, height, left, top;
  if (zoom == 1.0 && comic.reducedReady && comic.reduced != nullptr) {
    const int limit = comic.landscape ? (comic.reducedWidth - kSmallestComicWidth) / 4
                                      : (comic.reducedWidth - kScreenWidth) / 2;
    comicX = std::max(std::min(comicX, limit), 0);
    comicY = std::max(std::min(comicY, comic.reducedHeight - kScreenHeight), 0);
    page = comic.reduced;
    width = comic.reducedWidth;
    height = comic.reducedHeight;
    top = comicY;
    left = comicHalf == 1 ? width - comicX - kScreenWidth : comicX;
  } else {
    const int limit = comic.landscape ? static_cast<int>(comic.width * 0.55 - kScreenWidth)
                                      : comic.width - kScreenWidth;
    centreX = std::max(std::min(centreX, limit), 0);
    centreY = std::min(std::max(centreY, 0), comic.height - kScreenHeight);
    page = comic.start;
    width = comic.width;
    height = comic.height;
    top = centreY;
    left = comicHalf == 1 ? width - centreX - kScreenWidth : centreX;
  }
  Fill(screen);
  if (page == nullptr || width <= 0 || height <= 0) return;
  // A page smaller than the screen shows what it has; nothing is read outside it.
  SDL_LockSurface(screen);
  for (int y = 0; y < kScreenHeight; ++y) {
    const int sy = top + y;
    if (sy < 0 || sy >= height) continue;
    uint16_t* out = Row16(screen, y);
    for (int x = 0; x < kScreenWidth; ++x) {
      const int sx = left + x;
      if (sx >= 0 && sx < width) out[x] = page[static_cast<long>(sy) * width + sx];
    }
  }
  SDL_UnlockSurface(screen);
}
