// TOVI Theme Studio
// The photo viewing engine on real decoded photos: paging to the end of a folder, prefetch past
// an undecodable file (also one that fails slowly while the user pages the other way), zoom steps
// and snaps, scroll velocities, comic pages and their refusal, a picture opened in comic mode that
// is no comic page, the mark file, the waits that must end when no full-resolution copy comes,
// and a loader that sleeps while it has nothing to do.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "browse/dirlist.h"
#include "photo/photoviewer.h"
#include "photodata.h"
#include "platform/inifile.h"
#include "support/apptest.h"

namespace fs = std::filesystem;

namespace {

const char kAlbum[] = "root/sd/album";

class PhotoViewerTest : public AppTest {
 protected:
  void TearDown() override {
    viewer().Break();
    viewer().listing = nullptr;
    AppTest::TearDown();
  }

  static CPhotoViewer& viewer() { return theApp.photoViewer; }

  // Writes each file into the album folder and hands its listing to the engine.
  void Album(const std::vector<std::pair<std::string, std::string>>& files) {
    fs::create_directories(kAlbum);
    for (const auto& [name, bytes] : files) WriteFile(std::string(kAlbum) + "/" + name, bytes);
    ASSERT_EQ(CDirList().GetDirInfo(&listing, kAlbum, SELECT_IMAGE),
              static_cast<int>(files.size()));
    viewer().listing = &listing;
  }

  // Waits until the loader has nothing left to do.
  static void Settle() {
    WaitUntil([] { return !viewer().Working(); }, "the loader never finished");
  }

  // Waits until `done` holds.
  template <typename Done>
  static void WaitUntil(Done done, const char* failure) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << failure;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The video-sized picture the engine draws.
  static std::vector<uint16_t> Drawn() {
    const SurfacePtr screen(
        SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0));
    viewer().Draw(screen.get());
    std::vector<uint16_t> pixels;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) pixels.push_back(PixelAt(screen.get(), x, y));
    }
    return pixels;
  }

  // Opens photo `index` and lets the loader prepare its neighbours and full copy.
  static void Open(int index) {
    ASSERT_TRUE(viewer().LoadImage(index));
    Settle();
  }

  // The mark file's value of `key`, or `fallback`.
  static int Mark(const char* key, int fallback = -100) {
    INI_Open((std::string(kAlbum) + "/tovimark.ini").c_str());
    const int value = INI_ReadInt("photo", key, fallback);
    INI_Close();
    return value;
  }

  SDirInfomation listing;
};

// A BMP of w x h, which only SDL_image decodes.
std::string Bmp(int w, int h) {
  const SurfacePtr picture = TaggedPicture(w, h);
  const std::string path = "picture.bmp";
  SDL_SaveBMP(picture.get(), path.c_str());
  std::string bytes;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.append(chunk, got);
    std::fclose(file);
  }
  std::remove(path.c_str());
  return bytes;
}

}  // namespace

TEST_F(PhotoViewerTest, PagesToTheEndOfAFolderAndBack) {
  Album({{"a.jpg", MakeJpeg(640, 480)},
         {"b.jpg", MakeJpeg(800, 600)},
         {"c.jpg", MakeJpeg(1024, 768)}});
  Open(0);
  EXPECT_FALSE(viewer().PrevImage(false));
  EXPECT_EQ(viewer().getInfo(0), "a.jpg");
  EXPECT_EQ(viewer().getInfo(1), "640 x 480 [1 / 3]");

  for (const char* name : {"b.jpg", "c.jpg"}) {
    ASSERT_TRUE(viewer().NextImage(false));
    Settle();
    EXPECT_EQ(viewer().getInfo(0), name);
  }
  EXPECT_FALSE(viewer().NextImage(false));
  Settle();
  EXPECT_FALSE(viewer().NextImage(false)) << "the end stays the end";
  EXPECT_EQ(viewer().currentIndex, 2);
  EXPECT_EQ(viewer().getInfo(1), "1024 x 768 [3 / 3]");

  ASSERT_TRUE(viewer().PrevImage(false));
  EXPECT_EQ(viewer().getInfo(0), "b.jpg");
  EXPECT_EQ(viewer().getInfo(1), "800 x 600 [2 / 3]");

  // Opened at the last photo and paged on at once: the loader, still busy with the full copy,
  // never reaches the previous photo, and paging back must fetch it all the same.
  ASSERT_TRUE(viewer().LoadImage(2));
  EXPECT_FALSE(viewer().NextImage(false));
  ASSERT_TRUE(viewer().PrevImage(false));
  EXPECT_EQ(viewer().getInfo(0), "b.jpg");
  ASSERT_TRUE(viewer().PrevImage(false));
  EXPECT_EQ(viewer().getInfo(0), "a.jpg");

  // A neighbour the loader passed over (it does nothing in zoom mode, nor after Break) is
  // fetched when paged to.
  Open(0);
  viewer().Break();
  viewer().fitSlots[1].index = CPhotoViewer::kWanted;
  viewer().setSetting(1, 0);
  ASSERT_TRUE(viewer().NextImage(false));
  EXPECT_EQ(viewer().currentIndex, 1);
  EXPECT_EQ(viewer().getInfo(0), "b.jpg");
}

TEST_F(PhotoViewerTest, PrefetchSkipsAFileThatCannotBeDecoded) {
  Album({{"a.jpg", MakeJpeg(640, 480)},
         {"b.jpg", "\xFF\xD8 not a photo at all"},
         {"c.bmp", Bmp(400, 300)}});
  EXPECT_FALSE(viewer().LoadImage(1)) << "the broken file itself cannot be opened";
  EXPECT_FALSE(viewer().LoadImage(3));
  EXPECT_FALSE(viewer().LoadImage(-1));

  Open(0);
  EXPECT_EQ(viewer().fitSlots[1].index, 2) << "the next slot holds the next decodable photo";
  ASSERT_TRUE(viewer().NextImage(false));
  EXPECT_EQ(viewer().getInfo(0), "c.bmp");
  EXPECT_EQ(viewer().getInfo(1), "400 x 300 [3 / 3]");
  Settle();
  ASSERT_TRUE(viewer().PrevImage(false));
  EXPECT_EQ(viewer().getInfo(0), "a.jpg") << "going back skips it as well";
}

TEST_F(PhotoViewerTest, ZoomStepsAndSnaps) {
  Album({{"canyon.jpg", MakeJpeg(1600, 1200)}});
  const struct {
    double from;  // < 0: straight from the fit view
    int value;
    double to;
    int mode;
  } cases[] = {
      {-1, 0, 0.25, PHOTO_ZOOM},                                // the fit scale 0.2, one step in
      {0.43, 0, 0.5, PHOTO_ZOOM},                               // 0.48 snaps to 0.5
      {0.85, 0, 1.0, PHOTO_ZOOM},  {1.85, 0, 2.0, PHOTO_ZOOM},  // 0.95 and 1.95 snap
      {0.16, 0, 0.18, PHOTO_ZOOM}, {1.5, 0, 1.6, PHOTO_ZOOM},   {3.0, 0, 3.2, PHOTO_ZOOM},
      {4.0, 0, 4.0, PHOTO_ZOOM},   {0.04, 2, 0.04, PHOTO_ZOOM}, {0.1, 2, 0.08, PHOTO_ZOOM},
      {0.3, 2, 0.25, PHOTO_ZOOM},  {3.0, 2, 2.8, PHOTO_ZOOM},   {2.2, 2, 2.0, PHOTO_ZOOM},
      {1.3, 2, 1.2, PHOTO_ZOOM},   {0.3, 1, 1.0, PHOTO_ZOOM},   {0.3, 7, 1.0, PHOTO_ZOOM},
      {1.0, 7, 1.0, PHOTO_FIT},
  };
  for (const auto& c : cases) {
    Open(0);
    if (c.from > 0) {
      viewer().setSetting(1, 1);  // into zoom mode, with the full copy ready
      ASSERT_EQ(viewer().getSetting(2), PHOTO_ZOOM);
      viewer().zoom = c.from;
    }
    viewer().setSetting(1, c.value);
    EXPECT_NEAR(viewer().zoom, c.to, 1e-9) << c.from << " with " << c.value;
    EXPECT_EQ(viewer().getSetting(2), c.mode) << c.from << " with " << c.value;
    EXPECT_EQ(viewer().fullWidth, 1600);
  }

  // Zooming out is refused while the picture would be too small on the screen.
  viewer().setSetting(1, 1);
  viewer().zoom = 0.5;
  viewer().tooSmall = true;
  viewer().setSetting(1, 2);
  EXPECT_EQ(viewer().getSetting(1), 50);
}

TEST_F(PhotoViewerTest, VelocityOfTheHeldDirections) {
  // Stick buttons: 0 up, 1 up-left, 2 left, 3 down-left, 4 down, 5 down-right, 6 right,
  // 7 up-right.
  const struct {
    std::vector<int> held;
    int mode;
    double zoom;
    int x, y;
  } cases[] = {
      {{0}, PHOTO_COMIC_LEFT, 1.0, 0, -10},
      {{2}, PHOTO_COMIC_LEFT, 1.0, -10, 0},
      {{5}, PHOTO_COMIC_LEFT, 1.0, 7, 7},
      {{0, 6}, PHOTO_COMIC_LEFT, 1.0, 7, -7},   // up and right
      {{0, 1}, PHOTO_COMIC_LEFT, 1.0, -4, -9},  // up and up-left
      {{0, 1}, PHOTO_ZOOM, 2.0, -2, -4},        // the same at zoom 2, truncated
      {{6}, PHOTO_ZOOM, 0.5, 20, 0},
      {{7, 0}, PHOTO_COMIC_LEFT, 1.0, 4, -9},    // up-right and up
      {{6, 7}, PHOTO_COMIC_LEFT, 1.0, 9, -4},    // right and up-right
      {{2, 4}, PHOTO_COMIC_LEFT, 1.0, -7, 7},    // left and down
      {{0, 4}, PHOTO_COMIC_LEFT, 1.0, 0, 0},     // opposite directions cancel
      {{1, 2, 3}, PHOTO_COMIC_LEFT, 1.0, 0, 0},  // three at once mean nothing
  };
  for (const auto& c : cases) {
    viewer().viewMode = c.mode;
    viewer().zoom = c.zoom;
    viewer().setSetting(4, -1);
    for (int button : c.held) viewer().setSetting(4, button);
    EXPECT_EQ(viewer().velocityX, c.x) << ::testing::PrintToString(c.held) << " mode " << c.mode;
    EXPECT_EQ(viewer().velocityY, c.y) << ::testing::PrintToString(c.held) << " mode " << c.mode;
  }

  // Releases recompute; a release of what is not held, or a second press, changes nothing.
  viewer().viewMode = PHOTO_COMIC_LEFT;
  viewer().setSetting(4, -1);
  viewer().setSetting(4, 0);
  viewer().setSetting(4, 6);
  viewer().setSetting(4, 6);
  viewer().setSetting(4, 13);
  EXPECT_EQ(viewer().velocityX, 7);
  viewer().setSetting(4, 16);
  EXPECT_EQ(viewer().velocityX, 0);
  EXPECT_EQ(viewer().velocityY, -10);
  viewer().setSetting(4, -1);
  EXPECT_EQ(viewer().velocityY, 0);
  EXPECT_FALSE(viewer().direction[0]);

  // 9 and 19 only recompute, as after a change of zoom; 8 and 18 name no direction.
  viewer().viewMode = PHOTO_ZOOM;
  viewer().zoom = 1.0;
  viewer().setSetting(4, 0);
  viewer().zoom = 2.0;
  viewer().setSetting(4, 8);
  viewer().setSetting(4, 18);
  EXPECT_EQ(viewer().velocityY, -10);
  viewer().setSetting(4, 9);
  EXPECT_EQ(viewer().velocityY, -5);
  viewer().zoom = 0.5;
  viewer().setSetting(4, 19);
  EXPECT_EQ(viewer().velocityY, -20);
  EXPECT_TRUE(viewer().direction[0]);
}

TEST_F(PhotoViewerTest, ComicModeRefusesASmallPage) {
  Album({{"small.jpg", MakeJpeg(300, 200)}, {"wide.jpg", MakeJpeg(640, 480)}});
  Open(0);
  viewer().setSetting(2, PHOTO_COMIC_LEFT);
  EXPECT_EQ(viewer().getSetting(2), PHOTO_FIT);
  Settle();
  EXPECT_EQ(viewer().getInfo(1), "300 x 200 [1 / 2]");
  // The loader makes the full copy again, so zooming still works.
  viewer().setSetting(1, 1);
  EXPECT_EQ(viewer().getSetting(2), PHOTO_ZOOM);
  EXPECT_EQ(viewer().fullWidth, 300);

  Open(1);
  viewer().setSetting(2, PHOTO_COMIC_LEFT);
  EXPECT_EQ(viewer().getSetting(2), PHOTO_COMIC_LEFT);
  EXPECT_EQ(viewer().getSetting(0), 2);
  EXPECT_EQ(viewer().getInfo(1), "Comic(Left) [2 / 2]");
  EXPECT_EQ(viewer().comicHalf, 1) << "a landscape page is read from its right part in mode 2";
}

TEST_F(PhotoViewerTest, ComicPagesAndHalves) {
  // Portrait, landscape, portrait.
  Album({{"p1.jpg", MakeJpeg(700, 1000)},
         {"p2.jpg", MakeJpeg(1000, 700)},
         {"p3.jpg", MakeJpeg(700, 1000)}});
  Open(0);
  viewer().setSetting(2, PHOTO_COMIC_LEFT);
  ASSERT_EQ(viewer().getSetting(2), PHOTO_COMIC_LEFT);
  Settle();
  const SComicSlot& first = viewer().comicSlots[viewer().currentComicSlot];
  ASSERT_TRUE(first.reducedReady);
  EXPECT_EQ(first.reducedWidth, 320) << "a portrait page is read 320 wide at comic width 600";

  // Scrolling down within the page comes before paging.
  const int bottom = first.reducedHeight - 240;
  int scrolls = 0;
  while (viewer().comicY < bottom && scrolls < 20) {
    ASSERT_TRUE(viewer().NextImage(false));
    ++scrolls;
  }
  EXPECT_EQ(viewer().comicY, bottom);
  EXPECT_EQ(viewer().currentIndex, 0);

  // Onto the landscape page: right part, then left part, then the last page.
  ASSERT_TRUE(viewer().NextImage(true));
  EXPECT_EQ(viewer().currentIndex, 1);
  EXPECT_EQ(viewer().comicHalf, 1);
  EXPECT_EQ(viewer().comicY, 0);
  Settle();
  ASSERT_TRUE(viewer().NextImage(true));
  EXPECT_EQ(viewer().currentIndex, 1);
  EXPECT_EQ(viewer().comicHalf, 0);
  ASSERT_TRUE(viewer().NextImage(true));
  EXPECT_EQ(viewer().currentIndex, 2);
  Settle();
  EXPECT_FALSE(viewer().NextImage(true));
  EXPECT_EQ(viewer().currentIndex, 2);

  // Back without force: the previous page is shown from its bottom, left part first.
  ASSERT_TRUE(viewer().PrevImage(false));
  EXPECT_EQ(viewer().currentIndex, 1);
  EXPECT_EQ(viewer().comicHalf, 0);
  const SComicSlot& landscape = viewer().comicSlots[viewer().currentComicSlot];
  EXPECT_EQ(viewer().comicY, std::max(landscape.reducedHeight - 240, 0));
}

TEST_F(PhotoViewerTest, EachLandscapePageStartsAtThePartReadFirst) {
  Album({{"l1.jpg", MakeJpeg(1000, 700)}, {"l2.jpg", MakeJpeg(1000, 700)}});
  const struct {
    int mode, first, second;
  } cases[] = {{PHOTO_COMIC_LEFT, 1, 0}, {PHOTO_COMIC_RIGHT, 0, 1}};
  for (const auto& c : cases) {
    viewer().viewMode = PHOTO_FIT;
    Open(0);
    viewer().setSetting(2, c.mode);
    Settle();
    EXPECT_EQ(viewer().comicHalf, c.first) << c.mode;
    ASSERT_TRUE(viewer().NextImage(true));
    EXPECT_EQ(viewer().comicHalf, c.second) << c.mode;
    ASSERT_TRUE(viewer().NextImage(true));
    EXPECT_EQ(viewer().currentIndex, 1);
    EXPECT_EQ(viewer().comicHalf, c.first) << "the next page starts at its first part, " << c.mode;
    // And back: the previous page is reached at the part read last.
    ASSERT_TRUE(viewer().PrevImage(true));
    EXPECT_EQ(viewer().currentIndex, 0);
    EXPECT_EQ(viewer().comicHalf, c.second) << c.mode;
  }
}

TEST_F(PhotoViewerTest, MarkFileOfAComicAndAfterFitMode) {
  Album({{"p1.jpg", MakeJpeg(700, 1000)},
         {"p2.jpg", MakeJpeg(1000, 700)},
         {"p3.jpg", MakeJpeg(700, 1000)}});
  Open(0);
  viewer().Break();
  EXPECT_FALSE(fs::exists(std::string(kAlbum) + "/tovimark.ini"))
      << "fit reading in a folder without a mark writes nothing";

  Open(0);
  viewer().setSetting(2, PHOTO_COMIC_LEFT);
  Settle();
  viewer().setSetting(1, 0);  // comic width 610
  ASSERT_TRUE(viewer().NextImage(true));
  viewer().Break();
  EXPECT_EQ(Mark("index"), 1);
  EXPECT_EQ(Mark("total"), 3);
  EXPECT_EQ(Mark("view"), 2);
  EXPECT_EQ(Mark("width"), 610);
  EXPECT_EQ(Mark("margin"), 0);
  EXPECT_EQ(Mark("page"), 1);

  // The folder now lists with its mark.
  SDirInfomation parent;
  ASSERT_GT(CDirList().GetDirInfo(&parent, "root/sd", SELECT_IMAGE), 0);
  EXPECT_EQ(parent.entries[0].name, "album");
  EXPECT_EQ(parent.entries[0].index, 1);
  EXPECT_EQ(parent.entries[0].total, 3);

  // Fit reading afterwards clears the mark, but keeps the width.
  viewer().setSetting(2, PHOTO_FIT);
  viewer().Break();
  EXPECT_EQ(Mark("index"), -1);
  EXPECT_EQ(Mark("total"), -1);
  EXPECT_EQ(Mark("view"), 0);
  EXPECT_EQ(Mark("width"), 610);
}

TEST_F(PhotoViewerTest, MarkFileRestoresComicReading) {
  Album({{"p1.jpg", MakeJpeg(700, 1000)}, {"p2.jpg", MakeJpeg(700, 1000)}});
  const struct {
    const char* text;
    int mode, width, margin, half;
  } cases[] = {
      {"[photo]\nindex=1\ntotal=2\nview=3\nwidth=650\nmargin=12\npage=1\n", PHOTO_COMIC_RIGHT, 650,
       12, 1},
      {"[photo]\nview=2\nwidth=9000\nmargin=-5\npage=7\n", PHOTO_COMIC_LEFT, 800, 0, 1},
      {"[photo]\nview=3\nwidth=10\n", PHOTO_COMIC_RIGHT, 600, 0, 0},
      {"[photo]\nview=1\nwidth=700\n", PHOTO_FIT, 600, 0, 0},
      {"not an ini file at all", PHOTO_FIT, 600, 0, 0},
  };
  for (const auto& c : cases) {
    viewer().viewMode = PHOTO_FIT;
    viewer().comicWidth = 600;
    viewer().comicX = 0;
    viewer().comicHalf = 0;
    WriteFile(std::string(kAlbum) + "/tovimark.ini", c.text);
    viewer().LoadComicMark();
    EXPECT_EQ(viewer().getSetting(2), c.mode) << c.text;
    EXPECT_EQ(viewer().comicWidth, c.width) << c.text;
    EXPECT_EQ(viewer().comicX, c.margin) << c.text;
    EXPECT_EQ(viewer().comicHalf, c.half) << c.text;
  }

  // Opening a photo in a restored comic mode reads it as a comic page.
  WriteFile(std::string(kAlbum) + "/tovimark.ini", "[photo]\nindex=1\ntotal=2\nview=3\n");
  viewer().LoadComicMark();
  Open(1);
  EXPECT_EQ(viewer().getInfo(1), "Comic(Right) [2 / 2]");
  EXPECT_EQ(viewer().getSetting(0), 2);
  ASSERT_TRUE(viewer().PrevImage(true));
  EXPECT_EQ(viewer().getInfo(0), "p1.jpg");
}

TEST_F(PhotoViewerTest, AMarkRestoredAndLeftUnreadStaysAsItWas) {
  Album({{"p1.jpg", MakeJpeg(700, 1000)}, {"p2.jpg", MakeJpeg(700, 1000)}});
  const std::string mark = "[photo]\nindex=1\ntotal=2\nview=2\nwidth=650\nmargin=0\npage=1\n";
  WriteFile(std::string(kAlbum) + "/tovimark.ini", mark);
  viewer().LoadComicMark();
  ASSERT_EQ(viewer().getSetting(2), PHOTO_COMIC_LEFT);
  viewer().SaveComicMark();  // as the program's end does, no page having been opened
  EXPECT_EQ(Mark("index"), 1);
  EXPECT_EQ(Mark("view"), 2);
}

TEST_F(PhotoViewerTest, ZoomEndsTheWaitWhenNoFullCopyComes) {
  Album({{"a.jpg", MakeJpeg(640, 480)}, {"b.jpg", MakeJpeg(800, 600)}});

  // After Break nothing is loading: the copy is made on the spot.
  Open(0);
  viewer().Break();
  viewer().setSetting(1, 0);
  EXPECT_EQ(viewer().getSetting(2), PHOTO_ZOOM);
  EXPECT_EQ(viewer().getSetting(0), 1);
  EXPECT_EQ(viewer().fullWidth, 640);

  // A photo whose file went away after it was fitted: the view stays fitted.
  Open(1);
  viewer().Break();
  fs::remove(std::string(kAlbum) + "/b.jpg");
  viewer().setSetting(1, 0);
  EXPECT_EQ(viewer().getSetting(2), PHOTO_FIT);
  EXPECT_EQ(viewer().getInfo(0), "b.jpg");
}

TEST_F(PhotoViewerTest, ScrollingInZoomModeFollowsTheRotation) {
  Album({{"a.jpg", MakeJpeg(1600, 1200)}});
  const struct {
    int rotation, dx, dy;
  } cases[] = {{0, 10, 0}, {1, 0, 10}, {2, -10, 0}, {3, 0, -10}};
  for (const auto& c : cases) {
    Open(0);
    EXPECT_FALSE(viewer().Moving()) << "nothing moves in the fit view";
    for (int turn = 0; turn < c.rotation; ++turn) viewer().setSetting(3, 3);
    viewer().setSetting(1, 1);
    ASSERT_EQ(viewer().getSetting(2), PHOTO_ZOOM);
    const int x = viewer().centreX, y = viewer().centreY;
    viewer().setSetting(4, 6);  // right
    ASSERT_TRUE(viewer().Moving());
    EXPECT_EQ(viewer().centreX - x, c.dx) << "rotation " << c.rotation;
    EXPECT_EQ(viewer().centreY - y, c.dy) << "rotation " << c.rotation;
    viewer().setSetting(4, 16);
    EXPECT_FALSE(viewer().Moving());
  }
}

TEST_F(PhotoViewerTest, PagingTheOtherWayWhileTheLoaderPassesSlowFailures) {
  // Three pictures that fail only at their end, so the loader is still on them when the user
  // pages the other way and finds the end of the folder there.
  const std::string broken = MakeBrokenPng(1500, 1000);
  Album({{"a0.jpg", MakeJpeg(640, 480)},
         {"a1.png", broken},
         {"a1b.png", broken},
         {"a1c.png", broken},
         {"a2.jpg", MakeJpeg(800, 600)}});
  const struct {
    int opened;
    bool forward;  // the way on from the photo opened
    const char* reached;
    const char* status;
  } cases[] = {{0, true, "a2.jpg", "800 x 600 [5 / 5]"}, {4, false, "a0.jpg", "640 x 480 [1 / 5]"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(viewer().LoadImage(c.opened));
    // The loader makes the full copy first, then goes on to the neighbours: the failures.
    WaitUntil([] { return !viewer().fullRequest; }, "the full copy never came");
    EXPECT_FALSE(c.forward ? viewer().PrevImage(false) : viewer().NextImage(false))
        << "nothing beyond " << c.opened;
    ASSERT_TRUE(c.forward ? viewer().NextImage(false) : viewer().PrevImage(false))
        << "past the failures from " << c.opened;
    EXPECT_EQ(viewer().getInfo(0), c.reached);
    EXPECT_EQ(viewer().getInfo(1), c.status);
  }
}

TEST_F(PhotoViewerTest, APictureThatIsNoComicPageOpenedInAComicMode) {
  fs::create_directories("root/sd/comic");
  WriteFile("root/sd/comic/c1.jpg", MakeJpeg(700, 1000));
  WriteFile("root/sd/comic/c2.jpg", MakeJpeg(1000, 700));
  Album({{"harbour.jpg", MakeJpeg(200, 100)},
         {"notes.jpg", "\xFF\xD8 not a photo"},
         {"page.jpg", MakeJpeg(700, 1000)}});
  const struct {
    const char* read;  // the folder of the comic read before
    int page;          // and its page
    int mode;
    int opened;  // then this picture of the album
    bool shown;
    const char* status;
  } cases[] = {
      {"root/sd/comic", 1, PHOTO_COMIC_LEFT, 0, true, "200 x 100 [1 / 3]"},
      {kAlbum, 2, PHOTO_COMIC_RIGHT, 0, true, "200 x 100 [1 / 3]"},
      // Nothing to show: the browser says so, and the next page is read as a comic again.
      {"root/sd/comic", 0, PHOTO_COMIC_LEFT, 1, false, "Comic(Left) [3 / 3]"},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.read) + " then " + std::to_string(c.opened);
    viewer().viewMode = PHOTO_FIT;
    ASSERT_GT(CDirList().GetDirInfo(&listing, c.read, SELECT_IMAGE), c.page);
    Open(c.page);
    viewer().setSetting(2, c.mode);
    ASSERT_EQ(viewer().getSetting(2), c.mode) << name;
    Settle();
    viewer().Break();

    ASSERT_EQ(CDirList().GetDirInfo(&listing, kAlbum, SELECT_IMAGE), 3);
    if (!c.shown) {
      EXPECT_FALSE(viewer().LoadImage(c.opened)) << name;
      EXPECT_EQ(viewer().getSetting(2), c.mode) << name;
      Open(2);
      EXPECT_EQ(viewer().getInfo(1), c.status) << name;
      continue;
    }
    ASSERT_TRUE(viewer().LoadImage(c.opened)) << name;
    EXPECT_EQ(viewer().getSetting(2), PHOTO_FIT) << name;
    EXPECT_EQ(viewer().getInfo(0), "harbour.jpg") << name;
    EXPECT_EQ(viewer().getInfo(1), c.status) << name;
    const std::vector<uint16_t> drawn = Drawn();
    Settle();
    // What the fit view shows of it.
    viewer().viewMode = PHOTO_FIT;
    ASSERT_TRUE(viewer().LoadImage(c.opened)) << name;
    EXPECT_TRUE(drawn == Drawn()) << name;
    // Paging is the fit view's, and leaving writes no page that is not one.
    ASSERT_TRUE(viewer().NextImage(false)) << name;
    EXPECT_EQ(viewer().getInfo(0), "page.jpg") << name;
    EXPECT_FALSE(viewer().NextImage(false)) << name;
    viewer().Break();
    EXPECT_EQ(Mark("index", -1), -1) << name;
  }
}

namespace {

// The kernel's numbers of this process's threads.
std::set<std::string> Threads() {
  std::set<std::string> threads;
  for (const auto& entry : fs::directory_iterator("/proc/self/task")) {
    threads.insert(entry.path().filename().string());
  }
  return threads;
}

// How often thread `id` has gone to sleep and been woken, as the kernel counts it.
long Wakeups(const std::string& id) {
  std::ifstream status("/proc/self/task/" + id + "/status");
  const std::string key = "voluntary_ctxt_switches:";
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, key.size(), key) == 0) return std::stol(line.substr(key.size()));
  }
  return -1;
}

}  // namespace

TEST_F(PhotoViewerTest, AnIdleLoaderSleepsUntilThereIsWork) {
  Album({{"a.jpg", MakeJpeg(640, 480)}, {"b.jpg", MakeJpeg(800, 600)}});
  const std::set<std::string> before = Threads();
  CPhotoViewer own;
  EXPECT_EQ(Threads(), before) << "the loader started before the viewer was first used";
  own.Draw(nullptr);  // the first use: its loader is the one new thread
  std::vector<std::string> added;
  for (const std::string& id : Threads()) {
    if (before.count(id) == 0) added.push_back(id);
  }
  ASSERT_EQ(added.size(), 1u);
  const std::string loader = added[0];
  own.listing = &listing;
  const auto idle = [&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (own.Working()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the loader never finished";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  ASSERT_TRUE(own.LoadImage(0));
  idle();
  EXPECT_EQ(own.fitSlots[1].index, 1) << "the loader did its work";

  const long start = Wakeups(loader);
  ASSERT_GE(start, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_LE(Wakeups(loader) - start, 2) << "the loader woke with nothing to do";

  // Work still wakes it: paged on, it makes the full copy and finds the end of the folder.
  ASSERT_TRUE(own.NextImage(false));
  idle();
  EXPECT_EQ(own.fitSlots[(own.currentFitSlot + 1) % 3].index, -1);
  EXPECT_EQ(own.loadedKind, LOADED_FULL);
  own.Break();
  own.listing = nullptr;
}
