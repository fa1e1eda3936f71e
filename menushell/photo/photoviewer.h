// TOVI Theme Studio
// CPhotoViewer: the photo viewing engine — its buffers and slots, the loads that fill them and
// the pixel arithmetic of the fit, zoom and comic views.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "browse/dirlist.h"
#include "core/surface.h"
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

class CPhotoViewer {
 public:
  static constexpr int kScreenPixels = 320 * 240;
  static constexpr long kLargePixels = 8388608;  // 16 MB of 16-bit pixels
  static constexpr long kComicPixels = 2796202;  // one comic slot's region
  static constexpr double kComicPageLimit = 2236961.6;
  // The largest picture decoded whole by SDL_image (a 20000 x 20000 PNG is refused).
  static constexpr int kMaxPictureSide = 16384;
  static constexpr long kMaxPicturePixels = 25000000;

  CPhotoViewer();
  ~CPhotoViewer();
  CPhotoViewer(const CPhotoViewer&) = delete;
  CPhotoViewer& operator=(const CPhotoViewer&) = delete;

  // Loads of one photo (each holds the loader lock): by the entry's type the JPEG or raw loader,
  // else — or when that fails — SDL_image.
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

  // Shared with the loader thread.
  std::atomic<bool> fullRequest{false};
  std::atomic<int> loadedKind{0};  // 0 nothing usable, 1 the full-resolution copy, 2 comic pages

  SDirInfomation* listing = nullptr;
  int currentIndex = -1;
  int currentFitSlot = 0;
  int currentComicSlot = 0;
  int viewMode = 0;  // 0 fit, 1 zoom, 2 comic "Left", 3 comic "Right"
  int fullWidth = 0;
  int fullHeight = 0;
  int centreX = 0;
  int centreY = 0;
  int rotation = 0;  // quarter turns counter-clockwise
  double zoom = -1.0;
  bool tooSmall = false;
  int comicWidth = 600;
  int comicX = 0;
  int comicY = 0;
  int comicHalf = 0;

  SurfacePtr work;
  SFitSlot fitSlots[3];
  SComicSlot comicSlots[3];
  std::vector<uint16_t> large;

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
  // Starts a map of w x h onto tw x th (each at most the source's) at `destination`; the real
  // target is what the dropping maps produce.
  void BeginMap(int w, int h, int tw, int th, uint16_t* destination);
  // A picture decoded whole by SDL_image at 16 bits; null when refused or undecodable.
  SurfacePtr LoadPicture(const std::string& path);

  SLoadMap map_;
};

// Dropping map from n source indices to at most t target ones: map[c] is c's target or -1.
// Returns the real target length.
int DroppingMap(int n, int t, std::vector<int>* map);
