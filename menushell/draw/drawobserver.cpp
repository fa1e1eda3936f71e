// TOVI Theme Studio
// CDrawObserver: the one observer of the engine's drawing, and the calls that tell it.
#include "draw/drawobserver.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <string>

namespace {

// Read first by every call: one load while nobody watches.
std::atomic<CDrawObserver*> observer{nullptr};
// Held shared while an observer is told, so that Set can wait until none is.
std::shared_mutex telling;
thread_local bool quiet = false;
// Set while this thread tells the observer: what it might draw then is not told again, and the
// shared guard is never taken twice on one thread (a waiting Set would block the second take).
thread_local bool inside = false;

template <typename Call>
void Tell(bool evenWhenQuiet, Call call) {
  if (observer.load(std::memory_order_acquire) == nullptr || inside) return;
  if (quiet && !evenWhenQuiet) return;
  std::shared_lock<std::shared_mutex> guard(telling);
  CDrawObserver* told = observer.load(std::memory_order_acquire);
  if (told == nullptr) return;
  inside = true;
  call(*told);
  inside = false;
}

}  // namespace

void CDrawObserver::Set(CDrawObserver* next) {
  std::unique_lock<std::shared_mutex> guard(telling);
  observer.store(next, std::memory_order_release);
}

void CDrawObserver::Unset(CDrawObserver* told) {
  std::unique_lock<std::shared_mutex> guard(telling);
  if (observer.load(std::memory_order_acquire) == told) {
    observer.store(nullptr, std::memory_order_release);
  }
}

bool CDrawObserver::Watching() {
  return observer.load(std::memory_order_acquire) != nullptr && !quiet && !inside;
}

CDrawObserver::CQuiet::CQuiet() : was_(quiet) { quiet = true; }

CDrawObserver::CQuiet::~CQuiet() { quiet = was_; }

void NotePicture(SDL_Surface* picture, const char* category, const char* name, SPictureNote note) {
  if (picture == nullptr || !CDrawObserver::Watching()) return;
  const std::string label = std::string(category) + "/" + name;
  note.label = label.c_str();
  Tell(false, [&](CDrawObserver& o) { o.OnPicture(picture, note); });
}

void NotePicture(SDL_Surface* picture, const char* label) {
  if (picture == nullptr) return;
  SPictureNote note;
  note.label = label;
  Tell(false, [&](CDrawObserver& o) { o.OnPicture(picture, note); });
}

void NoteText(SDL_Surface* surface, int x, int y, int w, int h, int32_t colour) {
  if (surface == nullptr || w <= 0 || h <= 0) return;
  Tell(false, [&](CDrawObserver& o) { o.OnText(surface, x, y, w, h, colour); });
}

void NoteColour(const char* category, const char* name, int32_t colour) {
  if (!CDrawObserver::Watching()) return;
  Tell(false, [&](CDrawObserver& o) { o.OnColour(category, name, colour); });
}

void NoteBlit(SDL_Surface* source, SDL_Surface* target, int dx, int dy, const SDL_Rect& painted) {
  if (source == nullptr || target == nullptr || source == target || painted.w == 0 ||
      painted.h == 0) {
    return;
  }
  Tell(false, [&](CDrawObserver& o) { o.OnBlit(source, target, dx, dy, painted); });
}

void NoteFill(SDL_Surface* target, const SDL_Rect& painted) {
  if (target == nullptr || painted.w == 0 || painted.h == 0) return;
  Tell(false, [&](CDrawObserver& o) { o.OnFill(target, painted); });
}

void NoteFree(SDL_Surface* surface) {
  if (surface == nullptr) return;
  Tell(true, [&](CDrawObserver& o) { o.OnFree(surface); });
}
