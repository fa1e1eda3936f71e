// TOVI Theme Studio
// Demo files: the table of pictures the demo storage holds, shared by the generator and its tests.
#pragma once

namespace tovidemo {

enum class PhotoFormat { Jpeg, ProgressiveJpeg, Png, Gif, Bmp };
enum class PhotoContent {
  Dawn,
  Noon,
  Dusk,
  Night,
  Mist,
  Stripes,
  Tiles,
  Ripples,
  Badge,
  ComicPage,
  ComicSpread
};

struct DemoPhoto {
  const char* path;  // below the storage folder root/
  PhotoFormat format;
  int width;
  int height;
  PhotoContent content;
  int variant;  // seed of a landscape, page number of a comic
};

// Sizes span the screen's own (320 x 240) to a 12-megapixel camera picture, so the photo viewer's
// scaling, zoom and comic modes all have work to do.
inline constexpr DemoPhoto kDemoPhotos[] = {
    {"sd/photos/harbour_200x100.jpg", PhotoFormat::Jpeg, 200, 100, PhotoContent::Dawn, 1},
    {"sd/photos/meadow_640x480.jpg", PhotoFormat::Jpeg, 640, 480, PhotoContent::Noon, 2},
    {"sd/photos/canyon_1600x1200.jpg", PhotoFormat::Jpeg, 1600, 1200, PhotoContent::Dusk, 3},
    {"sd/photos/aurora_4000x3000.jpg", PhotoFormat::Jpeg, 4000, 3000, PhotoContent::Night, 4},
    {"sd/photos/lagoon_progressive_1024x768.jpg", PhotoFormat::ProgressiveJpeg, 1024, 768,
     PhotoContent::Mist, 5},
    {"sd/photos/formats/badge_200x100.png", PhotoFormat::Png, 200, 100, PhotoContent::Badge, 0},
    {"sd/photos/formats/garden_640x480.png", PhotoFormat::Png, 640, 480, PhotoContent::Noon, 6},
    {"sd/photos/formats/stripes_200x100.gif", PhotoFormat::Gif, 200, 100, PhotoContent::Stripes, 0},
    {"sd/photos/formats/ripples_640x480.gif", PhotoFormat::Gif, 640, 480, PhotoContent::Ripples, 0},
    {"sd/photos/formats/tiles_200x100.bmp", PhotoFormat::Bmp, 200, 100, PhotoContent::Tiles, 0},
    {"sd/photos/formats/sunset_640x480.bmp", PhotoFormat::Bmp, 640, 480, PhotoContent::Dusk, 7},
    {"sd/photos/comics/kiteday_01.jpg", PhotoFormat::Jpeg, 800, 1200, PhotoContent::ComicPage, 0},
    {"sd/photos/comics/kiteday_02-03.jpg", PhotoFormat::Jpeg, 1500, 1000, PhotoContent::ComicSpread,
     1},
    {"sd/photos/comics/kiteday_04.png", PhotoFormat::Png, 800, 1200, PhotoContent::ComicPage, 3},
    {"nand/photos/lake_320x240.jpg", PhotoFormat::Jpeg, 320, 240, PhotoContent::Noon, 8},
    {"nand/photos/portrait_480x640.jpg", PhotoFormat::Jpeg, 480, 640, PhotoContent::Mist, 9},
};

}  // namespace tovidemo
