// TOVI Theme Studio
// LoadImage: the fallback chain, title bars, the drawn title and the full-screen finish.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "draw/surface.h"
#include "skintest.h"

namespace {

SurfacePtr Load(const char* category, const char* name, const char* title) {
  return SurfacePtr(theApp.LoadImage(category, name, title));
}

void ExpectCanvas(SDL_Surface* picture) {
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 320);
  EXPECT_EQ(picture->h, 240);
  EXPECT_EQ(picture->format->BytesPerPixel, 3);
}

}  // namespace

class LoadImageTest : public SkinTest {};

TEST_F(LoadImageTest, DefaultPictureComesAsDecoded) {
  SurfacePtr status = Load("battery", "status", nullptr);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->w, 8);
  EXPECT_EQ(status->h, 6);
  EXPECT_EQ(status->format->BytesPerPixel, 3);
  EXPECT_EQ(Rgb(status.get(), 0, 0), 0xFF0000u);
  EXPECT_EQ(Load("battery", "nothing", nullptr), nullptr);
}

TEST_F(LoadImageTest, SkinFolderTriesGifFirst) {
  UseSkin("Blue");
  SurfacePtr status = Load("battery", "status", nullptr);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->format->BytesPerPixel, 1);
  EXPECT_EQ(Rgb(status.get(), 0, 0), 0x00FF00u);
  // Items the skin lacks still come from the defaults.
  SurfacePtr title = Load("music", "title", nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(Rgb(title.get(), 0, 0), 0x00FFFFu);
}

TEST_F(LoadImageTest, SkinBackgroundWithTheScreensTitleBar) {
  UseSkin("Blue");
  SurfacePtr body = Load("battery", "body", "BATTERY");
  ExpectCanvas(body.get());
  EXPECT_EQ(Rgb(body.get(), 5, 5), 0x00FC00u);  // the default battery title bar, dithered
  EXPECT_EQ(Rgb(body.get(), 5, 29), 0x00FC00u);
  EXPECT_EQ(Rgb(body.get(), 5, 30), 0x804020u);  // the skin's own common background
  EXPECT_EQ(Rgb(body.get(), 319, 239), 0x804020u);
}

TEST_F(LoadImageTest, PlayerGetsThePlayerTitleBar) {
  SurfacePtr player = Load("music", "player", "Music Player");
  ExpectCanvas(player.get());
  EXPECT_EQ(Rgb(player.get(), 5, 27), 0x808000u);
  EXPECT_EQ(Rgb(player.get(), 5, 28), 0x202020u);
}

TEST_F(LoadImageTest, DrawnTitleWhenNoBackgroundExists) {
  std::remove("root/image/imgcommon/title.png");  // no title bar to cover the drawn title
  SurfacePtr body = Load("info", "body", "INFORMATION");
  ExpectCanvas(body.get());
  const int left = 308 - 6 * 11;
  int white = 0;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      const uint32_t rgb = Rgb(body.get(), x, y);
      if (rgb == 0x0000F8u) continue;  // the blue common background after dithering
      EXPECT_EQ(rgb, 0xF8FCF8u) << x << "," << y;
      EXPECT_TRUE(x >= left && x < 308 && y >= 10 && y < 22) << x << "," << y;
      ++white;
    }
  }
  EXPECT_GT(white, 0);
}

TEST_F(LoadImageTest, EmptyTitleFlattensWithoutTitleBar) {
  SurfacePtr status = Load("battery", "status", "");
  ExpectCanvas(status.get());
  EXPECT_EQ(Rgb(status.get(), 0, 0), 0xF80000u);
  EXPECT_EQ(Rgb(status.get(), 8, 0), 0u);    // black right of the picture
  EXPECT_EQ(Rgb(status.get(), 0, 6), 0u);    // and below it
  EXPECT_EQ(Rgb(status.get(), 100, 2), 0u);  // no title bar
  // An empty title never falls back to the skin's common background.
  UseSkin("Blue");
  EXPECT_EQ(Load("battery", "body", ""), nullptr);
  // A palette picture is flattened to 24 bits before dithering.
  SurfacePtr gif = Load("battery", "status", "");
  ExpectCanvas(gif.get());
  EXPECT_EQ(Rgb(gif.get(), 0, 0), 0x00FC00u);
}

TEST_F(LoadImageTest, DitheringCanBeSwitchedOff) {
  SDL_Surface* grey = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 24, 0xFF, 0xFF00, 0xFF0000, 0);
  SDL_FillRect(grey, nullptr, 0x0B0B0B);
  ::mkdir("skin/Grey", 0755);
  ::mkdir("skin/Grey/imgcredits", 0755);
  ASSERT_EQ(SDL_SaveBMP(grey, "skin/Grey/imgcredits/body.bmp"), 0);
  SDL_FreeSurface(grey);
  UseSkin("Grey");
  theApp.config.skinDither = false;
  SurfacePtr plain = Load("credits", "body", "CREDITS");
  ExpectCanvas(plain.get());
  EXPECT_EQ(Rgb(plain.get(), 0, 100), 0x0B0B0Bu);
  theApp.config.skinDither = true;
  SurfacePtr dithered = Load("credits", "body", "CREDITS");
  ExpectCanvas(dithered.get());
  for (int x = 0; x < 320; x += 7) {
    const uint32_t rgb = Rgb(dithered.get(), x, 100);
    EXPECT_EQ(rgb & 0x070307u, 0u) << x;  // every byte on a 5-6-5 level
  }
}
