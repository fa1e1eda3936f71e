// TOVI Theme Studio
// The photo browser and the photo display through the event loop: the cursor on the picture last
// shown, the photo menu's buttons in every mode, rotation, scrolling with the 30 ms timer, folders
// entered with a comic mark, pictures that cannot be opened, and a picture that is no comic page
// opened after a comic was read elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "photodata.h"
#include "support/apptest.h"
#include "support/probepicture.h"

namespace fs = std::filesystem;

namespace {

// Colours on exact 5-6-5 levels.
constexpr Uint32 kMenu = 0x203040;
constexpr Uint32 kNormal = 0x400000;
constexpr Uint32 kLit = 0xF8F800;
constexpr Uint32 kLoading = 0x00F800;
constexpr Uint32 kNotSupported = 0xF800F8;

// A w x h BMP: the top half `top`, the bottom half `bottom`.
void SaveBmp(const fs::path& path, int w, int h, Uint32 top, Uint32 bottom) {
  fs::create_directories(path.parent_path());
  SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_Rect upper = {0, 0, Uint16(w), Uint16(h / 2)};
  SDL_Rect lower = {0, Sint16(h / 2), Uint16(w), Uint16(h - h / 2)};
  SDL_FillRect(picture, &upper, top);
  SDL_FillRect(picture, &lower, bottom);
  SDL_SaveBMP(picture, path.c_str());
  SDL_FreeSurface(picture);
}

class PhotoScreensTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    theApp.config.skinEffect = EFFECT_NONE;
    theApp.config.skinDither = false;
    const fs::path skin = "skin/Probe";
    SaveBmp(skin / "imgphoto/menu.bmp", 320, 60, kMenu, kMenu);
    SaveBmp(skin / "imgphoto/button.bmp", 288, 72, kNormal, kLit);
    SaveBmp(skin / "imgphoto/loading.bmp", 100, 40, kLoading, kLoading);
    theApp.config.skinUse = true;
    theApp.config.skinName = "Probe";
    theApp.SkinLoad();
  }
  void TearDown() override {
    theApp.config.skinUse = false;
    theApp.SkinLoad();
    AppTest::TearDown();
  }

  static CPhotoView& Browser() { return theApp.photoView; }
  static CPhotoImageView& Display() { return theApp.photoImageView; }
  static CPhotoViewer& Engine() { return theApp.photoViewer; }

  // Presses keys through the event loop: R Enter, B Back, O Option, N and P page forward and
  // back, a (A), s (B), f (volume up), c (Mark), U D L X the arrows up, down, left, right;
  // spaces only group.
  static void Keys(const std::string& keys) {
    for (const char k : keys) {
      if (k == ' ') continue;
      Drain();
      PressKeys(std::string(1, k), {{'R', SDLK_RETURN}, {'B', SDLK_ESCAPE}, {'O', SDLK_w}});
    }
  }

  // Lets the loop take whatever is queued (the screens queue events of their own), so that each
  // key is the next event.
  static void Drain() {
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0) Run();
  }

  // Six photos in root/sd/pics; the browser shown at the storage roots.
  void Pictures(int count = 6) {
    for (int i = 1; i <= count; ++i) {
      workdir->Write("root/sd/pics/p" + std::to_string(i) + ".jpg", MakeJpeg(480 + 32 * i, 300));
    }
    theApp.SetView(VIEW_PHOTO);
    ASSERT_EQ(Browser().browser.view.level, 0);
  }

  // The lit buttons of the photo menu on screen.
  static std::set<int> Lit() {
    std::set<int> lit;
    for (int i = 0; i < 8; ++i) {
      if (Pixel(16 + 36 * i + 18, 38) == Screen565(kLit)) lit.insert(i);
    }
    return lit;
  }

  // The whole video surface, row by row.
  static std::vector<Uint16> Screen() {
    std::vector<Uint16> pixels;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) pixels.push_back(Pixel(x, y));
    }
    return pixels;
  }
};

}  // namespace

TEST_F(PhotoScreensTest, BackFromTheDisplayShowsThePictureLastViewed) {
  Pictures();
  Keys("R R");  // sd, then pics
  ASSERT_EQ(Browser().browser.listing.count, 6);
  Keys("DD R");  // the third picture
  ASSERT_EQ(theApp.currentViewMode, VIEW_PHOTOIMAGE);
  EXPECT_EQ(Engine().getInfo(0), "p3.jpg");
  Keys("NN");
  EXPECT_EQ(Engine().getInfo(0), "p5.jpg");
  Keys("B");
  ASSERT_EQ(theApp.currentViewMode, VIEW_PHOTO);
  EXPECT_EQ(Browser().browser.view.cursor, 4);
  EXPECT_EQ(Browser().browser.listing.entries[4].name, "p5.jpg");

  // And again past the window of eight rows.
  for (int i = 7; i <= 12; ++i) {
    workdir->Write("root/sd/pics/p" + std::to_string(i) + ".jpg", MakeJpeg(320, 240));
  }
  Keys("B R");  // out and in again: twelve pictures, p1 p10 p11 p12 p2 ...
  Keys("R");
  ASSERT_EQ(theApp.currentViewMode, VIEW_PHOTOIMAGE);
  EXPECT_EQ(Engine().getInfo(0), "p1.jpg");
  for (int i = 0; i < 10; ++i) Keys("N");
  EXPECT_EQ(Engine().getInfo(0), "p8.jpg");
  Keys("B");
  const SViewInfomation& view = Browser().browser.view;
  EXPECT_EQ(view.cursor, 10);
  EXPECT_EQ(view.end, 11);
  EXPECT_EQ(view.top, 3);
}

TEST_F(PhotoScreensTest, PhotoMenuButtonsInEachMode) {
  Pictures(2);
  Keys("R R R");
  ASSERT_EQ(theApp.currentViewMode, VIEW_PHOTOIMAGE);
  Keys("O");
  ASSERT_TRUE(Display().menuOpen);
  EXPECT_EQ(Pixel(5, 5), Screen565(kMenu));
  EXPECT_EQ(Lit(), (std::set<int>{0, 7})) << "item 0 and the fit mode";

  Keys("XXX");  // item 3: a rotation
  EXPECT_EQ(Lit(), (std::set<int>{3, 7}));
  Keys("s");
  EXPECT_EQ(Engine().rotation, 1);

  Keys("XX s");  // item 5: comic "Left"
  ASSERT_EQ(Engine().getSetting(2), PHOTO_COMIC_LEFT);
  EXPECT_EQ(Lit(), (std::set<int>{5}));
  Keys("L");  // the rotations cannot be chosen: from 5 to 2
  EXPECT_EQ(Display().menuItem, 2);
  EXPECT_EQ(Lit(), (std::set<int>{2, 5}));
  Keys("X");  // and from 2 on to 5
  EXPECT_EQ(Lit(), (std::set<int>{5}));
  EXPECT_EQ(Display().menuItem, 5);
  Keys("X s");  // item 6: comic "Right"
  EXPECT_EQ(Engine().getSetting(2), PHOTO_COMIC_RIGHT);
  EXPECT_EQ(Lit(), (std::set<int>{6}));
  Keys("LLLL s");  // 5, 2, 1, 0: a wider comic
  EXPECT_EQ(Display().menuItem, 0);
  EXPECT_EQ(Engine().comicWidth, 610);

  Keys("L s");  // item 7: fit
  EXPECT_EQ(Engine().getSetting(2), PHOTO_FIT);
  Keys("LLLLLLL s");  // item 0 in fit: zoom in, and no mode is lit in zoom mode
  EXPECT_EQ(Engine().getSetting(2), PHOTO_ZOOM);
  EXPECT_EQ(Lit(), (std::set<int>{0}));

  Keys("O");
  EXPECT_FALSE(Display().menuOpen);
  EXPECT_NE(Pixel(5, 5), Screen565(kMenu));
}

TEST_F(PhotoScreensTest, FourPressesOfATurnThePictureUpright) {
  Pictures(1);
  Keys("R R R");
  ASSERT_EQ(theApp.currentViewMode, VIEW_PHOTOIMAGE);
  const std::vector<Uint16> upright = Screen();
  for (int turn = 1; turn <= 4; ++turn) {
    Keys("a");
    EXPECT_EQ(Engine().rotation, turn % 4);
    if (turn < 4) {
      EXPECT_NE(Screen(), upright) << turn;
    }
  }
  EXPECT_EQ(Screen(), upright);
  Keys("s");
  EXPECT_EQ(Engine().rotation, 3) << "B turns back";
}

TEST_F(PhotoScreensTest, HoldingTheStickScrollsOnTheTimer) {
  workdir->Write("root/sd/pics/big.jpg", MakeJpeg(1000, 300));
  theApp.SetView(VIEW_PHOTO);
  Keys("R R R");
  ASSERT_EQ(theApp.currentViewMode, VIEW_PHOTOIMAGE);
  Keys("c");  // actual size
  ASSERT_EQ(Engine().getSetting(2), PHOTO_ZOOM);
  ASSERT_EQ(Engine().getSetting(1), 100);
  const int start = Engine().centreX;  // the middle: 500

  PushKey(SDLK_RIGHT, true);
  Run();
  std::vector<int> seen;
  for (int tick = 0; tick < 40; ++tick) {
    CFakeClock::Advance(30);
    Run();
    seen.push_back(Engine().centreX);
  }
  EXPECT_EQ(seen[0], start + 10);
  EXPECT_EQ(seen[1], start + 20);
  EXPECT_EQ(seen.back(), 1000 - 160) << "stops at the right edge";

  PushKey(SDLK_RIGHT, false);
  Run();
  Keys("LLL");  // taps between two ticks move nothing
  const int still = Engine().centreX;
  CFakeClock::Advance(90);
  Run();
  EXPECT_EQ(Engine().centreX, still);
}

TEST_F(PhotoScreensTest, FolderWithAComicMark) {
  const struct {
    int index;
    int cursor;
    int mode;
  } cases[] = {{0, 0, PHOTO_FIT}, {5, 5, PHOTO_COMIC_LEFT}};
  for (const auto& c : cases) {
    Restart();
    for (int i = 1; i <= 6; ++i) {
      workdir->Write("root/sd/pics/p" + std::to_string(i) + ".jpg", MakeJpeg(640, 480));
    }
    workdir->Write("root/sd/pics/tovimark.ini",
                   "[photo]\nindex=" + std::to_string(c.index) + "\ntotal=6\nview=2\nwidth=620\n");
    theApp.SetView(VIEW_PHOTO);
    Keys("R R");
    EXPECT_EQ(Browser().browser.view.cursor, c.cursor) << c.index;
    EXPECT_EQ(Engine().getSetting(2), c.mode) << c.index;
    if (c.mode != PHOTO_COMIC_LEFT) continue;
    EXPECT_EQ(Engine().comicWidth, 620);
    Keys("R");
    ASSERT_EQ(theApp.currentViewMode, VIEW_PHOTOIMAGE);
    EXPECT_EQ(Engine().getInfo(1), "Comic(Left) [6 / 6]");
    Keys("B");
  }
}

TEST_F(PhotoScreensTest, APictureThatCannotBeOpened) {
  workdir->Write("root/sd/pics/broken.jpg", "\xFF\xD8 nothing");
  workdir->Write("root/sd/pics/good.jpg", MakeJpeg(400, 300));
  SaveBmp("skin/Probe/imgcommon/notsupported.bmp", 120, 60, kNotSupported, kNotSupported);
  SaveBmp("skin/Probe/imgphoto/body.bmp", 320, 240, kMenu, kMenu);
  theApp.SkinLoad();
  theApp.SetView(VIEW_PHOTO);
  Keys("R R R");
  EXPECT_EQ(theApp.currentViewMode, VIEW_PHOTO);
  EXPECT_TRUE(Browser().notSupportedShown);
  EXPECT_EQ(Pixel(160, 120), Screen565(kNotSupported));
  Keys("D a O");  // ignored while the notice is up
  EXPECT_EQ(Browser().browser.view.cursor, 0);
  EXPECT_TRUE(Browser().notSupportedShown);
  Keys("s");
  EXPECT_FALSE(Browser().notSupportedShown);
  EXPECT_NE(Pixel(160, 120), Screen565(kNotSupported));
  Keys("D R");
  EXPECT_EQ(theApp.currentViewMode, VIEW_PHOTOIMAGE);
}

TEST_F(PhotoScreensTest, APictureThatIsNoComicPageAfterAComicElsewhere) {
  workdir->Write("root/sd/comic/c1.jpg", MakeJpeg(700, 1000));
  workdir->Write("root/sd/comic/c2.jpg", MakeJpeg(700, 1000));
  workdir->Write("root/sd/other/harbour.jpg", MakeJpeg(200, 100));
  theApp.SetView(VIEW_PHOTO);
  Keys("R R R");  // sd, comic, c1
  ASSERT_EQ(theApp.currentViewMode, VIEW_PHOTOIMAGE);
  Keys("O XXXXX s O");  // item 5: comic "Left"
  ASSERT_EQ(Engine().getSetting(2), PHOTO_COMIC_LEFT);
  Keys("B B D R R");  // to the browser, up to sd, into the other folder, its picture
  ASSERT_EQ(theApp.currentViewMode, VIEW_PHOTOIMAGE);
  EXPECT_EQ(Engine().getInfo(1), "200 x 100 [1 / 1]");

  // As the fit view shows it: the picture in the middle, black around it.
  int around = 0;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      const bool inside = x >= 60 && x < 260 && y >= 70 && y < 170;
      if (!inside && Pixel(x, y) != 0) ++around;
    }
  }
  EXPECT_EQ(around, 0) << "pixels of another picture around it";
  EXPECT_NE(Pixel(160, 120), 0);

  Keys("NNNNNN B");  // nothing further, then back: no mark for a folder read in the fit view
  EXPECT_EQ(theApp.currentViewMode, VIEW_PHOTO);
  EXPECT_FALSE(fs::exists("root/sd/other/tovimark.ini"))
      << workdir->Read("root/sd/other/tovimark.ini");
}
