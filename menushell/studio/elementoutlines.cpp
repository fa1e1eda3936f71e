// TOVI Theme Studio
// CElementOutlines: the rectangles of what was drawn where, as the engine tells of its drawing.
#include "studio/elementoutlines.h"

#include <algorithm>
#include <cstring>

#include "draw/blit.h"

namespace {

// A screen that keeps drawing without ever covering what it drew must not grow without bound.
constexpr size_t kMaxOutlines = 2048;

// SDL_Rect keeps w and h unsigned, so zero is the only size that means nothing is there; Clip
// returns exactly that when nothing is left.
bool Empty(const SDL_Rect& r) { return r.w == 0 || r.h == 0; }

// Shared edges count as inside, so a rectangle contains itself: painting exactly over an element
// hides it, and noting it twice adds nothing. The sums are made in int and cannot wrap at 16 bits.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// (x, y, w, h) in ints, cut to what a rectangle of SDL can hold and to `bounds`.
SDL_Rect Clip(int x, int y, int w, int h, const SDL_Rect& bounds) {
  const int left = std::max<int>(x, bounds.x), top = std::max<int>(y, bounds.y);
  // Taken from the uncut x, so that cutting the left side also shortens the width: x -5 and w 20
  // in bounds starting at 0 give left 0, right 15 and a width of 15, not 20.
  const int right = std::min(x + w, bounds.x + bounds.w);
  const int bottom = std::min(y + h, bounds.y + bounds.h);
  // Must come before the casts below: a negative difference turned into a Uint16 would become a
  // huge width.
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

void Frame(SDL_Surface* frame, const SDL_Rect& r, Uint32 colour) {
  // The strips overlap at the corners, which does no harm as all four have one colour. A rectangle
  // one pixel high or wide just has two of them in the same place.
  SDL_Rect edges[4] = {
      {r.x, r.y, r.w, 1},
      {r.x, static_cast<Sint16>(r.y + r.h - 1), r.w, 1},
      {r.x, r.y, 1, r.h},
      {static_cast<Sint16>(r.x + r.w - 1), r.y, 1, r.h},
  };
  for (SDL_Rect& edge : edges) FillRect(frame, &edge, colour);
}

}  // namespace

// Leaves the engine before the members go, so it holds no pointer to a destroyed observer.
CElementOutlines::~CElementOutlines() { SetOn(false, nullptr); }

void CElementOutlines::SetOn(bool on, SDL_Surface* screen) {
  // Off, the observer is taken away before the notes are cleared; on, it is set only after they
  // are, so the first call finds empty tables and on_ already true. Neither Unset nor Set is
  // called with lock_ held. A callback still under way on another thread during a stop either
  // finishes before the clearing or finds on_ false and notes nothing.
  if (!on) CDrawObserver::Unset(this);
  {
    std::lock_guard<std::mutex> guard(lock_);
    notes_.clear();
    colourSlots_.clear();
    lastText_.reset();
    on_ = on;
    screen_ = on ? screen : nullptr;
  }
  if (on) CDrawObserver::Set(this);
}

std::vector<CElementOutlines::SOutline> CElementOutlines::Outlines() const {
  return OutlinesOf(screen_);
}

// Gives a copy made under the lock, so the caller can walk it while another thread goes on noting.
// The details are shared, not copied, and are const once noted.
std::vector<CElementOutlines::SOutline> CElementOutlines::OutlinesOf(SDL_Surface* surface) const {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = notes_.find(surface);
  if (found == notes_.end()) return {};
  return found->second.outlines;
}

CElementOutlines::Look CElementOutlines::LookOf(const SOutline& outline) {
  // Tested first because text has a detail without a source and would otherwise come out as Other.
  if (outline.label == kText) return Look::Text;
  const SDetail* detail = outline.detail.get();
  if (detail == nullptr || !detail->hasSource) return Look::Other;
  using From = SPictureSource::From;
  const SPictureSource& source = detail->source;
  // A refused file marks the element even when the picture drawn in its place is the skin's own. A
  // default picture counts as a fallback only while a skin is in use; with none in use the same
  // picture is Own.
  const bool fellBack = !source.refused.empty() || !detail->standsFor.empty() ||
                        source.from == From::TitledBody ||
                        (detail->skinInUse && !source.FromSkin());
  return fellBack ? Look::Fallback : Look::Own;
}

SDL_Color CElementOutlines::ColourOf(Look look) {
  // Magenta, orange and cyan are rare in skins and tell one another apart; grey is no skin's.
  switch (look) {
    case Look::Own:
      return {255, 0, 255, 0};
    case Look::Fallback:
      return {255, 150, 0, 0};
    case Look::Text:
      return {0, 255, 255, 0};
    default:
      return {170, 170, 170, 0};
  }
}

// Holds no CQuiet itself: whoever calls it on a frame keeps one for as long as the drawing lasts,
// as Draw does below.
void CElementOutlines::DrawOutline(SDL_Surface* frame, const SDL_Rect& rect,
                                   const SDL_Color& colour) {
  Frame(frame, rect, SDL_MapRGB(frame->format, colour.r, colour.g, colour.b));
}

void CElementOutlines::Draw(SDL_Surface* frame) {
  if (frame == nullptr) return;
  const CQuiet quiet;
  for (const SOutline& outline : Outlines()) {
    DrawOutline(frame, outline.rect, ColourOf(LookOf(outline)));
  }
}

void CElementOutlines::OnPicture(SDL_Surface* picture, const SPictureNote& note) {
  // Built before the lock is taken, so copying the strings keeps no other thread waiting.
  std::shared_ptr<SDetail> detail;
  if (note.source != nullptr) {
    detail = std::make_shared<SDetail>();
    detail->hasSource = true;
    detail->source = *note.source;
    detail->standsFor = note.standsFor;
    detail->skinInUse = note.skinInUse;
  }
  // A picture without a source still gets a detail, for its size; hasSource stays false and LookOf
  // gives Other.
  if (detail == nullptr) detail = std::make_shared<SDetail>();
  detail->width = picture->w;
  detail->height = picture->h;
  std::lock_guard<std::mutex> guard(lock_);
  if (!on_) return;
  // Replaces the whole entry, so outlines noted for this surface earlier go as well as its old
  // label.
  notes_[picture] = {note.label, std::move(detail), {}};
}

void CElementOutlines::OnText(SDL_Surface* surface, int x, int y, int w, int h, int32_t colour) {
  const SDL_Rect painted = Clip(x, y, w, h, Whole(surface));
  if (Empty(painted)) return;
  std::lock_guard<std::mutex> guard(lock_);
  if (!on_) return;
  // Glyphs share one detail until the colour changes or OnColour resets it. The sharing matters
  // beyond memory: Add joins two glyphs only when they point to the same detail.
  if (lastText_ == nullptr || lastText_->colour != colour) {
    auto detail = std::make_shared<SDetail>();
    detail->colour = colour;
    // Walks from the latest lookup back. With slots a = white, b = black, c = white, white text
    // gets the keys c, a. An unknown colour (-1) ends the loop at once and gets none.
    for (auto slot = colourSlots_.rbegin(); colour >= 0 && slot != colourSlots_.rend(); ++slot) {
      if (slot->second == colour) detail->colourKeys.push_back(slot->first);
    }
    lastText_ = std::move(detail);
  }
  Add(&notes_[surface], painted, kText, lastText_);
}

void CElementOutlines::OnColour(const char* category, const char* name, int32_t colour) {
  const std::string key = std::string(category) + "/" + name;
  std::lock_guard<std::mutex> guard(lock_);
  if (!on_) return;
  // A slot looked up again moves to the end with its new colour, so each key is listed once and
  // the order is that of the last lookups.
  colourSlots_.erase(std::remove_if(colourSlots_.begin(), colourSlots_.end(),
                                    [&](const auto& slot) { return slot.first == key; }),
                     colourSlots_.end());
  colourSlots_.emplace_back(key, colour);
  // The slots of text still to come differ now.
  lastText_.reset();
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
  // Done before anything is added, or the blit would drop the very rectangles it brings along.
  if (Opaque(source)) Hide(to, painted);
  bool named = false;
  if (from != nullptr) {
    // A surface can have a label and parts, such as a background with text drawn on it. The label
    // goes in first, so the parts come later in the order and count as lying on top.
    if (!from->label.empty()) {
      Add(to, painted, from->label, from->detail);
      named = true;
    }
    for (const SOutline& part : from->outlines) {
      // Source coordinates plus (dx, dy) are target coordinates. A part {10, 4, 30, 12} moved by
      // (100, 50) lands at {110, 54, 30, 12}; what falls outside the painted area is cut, and a
      // part wholly outside comes out empty, which Add ignores.
      const SDL_Rect moved =
          Clip(part.rect.x + dx, part.rect.y + dy, part.rect.w, part.rect.h, painted);
      Add(to, moved, part.label, part.detail);
      named = true;
    }
  }
  if (!named) Add(to, painted, kPicture, nullptr);
}

void CElementOutlines::OnFill(SDL_Surface* target, const SDL_Rect& painted) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!on_) return;
  // Looked up with find, so that a fill makes no entry for a surface without notes.
  const auto found = notes_.find(target);
  if (found != notes_.end()) Hide(&found->second, painted);
}

// The notes are keyed by address, and a later surface may get the same one; without this it would
// inherit a dead surface's label and parts.
void CElementOutlines::OnFree(SDL_Surface* surface) {
  std::lock_guard<std::mutex> guard(lock_);
  notes_.erase(surface);
}

// Called with lock_ held, as is Hide.
void CElementOutlines::Add(SSurfaceNotes* notes, const SDL_Rect& rect, const std::string& label,
                           const std::shared_ptr<const SDetail>& detail) {
  if (Empty(rect)) return;
  std::vector<SOutline>& outlines = notes->outlines;
  for (const SOutline& outline : outlines) {
    // The older outline stays with its detail and its place in the order.
    if (outline.label == label && Contains(outline.rect, rect)) return;
  }
  // Only the last outline can grow, and only when the new glyph starts exactly where it ends: {10,
  // 5, 8, 12} and then {18, 5, 6, 12} become {10, 5, 14, 12}, while a glyph at x 19 starts an
  // element of its own.
  if (label == kText && !outlines.empty()) {
    SOutline& last = outlines.back();
    // One line of one colour is one element.
    if (last.label == kText && last.detail == detail && last.rect.y == rect.y &&
        last.rect.h == rect.h && last.rect.x + last.rect.w == rect.x) {
      last.rect.w = static_cast<Uint16>(last.rect.w + rect.w);
      return;
    }
  }
  outlines.push_back({rect, label, detail});
  // One outline is added at a time, so dropping the oldest one is enough to keep the limit.
  if (outlines.size() > kMaxOutlines) outlines.erase(outlines.begin());
}

void CElementOutlines::Hide(SSurfaceNotes* notes, const SDL_Rect& painted) {
  std::vector<SOutline>& outlines = notes->outlines;
  // remove_if keeps the order of those that stay, which is the drawing order that Outlines
  // promises and a click's choice of the topmost relies on.
  outlines.erase(std::remove_if(outlines.begin(), outlines.end(),
                                [&](const SOutline& o) { return Contains(painted, o.rect); }),
                 outlines.end());
}
