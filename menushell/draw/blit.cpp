// TOVI Theme Studio
// The engine's drawing entry points: blits, fills and frees, with the quick paths SDL lacks.
#include "draw/blit.h"

#include <algorithm>

#include "draw/drawobserver.h"
#include "draw/surface.h"

namespace {

enum class Target { Other, Rgb565, Rgb24 };

// 32 bits with red in the lowest byte and alpha in the highest, blended by its alpha alone.
bool IsDecodedWithAlpha(const SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  return HasRgbMasks(format, true) && format->alpha == SDL_ALPHA_OPAQUE &&
         (surface->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY)) == SDL_SRCALPHA &&
         !SDL_MUSTLOCK(surface);
}

Target KindOf(const SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (format->palette != nullptr || format->Amask != 0 || SDL_MUSTLOCK(surface)) {
    return Target::Other;
  }
  if (IsRgb565(format)) return Target::Rgb565;
  // The canvas's bytes are red, green, blue in memory only where the lowest byte comes first.
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN && HasRgbMasks(format, false)) return Target::Rgb24;
  return Target::Other;
}

// One channel of SDL's blend: the difference to the source, weighted by the source's alpha, added
// to the target in 8 bits, the division by 255 cut toward zero (also where the difference is
// negative).
inline unsigned Blend(unsigned source, unsigned target, unsigned alpha) {
  const int difference = static_cast<int>(source) - static_cast<int>(target);
  return static_cast<unsigned>(static_cast<int>(target) +
                               difference * static_cast<int>(alpha) / 255);
}

// A 5- or 6-bit channel widened to 8 bits as SDL reads it: scaled by 255 over its greatest value,
// the fraction dropped (not the repetition of its top bits, which differs in a few values).
template <unsigned kMax>
struct SWidened {
  constexpr SWidened() : value() {
    for (unsigned i = 0; i <= kMax; ++i) value[i] = static_cast<Uint8>(i * 255 / kMax);
  }
  Uint8 value[kMax + 1];
};
constexpr SWidened<31> widened5;
constexpr SWidened<63> widened6;

void BlendRow565(const Uint32* in, Uint16* out, int w) {
  for (int x = 0; x < w; ++x) {
    const Uint32 pixel = in[x];
    const unsigned alpha = pixel >> 24;
    if (alpha == 0) continue;
    unsigned red = pixel & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel >> 16 & 0xFF;
    if (alpha != 255) {
      const unsigned below = out[x];
      red = Blend(red, widened5.value[below >> 11], alpha);
      green = Blend(green, widened6.value[below >> 5 & 0x3F], alpha);
      blue = Blend(blue, widened5.value[below & 0x1F], alpha);
    }
    out[x] = static_cast<Uint16>((red >> 3) << 11 | (green >> 2) << 5 | blue >> 3);
  }
}

void BlendRow24(const Uint32* in, Uint8* out, int w) {
  for (int x = 0; x < w; ++x, out += 3) {
    const Uint32 pixel = in[x];
    const unsigned alpha = pixel >> 24;
    if (alpha == 0) continue;
    unsigned red = pixel & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel >> 16 & 0xFF;
    if (alpha != 255) {
      red = Blend(red, out[0], alpha);
      green = Blend(green, out[1], alpha);
      blue = Blend(blue, out[2], alpha);
    }
    out[0] = static_cast<Uint8>(red);
    out[1] = static_cast<Uint8>(green);
    out[2] = static_cast<Uint8>(blue);
  }
}

}  // namespace

bool BlendPixelAlpha(SDL_Surface* source, SDL_Rect* sourceRect, SDL_Surface* target,
                     SDL_Rect* targetRect, int* result) {
  if (source == nullptr || target == nullptr || source == target || !IsDecodedWithAlpha(source)) {
    return false;
  }
  const Target kind = KindOf(target);
  if (kind == Target::Other) return false;

  // The clipping of SDL's blit: the source rectangle cut to the source, then the destination cut
  // to the target's clip rectangle; the place finally painted goes back to the caller, an empty
  // one with no width and height.
  int dx = targetRect != nullptr ? targetRect->x : 0;
  int dy = targetRect != nullptr ? targetRect->y : 0;
  int sx = 0, sy = 0, w = source->w, h = source->h;
  if (sourceRect != nullptr) {
    sx = sourceRect->x;
    sy = sourceRect->y;
    w = sourceRect->w;
    h = sourceRect->h;
    if (sx < 0) {
      w += sx;
      dx -= sx;
      sx = 0;
    }
    if (sy < 0) {
      h += sy;
      dy -= sy;
      sy = 0;
    }
    w = std::min(w, source->w - sx);
    h = std::min(h, source->h - sy);
  }
  const SDL_Rect& clip = target->clip_rect;
  if (clip.x > dx) {
    w -= clip.x - dx;
    sx += clip.x - dx;
    dx = clip.x;
  }
  if (clip.y > dy) {
    h -= clip.y - dy;
    sy += clip.y - dy;
    dy = clip.y;
  }
  w = std::min(w, clip.x + clip.w - dx);
  h = std::min(h, clip.y + clip.h - dy);
  if (w <= 0 || h <= 0) w = h = 0;
  if (targetRect != nullptr) {
    targetRect->x = static_cast<Sint16>(dx);
    targetRect->y = static_cast<Sint16>(dy);
    targetRect->w = static_cast<Uint16>(w);
    targetRect->h = static_cast<Uint16>(h);
  }
  *result = 0;
  if (w == 0) return true;

  const auto* from = static_cast<const Uint8*>(source->pixels) + sy * source->pitch + sx * 4;
  auto* to =
      static_cast<Uint8*>(target->pixels) + dy * target->pitch + dx * target->format->BytesPerPixel;
  for (int row = 0; row < h; ++row, from += source->pitch, to += target->pitch) {
    const auto* in = reinterpret_cast<const Uint32*>(from);
    if (kind == Target::Rgb565) {
      BlendRow565(in, reinterpret_cast<Uint16*>(to), w);
    } else {
      BlendRow24(in, to, w);
    }
  }
  return true;
}

bool CopyCanvasTo565(SDL_Surface* source, SDL_Rect* sourceRect, SDL_Surface* target,
                     SDL_Rect* targetRect, int* result) {
  if (source == nullptr || target == nullptr || sourceRect != nullptr ||
      (targetRect != nullptr && (targetRect->x != 0 || targetRect->y != 0))) {
    return false;
  }
  if (!HasRgbMasks(source->format, false) || !IsRgb565(target->format) || source->w != target->w ||
      source->h != target->h || (source->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY)) != 0 ||
      SDL_MUSTLOCK(source) || SDL_MUSTLOCK(target) || SDL_BYTEORDER != SDL_LIL_ENDIAN) {
    return false;
  }
  const SDL_Rect& clip = target->clip_rect;
  if (clip.x != 0 || clip.y != 0 || clip.w != target->w || clip.h != target->h) return false;
  for (int y = 0; y < source->h; ++y) {
    const auto* in = static_cast<const Uint8*>(source->pixels) + y * source->pitch;
    auto* out = reinterpret_cast<Uint16*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
    for (int x = 0; x < source->w; ++x) {
      out[x] = static_cast<Uint16>((in[3 * x] & 0xF8) << 8 | (in[3 * x + 1] & 0xFC) << 3 |
                                   in[3 * x + 2] >> 3);
    }
  }
  if (targetRect != nullptr) {
    targetRect->w = static_cast<Uint16>(source->w);
    targetRect->h = static_cast<Uint16>(source->h);
  }
  *result = 0;
  return true;
}

int BlitSurface(SDL_Surface* source, SDL_Rect* sourceRect, SDL_Surface* target,
                SDL_Rect* targetRect) {
  // The place the blit finally painted comes back in the target rectangle; the observer needs it
  // also where the caller passed none (the corner (0, 0)).
  SDL_Rect place = targetRect != nullptr ? *targetRect : SDL_Rect{0, 0, 0, 0};
  int result = 0;
  if (!BlendPixelAlpha(source, sourceRect, target, &place, &result) &&
      !CopyCanvasTo565(source, sourceRect, target, &place, &result)) {
    result = SDL_BlitSurface(source, sourceRect, target, &place);
  }
  if (result == 0 && CDrawObserver::Watching()) {
    const int dx =
        (targetRect != nullptr ? targetRect->x : 0) - (sourceRect != nullptr ? sourceRect->x : 0);
    const int dy =
        (targetRect != nullptr ? targetRect->y : 0) - (sourceRect != nullptr ? sourceRect->y : 0);
    NoteBlit(source, target, dx, dy, place);
  }
  if (targetRect != nullptr) *targetRect = place;
  return result;
}

int FillRect(SDL_Surface* target, SDL_Rect* rect, Uint32 colour) {
  const int result = SDL_FillRect(target, rect, colour);
  if (result == 0 && target != nullptr && CDrawObserver::Watching()) {
    // What SDL painted: the rectangle (all of the surface for none) cut to the clip rectangle.
    const SDL_Rect area = rect != nullptr ? *rect
                                          : SDL_Rect{0, 0, static_cast<Uint16>(target->w),
                                                     static_cast<Uint16>(target->h)};
    const SDL_Rect& clip = target->clip_rect;
    const int left = std::max<int>(area.x, clip.x), top = std::max<int>(area.y, clip.y);
    const int right = std::min(area.x + area.w, clip.x + clip.w);
    const int bottom = std::min(area.y + area.h, clip.y + clip.h);
    if (right > left && bottom > top) {
      NoteFill(target, {static_cast<Sint16>(left), static_cast<Sint16>(top),
                        static_cast<Uint16>(right - left), static_cast<Uint16>(bottom - top)});
    }
  }
  return result;
}

void FreeSurface(SDL_Surface* surface) {
  // A surface still referenced elsewhere is not freed by this call.
  if (surface != nullptr && surface->refcount <= 1) NoteFree(surface);
  SDL_FreeSurface(surface);
}
