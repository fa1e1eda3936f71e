// TOVI Theme Studio
// SkinTest: the application headless in a copy of the "theme" fixture.
#include "skintest.h"

#include <png.h>

#include <csetjmp>

#include "draw/surface.h"
#include "skin/picturefile.h"

// Switches the application between skins and builds the inputs skin tests need: pictures as PNG
// bytes, a mixed skin folder and whole packages. Skin choice goes through the shared theApp, so
// teardown drops the skin and turns dithering back on before the base fixture's own teardown.
// WriteMixedSkin draws on LastRowChanged and PngOf, which hand back file bytes as strings, empty
// on failure. MakePackage lays out its index with Field and Le, while Rgb and PixelBytes read
// surfaces directly for comparison.
void SkinTest::TearDown() {
  UseSkin("");
  theApp.config.skinDither = true;
  AppTest::TearDown();
}

void SkinTest::UseSkin(const std::string& name) {
  theApp.config.skinUse = !name.empty();
  theApp.config.skinName = name;
  theApp.SkinLoad();
}

uint32_t SkinTest::Rgb(SDL_Surface* picture, int x, int y) {
  const int bpp = picture->format->BytesPerPixel;
  const Uint8* at = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * bpp;
  Uint32 value = 0;
  // Joins the bytes lowest first, so 11 22 33 in a 3-byte pixel becomes 0x332211, the value
  // SDL_GetRGB unpacks with the format's masks.
  for (int i = 0; i < bpp; ++i) value |= static_cast<Uint32>(at[i]) << (8 * i);
  Uint8 r, g, b;
  SDL_GetRGB(value, picture->format, &r, &g, &b);
  return static_cast<uint32_t>(r) << 16 | g << 8 | b;
}

std::string SkinTest::PngOf(SDL_Surface* picture) {
  const int bytes = picture->format->BytesPerPixel;
  if (bytes != 3 && bytes != 4) return "";
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  std::string out;
  // libpng reports errors by jumping back here, so this must come before the first write call. The
  // null test goes first because png_jmpbuf needs a valid png.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return "";
  }
  png_set_write_fn(
      png, &out,
      [](png_structp writer, png_bytep data, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))
            ->append(reinterpret_cast<char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, picture->w, picture->h, 8,
               bytes == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Another compression level than the theme's, so that equal pixels come in other bytes.
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  for (int y = 0; y < picture->h; ++y) {
    // Steps by pitch, not by width times pixel size, since SDL may pad rows.
    png_write_row(png, static_cast<png_bytep>(picture->pixels) + y * picture->pitch);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string SkinTest::LastRowChanged(SDL_Surface* picture) {
  auto* last = static_cast<Uint8*>(picture->pixels) + (picture->h - 1) * picture->pitch;
  last[0] ^= 0x80;
  std::string bytes = PngOf(picture);
  // A second XOR with the same bit restores the caller's picture: 0x10 became 0x90 and is 0x10
  // again.
  last[0] ^= 0x80;
  return bytes;
}

std::string SkinTest::WriteMixedSkin(const std::string& name) const {
  const std::string skin = "skin/" + name;
  workdir->Write(skin + "/skin.ini", "[credits]\nauthor=Mixed\n");
  workdir->Write(skin + "/imgbattery/status.gif", "GIF89a but nothing after it");
  const SurfacePtr status = LoadPictureFile("root/image/imgbattery/status.png");
  // If the default picture does not load, this stays empty, and so do the file written below and
  // the returned string.
  const std::string changed = status != nullptr ? LastRowChanged(status.get()) : "";
  workdir->Write(skin + "/imgbattery/status.png", changed);
  workdir->Write(skin + "/imgbattery/title.png", workdir->Read("root/image/imgbattery/title.png"));
  const SurfacePtr title = LoadPictureFile("root/image/imgcommon/title.png");
  workdir->Write(skin + "/imgcommon/title.png", title != nullptr ? PngOf(title.get()) : "");
  const std::string bar = workdir->Read("root/image/imgmusic/title.png");
  workdir->Write(skin + "/imgmusic/title.png", bar.substr(0, bar.size() / 2));
  return changed;
}

std::string Le(uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Be32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// Text whose length is already a multiple of 4 still gets four zeros, so a terminator is always
// there: 5 characters take 8 bytes, and so do 4.
std::string Field(const std::string& text) { return text + std::string(4 - text.size() % 4, '\0'); }

std::string MakePackage(const std::vector<SEntry>& entries) {
  std::string index;
  for (const SEntry& e : entries) index += Field(e.category) + Field(e.name) + std::string(8, '\0');
  // Data starts after the 16-byte header of four 4-byte values and the index. The index therefore
  // has to reach its full size, with zeros for offset and size, before any offset can be computed.
  const uint32_t end = 16 + static_cast<uint32_t>(index.size());
  std::string data;
  size_t at = 0;
  for (const SEntry& e : entries) {
    // Skips the two text fields to reach the entry's numbers. With category "imgmain" and name
    // "a.png", 8 bytes each, the offset goes at 16, the size at 20, and the next entry starts at
    // 24.
    at += Field(e.category).size() + Field(e.name).size();
    index.replace(at, 4, Le(end + static_cast<uint32_t>(data.size())));
    index.replace(at + 4, 4, Le(static_cast<uint32_t>(e.data.size())));
    at += 8;
    data += e.data;
  }
  // The explicit length keeps the zero byte, which a plain C string would lose, shifting
  // everything after it.
  return std::string("VQS\0", 4) + Le(1) + Le(static_cast<uint32_t>(entries.size())) + Le(end) +
         index + data;
}

std::vector<uint8_t> PixelBytes(SDL_Surface* picture) {
  std::vector<uint8_t> bytes;
  if (picture == nullptr) return bytes;
  const size_t row = static_cast<size_t>(picture->w) * picture->format->BytesPerPixel;
  for (int y = 0; y < picture->h; ++y) {
    const auto* at = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
    // Copies only the visible pixels: a 3-pixel row of 3 bytes each gives 9 bytes even when pitch
    // is 12.
    bytes.insert(bytes.end(), at, at + row);
  }
  return bytes;
}
