// TOVI Theme Studio
// The engine's blit against SDL_BlitSurface itself: the direct per-pixel alpha blend with every
// source value, alpha and target value of each channel in whole-surface blits, a table of
// clipping cases and the surfaces it must leave to SDL; the canvas copy into 5-6-5 with every
// colour; and what the draw observer is told.
#include "draw/blit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "draw/drawobserver.h"
#include "draw/surface.h"

namespace {

// Runs the engine's two direct blits, BlendPixelAlpha and CopyCanvasTo565, next to SDL_BlitSurface
// on identical copies of a target and compares return value, pixels and rectangles. Both return
// true when they did the blit themselves and false when they left it alone, in which case
// BlitSurface has to give SDL's result. Generated pictures cover the colour values, and tables of
// cases cover clipping and the refusals. The later tests register a CDrawObserver and check what
// it hears from the drawing entry points, including while another thread draws.
enum class Kind { Rgb565, Rgb24 };

// A picture as SDL_image decodes a PNG file with an alpha channel: red in the lowest byte.
SurfacePtr Decoded(int w, int h) {
  // The non-zero alpha mask makes SDL switch blending on for the new surface, which the direct
  // blend depends on; one fallback case turns it off again.
  return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x000000FF, 0x0000FF00,
                                         0x00FF0000, 0xFF000000));
}

// Neither kind has an alpha mask, so SDL treats the target as opaque. Rgb24 has red in its lowest
// byte, the layout the tests call the canvas.
SurfacePtr Target(Kind kind, int w, int h) {
  return SurfacePtr(
      kind == Kind::Rgb565
          ? SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0)
          : SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0));
}

Uint8* Row(SDL_Surface* surface, int y) {
  // Rows are pitch bytes apart, not width times pixel size: SDL pads them to a multiple of four,
  // so a row of 13 pixels at 24 bits takes 39 bytes and the next starts at 40.
  return static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
}

// A copy with the same format, pixels and clip rectangle.
SurfacePtr Copy(SDL_Surface* surface) {
  // A colour key, alpha setting or palette is not carried over. The tests copy only targets and
  // make both copies this way, so the two blits still start from equal surfaces.
  const SDL_PixelFormat* f = surface->format;
  SurfacePtr copy(SDL_CreateRGBSurface(SDL_SWSURFACE, surface->w, surface->h, f->BitsPerPixel,
                                       f->Rmask, f->Gmask, f->Bmask, f->Amask));
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(Row(copy.get(), y), Row(surface, y),
                static_cast<size_t>(surface->w) * f->BytesPerPixel);
  }
  SDL_SetClipRect(copy.get(), &surface->clip_rect);
  return copy;
}

// Fills every byte from a fixed seed.
void Noise(SDL_Surface* surface, uint32_t seed) {
  for (int y = 0; y < surface->h; ++y) {
    Uint8* row = Row(surface, y);
    for (int i = 0; i < surface->w * surface->format->BytesPerPixel; ++i) {
      // Unsigned arithmetic wraps, so the sequence is the same on each run. The top byte is used
      // because the low bits of such a generator repeat after few steps.
      seed = seed * 1664525u + 1013904223u;
      row[i] = static_cast<Uint8>(seed >> 24);
    }
  }
}

// Empty when both surfaces hold the same pixels; else where the first difference is.
std::string Difference(SDL_Surface* mine, SDL_Surface* sdl) {
  // Both surfaces must share size and format, as only mine is asked for them. Padding at the row
  // ends is skipped, since it holds no pixels.
  const int bpp = mine->format->BytesPerPixel;
  for (int y = 0; y < mine->h; ++y) {
    for (int x = 0; x < mine->w; ++x) {
      const Uint8* a = Row(mine, y) + x * bpp;
      const Uint8* b = Row(sdl, y) + x * bpp;
      if (std::memcmp(a, b, bpp) == 0) continue;
      std::ostringstream out;
      out << "pixel (" << x << ", " << y << "): bytes";
      for (int i = 0; i < bpp; ++i) out << ' ' << int(a[i]);
      out << " where SDL gives";
      for (int i = 0; i < bpp; ++i) out << ' ' << int(b[i]);
      return out.str();
    }
  }
  return "";
}

// Source pixel (x, y): alpha y, each colour channel a different ordering of 0..255 in x, so a
// channel read from the wrong place shows.
SurfacePtr EveryValueAndAlpha() {
  SurfacePtr source = Decoded(256, 256);
  for (int y = 0; y < 256; ++y) {
    auto* row = reinterpret_cast<Uint32*>(Row(source.get(), y));
    for (int x = 0; x < 256; ++x) {
      // At x 10, y 128 this gives red 10, green 245, blue 175 and alpha 128, or 0x80AFF50A. The
      // casts keep the shift by 24 out of signed int.
      row[x] = static_cast<Uint32>(x) | static_cast<Uint32>(255 - x) << 8 |
               static_cast<Uint32>(x ^ 0xA5) << 16 | static_cast<Uint32>(y) << 24;
    }
  }
  return source;
}

// Blits `source` whole onto two copies of `below`, one directly, one by SDL, and compares.
void ExpectSameAsSdl(SDL_Surface* source, SDL_Surface* below, const std::string& what) {
  SurfacePtr mine = Copy(below);
  SurfacePtr sdl = Copy(below);
  int result = -1;
  // A failed assertion leaves just this helper, which is why the callers look at HasFailure before
  // going on.
  ASSERT_TRUE(BlendPixelAlpha(source, nullptr, mine.get(), nullptr, &result)) << what;
  EXPECT_EQ(result, SDL_BlitSurface(source, nullptr, sdl.get(), nullptr)) << what;
  const std::string difference = Difference(mine.get(), sdl.get());
  EXPECT_EQ(difference, "") << what;
}

TEST(AlphaBlendTest, BlendsEveryValueOnto565AsSdlDoes) {
  const SurfacePtr source = EveryValueAndAlpha();
  // Every 6-bit green under every source value and alpha; red and blue take each 5-bit value
  // twice, in opposite orders.
  for (int level = 0; level < 64; ++level) {
    SurfacePtr below = Target(Kind::Rgb565, 256, 256);
    // Level 40 gives red 8, green 40 and blue 23, or 0x4517. Masking with 31 folds the 64 levels
    // onto the 5-bit channels.
    const Uint32 pixel = static_cast<Uint32>((level & 31) << 11 | level << 5 | (31 - (level & 31)));
    SDL_FillRect(below.get(), nullptr, pixel);
    ExpectSameAsSdl(source.get(), below.get(), "target level " + std::to_string(level));
    if (HasFailure()) return;
  }
}

TEST(AlphaBlendTest, BlendsEveryValueOntoCanvasAsSdlDoes) {
  const SurfacePtr source = EveryValueAndAlpha();
  for (int level = 0; level < 256; ++level) {
    SurfacePtr below = Target(Kind::Rgb24, 256, 256);
    for (int y = 0; y < 256; ++y) {
      Uint8* row = Row(below.get(), y);
      for (int x = 0; x < 256; ++x) {
        // Level 10 gives red 10, green 245 and blue 80. Each formula runs through all 256 values
        // as level does, so no channel misses a target value.
        row[3 * x] = static_cast<Uint8>(level);
        row[3 * x + 1] = static_cast<Uint8>(255 - level);
        row[3 * x + 2] = static_cast<Uint8>(level ^ 0x5A);
      }
    }
    ExpectSameAsSdl(source.get(), below.get(), "target level " + std::to_string(level));
    if (HasFailure()) return;
  }
}

struct SGeometryCase {
  const char* name;
  // When a with flag is false the blit gets a null pointer for that rectangle, or the clip is left
  // at the whole surface, and the rectangle beside it goes unused.
  bool withSource;
  SDL_Rect source;
  bool withTarget;
  // Only x and y place the picture. The size is output: SDL writes the painted part into it, so
  // {9, 6} over the right and bottom edges comes back as 4 x 3.
  SDL_Rect target;
  bool withClip;
  SDL_Rect clip;
};

// A 7 x 5 picture onto a 13 x 9 surface.
const SGeometryCase geometryList[] = {
    {"whole at the corner", false, {}, false, {}, false, {}},
    {"whole inside", false, {}, true, {3, 2, 0, 0}, false, {}},
    {"target size ignored", false, {}, true, {3, 2, 1, 1}, false, {}},
    {"over the right and bottom edges", false, {}, true, {9, 6, 0, 0}, false, {}},
    {"negative position", false, {}, true, {-4, -3, 0, 0}, false, {}},
    {"wholly off to the right", false, {}, true, {13, 0, 0, 0}, false, {}},
    {"wholly off below", false, {}, true, {0, 20, 0, 0}, false, {}},
    {"wholly off to the left", false, {}, true, {-7, 1, 0, 0}, false, {}},
    {"part of the source", true, {2, 1, 3, 2}, true, {4, 4, 0, 0}, false, {}},
    {"single pixel", true, {6, 4, 1, 1}, true, {12, 8, 0, 0}, false, {}},
    {"odd width strip", true, {0, 2, 7, 1}, true, {1, 1, 0, 0}, false, {}},
    {"source rectangle past the source", true, {4, 3, 10, 10}, true, {1, 1, 0, 0}, false, {}},
    {"source rectangle starts before the source",
     true,
     {-3, -2, 6, 5},
     true,
     {2, 2, 0, 0},
     false,
     {}},
    {"source rectangle left of the source", true, {-8, 0, 5, 5}, true, {2, 2, 0, 0}, false, {}},
    {"source rectangle empty", true, {1, 1, 0, 3}, true, {2, 2, 0, 0}, false, {}},
    {"source rectangle with null target", true, {2, 1, 4, 3}, false, {}, false, {}},
    {"clip rectangle cuts every side", false, {}, true, {2, 1, 0, 0}, true, {4, 3, 3, 2}},
    {"clip rectangle and negative source",
     true,
     {-2, -1, 7, 5},
     true,
     {-1, 0, 0, 0},
     true,
     {1, 1, 8, 6}},
    {"clip rectangle misses the picture", false, {}, true, {0, 0, 0, 0}, true, {9, 7, 4, 2}},
    {"empty clip rectangle", false, {}, true, {2, 2, 0, 0}, true, {5, 5, 0, 0}},
};

class AlphaBlendGeometryTest : public ::testing::TestWithParam<Kind> {};

TEST_P(AlphaBlendGeometryTest, ClipsAndReportsAsSdlDoes) {
  SurfacePtr source = Decoded(7, 5);
  Noise(source.get(), 7);
  // Some pixels wholly clear and some wholly opaque besides the noise.
  auto* first = reinterpret_cast<Uint32*>(Row(source.get(), 0));
  // Alpha is the highest byte: this mask clears it to 0 and the next line sets it to 255 in the
  // neighbouring pixel, both keeping the colour.
  first[0] &= 0x00FFFFFF;
  first[1] |= 0xFF000000;
  for (const SGeometryCase& test : geometryList) {
    SCOPED_TRACE(test.name);
    SurfacePtr below = Target(GetParam(), 13, 9);
    Noise(below.get(), 11);
    // Has to come before the copies, which take the clip rectangle over from below.
    if (test.withClip) SDL_SetClipRect(below.get(), &test.clip);
    SurfacePtr mine = Copy(below.get());
    SurfacePtr sdl = Copy(below.get());
    // Each blit needs its own rectangles. The target one is written to, and a shared one would
    // hand the second blit the first one's clipped result.
    SDL_Rect mySource = test.source, sdlSource = test.source;
    SDL_Rect myTarget = test.target, sdlTarget = test.target;
    int result = -1;
    ASSERT_TRUE(BlendPixelAlpha(source.get(), test.withSource ? &mySource : nullptr, mine.get(),
                                test.withTarget ? &myTarget : nullptr, &result));
    EXPECT_EQ(result, SDL_BlitSurface(source.get(), test.withSource ? &sdlSource : nullptr,
                                      sdl.get(), test.withTarget ? &sdlTarget : nullptr));
    EXPECT_EQ(Difference(mine.get(), sdl.get()), "");
    EXPECT_EQ(myTarget.x, sdlTarget.x);
    EXPECT_EQ(myTarget.y, sdlTarget.y);
    EXPECT_EQ(myTarget.w, sdlTarget.w);
    EXPECT_EQ(myTarget.h, sdlTarget.h);
    EXPECT_EQ(0, std::memcmp(&mySource, &sdlSource, sizeof(SDL_Rect)));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, AlphaBlendGeometryTest,
                         ::testing::Values(Kind::Rgb565, Kind::Rgb24), [](const auto& info) {
                           // The table runs once per target kind. These names replace the plain
                           // index in the test's name, where gtest accepts letters, digits and
                           // underscores only.
                           return std::string(info.param == Kind::Rgb565 ? "Rgb565" : "Canvas");
                         });

// What the direct path must leave to SDL: set up by a change to the usual pair.
struct SFallbackCase {
  const char* name;
  // Takes pointers to the owners, not to the surfaces, so a case can either alter a surface or put
  // another in its place. Being a plain function pointer, it accepts only lambdas without
  // captures.
  void (*prepare)(SurfacePtr* source, SurfacePtr* target);
};

const SFallbackCase fallbackList[] = {
    {"blending switched off", [](SurfacePtr* s, SurfacePtr*) { SDL_SetAlpha(s->get(), 0, 255); }},
    {"colour key",
     [](SurfacePtr* s, SurfacePtr*) { SDL_SetColorKey(s->get(), SDL_SRCCOLORKEY, 0x80808080); }},
    {"source with alpha highest and blue lowest",
     [](SurfacePtr* s, SurfacePtr*) {
       // Same size as the source it replaces, with red and blue changing places. The new surface
       // starts blank, so noise is put in again.
       s->reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 7, 5, 32, 0x00FF0000, 0x0000FF00, 0x000000FF,
                                     0xFF000000));
       Noise(s->get(), 3);
     }},
    {"opaque 32-bit source",
     [](SurfacePtr* s, SurfacePtr*) {
       s->reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 7, 5, 32, 0xFF, 0xFF00, 0xFF0000, 0));
       Noise(s->get(), 3);
     }},
    {"target with blue in the lowest byte",
     [](SurfacePtr*, SurfacePtr* t) {
       t->reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 13, 9, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0));
       Noise(t->get(), 5);
     }},
    {"target with an alpha channel",
     [](SurfacePtr*, SurfacePtr* t) {
       t->reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 13, 9, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000));
       Noise(t->get(), 5);
     }},
    {"5-5-5 target",
     [](SurfacePtr*, SurfacePtr* t) {
       t->reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 13, 9, 16, 0x7C00, 0x03E0, 0x001F, 0));
       Noise(t->get(), 5);
     }},
    {"palette target",
     [](SurfacePtr*, SurfacePtr* t) {
       t->reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 13, 9, 8, 0, 0, 0, 0));
       Noise(t->get(), 5);
     }},
};

TEST(AlphaBlendTest, LeavesOtherSurfacesToSdl) {
  for (const SFallbackCase& test : fallbackList) {
    SCOPED_TRACE(test.name);
    SurfacePtr source = Decoded(7, 5);
    Noise(source.get(), 3);
    SurfacePtr target = Target(Kind::Rgb565, 13, 9);
    Noise(target.get(), 5);
    test.prepare(&source, &target);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    SurfacePtr mine = Copy(target.get());
    SurfacePtr sdl = Copy(target.get());
    // A blit would clip the negative y to 0, so finding -2 after the refused call proves that the
    // position was not touched.
    SDL_Rect myPlace = {3, -2, 0, 0}, sdlPlace = myPlace;
    int result = -1;
    EXPECT_FALSE(BlendPixelAlpha(source.get(), nullptr, mine.get(), &myPlace, &result));
    EXPECT_EQ(Difference(mine.get(), target.get()), "");
    EXPECT_EQ(myPlace.y, -2);
    // Uses mine again, which works because the checks above have shown that the refused call left
    // its pixels as they were.
    EXPECT_EQ(BlitSurface(source.get(), nullptr, mine.get(), &myPlace),
              SDL_BlitSurface(source.get(), nullptr, sdl.get(), &sdlPlace));
    EXPECT_EQ(Difference(mine.get(), sdl.get()), "");
    EXPECT_EQ(0, std::memcmp(&myPlace, &sdlPlace, sizeof(SDL_Rect)));
  }
}

// Canvas pixel (x, y) of the canvas for red `red`: green x, blue y.
SurfacePtr EveryGreenAndBlue(int red) {
  // One canvas holds all green and blue pairs for one red; the 256 reds together make all
  // 16,777,216 colours.
  SurfacePtr canvas = Target(Kind::Rgb24, 256, 256);
  for (int y = 0; y < 256; ++y) {
    Uint8* row = Row(canvas.get(), y);
    for (int x = 0; x < 256; ++x) {
      row[3 * x] = static_cast<Uint8>(red);
      row[3 * x + 1] = static_cast<Uint8>(x);
      row[3 * x + 2] = static_cast<Uint8>(y);
    }
  }
  return canvas;
}

TEST(CanvasCopyTest, CopiesEveryColourInto565AsSdlDoes) {
  for (int red = 0; red < 256; ++red) {
    const SurfacePtr canvas = EveryGreenAndBlue(red);
    SurfacePtr mine = Target(Kind::Rgb565, 256, 256);
    SurfacePtr sdl = Target(Kind::Rgb565, 256, 256);
    // The size 5 x 5 must be ignored on the way in and overwritten with the painted size, 256 x
    // 256, as SDL does.
    SDL_Rect myPlace = {0, 0, 5, 5}, sdlPlace = myPlace;
    int result = -1;
    ASSERT_TRUE(CopyCanvasTo565(canvas.get(), nullptr, mine.get(), &myPlace, &result));
    EXPECT_EQ(result, SDL_BlitSurface(canvas.get(), nullptr, sdl.get(), &sdlPlace));
    EXPECT_EQ(Difference(mine.get(), sdl.get()), "") << "red " << red;
    EXPECT_EQ(0, std::memcmp(&myPlace, &sdlPlace, sizeof(SDL_Rect)));
    if (HasFailure()) return;
  }
}

// What the canvas copy leaves to SDL: anything but a whole opaque canvas onto a 5-6-5 surface of
// its size with nothing clipped.
struct SCopyFallbackCase {
  const char* name;
  // The source starts as null and is passed by a second pointer so that a case can supply a
  // rectangle; place is a plain pointer because its rectangle is there from the start.
  void (*prepare)(SurfacePtr* canvas, SurfacePtr* target, SDL_Rect** source, SDL_Rect* place);
};

// Lives outside the lambda because the test uses its address after prepare has returned.
SDL_Rect partOfSource = {1, 2, 4, 3};

const SCopyFallbackCase copyFallbackList[] = {
    {"a source rectangle",
     [](SurfacePtr*, SurfacePtr*, SDL_Rect** source, SDL_Rect*) { *source = &partOfSource; }},
    {"a place away from the corner",
     [](SurfacePtr*, SurfacePtr*, SDL_Rect**, SDL_Rect* place) { place->x = 2; }},
    {"a clip rectangle",
     [](SurfacePtr*, SurfacePtr* target, SDL_Rect**, SDL_Rect*) {
       SDL_Rect clip = {1, 1, 5, 5};
       SDL_SetClipRect(target->get(), &clip);
     }},
    {"a colour key", [](SurfacePtr* canvas, SurfacePtr*, SDL_Rect**,
                        SDL_Rect*) { SDL_SetColorKey(canvas->get(), SDL_SRCCOLORKEY, 0x000000); }},
    {"a larger target",
     [](SurfacePtr*, SurfacePtr* target, SDL_Rect**, SDL_Rect*) {
       *target = Target(Kind::Rgb565, 13, 9);
       Noise(target->get(), 9);
     }},
    {"a canvas target", [](SurfacePtr*, SurfacePtr* target, SDL_Rect**,
                           SDL_Rect*) { *target = Target(Kind::Rgb24, 11, 7); }},
};

TEST(CanvasCopyTest, LeavesOtherBlitsToSdl) {
  for (const SCopyFallbackCase& test : copyFallbackList) {
    SCOPED_TRACE(test.name);
    SurfacePtr canvas = Target(Kind::Rgb24, 11, 7);
    Noise(canvas.get(), 3);
    SurfacePtr target = Target(Kind::Rgb565, 11, 7);
    Noise(target.get(), 5);
    SDL_Rect* source = nullptr;
    SDL_Rect place = {0, 0, 0, 0};
    test.prepare(&canvas, &target, &source, &place);
    // Copied after prepare, so a clip rectangle or a replaced target reaches both blits. A colour
    // key stays on the canvas, which both blits share.
    SurfacePtr mine = Copy(target.get());
    SurfacePtr sdl = Copy(target.get());
    SDL_Rect myPlace = place, sdlPlace = place;
    int result = -1;
    EXPECT_FALSE(CopyCanvasTo565(canvas.get(), source, mine.get(), &myPlace, &result));
    EXPECT_EQ(Difference(mine.get(), target.get()), "");
    EXPECT_EQ(BlitSurface(canvas.get(), source, mine.get(), &myPlace),
              SDL_BlitSurface(canvas.get(), source, sdl.get(), &sdlPlace));
    EXPECT_EQ(Difference(mine.get(), sdl.get()), "");
    EXPECT_EQ(0, std::memcmp(&myPlace, &sdlPlace, sizeof(SDL_Rect)));
  }
}

// Keeps what it is told, as text.
class CRecorder : public CDrawObserver {
 public:
  void OnPicture(SDL_Surface*, const SPictureNote& note) override {
    Add("picture " + std::string(note.label));
  }
  void OnText(SDL_Surface*, int x, int y, int w, int h, int32_t) override {
    Add("text " + Rect(x, y, w, h));
  }
  // dx and dy are where the picture's own corner would fall, so they can lie outside painted: part
  // (2, 1) placed at (17, 4) gives 15, 3.
  void OnBlit(SDL_Surface*, SDL_Surface*, int dx, int dy, const SDL_Rect& painted) override {
    Add("blit " + std::to_string(dx) + "," + std::to_string(dy) + " " +
        Rect(painted.x, painted.y, painted.w, painted.h));
  }
  void OnFill(SDL_Surface*, const SDL_Rect& painted) override {
    Add("fill " + Rect(painted.x, painted.y, painted.w, painted.h));
  }
  void OnFree(SDL_Surface*) override { Add("free"); }

  std::vector<std::string> told;

 private:
  static std::string Rect(int x, int y, int w, int h) {
    return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
           std::to_string(h);
  }
  // Takes no lock: the recorder serves tests that draw from one thread, while CCounter below is
  // the one for two.
  void Add(const std::string& line) { told.push_back(line); }
};

TEST(DrawObserverTest, ToldWhatTheEntryPointsPaintedAfterClipping) {
  CRecorder recorder;
  CDrawObserver::Set(&recorder);
  SurfacePtr target = Target(Kind::Rgb565, 20, 10);
  SurfacePtr picture = Decoded(8, 8);
  Noise(picture.get(), 1);
  // Past the right edge, from a part of the picture: what SDL painted is what is told.
  SDL_Rect part = {2, 1, 6, 7}, at = {17, 4, 0, 0};
  EXPECT_EQ(BlitSurface(picture.get(), &part, target.get(), &at), 0);
  // Clipping cuts 3 columns on the left and 8 rows at the bottom, leaving 0,8 7x2.
  SDL_Rect fill = {-3, 8, 10, 10};
  EXPECT_EQ(FillRect(target.get(), &fill, 0), 0);
  NotePicture(picture.get(), "common", "arrow");
  NoteText(target.get(), 1, 2, 3, 4);
  {
    // A quiet scope tells nothing, except that a surface is freed.
    const CDrawObserver::CQuiet quiet;
    EXPECT_FALSE(CDrawObserver::Watching());
    BlitSurface(picture.get(), nullptr, target.get(), nullptr);
    FillRect(target.get(), nullptr, 0);
    FreeSurface(Decoded(2, 2).release());
  }
  // A fill that paints nothing, and a blit outside the target, tell nothing.
  SDL_Rect outside = {40, 40, 5, 5};
  FillRect(target.get(), &outside, 0);
  BlitSurface(picture.get(), nullptr, target.get(), &outside);
  // The observer is removed while the recorder still exists. The fill after it must leave no
  // entry, so the expected list ends at free.
  CDrawObserver::Unset(&recorder);
  EXPECT_FALSE(CDrawObserver::Watching());
  FillRect(target.get(), nullptr, 0);
  const std::vector<std::string> expected = {
      "blit 15,3 17,4 3x6", "fill 0,8 7x2", "picture common/arrow", "text 1,2 3x4", "free",
  };
  EXPECT_EQ(recorder.told, expected);
}

TEST(DrawObserverTest, UnsetLeavesAnotherObserverInPlace) {
  CRecorder first, second;
  CDrawObserver::Set(&first);
  // There is one observer at a time, so this Set takes the place of the first without an Unset.
  CDrawObserver::Set(&second);
  CDrawObserver::Unset(&first);  // no longer the one set: changes nothing
  SurfacePtr target = Target(Kind::Rgb565, 4, 4);
  FillRect(target.get(), nullptr, 0);
  CDrawObserver::Unset(&second);
  EXPECT_TRUE(first.told.empty());
  EXPECT_EQ(second.told, std::vector<std::string>{"fill 0,0 4x4"});
}

// Another thread draws while the observer comes and goes, as the photo loader does while F2 is
// pressed: an observer that has been unset is told nothing more, so it may be destroyed then.
class CCounter : public CDrawObserver {
 public:
  void OnPicture(SDL_Surface*, const SPictureNote&) override { Count(); }
  void OnText(SDL_Surface*, int, int, int, int, int32_t) override { Count(); }
  void OnBlit(SDL_Surface*, SDL_Surface*, int, int, const SDL_Rect&) override { Count(); }
  void OnFill(SDL_Surface*, const SDL_Rect&) override { Count(); }
  void OnFree(SDL_Surface*) override { Count(); }

  // Reads under the same lock Count takes, since the test's thread asks while the drawing thread
  // counts.
  int Told() {
    std::lock_guard<std::mutex> guard(lock_);
    return told_;
  }

 private:
  void Count() {
    std::lock_guard<std::mutex> guard(lock_);
    ++told_;
  }
  std::mutex lock_;
  int told_ = 0;
};

// The drawing thread is one of SDL's, as the photo loader is: SDL keeps state per thread that only
// its own threads give back.
int DrawUntilStopped(void* stop) {
  SurfacePtr target = Target(Kind::Rgb565, 16, 16);
  while (!static_cast<std::atomic<bool>*>(stop)->load()) {
    SurfacePtr picture = Decoded(4, 4);
    BlitSurface(picture.get(), nullptr, target.get(), nullptr);
    FillRect(target.get(), nullptr, 0);
  }
  return 0;
}

TEST(DrawObserverTest, ComesAndGoesWhileAnotherThreadDraws) {
  std::atomic<bool> stop{false};
  SDL_Thread* drawer = SDL_CreateThread(DrawUntilStopped, &stop);
  ASSERT_NE(drawer, nullptr);
  for (int round = 0; round < 200; ++round) {
    auto counter = std::make_unique<CCounter>();
    // The loop below waits for a first call, so the observer is known to be in use by the drawer
    // when it is unset. Without that, a round could pass before the drawer had noticed it.
    CDrawObserver::Set(counter.get());
    while (counter->Told() == 0) std::this_thread::yield();
    CDrawObserver::Unset(counter.get());
    // Taken after Unset has returned. A call still running then could raise the count later, which
    // the check below is there to catch.
    const int told = counter->Told();
    std::this_thread::yield();
    EXPECT_EQ(counter->Told(), told) << "told after it was unset, round " << round;
    // Destroyed while the drawer goes on drawing, which holds Unset to its promise that no further
    // call follows.
    counter.reset();
  }
  // The drawer loops until it sees this, so waiting for it first would never end.
  stop = true;
  SDL_WaitThread(drawer, nullptr);
}

}  // namespace
