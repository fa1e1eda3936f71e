// TOVI Theme Studio
// PNG decoding against libpng's own: on every file, the quick decoder either gives the very
// surface libpng's decoding gives (and SDL_image's), or it steps aside and the picture is
// libpng's (or nothing); and every kind of PNG shows as libpng decodes it.
#include "skin/plainpng.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "skin/picturefile.h"
#include "skintest.h"
#include "support/libpngreference.h"

namespace {

// What libpng is asked to write.
struct SPngRecipe {
  int width = 13;
  int height = 7;
  int colour = PNG_COLOR_TYPE_RGB;
  int filters = PNG_ALL_FILTERS;
  int depth = 8;
  int interlace = PNG_INTERLACE_NONE;
  bool ancillary = false;  // gAMA, cHRM, sBIT, bKGD, pHYs and tEXt before the pixels, tIME after
  bool transparent = false;
  size_t idatBytes = 8192;  // libpng's largest IDAT chunk
  int level = 6;
};

int Channels(int colour) {
  switch (colour) {
    case PNG_COLOR_TYPE_RGB:
      return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return 4;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    default:
      return 1;
  }
}

void Append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}
void Flush(png_structp) {}

// Pixels with smooth runs, edges and noise, so that each filter meets every kind of neighbour.
std::vector<uint8_t> Pixels(const SPngRecipe& recipe) {
  const size_t row =
      (static_cast<size_t>(recipe.width) * Channels(recipe.colour) * recipe.depth + 7) / 8;
  std::vector<uint8_t> pixels(row * recipe.height);
  std::mt19937 random(static_cast<unsigned>(recipe.width * 31 + recipe.height));
  for (size_t i = 0; i < pixels.size(); ++i) {
    const size_t x = i % row, y = i / row;
    pixels[i] = (x / 5 + y) % 3 == 0 ? static_cast<uint8_t>(random())
                                     : static_cast<uint8_t>(x * 7 + y * 13 + (y % 2) * 200);
  }
  return pixels;
}

// The first pixel's samples, each as wide as the bit depth (16-bit ones least significant byte
// first, as the rows are handed to libpng).
std::vector<png_uint_16> FirstPixel(const SPngRecipe& recipe, const std::vector<uint8_t>& pixels) {
  std::vector<png_uint_16> samples;
  for (int c = 0; c < Channels(recipe.colour); ++c) {
    if (recipe.depth == 16) {
      samples.push_back(static_cast<png_uint_16>(pixels[2 * c] | pixels[2 * c + 1] << 8));
    } else if (recipe.depth == 8) {
      samples.push_back(pixels[c]);
    } else {
      samples.push_back(static_cast<png_uint_16>(pixels[0] >> (8 - recipe.depth)));
    }
  }
  return samples;
}

std::string WritePng(const SPngRecipe& recipe) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<uint8_t> pixels = Pixels(recipe);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return "";
  }
  png_set_write_fn(png, &out, Append, Flush);
  png_set_IHDR(png, info, recipe.width, recipe.height, recipe.depth, recipe.colour,
               recipe.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, recipe.filters);
  png_set_compression_level(png, recipe.level);
  png_set_compression_buffer_size(png, recipe.idatBytes);
  if (recipe.colour == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> palette(1 << recipe.depth);
    for (size_t i = 0; i < palette.size(); ++i) {
      palette[i] = {static_cast<png_byte>(i * 37), static_cast<png_byte>(i * 91 + 5),
                    static_cast<png_byte>(255 - i)};
    }
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  if (recipe.ancillary) {
    png_set_gAMA(png, info, 1 / 1.8);
    png_set_cHRM(png, info, 0.3127, 0.329, 0.64, 0.33, 0.3, 0.6, 0.15, 0.06);
    png_color_8 bits = {5, 6, 5, 0, 4};
    png_set_sBIT(png, info, &bits);
    png_color_16 background = {0, 10, 200, 30, 0};
    png_set_bKGD(png, info, &background);
    png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
    png_text text = {};
    text.compression = PNG_TEXT_COMPRESSION_zTXt;
    text.key = const_cast<char*>("Comment");
    text.text = const_cast<char*>("drawn for the decoder's test");
    png_set_text(png, info, &text, 1);
  }
  // The transparent colour is the first pixel's, so that the picture shows it; a palette has a
  // transparent, a half-transparent and an opaque entry before the ones left opaque.
  if (recipe.transparent) {
    const std::vector<png_uint_16> first = FirstPixel(recipe, pixels);
    if (recipe.colour == PNG_COLOR_TYPE_PALETTE) {
      png_byte alphas[3] = {0, 128, 255};
      png_set_tRNS(png, info, alphas, recipe.depth == 1 ? 2 : 3, nullptr);
    } else {
      png_color_16 colour = {};
      if (recipe.colour == PNG_COLOR_TYPE_GRAY) {
        colour.gray = first[0];
      } else {
        colour.red = first[0], colour.green = first[1], colour.blue = first[2];
      }
      png_set_tRNS(png, info, nullptr, 0, &colour);
    }
  }
  png_write_info(png, info);
  if (recipe.depth == 16) png_set_swap(png);
  const size_t row = pixels.size() / recipe.height;
  std::vector<png_bytep> rows(recipe.height);
  for (int y = 0; y < recipe.height; ++y) rows[y] = pixels.data() + y * row;
  png_write_image(png, rows.data());
  if (recipe.ancillary) {
    png_time time = {2026, 12, 16, 5, 30, 0};
    png_set_tIME(png, info, &time);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

struct SChunk {
  std::string type, data;
  int crcDamage = 0;  // added to the stored CRC
};

std::vector<SChunk> Chunks(const std::string& png) {
  std::vector<SChunk> chunks;
  for (size_t at = 8; at + 12 <= png.size();) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(png.data() + at);
    const uint32_t length =
        static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
    at += 12 + length;
  }
  return chunks;
}

std::string Bytes(const std::vector<SChunk>& chunks) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  for (const SChunk& chunk : chunks) {
    const std::string body = chunk.type + chunk.data;
    const uint32_t crc = libdeflate_crc32(0, body.data(), body.size());
    png += Be32(static_cast<uint32_t>(chunk.data.size())) + body + Be32(crc + chunk.crcDamage);
  }
  return png;
}

size_t Find(const std::vector<SChunk>& chunks, const char* type) {
  for (size_t i = 0; i < chunks.size(); ++i) {
    if (chunks[i].type == type) return i;
  }
  return chunks.size();
}

// The chunks of `png` with all its IDAT data in one chunk.
std::vector<SChunk> Joined(const std::string& png) {
  std::vector<SChunk> joined;
  for (SChunk& chunk : Chunks(png)) {
    if (chunk.type == "IDAT" && !joined.empty() && joined.back().type == "IDAT") {
      joined.back().data += chunk.data;
    } else {
      joined.push_back(chunk);
    }
  }
  return joined;
}

// The data of a zlib stream holding `raw`.
std::string Zlib(const std::string& raw) {
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
  std::string out(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
  out.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), &out[0], out.size()));
  libdeflate_free_compressor(compressor);
  return out;
}

// An 8-bit RGB PNG of `width` x `height` whose image data is `raw` (filter bytes and all).
std::string RawPng(int width, int height, const std::string& raw) {
  const std::string header = Be32(width) + Be32(height) + std::string("\x08\x02\0\0\0", 5);
  return Bytes({{"IHDR", header}, {"IDAT", Zlib(raw)}, {"IEND", ""}});
}

// Rows of `width` RGB pixels with filter None, all the same bytes, so the stream reaches back
// one row for each.
std::string RepeatedRows(int width, int height, int filter = 0) {
  std::string row(1, static_cast<char>(filter));
  for (int i = 0; i < width * 3; ++i) row += static_cast<char>(i * 37 + 11);
  std::string raw;
  for (int y = 0; y < height; ++y) raw += row;
  return raw;
}

SurfacePtr ThroughSdlImage(const std::string& bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr picture(IMG_LoadPNG_RW(stream));
  SDL_RWclose(stream);
  return picture;
}

SurfacePtr ThroughQuickDecoder(const std::string& bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr picture = DecodePlainPng(stream);
  SDL_RWclose(stream);
  return picture;
}

SurfacePtr ThroughDecodePicture(const std::string& bytes, std::string* problem = nullptr) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr picture = DecodePicture(stream, problem);
  SDL_RWclose(stream);
  return picture;
}

void ExpectSameSurface(SDL_Surface* actual, SDL_Surface* expected) {
  ASSERT_NE(actual, nullptr);
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(actual->flags, expected->flags);
  EXPECT_EQ(actual->w, expected->w);
  EXPECT_EQ(actual->h, expected->h);
  EXPECT_EQ(actual->pitch, expected->pitch);
  const SDL_PixelFormat* a = actual->format;
  const SDL_PixelFormat* e = expected->format;
  EXPECT_EQ(a->palette == nullptr, e->palette == nullptr);
  EXPECT_EQ(a->BitsPerPixel, e->BitsPerPixel);
  EXPECT_EQ(a->BytesPerPixel, e->BytesPerPixel);
  EXPECT_EQ(a->Rmask, e->Rmask);
  EXPECT_EQ(a->Gmask, e->Gmask);
  EXPECT_EQ(a->Bmask, e->Bmask);
  EXPECT_EQ(a->Amask, e->Amask);
  EXPECT_EQ(a->colorkey, e->colorkey);
  EXPECT_EQ(a->alpha, e->alpha);
  EXPECT_EQ(PixelBytes(actual), PixelBytes(expected));
}

// Decodes `bytes` every way and requires the same outcome; says whether the quick decoder took
// the file. A picture of the quick decoder must be libpng's (and SDL_image's, whose surface it
// claims), and the whole decode (vetting, quick decoder, libpng) must give libpng's outcome. libpng
// only sees files that pass vetting, as in the program.
bool DecodesAsLibpng(const std::string& bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SPictureInfo info;
  const bool vetted = VetPicture(stream, &info);
  SDL_RWclose(stream);

  stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const SurfacePtr quick = DecodePlainPng(stream);
  // Stepping aside leaves the stream where it was, for libpng to start at the signature.
  if (quick == nullptr) {
    EXPECT_EQ(SDL_RWtell(stream), 0);
  }
  SDL_RWclose(stream);

  const SurfacePtr expected = ThroughLibpng(bytes);
  if (quick != nullptr) {
    ExpectSameSurface(quick.get(), expected.get());
    ExpectSameSurface(quick.get(), ThroughSdlImage(bytes).get());
  }
  const SurfacePtr decoded = ThroughDecodePicture(bytes);
  if (!vetted) {
    EXPECT_EQ(decoded, nullptr);
  } else if (expected != nullptr) {
    ExpectSameSurface(decoded.get(), expected.get());
  } else {
    EXPECT_EQ(decoded, nullptr);
  }
  return quick != nullptr;
}

}  // namespace

// Files as encoders write them: each filter alone and all mixed, odd and tiny sizes, RGBA,
// ancillary chunks before and after the pixels, the data split over many IDAT chunks; and the
// kinds the quick decoder leaves to libpng.
TEST(PlainPngTest, WellFormedFilesDecodeAsLibpngDoes) {
  const auto recipe = [](auto change) {
    SPngRecipe s;
    change(s);
    return s;
  };
  const struct {
    const char* name;
    SPngRecipe png;
    bool quick;
  } cases[] = {
      {"filter None", recipe([](SPngRecipe& s) { s.filters = PNG_FILTER_NONE; }), true},
      {"filter Sub", recipe([](SPngRecipe& s) { s.filters = PNG_FILTER_SUB; }), true},
      {"filter Up", recipe([](SPngRecipe& s) { s.filters = PNG_FILTER_UP; }), true},
      {"filter Average", recipe([](SPngRecipe& s) { s.filters = PNG_FILTER_AVG; }), true},
      {"filter Paeth", recipe([](SPngRecipe& s) { s.filters = PNG_FILTER_PAETH; }), true},
      {"filters mixed", SPngRecipe(), true},
      {"RGBA, filter Sub", recipe([](SPngRecipe& s) {
         s.colour = PNG_COLOR_TYPE_RGB_ALPHA, s.filters = PNG_FILTER_SUB;
       }),
       true},
      {"RGBA, filter Average", recipe([](SPngRecipe& s) {
         s.colour = PNG_COLOR_TYPE_RGB_ALPHA, s.filters = PNG_FILTER_AVG;
       }),
       true},
      {"RGBA, filter Paeth", recipe([](SPngRecipe& s) {
         s.colour = PNG_COLOR_TYPE_RGB_ALPHA, s.filters = PNG_FILTER_PAETH;
       }),
       true},
      {"RGBA, filters mixed", recipe([](SPngRecipe& s) { s.colour = PNG_COLOR_TYPE_RGB_ALPHA; }),
       true},
      {"1 x 1", recipe([](SPngRecipe& s) { s.width = s.height = 1; }), true},
      {"1 x 1 RGBA, Paeth", recipe([](SPngRecipe& s) {
         s.width = s.height = 1, s.colour = PNG_COLOR_TYPE_RGB_ALPHA, s.filters = PNG_FILTER_PAETH;
       }),
       true},
      {"one column", recipe([](SPngRecipe& s) { s.width = 1, s.height = 40; }), true},
      {"one row", recipe([](SPngRecipe& s) { s.width = 77, s.height = 1; }), true},
      {"screen-sized", recipe([](SPngRecipe& s) { s.width = 320, s.height = 240; }), true},
      {"larger than a skin picture", recipe([](SPngRecipe& s) {
         s.width = 800, s.height = 700, s.colour = PNG_COLOR_TYPE_RGB_ALPHA;
       }),
       true},
      {"ancillary chunks", recipe([](SPngRecipe& s) { s.ancillary = true; }), true},
      {"RGBA with ancillary chunks",
       recipe([](SPngRecipe& s) { s.ancillary = true, s.colour = PNG_COLOR_TYPE_RGB_ALPHA; }),
       true},
      {"IDAT chunks of 20 bytes",
       recipe([](SPngRecipe& s) { s.width = 61, s.height = 9, s.idatBytes = 20; }), true},
      {"stored, not compressed", recipe([](SPngRecipe& s) { s.level = 0; }), true},
      {"interlaced", recipe([](SPngRecipe& s) { s.interlace = PNG_INTERLACE_ADAM7; }), false},
      {"transparent colour", recipe([](SPngRecipe& s) { s.transparent = true; }), false},
      {"16 bits", recipe([](SPngRecipe& s) { s.depth = 16; }), false},
      {"grey", recipe([](SPngRecipe& s) { s.colour = PNG_COLOR_TYPE_GRAY; }), false},
      {"grey and alpha", recipe([](SPngRecipe& s) { s.colour = PNG_COLOR_TYPE_GRAY_ALPHA; }),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string png = WritePng(c.png);
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(DecodesAsLibpng(png), c.quick);
  }
}

// Damaged files: the quick decoder must step aside, whatever libpng then makes of them (a
// picture in spite of a bad ancillary checksum, nothing for a broken stream).
namespace {

// Sets the zlib header at the start of `chunk`'s data to `method` and `flags`, its check bits
// made right, so that only what they say is wrong.
void ZlibHeader(SChunk* chunk, int method, int flags) {
  chunk->data[0] = static_cast<char>(method);
  chunk->data[1] = static_cast<char>(flags + 31 - (method * 256 + flags) % 31);
}

}  // namespace

TEST(PlainPngTest, DamagedFilesAreLeftToLibpng) {
  SPngRecipe base;
  base.ancillary = true;
  const std::string good = WritePng(base);
  ASSERT_FALSE(good.empty());
  const std::vector<SChunk> chunks = Joined(good);
  const size_t idat = Find(chunks, "IDAT");
  ASSERT_LT(idat, chunks.size());
  const auto changed = [&](auto change) {
    std::vector<SChunk> copy = chunks;
    change(copy);
    return Bytes(copy);
  };
  const std::string rows = RepeatedRows(13, 7, 1);  // 13 x 7 with filter Sub
  std::string badFilter = rows;
  badFilter[3 * (13 * 3 + 1)] = 5;
  // Rows that reach 40 bytes back with a zlib header promising a window of 256 bytes.
  std::string farBack = Bytes({{"IHDR", Be32(100) + Be32(4) + std::string("\x08\x02\0\0\0", 5)},
                               {"IDAT", Zlib(RepeatedRows(100, 4))},
                               {"IEND", ""}});
  {
    std::vector<SChunk> parts = Chunks(farBack);
    parts[1].data[0] = 0x08;                                       // CINFO 0, deflate
    parts[1].data[1] = static_cast<char>(31 - (0x08 * 256) % 31);  // header check
    farBack = Bytes(parts);
  }
  const struct {
    const char* name;
    std::string png;
    bool quick;
  } cases[] = {
      {"as written", Bytes(chunks), true},
      {"ancillary CRC wrong",
       changed([](std::vector<SChunk>& c) { c[Find(c, "gAMA")].crcDamage = 1; }), false},
      {"CRC after the pixels wrong",
       changed([](std::vector<SChunk>& c) { c[Find(c, "tIME")].crcDamage = 1; }), false},
      {"IDAT CRC wrong", changed([&](std::vector<SChunk>& c) { c[idat].crcDamage = 1; }), false},
      {"Adler-32 wrong", changed([&](std::vector<SChunk>& c) { c[idat].data.back() ^= 1; }), false},
      {"zlib header check wrong", changed([&](std::vector<SChunk>& c) { c[idat].data[1] ^= 1; }),
       false},
      {"zlib method not deflate",
       changed([&](std::vector<SChunk>& c) { ZlibHeader(&c[idat], 0x77, 0); }), false},
      {"zlib window of 64 KB",
       changed([&](std::vector<SChunk>& c) { ZlibHeader(&c[idat], 0x88, 0); }), false},
      {"zlib preset dictionary",
       changed([&](std::vector<SChunk>& c) { ZlibHeader(&c[idat], 0x78, 0x20); }), false},
      {"stream cut short",
       changed([&](std::vector<SChunk>& c) { c[idat].data.resize(c[idat].data.size() - 9); }),
       false},
      {"data after the stream",
       changed([&](std::vector<SChunk>& c) { c[idat].data += std::string("\0\0\0", 3); }), false},
      {"IDAT empty", changed([&](std::vector<SChunk>& c) { c[idat].data.clear(); }), false},
      {"IEND missing", changed([](std::vector<SChunk>& c) { c.pop_back(); }), false},
      {"IEND with data", changed([](std::vector<SChunk>& c) { c.back().data = "x"; }), false},
      {"no IDAT", changed([&](std::vector<SChunk>& c) { c.erase(c.begin() + idat); }), false},
      {"chunk after IEND", changed([](std::vector<SChunk>& c) {
         c.push_back({"tEXt", "a\0b"});
       }),
       true},
      {"IDATs apart", changed([&](std::vector<SChunk>& c) {
         const std::string data = c[idat].data;
         c[idat].data = data.substr(0, 10);
         c.insert(c.begin() + idat + 1,
                  {{"tEXt", std::string("k\0v", 3)}, {"IDAT", data.substr(10)}});
       }),
       false},
      {"unknown critical chunk", changed([&](std::vector<SChunk>& c) {
         c.insert(c.begin() + idat, {"CRIT", "1234"});
       }),
       false},
      {"palette in an RGB file", changed([&](std::vector<SChunk>& c) {
         c.insert(c.begin() + idat, {"PLTE", std::string(6, '\x40')});
       }),
       false},
      {"unknown ancillary chunk", changed([&](std::vector<SChunk>& c) {
         c.insert(c.begin() + idat, {"prIv", "data"});
       }),
       true},
      {"chunk type not letters", changed([&](std::vector<SChunk>& c) {
         c.insert(c.begin() + idat, {"pr1v", "data"});
       }),
       false},
      {"second IHDR", changed([&](std::vector<SChunk>& c) { c.insert(c.begin() + idat, c[0]); }),
       false},
      {"filter method 1", changed([](std::vector<SChunk>& c) { c[0].data[11] = 1; }), false},
      {"compression method 1", changed([](std::vector<SChunk>& c) { c[0].data[10] = 1; }), false},
      {"hand-made rows", RawPng(13, 7, rows), true},
      {"too little image data", RawPng(13, 7, rows.substr(0, rows.size() - 1)), false},
      {"a row too few", RawPng(13, 8, rows), false},
      {"too much image data", RawPng(13, 7, rows + '\0'), false},
      {"filter byte 5", RawPng(13, 7, badFilter), false},
      {"window smaller than the distances", farBack, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodesAsLibpng(c.png), c.quick);
  }
}

// Deterministic damage to two files: bytes flipped, set or dropped, files cut short, each with
// and without the chunk's CRC made right again (so the stream and row checks must catch it).
TEST(PlainPngTest, MutatedFilesDecodeAsLibpngDoes) {
  SPngRecipe rgb;
  rgb.ancillary = true;
  SPngRecipe rgba;
  rgba.colour = PNG_COLOR_TYPE_RGB_ALPHA;
  rgba.width = 9;
  rgba.height = 5;
  rgba.idatBytes = 40;
  std::mt19937 random(23);
  for (const SPngRecipe& recipe : {rgb, rgba}) {
    const std::string seed = WritePng(recipe);
    ASSERT_FALSE(seed.empty());
    for (int round = 0; round < 1500; ++round) {
      std::string png = seed;
      const size_t at = 8 + random() % (png.size() - 8);
      switch (round % 4) {
        case 0:
          png[at] = static_cast<char>(png[at] ^ (1 << (random() % 8)));
          break;
        case 1:
          png[at] = static_cast<char>(random());
          break;
        case 2:
          png.erase(at, 1);
          break;
        default:
          png.resize(at);
          break;
      }
      // Every other file has its CRCs made right again, as far as its chunks can be walked.
      if (round % 8 >= 4 && round % 4 != 3) png = Bytes(Chunks(png));
      SCOPED_TRACE("round " + std::to_string(round));
      DecodesAsLibpng(png);
      if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
  }
}

namespace {

// Every kind of PNG there is: each colour type in each of its bit depths, with and without a
// transparent colour where the type may have one, plain and interlaced; 32 x 32, as the files of
// the PNG test suite are.
std::vector<SPngRecipe> EveryKind() {
  const struct {
    int colour;
    std::vector<int> depths;
    bool transparent;
  } kinds[] = {
      {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}, true}, {PNG_COLOR_TYPE_RGB, {8, 16}, true},
      {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}, true},  {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}, false},
      {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}, false},
  };
  std::vector<SPngRecipe> recipes;
  for (const auto& kind : kinds) {
    for (int depth : kind.depths) {
      for (bool transparent : {false, true}) {
        if (transparent && !kind.transparent) continue;
        for (int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
          SPngRecipe recipe;
          recipe.width = recipe.height = 32;
          recipe.colour = kind.colour;
          recipe.depth = depth;
          recipe.transparent = transparent;
          recipe.interlace = interlace;
          recipes.push_back(recipe);
        }
      }
    }
  }
  return recipes;
}

std::string KindName(const SPngRecipe& recipe) {
  return "colour type " + std::to_string(recipe.colour) + ", " + std::to_string(recipe.depth) +
         " bits" + (recipe.transparent ? ", transparent colour" : "") +
         (recipe.interlace == PNG_INTERLACE_ADAM7 ? ", interlaced" : "");
}

// What a program writes on its standard output and error while `run` runs.
template <typename Run>
std::string Terminal(const Run& run) {
  std::fflush(stdout);
  std::fflush(stderr);
  char path[] = "/tmp/tovi-terminal-XXXXXX";
  const int capture = mkstemp(path);
  const int out = dup(1), error = dup(2);
  dup2(capture, 1);
  dup2(capture, 2);
  run();
  std::fflush(stdout);
  std::fflush(stderr);
  dup2(out, 1);
  dup2(error, 2);
  close(out);
  close(error);
  std::string said;
  char piece[256];
  lseek(capture, 0, SEEK_SET);
  for (ssize_t got; (got = read(capture, piece, sizeof(piece))) > 0;) said.append(piece, got);
  close(capture);
  unlink(path);
  return said;
}

}  // namespace

// Each kind decodes as libpng decodes it, palette, grey and transparent colours expanded to RGB or
// RGBA, 16 bits to 8. A grey picture with a transparent colour (as the suite's tbbn0g04.png and
// tbwn0g16.png) stays grey, transparent exactly where the colour is.
TEST(PngKindsTest, EveryKindDecodesAsLibpngDoes) {
  for (const SPngRecipe& recipe : EveryKind()) {
    SCOPED_TRACE(KindName(recipe));
    const std::string png = WritePng(recipe);
    ASSERT_FALSE(png.empty());
    const SurfacePtr expected = ThroughLibpng(png);
    ASSERT_NE(expected, nullptr);
    const SurfacePtr decoded = ThroughDecodePicture(png);
    ExpectSameSurface(decoded.get(), expected.get());
    if (decoded == nullptr || recipe.colour != PNG_COLOR_TYPE_GRAY || !recipe.transparent) continue;
    EXPECT_EQ(decoded->format->BytesPerPixel, 4);
    if (decoded->format->BytesPerPixel != 4) continue;
    int transparent = 0, coloured = 0, translucent = 0;
    for (int y = 0; y < decoded->h; ++y) {
      const Uint8* row = static_cast<const Uint8*>(decoded->pixels) + y * decoded->pitch;
      for (int x = 0; x < decoded->w; ++x) {
        const Uint8* p = row + 4 * x;
        coloured += p[0] != p[1] || p[1] != p[2];
        translucent += p[3] != 0 && p[3] != 255;
        transparent += p[3] == 0;
      }
    }
    EXPECT_EQ(coloured, 0);
    EXPECT_EQ(translucent, 0);
    EXPECT_GT(transparent, 0);
    EXPECT_LT(transparent, decoded->w * decoded->h);
  }
}

// libpng's warnings and errors never reach the terminal: a picture that does not decode is told
// once, in the problem its caller reports.
TEST(PngKindsTest, LibpngSaysNothingOnTheTerminal) {
  SPngRecipe grey;
  grey.colour = PNG_COLOR_TYPE_GRAY;
  const std::vector<SChunk> chunks = Joined(WritePng(grey));
  std::vector<SChunk> badDepth = chunks;
  badDepth[0].data[8] = 3;  // no colour type has 3 bits
  std::vector<SChunk> badAncillary = chunks;
  badAncillary.insert(badAncillary.begin() + 1, {"tEXt", std::string("k\0v", 3), 1});
  std::vector<SChunk> cutStream = chunks;
  cutStream[Find(cutStream, "IDAT")].data.resize(20);
  const struct {
    const char* name;
    std::string png;
    bool decodes;
  } cases[] = {
      {"invalid bit depth", Bytes(badDepth), false},
      {"ancillary CRC wrong (a warning)", Bytes(badAncillary), true},
      {"stream cut short", Bytes(cutStream), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string problem;
    SurfacePtr picture;
    EXPECT_EQ(Terminal([&] { picture = ThroughDecodePicture(c.png, &problem); }), "");
    EXPECT_EQ(picture != nullptr, c.decodes);
    EXPECT_EQ(ThroughLibpng(c.png) != nullptr, c.decodes);
    if (!c.decodes) {
      EXPECT_EQ(problem.rfind("the PNG does not decode: ", 0), 0u) << problem;
    }
  }
}

namespace {

// The bits of a deflate stream: numbers least significant bit first, Huffman codes most
// significant bit first.
class CBitWriter {
 public:
  void Put(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      byte_ |= ((value >> i) & 1u) << used_;
      if (++used_ == 8) {
        bytes_ += static_cast<char>(byte_);
        byte_ = 0;
        used_ = 0;
      }
    }
  }
  void Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Put((code >> i) & 1u, 1);
  }
  std::string Bytes() const { return used_ == 0 ? bytes_ : bytes_ + static_cast<char>(byte_); }

 private:
  std::string bytes_;
  uint32_t byte_ = 0;
  int used_ = 0;
};

// A canonical Huffman code made of its code lengths.
struct SHuffman {
  explicit SHuffman(std::vector<int> lengthList) : lengths(std::move(lengthList)) {
    codes.resize(lengths.size());
    uint32_t code = 0;
    for (int bits = 1; bits <= 15; ++bits, code <<= 1) {
      for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        if (lengths[symbol] == bits) codes[symbol] = code++;
      }
    }
  }
  void Write(CBitWriter* bits, int symbol) const { bits->Code(codes[symbol], lengths[symbol]); }

  std::vector<int> lengths;
  std::vector<uint32_t> codes;
};

// Lengths only 1, 2 or 3 bits long: `count` of `length` (0 to 2 each), or a repeat.
struct SLengthRun {
  int symbol;  // 0 to 2 a length; 16 the last one again, 17 and 18 zeros
  int extra;   // the repeat's count less its least
};

// A dynamic block header (not the last block when `last` is false) declaring `literals` and
// `distances` codes whose lengths `runs` gives, through a code-length code of the lengths 0, 1
// and 2 and the three repeats.
void DynamicHeader(CBitWriter* bits, int literals, int distances,
                   const std::vector<SLengthRun>& runs, bool last = true) {
  std::vector<int> lengthCode(19, 0);
  lengthCode[0] = lengthCode[1] = 2;
  lengthCode[2] = lengthCode[16] = lengthCode[17] = lengthCode[18] = 3;
  const SHuffman precode(lengthCode);
  bits->Put(last ? 1 : 0, 1);
  bits->Put(2, 2);
  bits->Put(literals - 257, 5);
  bits->Put(distances - 1, 5);
  bits->Put(19 - 4, 4);
  static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  for (int symbol : order) bits->Put(lengthCode[symbol], 3);
  for (const SLengthRun& run : runs) {
    precode.Write(bits, run.symbol);
    if (run.symbol >= 16) bits->Put(run.extra, run.symbol == 16 ? 2 : run.symbol == 17 ? 3 : 7);
  }
}

void Zeros(std::vector<SLengthRun>* runs, int count) {
  for (; count >= 11; count -= std::min(count, 138))
    runs->push_back({18, std::min(count, 138) - 11});
  for (; count >= 3; count -= std::min(count, 10)) runs->push_back({17, std::min(count, 10) - 3});
  for (; count > 0; --count) runs->push_back({0, 0});
}

// The lengths of a code of the literal 0 (1 bit) and end-of-block (1 bit, or 2 with the length
// symbol 257 beside it), then `literals` - 257 (or 258) zeros and the distance code's `distances`.
std::vector<SLengthRun> Lengths(int literals, bool lengthSymbol,
                                const std::vector<SLengthRun>& distances) {
  std::vector<SLengthRun> runs = {{1, 0}};
  Zeros(&runs, 255);
  runs.push_back({lengthSymbol ? 2 : 1, 0});
  if (lengthSymbol) runs.push_back({2, 0});
  Zeros(&runs, literals - (lengthSymbol ? 258 : 257));
  runs.insert(runs.end(), distances.begin(), distances.end());
  return runs;
}

const SHuffman& FixedCode() {
  static const SHuffman code([] {
    std::vector<int> lengths(288);
    for (int s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    return lengths;
  }());
  return code;
}

// An 8-bit RGB PNG of `width` x `height` whose rows are all zero bytes (filter None, black), with
// `deflate` as its stream, the zlib header and Adler-32 of those rows around it.
std::string StreamPng(int width, int height, const std::string& deflate) {
  const std::string rows(static_cast<size_t>(height) * (width * 3 + 1), '\0');
  const uint32_t adler =
      adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(rows.data()), rows.size());
  const std::string header = Be32(width) + Be32(height) + std::string("\x08\x02\0\0\0", 5);
  return Bytes({{"IHDR", header},
                {"IDAT", std::string("\x78\x01", 2) + deflate + Be32(adler)},
                {"IEND", ""}});
}

// A stored block of `count` zero bytes, not the last.
void StoredZeros(CBitWriter* bits, int count) {
  bits->Put(0, 3);
  bits->Put(0, 5);  // to the byte boundary, as the block header stands at the start of one
  bits->Put(count, 16);
  bits->Put(~count & 0xFFFF, 16);
  for (int i = 0; i < count; ++i) bits->Put(0, 8);
}

}  // namespace

// Deflate streams that zlib, and so libpng, refuses while libdeflate takes them, each beside the
// same stream made sound: the quick decoder takes only the sound ones, and the picture is
// refused as libpng refuses it.
TEST(PlainPngTest, StreamsZlibRefusesAreRefused) {
  const SHuffman& fixed = FixedCode();
  // 7 bytes: the filter byte and 2 black pixels, each a literal 0 through a dynamic code.
  const auto literals = [](const SHuffman& code, CBitWriter* bits, int count) {
    for (int i = 0; i < count; ++i) code.Write(bits, 0);
  };
  const SHuffman zeroAndEnd([] {
    std::vector<int> lengths(257, 0);
    lengths[0] = lengths[256] = 1;
    return lengths;
  }());
  const SHuffman withLength([] {
    std::vector<int> lengths(258, 0);
    lengths[0] = 1;
    lengths[256] = lengths[257] = 2;
    return lengths;
  }());
  const auto dynamic = [&](int literalCount, int distanceCount,
                           std::vector<SLengthRun> distanceLengths) {
    CBitWriter bits;
    DynamicHeader(&bits, literalCount, distanceCount,
                  Lengths(literalCount, false, distanceLengths));
    literals(zeroAndEnd, &bits, 7);
    zeroAndEnd.Write(&bits, 256);
    return StreamPng(2, 1, bits.Bytes());
  };
  const auto fixedLength = [&](int symbol) {  // 1 literal and 258 bytes from 1 back: 86 pixels
    CBitWriter bits;
    bits.Put(1, 1);
    bits.Put(1, 2);
    fixed.Write(&bits, 0);
    fixed.Write(&bits, symbol);
    bits.Code(0, 5);
    fixed.Write(&bits, 256);
    return StreamPng(86, 1, bits.Bytes());
  };
  const auto fixedDistance = [&](int code) {  // 32772 stored, then 3 from 32769 back
    CBitWriter bits;
    StoredZeros(&bits, 32772);
    bits.Put(1, 1);
    bits.Put(1, 2);
    fixed.Write(&bits, 257);
    bits.Code(code, 5);
    bits.Put(code == 29 ? 32769 - 24577 : 0, code == 29 ? 13 : 14);
    fixed.Write(&bits, 256);
    return StreamPng(8, 1311, bits.Bytes());
  };
  const auto lengthThrough = [&](bool loneDistance, int pattern) {
    CBitWriter bits;
    DynamicHeader(&bits, 258, 1, Lengths(258, true, {{loneDistance ? 1 : 0, 0}}));
    literals(withLength, &bits, 2);
    withLength.Write(&bits, 257);
    bits.Put(pattern, 1);  // the distance: a code of 1 bit, or nothing to read it by
    literals(withLength, &bits, 2);
    withLength.Write(&bits, 256);
    return StreamPng(2, 1, bits.Bytes());
  };
  const auto loneEnd = [&](int pattern) {  // the rows stored, then a block of nothing
    CBitWriter bits;
    StoredZeros(&bits, 7);
    std::vector<SLengthRun> runs;
    Zeros(&runs, 256);
    runs.push_back({1, 0});
    runs.push_back({1, 0});
    DynamicHeader(&bits, 257, 1, runs);
    bits.Code(pattern, 1);
    return StreamPng(2, 1, bits.Bytes());
  };
  std::vector<SLengthRun> overrun = Lengths(257, false, {});
  overrun.push_back({17, 0});  // 3 zeros where 1 length is left
  CBitWriter overrunBits;
  DynamicHeader(&overrunBits, 257, 1, overrun);
  literals(zeroAndEnd, &overrunBits, 7);
  zeroAndEnd.Write(&overrunBits, 256);
  std::vector<SLengthRun> thirtyZeros;
  Zeros(&thirtyZeros, 30);
  std::vector<SLengthRun> oneAndThirtyZeros = {{1, 0}};
  oneAndThirtyZeros.insert(oneAndThirtyZeros.end(), thirtyZeros.begin(), thirtyZeros.end());

  const struct {
    const char* name;
    std::string png;
    bool sound;
  } cases[] = {
      {"fixed code, length symbol 285", fixedLength(285), true},
      {"fixed code, length symbol 286", fixedLength(286), false},
      {"fixed code, length symbol 287", fixedLength(287), false},
      {"fixed code, distance code 29", fixedDistance(29), true},
      {"fixed code, distance code 30", fixedDistance(30), false},
      {"fixed code, distance code 31", fixedDistance(31), false},
      {"dynamic code, 257 length codes", dynamic(257, 1, {{1, 0}}), true},
      {"dynamic code, 287 length codes", dynamic(287, 1, {{1, 0}}), false},
      {"dynamic code, 288 length codes", dynamic(288, 1, {{1, 0}}), false},
      {"dynamic code, 31 distance codes", dynamic(257, 31, oneAndThirtyZeros), false},
      {"code-length repeat past the lengths", StreamPng(2, 1, overrunBits.Bytes()), false},
      {"lone distance code, its code", lengthThrough(true, 0), true},
      {"lone distance code, the other pattern", lengthThrough(true, 1), false},
      {"match with an empty distance code", lengthThrough(false, 1), false},
      {"lone end-of-block code, its code", loneEnd(0), true},
      {"lone end-of-block code, the other pattern", loneEnd(1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ThroughLibpng(c.png) != nullptr, c.sound);
    EXPECT_EQ(ThroughQuickDecoder(c.png) != nullptr, c.sound);
    EXPECT_EQ(DecodesAsLibpng(c.png), c.sound);
  }
}
