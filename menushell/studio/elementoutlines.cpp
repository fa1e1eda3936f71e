// TOVI Theme Studio
// CElementOutlines: the rectangles of what was drawn where, as the engine tells of its drawing.
#include "studio/elementoutlines.h"

#include <algorithm>
#include <cstring>

#include "draw/blit.h"
#include "glyphbank/glyphbank.h"
#include "text/FontDisplay.h"

namespace {

// A screen that keeps drawing without ever covering what it drew must not grow without bound.
constexpr size_t kMaxOutlines = 2048;
constexpr int kLabelHeight = 13;  // the glyph font's 12 rows and one of margin

bool Empty(const SDL_Rect& r) { return r.w == 0 || r.h == 0; }

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  const int left = std::max<int>(a.x, b.x), top = std::max<int>(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  if (right <= left || bottom <= top) return {0, 0, 0, 0};
  return {static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(right - left),
          static_cast<Uint16>(bottom - top)};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return !Empty(Intersection(a, b)); }

// (x, y, w, h) in ints, cut to what a rectangle of SDL can hold and to `bounds`.
SDL_Rect Clip(int x, int y, int w, int h, const SDL_Rect& bounds) {
  const int left = std::max<int>(x, bounds.x), top = std::max<int>(y, bounds.y);
  const int right = std::min(x + w, bounds.x + bounds.w);
  const int bottom = std::min(y + h, bounds.y + bounds.h);
  if (right <= left || bottom <= top) return {0, 0, 0, 0};
  return {static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(right - left),
          static_cast<Uint16>(bottom - top)};
}

SDL_Rect Whole(const SDL_Surface* surface) {
  return {0, 0, static_cast<Uint16>(surface->w), static_cast<Uint16>(surface->h)};
}

// A blit that replaces every pixel it covers; a colour key or alpha lets what lies below show.
bool Opaque(const SDL_Surface* source) {
  return (source->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) == 0;
}

int TextWidth(const char* text) {
  int width = 0;
  for (; *text != 0; ++text) {
    uint16_t rows[12];
    int height = 0, advance = 0;
    GetFont(static_cast<uint8_t>(*text), rows, &height, &advance);
    width += advance;
  }
  return width;
}

void Frame(SDL_Surface* frame, const SDL_Rect& r, Uint32 colour) {
  SDL_Rect edges[4] = {
      {r.x, r.y, r.w, 1},
      {r.x, static_cast<Sint16>(r.y + r.h - 1), r.w, 1},
      {r.x, r.y, 1, r.h},
      {static_cast<Sint16>(r.x + r.w - 1), r.y, 1, r.h},
  };
  for (SDL_Rect& edge : edges) FillRect(frame, &edge, colour);
}

// Where a label of `w` x `h` goes for `r`: the first of a few places that is on the frame and
// clear of the labels placed before. Inside the top-left corner of a rectangle large enough to
// keep showing its picture around the label, else just above or below it, then the other
// corners. False, with the first place, when none is clear.
bool LabelPlace(const SDL_Rect& r, int w, int h, const SDL_Surface* frame,
                const std::vector<SDL_Rect>& placed, SDL_Rect* place) {
  const int right = r.x + r.w, bottom = r.y + r.h;
  const bool roomy = r.w >= w + 2 && r.h >= 3 * h;
  const int inside[][2] = {{r.x + 1, r.y + 1}, {r.x + 1, bottom - h - 1}};
  const int outside[][2] = {{r.x, r.y - h - 1}, {r.x, bottom + 1}};
  const int corners[][2] = {{right - w - 1, r.y + 1}, {right - w - 1, bottom - h - 1}};
  std::vector<std::pair<int, int>> candidates;
  for (const auto& at : roomy ? inside : outside) candidates.emplace_back(at[0], at[1]);
  for (const auto& at : roomy ? outside : inside) candidates.emplace_back(at[0], at[1]);
  for (const auto& at : corners) candidates.emplace_back(at[0], at[1]);
  for (size_t i = 0; i < candidates.size(); ++i) {
    const int x = std::clamp(candidates[i].first, 0, std::max(0, frame->w - w));
    const int y = std::clamp(candidates[i].second, 0, std::max(0, frame->h - h));
    const SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                         static_cast<Uint16>(h)};
    if (i == 0) *place = at;
    const bool clear = std::none_of(placed.begin(), placed.end(),
                                    [&](const SDL_Rect& other) { return Overlap(at, other); });
    if (clear) {
      *place = at;
      return true;
    }
  }
  return false;
}

}  // namespace

CElementOutlines::~CElementOutlines() { SetOn(false, nullptr); }

void CElementOutlines::SetOn(bool on, SDL_Surface* screen) {
  if (!on) CDrawObserver::Unset(this);
  {
    std::lock_guard<std::mutex> guard(lock_);
    notes_.clear();
    on_ = on;
    screen_ = on ? screen : nullptr;
  }
  if (on) CDrawObserver::Set(this);
}

std::vector<CElementOutlines::SOutline> CElementOutlines::Outlines() const {
  return OutlinesOf(screen_);
}

std::vector<CElementOutlines::SOutline> CElementOutlines::OutlinesOf(SDL_Surface* surface) const {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = notes_.find(surface);
  if (found == notes_.end()) return {};
  return found->second.outlines;
}

void CElementOutlines::Draw(SDL_Surface* frame) {
  if (frame == nullptr) return;
  const CQuiet quiet;
  const std::vector<SOutline> outlines = Outlines();
  // Magenta and cyan are rare in skins, and tell pictures from text.
  const Uint32 pictureColour = SDL_MapRGB(frame->format, 255, 0, 255);
  const Uint32 textColour = SDL_MapRGB(frame->format, 0, 255, 255);
  const Uint32 backing = SDL_MapRGB(frame->format, 0, 0, 0);
  for (const SOutline& outline : outlines) {
    Frame(frame, outline.rect, outline.label == kText ? textColour : pictureColour);
  }
  // Labels after every frame line, so no line crosses a label.
  std::vector<SDL_Rect> placed;
  for (const SOutline& outline : outlines) {
    const bool text = outline.label == kText;
    std::vector<uint16_t> units(outline.label.begin(), outline.label.end());
    units.push_back(0);
    const int w = TextWidth(outline.label.c_str()) + 2;
    SDL_Rect box;
    // The colour of a text frame already says what it is: its label only where there is room.
    if (!LabelPlace(outline.rect, w, kLabelHeight, frame, placed, &box) && text) continue;
    placed.push_back(box);
    FillRect(frame, &box, backing);
    if (SDL_MUSTLOCK(frame)) SDL_LockSurface(frame);
    DrawText(frame, box.x + 1, box.y + 1, units.data(), -1, text ? 0 : 255, text ? 255 : 0, 255);
    if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
  }
}

void CElementOutlines::OnPicture(SDL_Surface* picture, const char* label) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!on_) return;
  notes_[picture] = {label, {}};
}

void CElementOutlines::OnText(SDL_Surface* surface, int x, int y, int w, int h) {
  const SDL_Rect painted = Clip(x, y, w, h, Whole(surface));
  if (Empty(painted)) return;
  std::lock_guard<std::mutex> guard(lock_);
  if (!on_) return;
  Add(&notes_[surface], painted, kText);
}

void CElementOutlines::OnBlit(SDL_Surface* source, SDL_Surface* target, int dx, int dy,
                              const SDL_Rect& painted) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!on_) return;
  // Taken before the target's notes are made: a new element may rehash the table (the elements
  // themselves stay where they are).
  const auto found = notes_.find(source);
  const SSurfaceNotes* from = found != notes_.end() ? &found->second : nullptr;
  SSurfaceNotes* to = &notes_[target];
  if (Opaque(source)) Hide(to, painted);
  bool named = false;
  if (from != nullptr) {
    if (!from->label.empty()) {
      Add(to, painted, from->label);
      named = true;
    }
    for (const SOutline& part : from->outlines) {
      const SDL_Rect moved =
          Clip(part.rect.x + dx, part.rect.y + dy, part.rect.w, part.rect.h, painted);
      Add(to, moved, part.label);
      named = true;
    }
  }
  if (!named) Add(to, painted, kPicture);
}

void CElementOutlines::OnFill(SDL_Surface* target, const SDL_Rect& painted) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!on_) return;
  const auto found = notes_.find(target);
  if (found != notes_.end()) Hide(&found->second, painted);
}

void CElementOutlines::OnFree(SDL_Surface* surface) {
  std::lock_guard<std::mutex> guard(lock_);
  notes_.erase(surface);
}

void CElementOutlines::Add(SSurfaceNotes* notes, const SDL_Rect& rect, const std::string& label) {
  if (Empty(rect)) return;
  std::vector<SOutline>& outlines = notes->outlines;
  for (const SOutline& outline : outlines) {
    if (outline.label == label && Contains(outline.rect, rect)) return;
  }
  if (label == kText && !outlines.empty()) {
    SOutline& last = outlines.back();
    if (last.label == kText && last.rect.y == rect.y && last.rect.h == rect.h &&
        last.rect.x + last.rect.w == rect.x) {
      last.rect.w = static_cast<Uint16>(last.rect.w + rect.w);
      return;
    }
  }
  outlines.push_back({rect, label});
  if (outlines.size() > kMaxOutlines) outlines.erase(outlines.begin());
}

void CElementOutlines::Hide(SSurfaceNotes* notes, const SDL_Rect& painted) {
  std::vector<SOutline>& outlines = notes->outlines;
  outlines.erase(std::remove_if(outlines.begin(), outlines.end(),
                                [&](const SOutline& o) { return Contains(painted, o.rect); }),
                 outlines.end());
}
