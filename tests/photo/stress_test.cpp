// TOVI Theme Studio
// The photo engine paged forward and back at random while its loader runs: every answer must
// match the folder, and the slots must never lose a photo, also when the loader is still on a
// file that fails slowly as the user pages the other way. Also built with ThreadSanitizer, which
// reports any access the two threads share without order.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "browse/dirlist.h"
#include "core/mainmenuapp.h"
#include "photodata.h"
#include "support/workdir.h"

namespace fs = std::filesystem;

namespace {

const char kAlbum[] = "album";

void Settle(const CPhotoViewer& viewer) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (viewer.Working()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the loader never finished";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// A look at the photo: until the loader has made its full copy and gone on to the neighbours.
void Look(const CPhotoViewer& viewer) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (viewer.fullRequest && viewer.Working()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the full copy never came";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

TEST(PhotoStress, RandomPagingWhileTheLoaderRuns) {
  CWorkdir dir;
  fs::create_directories(kAlbum);
  // In listing order; the broken ones are never shown. The two PNGs beside the first and the last
  // photo fail only at their end, so the loader is often still on one of them when the user pages
  // the other way and meets the end of the folder.
  const std::string slow = MakeBrokenPng(1000, 750);
  const struct {
    const char* name;
    std::string bytes;
    bool decodable;
  } files[] = {
      {"a.jpg", MakeJpeg(640, 480), true},
      {"a1.png", slow, false},
      {"b.jpg", MakeJpeg(480, 640), true},
      {"c.jpg", "\xFF\xD8\xFF broken", false},
      {"d.jpg", MakeJpeg(1024, 768), true},
      {"e.jpg", MakeJpeg(200, 100), true},
      {"f.png", "not a png", false},
      {"g.jpg", MakeJpeg(800, 600), true},
      {"g1.png", slow, false},
      {"h.jpg", MakeJpeg(700, 1000), true},
  };
  std::vector<int> shown;  // listing indices of the decodable files
  for (int i = 0; i < static_cast<int>(std::size(files)); ++i) {
    WriteFile(std::string(kAlbum) + "/" + files[i].name, files[i].bytes);
    if (files[i].decodable) shown.push_back(i);
  }
  SDirInfomation listing;
  ASSERT_EQ(CDirList().GetDirInfo(&listing, kAlbum, SELECT_IMAGE),
            static_cast<int>(std::size(files)));

  CPhotoViewer& viewer = theApp.photoViewer;
  viewer.listing = &listing;
  SurfacePtr screen(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0));
  std::mt19937 random(20261215);
  int at = 0;  // position in `shown`
  ASSERT_TRUE(viewer.LoadImage(shown[at]));

  const int last = static_cast<int>(shown.size()) - 1;
  for (int step = 0; step < 1000; ++step) {
    const unsigned roll = random() % 100;
    if (roll < 42) {
      const bool moved = viewer.NextImage(false);
      ASSERT_EQ(moved, at < last) << "step " << step << " at " << at;
      if (moved) ++at;
    } else if (roll < 84) {
      const bool moved = viewer.PrevImage(false);
      ASSERT_EQ(moved, at > 0) << "step " << step << " at " << at;
      if (moved) --at;
    } else if (roll < 92) {
      viewer.Draw(screen.get());
    } else if (roll < 96) {
      // Opened again from the browser, paged on at once or after a look at it.
      at = static_cast<int>(random() % shown.size());
      ASSERT_TRUE(viewer.LoadImage(shown[at]));
      if (random() % 2 == 0) Look(viewer);
    } else if (roll < 98) {
      viewer.setSetting(1, 0);  // zoom: waits for the full copy
      viewer.Draw(screen.get());
      viewer.setSetting(2, PHOTO_FIT);
    } else {
      viewer.Break();
      viewer.setSetting(1, 0);
      viewer.setSetting(2, PHOTO_FIT);
    }
    ASSERT_EQ(viewer.currentIndex, shown[at]) << "step " << step;
    ASSERT_EQ(viewer.fitSlots[viewer.currentFitSlot].index, shown[at]) << "step " << step;
    ASSERT_EQ(viewer.getInfo(0), files[shown[at]].name) << "step " << step;
  }

  // Once the loader is done, the neighbours are in their slots.
  Settle(viewer);
  const int slot = viewer.currentFitSlot;
  EXPECT_EQ(viewer.fitSlots[(slot + 1) % 3].index, at < last ? shown[at + 1] : -1);
  EXPECT_EQ(viewer.fitSlots[(slot + 2) % 3].index, at > 0 ? shown[at - 1] : -1);
  viewer.Break();
  viewer.listing = nullptr;
}
