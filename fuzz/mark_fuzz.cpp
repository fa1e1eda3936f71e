// TOVI Theme Studio
// Photo mark files ("tovimark.ini"): read by the listing of the photo browser and by the photo
// engine, then written back by the engine and read again, which must give the same reading.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "browse/dirlist.h"
#include "core/mainmenuapp.h"
#include "fuzzfile.h"

namespace {

// The mark of the folder "album" as the photo browser's listing of its parent reads it.
SDirEntry ListedMark() {
  CDirList list;
  SDirInfomation parent;
  SDirEntry found;
  if (list.GetDirInfo(&parent, "photos", SELECT_IMAGE) < 0) std::abort();
  for (int i = 0; i < parent.count; ++i) {
    if (parent.entries[i].name == "album") found = parent.entries[i];
  }
  list.DeleteDirInfo(&parent);
  if (found.name != "album") std::abort();
  return found;
}

struct SReading {
  int view, width, margin, page;
  bool operator!=(const SReading& other) const {
    return view != other.view || width != other.width || margin != other.margin ||
           page != other.page;
  }
};

SReading Read(CPhotoViewer& viewer) {
  viewer.viewMode = PHOTO_FIT;
  viewer.LoadComicMark();
  return {viewer.viewMode, viewer.comicWidth, viewer.comicX, viewer.comicHalf};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const int index = input.ConsumeIntegralInRange(0, 100000);
  const std::string mark = input.ConsumeRemainingBytesAsString();
  const CFuzzFile file("photos/album/tovimark.ini", reinterpret_cast<const uint8_t*>(mark.data()),
                       mark.size());
  const SDirEntry listed = ListedMark();
  if (listed.index < 0 && listed.total != -1) std::abort();

  CPhotoViewer& viewer = theApp.photoViewer;
  SDirInfomation album;
  album.path = "photos/album";
  album.count = index + 1;
  viewer.listing = &album;
  const SReading first = Read(viewer);
  viewer.currentIndex = index;
  viewer.SaveComicMark();
  const SReading second = Read(viewer);
  viewer.listing = nullptr;
  viewer.currentIndex = -1;
  viewer.viewMode = PHOTO_FIT;
  if (first != second) std::abort();

  // What the engine wrote is what the listing finds: the position in comic reading, none else.
  const SDirEntry relisted = ListedMark();
  const bool comic = first.view == PHOTO_COMIC_LEFT || first.view == PHOTO_COMIC_RIGHT;
  if (comic ? relisted.index != index || relisted.total != index + 1 : relisted.index >= 0) {
    std::abort();
  }
  return 0;
}
