// TOVI Theme Studio
// Animated GIF: the frames of the screen as one looping GIF89a.
#include "gifanimation.h"

#include <gif_lib.h>
#include <leptonica/allheaders.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "pngout.h"

namespace {

// How far the ordered dither moves a colour, from -half to +half, in 8-bit levels.
constexpr int kDitherSpread = 16;

struct ColorMapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

int AppendToString(GifFileType* gif, const GifByteType* bytes, int count) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count));
  return count;
}

uint32_t RgbAt(const std::vector<uint8_t>& pixels, size_t i) {
  return static_cast<uint32_t>(pixels[i * 4]) << 16 |
         static_cast<uint32_t>(pixels[i * 4 + 1]) << 8 | pixels[i * 4 + 2];
}

// One palette for all the frames and every pixel of every frame as an index into it, frame after
// frame. False when Leptonica's quantizer fails.
bool Palette(const std::vector<SAnimationFrame>& frames, std::vector<GifColorType>* palette,
             std::vector<GifByteType>* indices) {
  const size_t area = static_cast<size_t>(frames[0].picture.width()) * frames[0].picture.height();
  indices->resize(area * frames.size());
  std::unordered_map<uint32_t, GifByteType> exact;
  for (size_t f = 0; f < frames.size() && exact.size() <= 256; ++f) {
    const std::vector<uint8_t>& pixels = frames[f].picture.pixels();
    for (size_t i = 0; i < area; ++i) {
      const uint32_t rgb = RgbAt(pixels, i);
      auto found = exact.find(rgb);
      if (found == exact.end()) {
        if (exact.size() == 256) {
          exact.emplace(rgb, 0);  // one too many: the quantizer takes over
          break;
        }
        found = exact.emplace(rgb, static_cast<GifByteType>(exact.size())).first;
        palette->push_back({static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                            static_cast<GifByteType>(rgb)});
      }
      (*indices)[f * area + i] = found->second;
    }
  }
  if (exact.size() <= 256) return true;

  // The palette: Leptonica's median cut over every frame as one tall picture. Unlike a plain cut
  // by population it also weighs each box's volume, so the few pixels of a bright title or icon
  // keep colours of their own beside a large dark background.
  const int width = frames[0].picture.width();
  const int height = frames[0].picture.height();
  PIX* all = pixCreate(width, height * static_cast<int>(frames.size()), 32);
  if (all == nullptr) return false;
  l_uint32* words = pixGetData(all);
  const int wordsPerLine = pixGetWpl(all);
  for (size_t f = 0; f < frames.size(); ++f) {
    const std::vector<uint8_t>& pixels = frames[f].picture.pixels();
    for (int y = 0; y < height; ++y) {
      l_uint32* line = words + (static_cast<size_t>(f) * height + y) * wordsPerLine;
      for (int x = 0; x < width; ++x) {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        composeRGBPixel(p[0], p[1], p[2], &line[x]);
      }
    }
  }
  PIX* quantized = pixMedianCutQuantGeneral(all, 0, 8, 256, 6, 1, 0);
  pixDestroy(&all);
  PIXCMAP* map = quantized != nullptr ? pixGetColormap(quantized) : nullptr;
  if (map == nullptr) {
    pixDestroy(&quantized);
    return false;
  }
  palette->clear();
  for (int i = 0; i < pixcmapGetCount(map); ++i) {
    l_int32 r = 0, g = 0, b = 0;
    pixcmapGetColor(map, i, &r, &g, &b);
    palette->push_back(
        {static_cast<GifByteType>(r), static_cast<GifByteType>(g), static_cast<GifByteType>(b)});
  }
  pixDestroy(&quantized);
  if (palette->empty()) return false;

  // The pixels: each the palette colour nearest to it with a 4 x 4 ordered dither added, which
  // hides the bands 256 colours leave in a gradient and, unlike error diffusion, depends on the
  // place alone, so what does not move looks the same in every frame.
  std::vector<GifByteType> nearest(1 << 15);
  for (uint32_t key = 0; key < nearest.size(); ++key) {
    const int r = static_cast<int>(key >> 10) << 3 | 4,
              g = static_cast<int>(key >> 5 & 31) << 3 | 4, b = static_cast<int>(key & 31) << 3 | 4;
    int best = 0, bestDistance = INT32_MAX;
    for (size_t p = 0; p < palette->size(); ++p) {
      const GifColorType& c = (*palette)[p];
      const int distance = (r - c.Red) * (r - c.Red) * 3 + (g - c.Green) * (g - c.Green) * 4 +
                           (b - c.Blue) * (b - c.Blue) * 2;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = static_cast<int>(p);
      }
    }
    nearest[key] = static_cast<GifByteType>(best);
  }
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (size_t f = 0; f < frames.size(); ++f) {
    const std::vector<uint8_t>& pixels = frames[f].picture.pixels();
    for (size_t i = 0; i < area; ++i) {
      const int x = static_cast<int>(i % static_cast<size_t>(width));
      const int y = static_cast<int>(i / static_cast<size_t>(width));
      const int offset = (kBayer[y & 3][x & 3] * 2 - 15) * kDitherSpread / 32;
      uint32_t key = 0;
      for (int c = 0; c < 3; ++c) {
        const int value = std::clamp(pixels[i * 4 + c] + offset, 0, 255);
        key = key << 5 | static_cast<uint32_t>(value >> 3);
      }
      (*indices)[f * area + i] = nearest[key];
    }
  }
  return true;
}

// The rectangle in which frame `now` differs from `before`; false when they are the same.
bool Changed(const GifByteType* before, const GifByteType* now, int width, int height, int* left,
             int* top, int* right, int* bottom) {
  *left = width;
  *top = height;
  *right = -1;
  *bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      if (before[i] == now[i]) continue;
      *left = std::min(*left, x);
      *right = std::max(*right, x);
      *top = std::min(*top, y);
      *bottom = std::max(*bottom, y);
    }
  }
  return *right >= 0;
}

// Delays in 1/100 s that add up as the frames' real times do, none below 1.
std::vector<int> Delays(const std::vector<SAnimationFrame>& frames) {
  std::vector<int> delays;
  uint64_t ms = 0;
  int64_t shown = 0;
  for (const SAnimationFrame& frame : frames) {
    ms += frame.ms;
    const int64_t due = static_cast<int64_t>((ms + 5) / 10);
    const int64_t delay = std::max<int64_t>(1, due - shown);
    delays.push_back(static_cast<int>(std::min<int64_t>(delay, 65535)));
    shown += delays.back();
  }
  return delays;
}

bool PutDelay(GifFileType* gif, int delay) {
  GraphicsControlBlock control = {DISPOSE_DO_NOT, false, delay, NO_TRANSPARENT_COLOR};
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
         GIF_OK;
}

// The GIF file's bytes; empty when giflib fails.
std::string Encode(int width, int height, const std::vector<GifColorType>& colors,
                   const std::vector<GifByteType>& indices, const std::vector<int>& frameDelays) {
  // A colour table holds a power of two of entries.
  std::vector<GifColorType> table = colors;
  size_t entries = 2;
  while (entries < table.size()) entries *= 2;
  table.resize(entries, GifColorType{0, 0, 0});
  const std::unique_ptr<ColorMapObject, ColorMapFree> map(
      GifMakeMapObject(static_cast<int>(table.size()), table.data()));
  if (!map) return "";
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, AppendToString, &error);
  if (gif == nullptr) return "";
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map.get()) == GIF_OK;
  // NETSCAPE2.0 with a loop count of 0: played over and over.
  const GifByteType loop[3] = {1, 0, 0};
  ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
       EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
       EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;

  const size_t area = static_cast<size_t>(width) * height;
  const GifByteType* previous = nullptr;
  int pendingDelay = 0;
  std::vector<GifByteType> rows;
  int left = 0, top = 0, right = width - 1, bottom = height - 1;
  // Each frame is put once the next one is known, so an equal one lengthens it instead.
  const auto put = [&]() {
    if (previous == nullptr || !ok) return;
    ok = PutDelay(gif, pendingDelay) &&
         EGifPutImageDesc(gif, left, top, right - left + 1, bottom - top + 1, false, nullptr) ==
             GIF_OK;
    // giflib masks the pixels it is given in place: it gets a copy.
    rows.clear();
    for (int y = top; y <= bottom && ok; ++y) {
      const GifByteType* row = previous + static_cast<size_t>(y) * width + left;
      rows.insert(rows.end(), row, row + (right - left + 1));
    }
    ok = ok && EGifPutLine(gif, rows.data(), static_cast<int>(rows.size())) == GIF_OK;
  };
  for (size_t f = 0; f < frameDelays.size(); ++f) {
    const GifByteType* now = indices.data() + f * area;
    int l = 0, t = 0, r = width - 1, b = height - 1;
    if (previous != nullptr && !Changed(previous, now, width, height, &l, &t, &r, &b)) {
      pendingDelay = std::min(65535, pendingDelay + frameDelays[f]);
      continue;
    }
    put();
    if (previous != nullptr) {
      left = l;
      top = t;
      right = r;
      bottom = b;
    }
    previous = now;
    pendingDelay = frameDelays[f];
  }
  put();
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  return ok ? out : "";
}

}  // namespace

bool WriteAnimatedGif(const std::string& path, const std::vector<SAnimationFrame>& frames,
                      std::string* error) {
  if (frames.empty()) {
    *error = path + ": there are no frames to write";
    return false;
  }
  const int width = frames[0].picture.width(), height = frames[0].picture.height();
  for (const SAnimationFrame& frame : frames) {
    if (frame.picture.width() != width || frame.picture.height() != height) {
      *error = path + ": the frames are not all of one size";
      return false;
    }
  }
  std::vector<GifColorType> palette;
  std::vector<GifByteType> indices;
  const std::string gif = Palette(frames, &palette, &indices)
                              ? Encode(width, height, palette, indices, Delays(frames))
                              : "";
  if (gif.empty()) {
    *error = path + ": giflib cannot encode the frames";
    return false;
  }
  return WriteReport(path, gif, error);
}
