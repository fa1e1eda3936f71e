// TOVI Theme Studio
// CPhotoViewer: the photo viewing engine — a folder's photos fitted, zoomed and read as comics,
// with a loader thread that keeps the previous and next photo ready and prepares the
// full-resolution copy; its buffers and slots, the loads that fill them, and the pixel
// arithmetic of the views.
//
// Two threads share the engine: the event loop calls every public operation, the loader thread
// fills the slots that are not shown. They meet only through the atomic flags and slot indices
// below and the loader lock around every load; the event loop switches slots only while the
// loader is idle, and the listing is changed only while it is.
#pragma once

#include <SDL.h>
#include <SDL_thread.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "browse/dirlist.h"
#include "draw/surface.h"
#include "photo/jpegload.h"
#include "photo/rawload.h"

// One of the three fit slots: the photo fitted to the screen, and turned a quarter.
struct SFitSlot {
  SurfacePtr fit;
  SurfacePtr rotated;
  std::atomic<int> index{-1};  // -1: no photo for the slot; -99: the loader is to fill it
  std::string path;
  int width = 0;  // the photo's true size
  int height = 0;
};

// One of the three comic slots, each a region of the large buffer.
struct SComicSlot {
  uint16_t* start = nullptr;
  int width = 0;  // the page as held
  int height = 0;
  uint16_t* reduced = nullptr;  // the reduced copy, after the page in the same region
  int reducedWidth = 0;
  int reducedHeight = 0;
  double scale = 0;
  bool reducedReady = false;
  bool landscape = false;
  std::atomic<int> index{-1};
  std::string path;
};

// View modes.
enum PhotoMode : int { PHOTO_FIT = 0, PHOTO_ZOOM = 1, PHOTO_COMIC_LEFT = 2, PHOTO_COMIC_RIGHT = 3 };

inline bool IsComicMode(int mode) { return mode == PHOTO_COMIC_LEFT || mode == PHOTO_COMIC_RIGHT; }

// What the large buffer holds.
enum LoadedKind : int {
  LOADED_NOTHING = 0,  // nothing usable
  LOADED_FULL = 1,     // the full-resolution copy of the current photo
  LOADED_COMIC = 2,    // comic pages
};

// The types of setSetting, each with the value it takes.
enum PhotoSetting : int {
  PHOTO_SET_ZOOM = 1,    // a PhotoZoom
  PHOTO_SET_VIEW = 2,    // a PhotoMode
  PHOTO_SET_ROTATE = 3,  // ROTATE_BACK, any other value a quarter turn forward
  PHOTO_SET_SCROLL = 4,  // a stick button 0..7 that is now held, or a PhotoScroll
};

// Values of PHOTO_SET_ZOOM. In comic modes ZOOM_IN and ZOOM_OUT widen and narrow the comic width,
// ZOOM_ACTUAL and ZOOM_TOGGLE switch between the reduced copy and the full page.
enum PhotoZoom : int { ZOOM_IN = 0, ZOOM_ACTUAL = 1, ZOOM_OUT = 2, ZOOM_TOGGLE = 7 };

// Values of PHOTO_SET_ROTATE.
enum PhotoRotate : int { ROTATE_FORWARD = 3, ROTATE_BACK = 4 };

// Values of PHOTO_SET_SCROLL besides a held stick button.
enum PhotoScroll : int {
  SCROLL_STOP = -1,      // any negative value: nothing held, no velocity
  SCROLL_UPDATE = 9,     // only recompute the velocity; SCROLL_RELEASED + SCROLL_UPDATE as well
  SCROLL_RELEASED = 10,  // plus a stick button 0..7: that button is released
};

// The kinds of getSetting.
enum PhotoQuery : int { PHOTO_GET_LOADED = 0, PHOTO_GET_ZOOM = 1, PHOTO_GET_MODE = 2 };

// The kinds of getInfo.
enum PhotoInfo : int { PHOTO_INFO_NAME = 0, PHOTO_INFO_STATUS = 1 };

class CPhotoViewer {
 public:
  static constexpr int kScreenPixels = kScreenWidth * kScreenHeight;
  static constexpr long kLargePixels = 8388608;  // 16 MB of 16-bit pixels
  static constexpr long kComicPixels = 2796202;  // one comic slot's region
  static constexpr double kComicPageLimit = 2236961.6;
  // The largest picture decoded whole by SDL_image (a 20000 x 20000 PNG is refused).
  static constexpr int kMaxPictureSide = 16384;
  static constexpr long kMaxPicturePixels = 25000000;
  static constexpr int kWanted = -99;
  // The range of the comic width, which pages are reduced to.
  static constexpr int kSmallestComicWidth = 600;
  static constexpr int kLargestComicWidth = 800;

  // Takes the large buffer only; the surfaces and the loader thread are made by the first call
  // that needs them. The destructor stops and joins the loader, then saves the mark.
  CPhotoViewer();
  ~CPhotoViewer();
  CPhotoViewer(const CPhotoViewer&) = delete;
  CPhotoViewer& operator=(const CPhotoViewer&) = delete;

  // Opens photo `index` of the listing; false outside the listing or when the photo cannot be
  // shown at all. In a comic mode a picture that is no comic page is opened in the fit view.
  bool LoadImage(int index);
  // Pages forward or back; in comic modes without `force` first scrolls within the page. False
  // when there is nothing further.
  bool NextImage(bool force);
  bool PrevImage(bool force);
  // Applies the scroll velocity once; true when the view moved (the caller redraws).
  bool Moving();
  // Stops the loader's work, waits until it is idle, and saves the mark.
  void Break();
  // A PhotoInfo: the photo's file name ("None" without one), or the status text.
  std::string getInfo(int kind);
  // A PhotoQuery: what the large buffer holds, zoom x 100, or the view mode.
  int getSetting(int kind);
  // A PhotoSetting and its value.
  void setSetting(int type, int value);
  void LoadComicMark();
  void SaveComicMark();

  // Loads of one photo of the listing into a slot (each holds the loader lock).
  bool LoadFitImage(int index, int slot);
  bool LoadFullImage();
  bool LoadComicImage(int index, int slot);
  // The same by path and file type: the JPEG or raw loader, else, or when it fails, SDL_image.
  bool LoadFitImage(const std::string& path, int type, int slot);
  bool LoadFullImage(const std::string& path, int type);
  bool LoadComicImage(const std::string& path, int type, int slot);

  // Fills fit slot `slot` from `surface` (any depth; null leaves the slot black), recording the
  // photo's true size W x H.
  void ScreenFit(SDL_Surface* surface, int width, int height, int slot);
  // A new tw x th surface: `surface` (16-bit) reduced by averaging boxes of pixels.
  SurfacePtr ScreenFitResampling(SDL_Surface* surface, int tw, int th);
  // Reduces comic slot `slot`'s page for reading at the comic width.
  void ComicResampling(int slot);

  // Rows arriving one at a time into the full-resolution copy, or into a comic slot.
  void ResizeBegin(int width, int height);
  bool ResizeComic(int width, int height, int slot);
  // `row` holds 24-bit RGB pixels.
  void Resize24(const uint8_t* row, int y);
  // `row` holds 16-bit pixels already.
  void Resize16(const uint16_t* row, int y);
  void ResizeEnd();
  void ResizeComicEnd();

  // Renders the zoom view into the work surface.
  void ZoomInOut();
  void Draw(SDL_Surface* screen);
  void ViewComic(SDL_Surface* screen);

  // True while the loader has work it has not finished.
  bool Working() const { return requested_ != served_; }

  // Shared with the loader thread.
  std::atomic<bool> fullRequest{false};
  std::atomic<bool> prefetchPrev{false};
  std::atomic<bool> prefetchNext{false};
  std::atomic<int> loadedKind{LOADED_NOTHING};  // a LoadedKind
  std::atomic<int> viewMode{PHOTO_FIT};         // a PhotoMode
  std::atomic<int> currentIndex{-1};
  std::atomic<int> currentFitSlot{0};
  std::atomic<int> currentComicSlot{0};
  std::atomic<double> zoom{-1.0};  // -1: fitted to the screen
  std::atomic<int> comicWidth{kSmallestComicWidth};

  // The photo browser's listing.
  SDirInfomation* listing = nullptr;
  int fullWidth = 0;
  int fullHeight = 0;
  int centreX = 0;
  int centreY = 0;
  int rotation = 0;  // quarter turns counter-clockwise
  bool tooSmall = false;
  int comicX = 0;
  int comicY = 0;
  int comicHalf = 0;
  bool resamplePending = false;
  int velocityX = 0;
  int velocityY = 0;
  bool direction[8] = {};

  SurfacePtr work;
  SFitSlot fitSlots[3];
  SComicSlot comicSlots[3];
  // Zeroed by calloc, whose fresh pages cost nothing until the loader writes them: filling 16 MB
  // by hand at construction made up most of the program's start.
  struct SFreeDeleter {
    void operator()(uint16_t* pixels) const { std::free(pixels); }
  };
  std::unique_ptr<uint16_t[], SFreeDeleter> large;

  CJpegLoad jpegLoad;
  CRawLoad rawLoad;
  std::mutex loaderLock;

 private:
  // Where Resize24 puts each arriving row.
  struct SLoadMap {
    int sourceWidth = 0;
    int sourceHeight = 0;
    int targetWidth = 0;
    int targetHeight = 0;
    std::vector<int> columns;  // empty: one to one
    std::vector<int> rows;
    uint16_t* destination = nullptr;
    int comicSlot = -1;
  };

  // An SDL thread rather than a std::thread: SDL keeps per-thread data for every thread that calls
  // it, and frees it only for threads it started itself.
  static int RunLoader(void* viewer);
  void LoaderThread();
  // One pass of the loader: the full copy and the prefetches the flags ask for.
  void LoaderPass();
  // Fills slot `slot` going from `first` in steps of `step` while the flag stays set.
  void Prefetch(bool comic, int slot, int first, int step, const std::atomic<bool>& flag,
                const char* label);
  // Makes the work and fit surfaces, then starts the loader thread; once, from any thread.
  void Ready();
  // Asks the loader for a pass.
  void Wake();
  // Fills slot `slot` here when the loader passed it over because paging withdrew its flag
  // first; without this the slot would become current while still wanted. Only while idle.
  void FillPassedOver(bool comic, int slot, int step);
  // After paging found nothing further: the loader goes on keeping both neighbours ready.
  void KeepNeighbours();
  void WaitIdle();
  // The full-resolution copy for zoom mode; made here when the loader is not making it. False
  // when it cannot be made.
  bool WaitFullCopy();
  // NextImage and PrevImage: the fit slots in fit and zoom modes, else PageComic.
  bool PageImage(bool forward, bool force);
  bool PageComic(bool forward, bool force);
  void ComicControl(int value);
  void ZoomControl(int value);
  void SetViewMode(int mode);
  void UpdateVelocity();
  std::string EntryPath(int index) const;
  int EntryType(int index) const;
  // Starts a map of w x h onto tw x th (each at most the source's) at `destination`; the real
  // target is what the dropping maps produce.
  void BeginMap(int w, int h, int tw, int th, uint16_t* destination);
  // A picture decoded whole by SDL_image at 16 bits; null when refused or undecodable.
  SurfacePtr LoadPicture(const std::string& path);

  SLoadMap map_;
  // The loader's requests: it works while requested_ differs from served_.
  std::atomic<unsigned> requested_{0};
  std::atomic<unsigned> served_{0};
  std::atomic<bool> quit_{false};
  std::mutex wakeLock_;
  std::condition_variable wakeUp_;
  // Held by the loader for a whole pass, so that Break can wait for the pass to end.
  std::mutex passLock_;
  std::once_flag ready_;
  SDL_Thread* loader_ = nullptr;
};

// Dropping map from n source indices to at most t target ones: map[c] is c's target or -1.
// Returns the real target length.
int DroppingMap(int n, int t, std::vector<int>* map);
