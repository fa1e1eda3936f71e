// TOVI Theme Studio
// Hostile skins: pictures made to crash, hang or exhaust a decoder, and skin.ini values made to
// overflow, in a folder skin and in a package; each must leave the design's fallbacks in force.
#include <SDL_image.h>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "skin/picturefile.h"
#include "skintest.h"

namespace {

// Builds damaged or oversized pictures byte by byte and extreme skin.ini values, and checks that
// the program refuses or bounds them and still shows its default pictures. Each picture goes
// through the vetting and decoding functions directly, then through a folder skin and a package.
// Well-formed GIFs made with giflib are decoded two ways and compared, so the strictness costs no
// good picture. The tests that load skins share theApp and the fixture's working folder, so they
// clear or overwrite what the previous round left.
std::string Le16(int value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }

// A GIF whose first image is one pixel's worth of data behind the given descriptors.
std::string Gif(int screenW, int screenH, int imageW, int imageH, int codeSize, bool table = true,
                int left = 0) {
  std::string gif = "GIF89a" + Le16(screenW) + Le16(screenH);
  // The high bit announces a colour table of the screen, and zero in the low bits means two
  // entries, which are the six bytes added below.
  gif += table ? '\x80' : '\0';
  gif += std::string(2, '\0');
  // The length is given because the text starts with a zero byte; read as a C string it would be
  // empty.
  if (table) gif += std::string("\0\0\0\xff\xff\xff", 6);
  gif += ',' + Le16(left) + Le16(0) + Le16(imageW) + Le16(imageH) + '\0';
  gif += static_cast<char>(codeSize);
  // A block of two bytes, its end mark and the file's trailer. At code size 2 the codes are three
  // bits wide, low bits first, so 44 01 reads as 4 (clear), 0 (the pixel) and 5 (end). With the
  // table, 30 bytes stand before this, so a cut at 30 drops exactly the image data.
  gif += std::string("\x02\x44\x01\x00;", 5);
  return gif;
}

// Signature and header chunk only, 33 bytes with no image data; the checksum is left zero. The
// first 29 bytes end just before that checksum, which lets the list put another one in its place.
std::string Png(uint32_t width, uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) +
         std::string("\x08\x02\0\0\0", 5) + Be32(0);
}

// The frame header stores the rows before the columns, high byte first, unlike the little-endian
// formats here.
std::string Jpeg(int width, int height) {
  return std::string("\xff\xd8\xff\xe0", 4) + std::string("\x00\x04\x00\x00", 4) +
         std::string("\xff\xc0\x00\x11\x08", 5) + std::string(1, char(height >> 8)) + char(height) +
         char(width >> 8) + char(width) + std::string(12, '\x01');
}

std::string Bmp(int32_t width, int32_t height, int bits = 24) {
  // A negative height means rows stored from the top down, so a reader has to negate it; INT_MIN
  // has no positive counterpart in 32 bits. The cast keeps its bits, 0x80000000.
  std::string bmp = "BM" + std::string(12, '\0') + Le(40) + Le(static_cast<uint32_t>(width)) +
                    Le(static_cast<uint32_t>(height)) + Le16(1) + Le16(bits);
  return bmp + std::string(24, '\0');
}

std::string Pcx(int width, int height, int bits, int planes, int line) {
  std::string pcx(128, '\0');
  pcx[0] = 0x0A;
  pcx[1] = 5;
  pcx[2] = 1;
  pcx[3] = static_cast<char>(bits);
  // The header holds the last column and row, not the size, so a width of 64 is stored as 63; the
  // first ones stay zero from the fill.
  pcx.replace(8, 2, Le16(width - 1));
  pcx.replace(10, 2, Le16(height - 1));
  pcx[65] = static_cast<char>(planes);
  // Bytes per row and plane, stored apart from the width, so the two can disagree: 64 pixels of 8
  // bits need 64 bytes, but one case claims 8.
  pcx.replace(66, 2, Le16(line));
  return pcx + std::string(64, '\x01');
}

struct SHostile {
  const char* name;
  const char* extension;
  std::string bytes;
};

// Built once, on the first call, and kept to the end of the program, so streams may read the bytes
// in place. Entries with zero bytes in a literal pass its length, or they would be cut at the
// first zero.
const std::vector<SHostile>& HostileList() {
  static const std::vector<SHostile> list = {
      {"GIF image 16384 wide (crashed SDL_image)", "gif", Gif(16384, 1, 16384, 1, 2)},
      {"GIF of 16000 x 16000 in 29 bytes", "gif", Gif(16000, 16000, 16000, 16000, 2)},
      {"GIF with LZW code size 13 (hung SDL_image)", "gif", Gif(1, 1, 1, 1, 13)},
      {"GIF with LZW code size 0", "gif", Gif(1, 1, 1, 1, 0)},
      {"GIF image outside its screen", "gif", Gif(4, 4, 2, 1, 2, true, 3)},
      {"GIF without a colour table", "gif", Gif(1, 1, 1, 1, 2, false)},
      {"GIF cut in its image", "gif", Gif(1, 1, 1, 1, 2).substr(0, 30)},
      {"GIF without an image", "gif", std::string("GIF89a\1\0\1\0\0\0\0;", 14)},
      {"PNG of 100000 x 1", "png", Png(100000, 1)},
      {"PNG of 2 ^ 31 x 1", "png", Png(0x80000000u, 1)},
      {"PNG cut after its header", "png", Png(8, 8)},
      {"PNG chunk of 117 MB in a file of 70 bytes (libpng hung on it)", "png",
       Png(8, 8).substr(0, 29) + Be32(0x4b6d29dc) + Be32(117440544) + "cHRM" +
           std::string(20, '\0') + Be32(0) + "IEND" + Be32(0)},
      {"JPEG of 65535 x 65535", "jpg", Jpeg(65535, 65535)},
      {"JPEG of 0 rows", "jpg", Jpeg(16, 0)},
      {"BMP of INT_MIN rows", "bmp", Bmp(16, INT_MIN)},
      {"BMP of 9 bits a pixel", "bmp", Bmp(16, 16, 9)},
      {"PCX rows shorter than the width", "pcx", Pcx(64, 4, 8, 1, 8)},
      {"PCX of 3000 x 3000", "pcx", Pcx(3000, 3000, 8, 1, 3000)},
      {"PCX rows of 65535 bytes (SDL_image allocated 2^64 - 1)", "pcx", Pcx(320, 240, 8, 1, 65535)},
      {"GIMP picture named .png", "png", std::string("gimp xcf file\0", 14) + std::string(64, 'x')},
      {"empty file", "png", ""},
  };
  return list;
}

class HostileTest : public SkinTest {
 protected:
  // The default battery status picture, red at (0, 0), is what every refusal falls back to.
  static void ExpectDefaultPictures() {
    // The surface belongs to the caller, hence the SurfacePtr. A failed ASSERT leaves only this
    // helper, so the calling test carries on with its next step.
    SurfacePtr status(theApp.LoadImage("battery", "status", nullptr));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(Rgb(status.get(), 0, 0), 0xFF0000u);
    SurfacePtr body(theApp.LoadImage("battery", "body", "BATTERY"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->w, 320);
  }
};

}  // namespace

TEST_F(HostileTest, PicturesAreRefusedBeforeAnyDecoderSeesThem) {
  for (const SHostile& hostile : HostileList()) {
    SCOPED_TRACE(hostile.name);
    std::string problem;
    SDL_RWops* stream = SDL_RWFromConstMem(hostile.bytes.data(), int(hostile.bytes.size()));
    SPictureInfo info;
    // Vetting and decoding get the same stream, with no rewind between them here.
    EXPECT_FALSE(VetPicture(stream, &info));
    EXPECT_EQ(DecodePicture(stream, &problem), nullptr);
    if (stream != nullptr) SDL_RWclose(stream);
    EXPECT_FALSE(problem.empty());

    // The extension changes from case to case, so an old status.gif would otherwise lie beside the
    // new status.png and could be loaded in its place.
    std::filesystem::remove_all("skin/Hostile");
    const std::string ext = hostile.extension;
    workdir->Write("skin/Hostile/skin.ini", "[credits]\nauthor=Hostile\n");
    workdir->Write("skin/Hostile/imgbattery/status." + ext, hostile.bytes);
    workdir->Write("skin/Hostile/imgcommon/body." + ext, hostile.bytes);
    UseSkin("Hostile");
    EXPECT_FALSE(theApp.SkinItem("common", "body").HasOwnData());
    ExpectDefaultPictures();

    workdir->Write("skin/Hostile.vqs", MakePackage({{"config", "skin", "[credits]\n"},
                                                    {"battery", "status", hostile.bytes},
                                                    {"common", "body", hostile.bytes}}));
    UseSkin("Hostile.vqs");
    // A bad picture costs only its own item; the package itself stays in use, so the default
    // pictures below come from the item's fallback and not from the skin being switched off.
    EXPECT_TRUE(theApp.config.skinUse);
    ExpectDefaultPictures();
  }
}

namespace {

struct SGifPicture {
  int screenW, screenH, left, top, w, h;
  int colours;  // of the colour table: 2 to 256
  bool local;   // the table is the image's own, not the screen's
  // Index of the see-through colour, or negative for none.
  int transparent;
  bool interlaced;
};

// Output callback for giflib: UserData is the first argument of EGifOpen, here the string, and
// returning less than count would be taken as a write error.
int WriteToString(GifFileType* gif, const GifByteType* data, int count) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), count);
  return count;
}

// A well-formed GIF written by giflib's encoder, pixel (x, y) = (3x + 5y) modulo the colours.
std::string MakeGif(const SGifPicture& p) {
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, WriteToString, &error);
  std::vector<GifColorType> colours(p.colours);
  for (int i = 0; i < p.colours; ++i) {
    // The products wrap at 256, so entry 100 is (188, 155, 20); green falls by one per entry,
    // which keeps all entries different.
    colours[i] = {GifByteType(i * 7), GifByteType(255 - i), GifByteType(i * 13)};
  }
  // giflib makes a map only for a power of two, so the colour count must be one.
  ColorMapObject* map = GifMakeMapObject(p.colours, colours.data());
  // Has to come before the screen descriptor, because giflib writes the version at the start of
  // the file together with it.
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, p.screenW, p.screenH, 8, 0, p.local ? nullptr : map);
  if (p.transparent >= 0) {
    // Transparency flag, two bytes of delay, then the index; the block applies to the image that
    // follows, so it is written before the image descriptor.
    const GifByteType control[4] = {1, 0, 0, GifByteType(p.transparent)};
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
  }
  EGifPutImageDesc(gif, p.left, p.top, p.w, p.h, p.interlaced, p.local ? map : nullptr);
  std::vector<int> order;
  if (p.interlaced) {
    // giflib writes lines in the order it gets them, so the four passes are laid out here. For 19
    // rows they give 3, 2, 5 and 9 lines: 0, 8, 16, then 4, 12, then 2, 6 and so on.
    for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
      for (int y = start; y < p.h; y += step) order.push_back(y);
    }
  } else {
    for (int y = 0; y < p.h; ++y) order.push_back(y);
  }
  std::vector<GifPixelType> row(p.w);
  for (int y : order) {
    for (int x = 0; x < p.w; ++x) row[x] = GifPixelType((3 * x + 5 * y) % p.colours);
    EGifPutLine(gif, row.data(), p.w);
  }
  EGifCloseFile(gif, &error);
  // giflib works on its own copy of the map, so this one is freed separately.
  GifFreeMapObject(map);
  return out;
}

SurfacePtr Decode(const std::string& bytes, bool withSdlImage) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Neither decoder closes the stream, so it is closed here once for both.
  SurfacePtr picture(withSdlImage ? IMG_LoadGIF_RW(stream) : DecodePicture(stream).release());
  SDL_RWclose(stream);
  return picture;
}

}  // namespace

// GIF pictures go to giflib rather than SDL_image; on well-formed files the two must agree
// surface for surface, so skins look as they always did.
TEST(GifTest, DecodesAsSdlImageDoes) {
  const struct {
    const char* name;
    SGifPicture gif;
  } cases[] = {
      {"two colours", {7, 3, 0, 0, 7, 3, 2, false, -1, false}},
      {"256 colours of the image's own", {20, 9, 0, 0, 20, 9, 256, true, -1, false}},
      {"transparent colour", {6, 6, 0, 0, 6, 6, 16, false, 3, false}},
      {"interlaced", {5, 19, 0, 0, 5, 19, 8, false, -1, true}},
      {"image inside a larger screen", {10, 10, 2, 3, 4, 5, 4, false, 1, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = MakeGif(c.gif);
    const SurfacePtr expected = Decode(bytes, true);
    const SurfacePtr actual = Decode(bytes, false);
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->w, expected->w);
    EXPECT_EQ(actual->h, expected->h);
    ASSERT_EQ(actual->format->BitsPerPixel, 8);
    ASSERT_EQ(expected->format->BitsPerPixel, 8);
    // Only the colour key bit is compared; other surface flags may differ between the two
    // decoders.
    EXPECT_EQ(actual->flags & SDL_SRCCOLORKEY, expected->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(actual->format->colorkey, expected->format->colorkey);
    EXPECT_EQ(PixelBytes(actual.get()), PixelBytes(expected.get()));
    // Stops at the colours the file defines, since palette entries beyond them have no value from
    // the file.
    for (int i = 0; i < c.gif.colours; ++i) {
      const SDL_Color a = actual->format->palette->colors[i];
      const SDL_Color e = expected->format->palette->colors[i];
      EXPECT_TRUE(a.r == e.r && a.g == e.g && a.b == e.b) << "colour " << i;
    }
  }
}

TEST_F(HostileTest, SkinIniValuesAreBounded) {
  const struct {
    const char* name;
    const char* ini;
    int frames, maxFrames, delay;
  } cases[] = {
      {"frames of 2^31 - 1", "[main]\nicon03frame=2147483647\n", 99, 99, 300},
      {"frames below one", "[main]\nicon03frame=-7\n", 1, 1, 300},
      {"negative delay", "[main]\nicon03frame=3\nicondelay=-1\n", 3, 3, 0},
      {"delay of a day", "[main]\nicondelay=86400000\n", 1, 1, 60000},
  };
  // An icon sheet of 8 columns and 200 rows: two pixels a row at the most frames.
  std::filesystem::create_directories("skin/Values/imgmain");
  SurfacePtr sheet(SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 200, 24, 0xFF, 0xFF00, 0xFF0000, 0));
  ASSERT_EQ(SDL_SaveBMP(sheet.get(), "skin/Values/imgmain/button.bmp"), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    workdir->Write("skin/Values/skin.ini", c.ini);
    UseSkin("Values");
    const SMenuAnimation& animation = theApp.skin.mainAnimation;
    // Index 2 belongs to icon03. The values are pulled to the nearest limit: 2147483647 frames
    // become 99, -7 becomes 1, and a delay of 86400000 becomes 60000.
    EXPECT_EQ(animation.frames[2], c.frames);
    EXPECT_EQ(animation.maxFrames, c.maxFrames);
    EXPECT_EQ(animation.delay, c.delay);
    // The menu cuts its sheet by the frame count: every cell keeps a height.
    theApp.SetView(VIEW_MAIN);
    int w, h;
    // The largest frame count gives the smallest cell: 200 rows over 99 frames leave 2 whole
    // pixels, where more than 200 frames would leave none.
    CIconMenu::CellSize(theApp.mainView.menu.button.get(), animation.maxFrames, &w, &h);
    EXPECT_GT(h, 0);
    // Leaves the menu by hand, so the next round changes the skin with no view current.
    theApp.currentView->Exitialize(false);
    theApp.currentView = nullptr;
  }
}

TEST_F(HostileTest, APackageNeverUsesTheOffsetsOfTheOneBefore) {
  // Both packages hold 30 bytes of INI text, so their second entry's data starts at one offset:
  // A's for an item outside the catalogue, B's for a catalogue item.
  const std::string blue = workdir->Read("skin/Blue/imgcommon/body.png");
  workdir->Write("skin/A.vqs", MakePackage({{"config", "skin", std::string(30, ';')},
                                            {"common", "skinerror", blue}}));
  workdir->Write("skin/B.vqs", MakePackage({{"config", "skin", std::string(30, ';')},
                                            {"common", "selectbar", blue}}));
  // The fallback is taken under B before A is ever loaded, so both pictures compared at the end
  // come from the same package.
  UseSkin("B.vqs");
  SurfacePtr fallback(theApp.LoadImage("common", "skinerror", nullptr));
  ASSERT_NE(fallback, nullptr);
  UseSkin("A.vqs");
  // Shows that A really filled the slot; otherwise the zero expected after the switch would prove
  // nothing.
  ASSERT_GT(theApp.SkinItem("common", "skinerror").offset, 0);
  UseSkin("B.vqs");
  // An offset left over from A would point at B's selectbar picture, which would then load without
  // any error as skinerror.
  EXPECT_EQ(theApp.SkinItem("common", "skinerror").offset, 0);
  SurfacePtr error(theApp.LoadImage("common", "skinerror", nullptr));
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(PixelBytes(error.get()), PixelBytes(fallback.get()));
}
