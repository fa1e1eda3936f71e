// TOVI Theme Studio
// CPhotoViewer: the loader thread, the loads of one photo, paging, the view modes with zoom,
// rotation and comic reading, scrolling, and the mark file of a folder.
#include "photo/photoviewer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>

#include "core/view.h"
#include "photo/surface16.h"
#include "platform/inifile.h"
#include "skin/picturefile.h"

namespace {

// A picture smaller than the screen is no comic page.
constexpr int kComicMinWidth = kScreenWidth;
constexpr int kComicMinHeight = kScreenHeight;
constexpr int kComicScroll = 140;
constexpr int kComicSnap = 420;    // a scroll that would leave less than this goes to the bottom
constexpr int kComicTopSnap = 39;  // scrolling up to this or less goes to the top
constexpr int kComicWidthStep = 10;
constexpr int kComicTickRows = 10;     // the reduced view's scroll per timer tick
constexpr int kComicSideSlowdown = 3;  // sideways the reduced view moves at a third of the velocity
const char kMarkFile[] = "tovimark.ini";
const char kMarkSection[] = "photo";

void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

}  // namespace

CPhotoViewer::CPhotoViewer()
    : large(static_cast<uint16_t*>(std::calloc(kLargePixels, sizeof(uint16_t)))) {
  if (large == nullptr) throw std::bad_alloc();
  for (int i = 0; i < 3; ++i) comicSlots[i].start = large.get() + i * kComicPixels;
}

void CPhotoViewer::Ready() {
  // The viewer is built before the program's entry, and most starts never show a photo: its
  // surfaces and its thread wait for the first call that needs them. The surfaces come first,
  // so that the loader finds them made.
  std::call_once(ready_, [this] {
    work = Surface16(kScreenWidth, kScreenHeight);
    for (SFitSlot& slot : fitSlots) {
      slot.fit = Surface16(kScreenWidth, kScreenHeight);
      slot.rotated = Surface16(kScreenWidth, kScreenHeight);
    }
    loader_ = SDL_CreateThread(&CPhotoViewer::RunLoader, this);
  });
}

CPhotoViewer::~CPhotoViewer() {
  quit_ = true;
  {
    std::lock_guard<std::mutex> lock(wakeLock_);
    wakeUp_.notify_all();
  }
  if (loader_ != nullptr) SDL_WaitThread(loader_, nullptr);
  SaveComicMark();
}

// ---------------------------------------------------------------------------------------------
// The loader thread.

int CPhotoViewer::RunLoader(void* viewer) {
  static_cast<CPhotoViewer*>(viewer)->LoaderThread();
  return 0;
}

void CPhotoViewer::LoaderThread() {
  while (!quit_) {
    {
      // Asleep until Wake or the destructor asks: an idle loader costs nothing.
      std::unique_lock<std::mutex> lock(wakeLock_);
      wakeUp_.wait(lock, [this] { return quit_ || Working(); });
    }
    if (quit_) break;
    const unsigned asked = requested_;
    if (asked == served_) continue;
    {
      std::lock_guard<std::mutex> pass(passLock_);
      LoaderPass();
    }
    // A request that came during the pass leaves the loader working for another one.
    served_ = asked;
  }
}

void CPhotoViewer::LoaderPass() {
  if (quit_) return;
  const int mode = viewMode;
  if (mode == PHOTO_FIT && currentIndex >= 0) {
    if (fullRequest && loadedKind != LOADED_FULL) {
      // The zoom goes back to automatic when zoom mode is next entered from the fit view, so the
      // loader leaves it alone: the event loop may be setting it right now.
      LoadFullImage();
      if (loadedKind == LOADED_FULL) std::printf("Scale Image End...\n");
      fullRequest = false;
    }
    const int slot = currentFitSlot;
    if (prefetchNext) Prefetch(false, (slot + 1) % 3, currentIndex + 1, 1, prefetchNext, "Image");
    if (prefetchPrev) Prefetch(false, (slot + 2) % 3, currentIndex - 1, -1, prefetchPrev, "Image");
  } else if (IsComicMode(mode) && loadedKind == LOADED_COMIC) {
    const int slot = currentComicSlot;
    const int index = comicSlots[slot].index;
    if (index < 0) return;
    if (prefetchNext) Prefetch(true, (slot + 1) % 3, index + 1, 1, prefetchNext, "Comic");
    if (prefetchPrev) Prefetch(true, (slot + 2) % 3, index - 1, -1, prefetchPrev, "Comic");
  }
}

void CPhotoViewer::Prefetch(bool comic, int slot, int first, int step,
                            const std::atomic<bool>& flag, const char* label) {
  std::atomic<int>& target = comic ? comicSlots[slot].index : fitSlots[slot].index;
  const char* direction = step > 0 ? "Next" : "Prev";
  const int count = listing != nullptr ? listing->count : 0;
  int j = first;
  // A file that fails to load leaves the slot wanted, so the following one is tried.
  while (target == kWanted && flag && !quit_ && j >= 0 && j < count) {
    std::printf("%s %s %s\n", direction, label, listing->entries[j].name.c_str());
    if (comic) {
      LoadComicImage(j, slot);
    } else {
      LoadFitImage(j, slot);
    }
    j += step;
  }
  // Only the folder's end is the end. A withdrawn flag leaves the slot wanted: the files after
  // the one that failed were never tried, and marking it -1 would keep them out of reach for good.
  if (target == kWanted && (j < 0 || j >= count)) {
    std::printf("%s %s false.\n", direction, label);
    target = -1;
  }
}

void CPhotoViewer::Wake() {
  Ready();
  ++requested_;
  if (loader_ == nullptr) {
    // No thread could be started: the pass runs here, so that no wait is left hanging.
    const unsigned asked = requested_;
    LoaderPass();
    served_ = asked;
    return;
  }
  std::lock_guard<std::mutex> lock(wakeLock_);
  wakeUp_.notify_all();
}

void CPhotoViewer::FillPassedOver(bool comic, int slot, int step) {
  // The photo shown, also when it is no comic page: its neighbours are found from it.
  const int index = currentIndex;
  const std::atomic<int>& target = comic ? comicSlots[slot].index : fitSlots[slot].index;
  if (target != kWanted || index < 0) return;
  const std::atomic<bool> go{true};
  Prefetch(comic, slot, index + step, step, go, comic ? "Comic" : "Image");
}

void CPhotoViewer::KeepNeighbours() {
  prefetchPrev = prefetchNext = true;
  Wake();
}

void CPhotoViewer::WaitIdle() {
  while (Working() && !quit_) Pause();
}

// ---------------------------------------------------------------------------------------------
// Loading one photo.

std::string CPhotoViewer::EntryPath(int index) const {
  return listing->path + "/" + listing->entries[index].name;
}

int CPhotoViewer::EntryType(int index) const { return listing->entries[index].type; }

SurfacePtr CPhotoViewer::LoadPicture(const std::string& path) {
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  if (stream == nullptr) return nullptr;
  SPictureLimits limits;
  limits.side = kMaxPictureSide;
  limits.pixels = kMaxPicturePixels;
  SurfacePtr picture = DecodePicture(stream, nullptr, limits);
  SDL_RWclose(stream);
  if (picture == nullptr) return nullptr;
  SurfacePtr converted;
  if (As565(picture.get(), &converted) == picture.get()) return picture;
  return converted;
}

bool CPhotoViewer::LoadFitImage(const std::string& path, int type, int slot) {
  Ready();
  std::lock_guard<std::mutex> lock(loaderLock);
  bool loaded = false;
  if (type == TYPE_JPG) loaded = jpegLoad.Load(path.c_str(), slot);
  if (type == TYPE_PEF) loaded = rawLoad.Load(path.c_str(), slot);
  if (!loaded) {
    const SurfacePtr picture = LoadPicture(path);
    if (picture != nullptr) {
      ScreenFit(picture.get(), picture->w, picture->h, slot);
      loaded = true;
    }
  }
  if (loaded) fitSlots[slot].path = path;
  return loaded;
}

bool CPhotoViewer::LoadFullImage(const std::string& path, int type) {
  Ready();
  std::lock_guard<std::mutex> lock(loaderLock);
  if (loadedKind == LOADED_FULL) return true;
  fullWidth = fullHeight = 0;
  bool loaded = false;
  if (type == TYPE_JPG) loaded = jpegLoad.FullLoad(path.c_str());
  if (type == TYPE_PEF) loaded = rawLoad.FullLoad(path.c_str());
  if (!loaded && fullRequest) {
    const SurfacePtr picture = LoadPicture(path);
    if (picture != nullptr) {
      ResizeBegin(picture->w, picture->h);
      for (int y = 0; y < picture->h && fullRequest; ++y) Resize16(Row16(picture.get(), y), y);
      ResizeEnd();
      loaded = fullRequest;
    }
  }
  loadedKind = loaded && fullRequest ? LOADED_FULL : LOADED_NOTHING;
  return loadedKind == LOADED_FULL;
}

bool CPhotoViewer::LoadComicImage(const std::string& path, int type, int slot) {
  Ready();
  std::lock_guard<std::mutex> lock(loaderLock);
  // The page is written over the full-resolution copy, if the buffer held one.
  if (loadedKind == LOADED_FULL) loadedKind = LOADED_NOTHING;
  bool loaded = false;
  if (type == TYPE_JPG) loaded = jpegLoad.ComicLoad(path.c_str(), slot);
  if (type == TYPE_PEF) loaded = rawLoad.ComicLoad(path.c_str(), slot);
  if (!loaded) {
    const SurfacePtr picture = LoadPicture(path);
    if (picture != nullptr && picture->w >= kComicMinWidth && picture->h >= kComicMinHeight &&
        ResizeComic(picture->w, picture->h, slot)) {
      for (int y = 0; y < picture->h; ++y) Resize16(Row16(picture.get(), y), y);
      ResizeComicEnd();
      loaded = true;
    }
  }
  if (!loaded) {
    // A decode that failed part way has written over the page the slot held.
    SComicSlot& page = comicSlots[slot];
    page.width = page.height = 0;
    page.reduced = nullptr;
    page.reducedWidth = page.reducedHeight = 0;
    page.reducedReady = false;
    return false;
  }
  loadedKind = LOADED_COMIC;
  ComicResampling(slot);
  comicSlots[slot].path = path;
  return true;
}

bool CPhotoViewer::LoadFitImage(int index, int slot) {
  if (listing == nullptr || index < 0 || index >= listing->count) return false;
  if (fitSlots[slot].index == index) return true;
  if (!LoadFitImage(EntryPath(index), EntryType(index), slot)) return false;
  fitSlots[slot].index = index;
  return true;
}

bool CPhotoViewer::LoadFullImage() {
  const int index = currentIndex;
  if (listing == nullptr || index < 0 || index >= listing->count) return false;
  return LoadFullImage(EntryPath(index), EntryType(index));
}

bool CPhotoViewer::LoadComicImage(int index, int slot) {
  if (listing == nullptr || index < 0 || index >= listing->count) return false;
  if (loadedKind == LOADED_COMIC && comicSlots[slot].index == index) return true;
  if (!LoadComicImage(EntryPath(index), EntryType(index), slot)) return false;
  comicSlots[slot].index = index;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Opening and paging.

bool CPhotoViewer::LoadImage(int index) {
  if (listing == nullptr || index < 0 || index >= listing->count) return false;
  Ready();
  WaitIdle();
  for (SFitSlot& slot : fitSlots) slot.index = kWanted;
  const int mode = viewMode;
  bool comicPage = false;
  if (IsComicMode(mode)) {
    for (SComicSlot& slot : comicSlots) slot.index = kWanted;
    currentIndex = index;
    currentComicSlot = 0;
    comicPage = LoadComicImage(index, 0);
  }
  if (!comicPage) {
    // A picture that is no comic page is shown fitted, as when comic reading is chosen for it;
    // the comic slot would otherwise show whatever page it held last, of any folder.
    currentIndex = index;
    rotation = 0;
    viewMode = PHOTO_FIT;
    currentFitSlot = 0;
    LoadFitImage(index, 0);
    if (fitSlots[0].index != index) {
      // Nothing to show: the browser says so, and the next picture is read as before.
      if (IsComicMode(mode)) viewMode = mode;
      return false;
    }
    loadedKind = LOADED_NOTHING;
  }
  std::fill(std::begin(direction), std::end(direction), false);
  velocityX = velocityY = 0;
  prefetchPrev = prefetchNext = fullRequest = true;
  Wake();
  return true;
}

bool CPhotoViewer::NextImage(bool force) { return PageImage(true, force); }

bool CPhotoViewer::PrevImage(bool force) { return PageImage(false, force); }

bool CPhotoViewer::PageImage(bool forward, bool force) {
  Ready();
  if (IsComicMode(viewMode)) return PageComic(forward, force);
  // The three slots are a ring: one step on is the next photo, two steps the previous one.
  const int ahead = forward ? 1 : 2;
  (forward ? prefetchPrev : prefetchNext) = false;
  const int target = (currentFitSlot + ahead) % 3;
  fullRequest = false;
  WaitIdle();
  FillPassedOver(false, target, forward ? 1 : -1);
  // A slot still wanted holds no photo either: it never becomes the one shown.
  if (fitSlots[target].index < 0) {
    KeepNeighbours();
    return false;
  }
  currentFitSlot = target;
  currentIndex = fitSlots[target].index.load();
  viewMode = PHOTO_FIT;
  rotation = 0;
  fitSlots[(target + ahead) % 3].index = kWanted;
  loadedKind = LOADED_NOTHING;
  prefetchPrev = prefetchNext = fullRequest = true;
  Wake();
  return true;
}

bool CPhotoViewer::PageComic(bool forward, bool force) {
  // A landscape page is read in two parts: right first in mode 2, left first in mode 3.
  const int firstHalf = viewMode == PHOTO_COMIC_LEFT ? 1 : 0;
  const int secondHalf = 1 - firstHalf;
  SComicSlot* page = &comicSlots[currentComicSlot];
  const int shown = page->reducedReady ? page->reducedHeight : 0;
  if (!force) {
    if (forward && comicY + kScreenHeight < shown) {
      comicY = comicY + kComicSnap >= shown ? shown - kScreenHeight : comicY + kComicScroll;
      return true;
    }
    if (!forward && comicY > 0) {
      comicY = comicY - kComicScroll <= kComicTopSnap ? 0 : comicY - kComicScroll;
      return true;
    }
  }
  (forward ? prefetchPrev : prefetchNext) = false;
  comicY = centreY = 0;
  // Going back without force, a page is shown from its bottom.
  auto fromBottom = [&](const SComicSlot& at) {
    if (forward || force) return;
    comicY = std::max((at.reducedReady ? at.reducedHeight : 0) - kScreenHeight, 0);
    centreY = std::max(at.height - kScreenHeight, 0);
  };
  if (page->landscape) {
    const int other = forward ? secondHalf : firstHalf;
    if (comicHalf != other) {
      comicHalf = other;
      fromBottom(*page);
      return true;
    }
  } else {
    comicHalf = firstHalf;
  }
  WaitIdle();
  const int target = (currentComicSlot + (forward ? 1 : 2)) % 3;
  FillPassedOver(true, target, forward ? 1 : -1);
  if (comicSlots[target].index < 0) {
    // Nothing further: the part of the page shown last stays shown.
    comicHalf = page->landscape ? (forward ? secondHalf : firstHalf) : 0;
    KeepNeighbours();
    return false;
  }
  currentComicSlot = target;
  page = &comicSlots[target];
  currentIndex = page->index.load();
  comicHalf = page->landscape ? (forward ? firstHalf : secondHalf) : 0;
  if (resamplePending) {
    ComicResampling(target);
    resamplePending = false;
  }
  fromBottom(*page);
  comicSlots[(target + (forward ? 1 : 2)) % 3].index = kWanted;
  prefetchPrev = prefetchNext = fullRequest = true;
  Wake();
  return true;
}

void CPhotoViewer::Break() {
  prefetchPrev = prefetchNext = fullRequest = false;
  // The pass that runs now ends at its next load; the listing may change after that.
  { std::lock_guard<std::mutex> pass(passLock_); }
  served_ = requested_.load();
  loadedKind = LOADED_NOTHING;
  SaveComicMark();
}

// ---------------------------------------------------------------------------------------------
// View modes, zoom, comic width, scrolling.

void CPhotoViewer::setSetting(int type, int value) {
  Ready();
  switch (type) {
    case PHOTO_SET_ZOOM:
      if (IsComicMode(viewMode)) {
        ComicControl(value);
      } else {
        ZoomControl(value);
      }
      break;
    case PHOTO_SET_VIEW:
      SetViewMode(value);
      break;
    case PHOTO_SET_ROTATE:
      rotation = value == ROTATE_BACK ? (rotation + 3) % 4 : (rotation + 1) % 4;
      break;
    case PHOTO_SET_SCROLL:
      if (value < 0) {  // SCROLL_STOP
        std::fill(std::begin(direction), std::end(direction), false);
        velocityX = velocityY = 0;
        break;
      }
      if (value <= BTN_UPRIGHT) {
        if (direction[value]) break;
        direction[value] = true;
      } else if (value >= SCROLL_RELEASED && value <= SCROLL_RELEASED + BTN_UPRIGHT) {
        if (!direction[value - SCROLL_RELEASED]) break;
        direction[value - SCROLL_RELEASED] = false;
      } else if (value != SCROLL_UPDATE && value != SCROLL_RELEASED + SCROLL_UPDATE) {
        break;
      }
      UpdateVelocity();
      break;
    default:
      break;
  }
}

void CPhotoViewer::SetViewMode(int mode) {
  if (mode == viewMode || mode < PHOTO_FIT || mode > PHOTO_COMIC_RIGHT) return;
  if (mode == PHOTO_FIT) {
    WaitIdle();
    if (fitSlots[currentFitSlot].index != currentIndex) {
      for (SFitSlot& slot : fitSlots) slot.index = kWanted;
      currentFitSlot = 0;
      LoadFitImage(currentIndex, 0);
      loadedKind = LOADED_NOTHING;
    }
    viewMode = PHOTO_FIT;
    velocityX = velocityY = 0;
  } else if (mode == PHOTO_ZOOM) {
    viewMode = PHOTO_ZOOM;
    zoom = 1.0;
    UpdateVelocity();
  } else {
    WaitIdle();
    if (loadedKind != LOADED_COMIC) {
      for (SComicSlot& slot : comicSlots) slot.index = kWanted;
      currentComicSlot = 0;
      LoadComicImage(currentIndex, 0);
    }
    const SComicSlot& page = comicSlots[currentComicSlot];
    if (page.index != currentIndex || page.width <= 0 || page.height <= 0) {
      // Not a comic page: the fit view stays, and the loader makes the full copy again (the
      // attempt may have written over it).
      loadedKind = LOADED_NOTHING;
      if (viewMode != PHOTO_FIT) {
        SetViewMode(PHOTO_FIT);
        return;
      }
      prefetchPrev = prefetchNext = fullRequest = true;
      Wake();
      return;
    }
    viewMode = mode;
    resamplePending = false;
    centreX = centreY = comicX = comicY = 0;
    zoom = 1.0;
    comicHalf = page.landscape && mode == PHOTO_COMIC_LEFT ? 1 : 0;
    UpdateVelocity();
  }
  prefetchPrev = prefetchNext = fullRequest = true;
  Wake();
}

bool CPhotoViewer::WaitFullCopy() {
  while (loadedKind != LOADED_FULL && Working() && !quit_) Pause();
  if (loadedKind == LOADED_FULL) return true;
  // Nothing is making the copy (the loader was stopped, or passed it over in zoom mode): make
  // it here; a photo that only fits the screen leaves the view where it was.
  fullRequest = true;
  const bool made = LoadFullImage();
  fullRequest = false;
  return made;
}

void CPhotoViewer::ZoomControl(int value) {
  // Zooming in, the first row whose bound the zoom is below adds its step; zooming out, the first
  // row whose bound it is above takes its step off. Past the last row the zoom stays.
  struct SZoomStep {
    double bound;
    double step;
  };
  static const SZoomStep zoomInList[] = {{0.2, 0.02}, {0.5, 0.05}, {2.0, 0.1}, {4.0, 0.2}};
  static const SZoomStep zoomOutList[] = {{2.0, 0.2}, {0.5, 0.1}, {0.2, 0.05}, {0.05, 0.02}};
  // A zoom strictly between the two bounds becomes the round value.
  struct SZoomSnap {
    double low;
    double high;
    double snap;
  };
  static const SZoomSnap zoomSnapList[] = {{0.47, 0.53, 0.5}, {0.9, 1.1, 1.0}, {1.9, 2.1, 2.0}};

  if (viewMode == PHOTO_FIT) {
    viewMode = PHOTO_ZOOM;
    zoom = -1.0;
  }
  if (!WaitFullCopy()) {
    viewMode = PHOTO_FIT;
    return;
  }
  double z = zoom;
  if (z < 0) {
    const bool turned = rotation == 1 || rotation == 3;
    const double w = turned ? fullHeight : fullWidth, h = turned ? fullWidth : fullHeight;
    z = std::min(std::min(kScreenHeight / h, kScreenWidth / w), 1.0);
  }
  switch (value) {
    case ZOOM_IN:
      for (const SZoomStep& row : zoomInList) {
        if (z < row.bound) {
          z += row.step;
          break;
        }
      }
      break;
    case ZOOM_OUT:
      if (tooSmall) break;
      for (const SZoomStep& row : zoomOutList) {
        if (z > row.bound) {
          z -= row.step;
          break;
        }
      }
      break;
    case ZOOM_ACTUAL:
      z = 1.0;
      break;
    case ZOOM_TOGGLE:
      if (z == 1.0) {
        zoom = z;
        SetViewMode(PHOTO_FIT);
        return;
      }
      z = 1.0;
      break;
    default:
      break;
  }
  for (const SZoomSnap& row : zoomSnapList) {
    if (z > row.low && z < row.high) z = row.snap;
  }
  zoom = z;
  UpdateVelocity();
}

void CPhotoViewer::ComicControl(int value) {
  SComicSlot& page = comicSlots[currentComicSlot];
  if (value == ZOOM_ACTUAL || value == ZOOM_TOGGLE) {
    // The screen's middle stays on the same part of the page.
    constexpr int kMiddleX = kScreenWidth / 2, kMiddleY = kScreenHeight / 2;
    if (page.reducedReady) {
      if (zoom == 1.0) {
        zoom = 2.0;
        centreY = static_cast<int>((comicY + kMiddleY) / page.scale) - kMiddleY;
        centreX =
            (page.landscape ? static_cast<int>(page.width * 0.275) : page.width / 2) - kMiddleX;
      } else {
        zoom = 1.0;
        comicY = static_cast<int>((centreY + kMiddleY) * page.scale) - kMiddleY;
      }
    } else {
      zoom = 2.0;
    }
  }
  const int before = comicWidth;
  int width = before;
  if (value == ZOOM_IN) width += kComicWidthStep;
  if (value == ZOOM_OUT) width -= kComicWidthStep;
  width = std::clamp(width, kSmallestComicWidth, kLargestComicWidth);
  comicWidth = width;
  if (width != before) {
    std::lock_guard<std::mutex> lock(loaderLock);
    ComicResampling(currentComicSlot);
    resamplePending = true;
  }
}

void CPhotoViewer::UpdateVelocity() {
  // Scroll velocity (x, y) of each combined direction code: the eight stick directions, then the
  // eight between two neighbouring ones.
  static const int velocityList[16][2] = {
      {0, -10}, {-7, -7}, {-10, 0}, {-7, 7}, {0, 10}, {7, 7}, {10, 0}, {7, -7},
      {-4, -9}, {-9, -4}, {-9, 4},  {-4, 9}, {4, 9},  {9, 4}, {9, -4}, {4, -9},
  };
  int code = -1;
  for (int i = 0; i < static_cast<int>(std::size(direction)); ++i) {
    if (!direction[i]) continue;
    if (code == -1) {
      code = i;
    } else if (i == code + 1) {
      code = i + 7;
    } else if (code == 0 && i == 7) {
      code = 15;
    } else if (i == code + 2) {
      code = i - 1;
    } else if (code == 0 && i == 6) {
      code = 7;
    } else {
      code = -1;
      break;
    }
  }
  velocityX = velocityY = 0;
  if (code < 0 || code >= static_cast<int>(std::size(velocityList))) return;
  velocityX = velocityList[code][0];
  velocityY = velocityList[code][1];
  if (viewMode == PHOTO_ZOOM) {
    const double z = zoom;
    if (z > 0) {
      velocityX = static_cast<int>(velocityX / z);
      velocityY = static_cast<int>(velocityY / z);
    }
  }
}

bool CPhotoViewer::Moving() {
  if ((velocityX == 0 && velocityY == 0) || viewMode == PHOTO_FIT) return false;
  const int vx = velocityX, vy = velocityY;
  if (viewMode == PHOTO_ZOOM) {
    switch (rotation) {
      case 0:
        centreX += vx;
        centreY += vy;
        break;
      case 1:
        centreY += vx;
        centreX -= vy;
        break;
      case 2:
        centreX -= vx;
        centreY -= vy;
        break;
      default:
        centreY -= vx;
        centreX += vy;
        break;
    }
    return true;
  }
  const SComicSlot& page = comicSlots[currentComicSlot];
  if (zoom == 1.0 && page.reducedReady) {
    if (direction[BTN_LEFT] || direction[BTN_RIGHT]) {
      const int dx = vx / kComicSideSlowdown;
      comicX += comicHalf == 1 ? -dx : dx;
    } else if (direction[BTN_UP] || direction[BTN_UPLEFT] || direction[BTN_UPRIGHT]) {
      comicY -= kComicTickRows;
    } else if (direction[BTN_DOWN] || direction[BTN_DOWNLEFT] || direction[BTN_DOWNRIGHT]) {
      comicY += kComicTickRows;
    }
    return true;
  }
  centreX += comicHalf == 1 ? -vx : vx;
  centreY += vy;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Information and the mark file.

std::string CPhotoViewer::getInfo(int kind) {
  const int index = currentIndex;
  const int count = listing != nullptr ? listing->count : 0;
  const bool valid = listing != nullptr && index >= 0 && index < count &&
                     index < static_cast<int>(listing->entries.size());
  char text[64];
  switch (kind) {
    case PHOTO_INFO_NAME:
      return valid ? listing->entries[index].name : "None";
    case PHOTO_INFO_STATUS:
      if (IsComicMode(viewMode)) {
        std::snprintf(text, sizeof(text), "Comic(%s) [%d / %d]",
                      viewMode == PHOTO_COMIC_LEFT ? "Left" : "Right", index + 1, count);
      } else {
        const SFitSlot& slot = fitSlots[currentFitSlot];
        std::snprintf(text, sizeof(text), "%d x %d [%d / %d]", slot.width, slot.height, index + 1,
                      count);
      }
      return text;
    default:
      return "None";
  }
}

int CPhotoViewer::getSetting(int kind) {
  switch (kind) {
    case PHOTO_GET_LOADED:
      return loadedKind;
    case PHOTO_GET_ZOOM:
      return static_cast<int>(zoom * 100);
    case PHOTO_GET_MODE:
      return viewMode;
    default:
      return 0;
  }
}

void CPhotoViewer::SaveComicMark() {
  if (listing == nullptr || listing->path.empty()) return;
  const std::string path = listing->path + "/" + kMarkFile;
  const int index = currentIndex;
  const bool comic = IsComicMode(viewMode);
  // No page, or a slot still wanted: nothing to remember, and the mark stays as it was (a mark
  // restored and the folder left before a page was opened).
  if (comic && (index < 0 || index >= listing->count)) return;
  INI_Open(path.c_str());
  if (comic) {
    INI_WriteInt(kMarkSection, "index", index);
    INI_WriteInt(kMarkSection, "total", listing->count);
    INI_WriteInt(kMarkSection, "view", viewMode);
    INI_WriteInt(kMarkSection, "width", comicWidth);
    INI_WriteInt(kMarkSection, "margin", comicX);
    INI_WriteInt(kMarkSection, "page", comicHalf);
  } else if (INI_ReadInt(kMarkSection, "index", -1) >= 0) {
    INI_WriteInt(kMarkSection, "index", -1);
    INI_WriteInt(kMarkSection, "total", -1);
    INI_WriteInt(kMarkSection, "view", PHOTO_FIT);
  }
  INI_Close();
}

void CPhotoViewer::LoadComicMark() {
  if (listing == nullptr) return;
  const std::string path = listing->path + "/" + kMarkFile;
  INI_Open(path.c_str());
  const int view = INI_ReadInt(kMarkSection, "view", PHOTO_FIT);
  if (IsComicMode(view)) {
    viewMode = view;
    comicWidth = std::clamp(INI_ReadInt(kMarkSection, "width", kSmallestComicWidth),
                            kSmallestComicWidth, kLargestComicWidth);
    comicX = std::max(INI_ReadInt(kMarkSection, "margin", 0), 0);
    const int half = view == PHOTO_COMIC_LEFT ? 1 : 0;
    const int page = INI_ReadInt(kMarkSection, "page", half);
    comicHalf = page == 0 || page == 1 ? page : half;
    comicY = 0;
    zoom = 1.0;
  } else {
    viewMode = PHOTO_FIT;
  }
  INI_Close();
}
