// TOVI Theme Studio
// Picture files: vetting by content and size, then decoding by the decoder of the type alone.
#include "skin/picturefile.h"

#include <SDL_image.h>
#include <gif_lib.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "draw/surface.h"
#include "skin/plainpng.h"

namespace {

// Picture files up to this size are read whole before they are checked and decoded.
constexpr Sint64 kMaxPictureFileInMemory = 4L << 20;

// Reads a picture's header fields from a stream; every read says whether the bytes were there.
class CHeaderReader {
 public:
  explicit CHeaderReader(SDL_RWops* stream) : stream_(stream) {}

  bool Bytes(void* out, int count) {
    return count == 0 || SDL_RWread(stream_, out, 1, count) == count;
  }
  bool Byte(uint8_t* value) { return Bytes(value, 1); }
  bool Skip(int count) { return SDL_RWseek(stream_, count, RW_SEEK_CUR) >= 0; }
  // Bytes from the position to the end of the stream; -1 when the stream cannot tell.
  Sint64 Left() {
    const Sint64 at = SDL_RWtell(stream_);
    const Sint64 end = SDL_RWseek(stream_, 0, RW_SEEK_END);
    if (at < 0 || end < at || SDL_RWseek(stream_, at, RW_SEEK_SET) != at) return -1;
    return end - at;
  }
  // GIF data sub-blocks up to and including the empty one that ends them.
  bool SkipSubBlocks() {
    for (uint8_t length; Byte(&length);) {
      if (length == 0) return true;
      if (!Skip(length)) return false;
    }
    return false;
  }

 private:
  SDL_RWops* stream_;
};

uint16_t Le16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }
uint16_t Be16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]); }
uint32_t Le32(const uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}
uint32_t Be32(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// Records why a picture is refused; always false, so checks can return it.
bool Refuse(std::string* problem, const std::string& why) {
  if (problem != nullptr) *problem = why;
  return false;
}

bool WithinLimits(const SPictureLimits& limits, long width, long height, std::string* problem) {
  if (width <= 0 || height <= 0) return Refuse(problem, "the picture has no pixels");
  if (width > limits.side || height > limits.side || width * height > limits.pixels) {
    return Refuse(problem, std::to_string(width) + " x " + std::to_string(height) +
                               " is larger than a picture may be (" + std::to_string(limits.side) +
                               " pixels a side, " + std::to_string(limits.pixels) +
                               " pixels in all)");
  }
  return true;
}

int ColourTableBytes(uint8_t packed) { return 3 << ((packed & 0x07) + 1); }

// The GIF structure giflib is handed: header, logical screen, extensions, and the first image
// with its colour table, LZW code size and data sub-blocks, the image inside the screen.
bool VetGif(CHeaderReader* reader, SPictureInfo* info, std::string* problem,
            const SPictureLimits& limits) {
  uint8_t header[13];
  if (!reader->Bytes(header, sizeof(header))) return Refuse(problem, "the GIF header is cut short");
  const int screen_width = Le16(header + 6), screen_height = Le16(header + 8);
  if (!WithinLimits(limits, screen_width, screen_height, problem)) return false;
  const bool global_table = (header[10] & 0x80) != 0;
  if (global_table && !reader->Skip(ColourTableBytes(header[10]))) {
    return Refuse(problem, "the GIF colour table is cut short");
  }
  for (;;) {
    uint8_t block;
    if (!reader->Byte(&block)) return Refuse(problem, "the GIF ends before its first image");
    if (block == 0x21) {
      uint8_t label;
      if (!reader->Byte(&label) || !reader->SkipSubBlocks()) {
        return Refuse(problem, "a GIF extension is cut short");
      }
      continue;
    }
    if (block == 0x3B) return Refuse(problem, "the GIF holds no image");
    if (block != 0x2C) return Refuse(problem, "the GIF holds a block of an unknown kind");

    uint8_t image[9];
    if (!reader->Bytes(image, sizeof(image))) return Refuse(problem, "a GIF image is cut short");
    const int left = Le16(image), top = Le16(image + 2);
    const int width = Le16(image + 4), height = Le16(image + 6);
    if (!WithinLimits(limits, width, height, problem)) return false;
    if (left + width > screen_width || top + height > screen_height) {
      return Refuse(problem, "the GIF image lies outside its logical screen");
    }
    const bool local_table = (image[8] & 0x80) != 0;
    if (local_table && !reader->Skip(ColourTableBytes(image[8]))) {
      return Refuse(problem, "the GIF colour table is cut short");
    }
    if (!local_table && !global_table) return Refuse(problem, "the GIF has no colour table");
    uint8_t code_size;
    if (!reader->Byte(&code_size) || code_size < 2 || code_size > 8) {
      return Refuse(problem, "the GIF image has an LZW code size outside 2 to 8");
    }
    if (!reader->SkipSubBlocks()) return Refuse(problem, "the GIF image data is cut short");
    *info = {PictureType::Gif, width, height};
    return true;
  }
}

bool VetPng(CHeaderReader* reader, SPictureInfo* info, std::string* problem,
            const SPictureLimits& limits) {
  uint8_t header[24];  // signature, then the IHDR chunk's length, type, width and height
  if (!reader->Bytes(header, sizeof(header)) || Be32(header + 8) != 13 ||
      std::memcmp(header + 12, "IHDR", 4) != 0) {
    return Refuse(problem, "the PNG does not start with its header chunk");
  }
  const uint32_t width = Be32(header + 16), height = Be32(header + 20);
  if (width > INT32_MAX || height > INT32_MAX) return WithinLimits(limits, INT32_MAX, 1, problem);
  if (!WithinLimits(limits, width, height, problem)) return false;
  // Through a reader that ignores short reads (SDL_image's), libpng takes a chunk length that runs
  // past the end at its word and checksums up to 2 GB of nothing, a hang of many seconds; every
  // chunk up to IEND must therefore lie within the file, whichever decoder reads it.
  if (!reader->Skip(13 - 8 + 4)) return Refuse(problem, "the PNG header chunk is cut short");
  for (;;) {
    uint8_t chunk[8];
    const Sint64 left = reader->Left();
    if (left < 12 || !reader->Bytes(chunk, sizeof(chunk))) {
      return Refuse(problem, "the PNG ends before its end chunk");
    }
    const uint32_t length = Be32(chunk);
    if (length > INT32_MAX - 4 || 12 + Sint64{length} > left) {
      return Refuse(problem, "a PNG chunk runs past the end of the file");
    }
    if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
    if (!reader->Skip(static_cast<int>(length) + 4))
      return Refuse(problem, "the PNG cannot be read");
  }
  *info = {PictureType::Png, static_cast<int>(width), static_cast<int>(height)};
  return true;
}

// Walks the markers up to the frame header, which holds the size.
bool VetJpeg(CHeaderReader* reader, SPictureInfo* info, std::string* problem,
             const SPictureLimits& limits) {
  uint8_t start[2];
  if (!reader->Bytes(start, 2)) return Refuse(problem, "the JPEG is cut short");
  for (;;) {
    uint8_t marker;
    if (!reader->Byte(&marker) || marker != 0xFF) {
      return Refuse(problem, "the JPEG ends or breaks before its frame header");
    }
    do {
      if (!reader->Byte(&marker)) return Refuse(problem, "the JPEG is cut short");
    } while (marker == 0xFF);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length follows
    if (marker == 0xD9 || marker == 0xDA) return Refuse(problem, "the JPEG has no frame header");
    uint8_t length[2];
    if (!reader->Bytes(length, 2) || Be16(length) < 2) {
      return Refuse(problem, "a JPEG segment is broken");
    }
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (!frame) {
      if (!reader->Skip(Be16(length) - 2)) return Refuse(problem, "a JPEG segment is cut short");
      continue;
    }
    uint8_t size[5];  // precision, height, width
    if (Be16(length) < 2 + 5 || !reader->Bytes(size, sizeof(size))) {
      return Refuse(problem, "the JPEG frame header is cut short");
    }
    const int height = Be16(size + 1), width = Be16(size + 3);
    if (!WithinLimits(limits, width, height, problem)) return false;
    *info = {PictureType::Jpeg, width, height};
    return true;
  }
}

bool VetBmp(CHeaderReader* reader, SPictureInfo* info, std::string* problem,
            const SPictureLimits& limits) {
  uint8_t header[30];  // file header, info header size, then the core of every info header kind
  if (!reader->Bytes(header, 18)) return Refuse(problem, "the BMP header is cut short");
  const uint32_t info_size = Le32(header + 14);
  long width, height;
  int planes, bits;
  if (info_size == 12) {
    if (!reader->Bytes(header + 18, 8)) return Refuse(problem, "the BMP header is cut short");
    width = Le16(header + 18);
    height = Le16(header + 20);
    planes = Le16(header + 22);
    bits = Le16(header + 24);
  } else if (info_size >= 40 && info_size <= 124) {
    if (!reader->Bytes(header + 18, 12)) return Refuse(problem, "the BMP header is cut short");
    width = static_cast<int32_t>(Le32(header + 18));
    height = static_cast<int32_t>(Le32(header + 22));
    height = height < 0 ? -height : height;  // top-down rows
    planes = Le16(header + 26);
    bits = Le16(header + 28);
  } else {
    return Refuse(problem, "the BMP has an information header of an unknown kind");
  }
  if (planes != 1 ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
    return Refuse(problem, "the BMP has a pixel layout of an unknown kind");
  }
  if (!WithinLimits(limits, width, height, problem)) return false;
  *info = {PictureType::Bmp, static_cast<int>(width), static_cast<int>(height)};
  return true;
}

bool VetPcx(CHeaderReader* reader, SPictureInfo* info, std::string* problem,
            const SPictureLimits& limits) {
  uint8_t header[128];
  if (!reader->Bytes(header, sizeof(header))) return Refuse(problem, "the PCX header is cut short");
  // SDL_image reads the window and the row length as signed 16-bit numbers.
  const int bits = header[3], planes = header[65];
  const int left = static_cast<int16_t>(Le16(header + 4));
  const int top = static_cast<int16_t>(Le16(header + 6));
  const long width = static_cast<int16_t>(Le16(header + 8)) - left + 1;
  const long height = static_cast<int16_t>(Le16(header + 10)) - top + 1;
  const long line = static_cast<int16_t>(Le16(header + 66));
  if (header[2] != 1) return Refuse(problem, "the PCX is not run-length encoded");
  if (left < 0 || top < 0) return Refuse(problem, "the PCX window starts before its origin");
  const bool known =
      (bits == 1 && planes >= 1 && planes <= 4) || (bits == 8 && (planes == 1 || planes == 3));
  if (!known) return Refuse(problem, "the PCX has a pixel layout of an unknown kind");
  if (!WithinLimits(limits, width, height, problem)) return false;
  if (line < (width * bits + 7) / 8) {
    return Refuse(problem, "the PCX rows are shorter than its width");
  }
  if (line > limits.side + 1) {
    return Refuse(problem, "the PCX rows are longer than a picture may be");
  }
  *info = {PictureType::Pcx, static_cast<int>(width), static_cast<int>(height)};
  return true;
}

// giflib reads through the SDL stream it is handed.
int ReadGif(GifFileType* gif, GifByteType* out, int count) {
  return SDL_RWread(static_cast<SDL_RWops*>(gif->UserData), out, 1, count);
}

struct SGifClose {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The first image of a GIF as an 8-bit surface with its colour table, and the transparent index
// of the graphic control block before it as the colour key.
SurfacePtr DecodeGif(SDL_RWops* stream) {
  int error = 0;
  const std::unique_ptr<GifFileType, SGifClose> gif(DGifOpen(stream, ReadGif, &error));
  if (gif == nullptr) return nullptr;
  int transparent = -1;
  for (;;) {
    GifRecordType record;
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return nullptr;
    if (record == EXTENSION_RECORD_TYPE) {
      int code;
      GifByteType* data = nullptr;
      if (DGifGetExtension(gif.get(), &code, &data) == GIF_ERROR) return nullptr;
      if (code == GRAPHICS_EXT_FUNC_CODE && data != nullptr && data[0] >= 4) {
        transparent = (data[1] & 0x01) != 0 ? data[4] : -1;
      }
      while (data != nullptr) {
        if (DGifGetExtensionNext(gif.get(), &data) == GIF_ERROR) return nullptr;
      }
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif.get()) == GIF_ERROR) {
      return nullptr;
    }
    break;
  }
  const GifImageDesc& image = gif->Image;
  const ColorMapObject* colours = image.ColorMap != nullptr ? image.ColorMap : gif->SColorMap;
  if (colours == nullptr) return nullptr;
  SurfacePtr picture(SDL_CreateRGBSurface(SDL_SWSURFACE, image.Width, image.Height, 8, 0, 0, 0, 0));
  if (picture == nullptr) return nullptr;
  SDL_Color palette[256];
  const int count = colours->ColorCount < 256 ? colours->ColorCount : 256;
  for (int i = 0; i < count; ++i) {
    palette[i] = {colours->Colors[i].Red, colours->Colors[i].Green, colours->Colors[i].Blue, 0};
  }
  SDL_SetColors(picture.get(), palette, 0, count);
  // Interlaced rows come in four passes: every 8th from 0, every 8th from 4, every 4th from 2,
  // every 2nd from 1.
  static const int passStart[4] = {0, 4, 2, 1};
  static const int passStep[4] = {8, 8, 4, 2};
  const int passes = image.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const int step = image.Interlace ? passStep[pass] : 1;
    for (int y = image.Interlace ? passStart[pass] : 0; y < image.Height; y += step) {
      auto* row = static_cast<GifPixelType*>(picture->pixels) + y * picture->pitch;
      if (DGifGetLine(gif.get(), row, image.Width) == GIF_ERROR) return nullptr;
    }
  }
  if (transparent >= 0) SDL_SetColorKey(picture.get(), SDL_SRCCOLORKEY, transparent);
  return picture;
}

bool SameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
  if (a->BitsPerPixel != b->BitsPerPixel || a->Rmask != b->Rmask || a->Gmask != b->Gmask ||
      a->Bmask != b->Bmask || a->Amask != b->Amask ||
      (a->palette == nullptr) != (b->palette == nullptr)) {
    return false;
  }
  return a->palette == nullptr || (a->palette->ncolors == b->palette->ncolors &&
                                   std::memcmp(a->palette->colors, b->palette->colors,
                                               sizeof(SDL_Color) * a->palette->ncolors) == 0);
}

const Uint8* Row(const SDL_Surface* picture, int y) {
  return static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
}

// libpng reads through the SDL stream; a short read is an error, as a file cut short must be.
void ReadPng(png_structp png, png_bytep out, png_size_t count) {
  auto* stream = static_cast<SDL_RWops*>(png_get_io_ptr(png));
  if (SDL_RWread(stream, out, 1, count) != static_cast<int>(count)) png_error(png, "cut short");
}

// libpng's errors end the read and its warnings are dropped, neither on the terminal: the
// caller says in one line what became of the picture. The error's text is kept where the read
// gave a place for it.
constexpr size_t kPngReasonBytes = 160;
[[noreturn]] void PngFailed(png_structp png, png_const_charp message) {
  if (auto* reason = static_cast<char*>(png_get_error_ptr(png))) {
    std::snprintf(reason, kPngReasonBytes, "%s", message);
  }
  png_longjmp(png, 1);
}
void PngWarned(png_structp, png_const_charp) {}

// A read and its information, destroyed together.
struct SPngRead {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~SPngRead() { png_destroy_read_struct(&png, &info, nullptr); }
};

// Runs `step`, a piece of the read, and says whether libpng went through it. Nothing that needs a
// destructor may live in `step` or here when libpng jumps back.
template <typename Step>
bool PngStep(png_structp png, const Step& step) {
  if (setjmp(png_jmpbuf(png))) return false;
  step();
  return true;
}

// Any PNG through libpng, read up to IEND: palette, grey and fewer than 8 bits expanded, a
// transparent colour made alpha, 16 bits cut to their high byte (as SDL_image cut them). The
// result has 8-bit RGB, or RGBA when the file has alpha or a transparent colour, in the surface
// the quick decoder makes of the plain kinds.
SurfacePtr DecodePng(SDL_RWops* stream, std::string* problem) {
  char reason[kPngReasonBytes] = "";
  SPngRead read;
  read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reason, PngFailed, PngWarned);
  if (read.png != nullptr) read.info = png_create_info_struct(read.png);
  if (read.info == nullptr) {
    Refuse(problem, "no memory to read the PNG");
    return nullptr;
  }
  png_structp png = read.png;
  png_infop info = read.info;
  png_set_read_fn(png, stream, ReadPng);
  const bool headed = PngStep(png, [png, info] {
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
  });
  const png_uint_32 width = headed ? png_get_image_width(png, info) : 0;
  const png_uint_32 height = headed ? png_get_image_height(png, info) : 0;
  const int channels = headed ? png_get_channels(png, info) : 0;
  if (!headed || (channels != 3 && channels != 4) || width > INT32_MAX || height > INT32_MAX ||
      png_get_rowbytes(png, info) != size_t{width} * channels) {
    Refuse(problem, reason[0] != '\0' ? reason : "libpng cannot read it");
    return nullptr;
  }
  // Bytes R, G, B (and A) in memory order, whatever the machine's byte order.
  const bool alpha = channels == 4;
  const bool big = SDL_BYTEORDER == SDL_BIG_ENDIAN;
  const Uint32 red = big ? (alpha ? 0xFF000000 : 0xFF0000) : 0x0000FF;
  const Uint32 green = big ? (alpha ? 0x00FF0000 : 0x00FF00) : 0x00FF00;
  const Uint32 blue = big ? (alpha ? 0x0000FF00 : 0x0000FF) : 0xFF0000;
  const Uint32 opacity = alpha ? (big ? 0x000000FF : 0xFF000000) : 0;
  SurfacePtr picture(SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(width),
                                          static_cast<int>(height), channels * 8, red, green, blue,
                                          opacity));
  if (picture == nullptr) {
    Refuse(problem,
           "no memory for a picture of " + std::to_string(width) + " x " + std::to_string(height));
    return nullptr;
  }
  std::vector<png_bytep> rows(height);
  for (png_uint_32 y = 0; y < height; ++y) {
    rows[y] = static_cast<png_bytep>(picture->pixels) + size_t{y} * picture->pitch;
  }
  png_bytepp rowList = rows.data();
  const bool whole = PngStep(png, [png, info, rowList] {
    png_read_image(png, rowList);
    png_read_end(png, info);
  });
  if (!whole) {
    Refuse(problem, reason[0] != '\0' ? reason : "libpng cannot read it");
    return nullptr;
  }
  return picture;
}

enum class RowVerdict { Differs, Unsure };

// Reads the PNG at the stream's position row by row against `picture` and stops at the first
// row that differs. Only for the plain kinds (8-bit RGB or RGBA, not interlaced, no transparent
// colour) whose rows libpng hands out exactly as SDL_image lays them out in a surface of
// `picture`'s format; anything else, a file libpng refuses, and rows all equal are Unsure, for
// the whole decode to settle.
RowVerdict FirstRowDiffers(SDL_RWops* stream, SDL_Surface* picture) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarned);
  if (png == nullptr) return RowVerdict::Unsure;
  png_infop info = png_create_info_struct(png);
  std::vector<png_byte> row;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return RowVerdict::Unsure;
  }
  png_set_read_fn(png, stream, ReadPng);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  RowVerdict verdict = RowVerdict::Unsure;
  const SDL_PixelFormat* format = picture->format;
  const bool alpha = colour == PNG_COLOR_TYPE_RGB_ALPHA;
  // The layout SDL_image gives these kinds: bytes R, G, B (and A) in memory order.
  const bool plain = SDL_BYTEORDER == SDL_LIL_ENDIAN && depth == 8 &&
                     (colour == PNG_COLOR_TYPE_RGB || alpha) && interlace == PNG_INTERLACE_NONE &&
                     !png_get_valid(png, info, PNG_INFO_tRNS) && HasRgbMasks(format, alpha);
  if (width != static_cast<png_uint_32>(picture->w) ||
      height != static_cast<png_uint_32>(picture->h)) {
    verdict = RowVerdict::Differs;  // a PNG decodes to the size its header gives
  } else if (plain) {
    const size_t bytes = static_cast<size_t>(picture->w) * format->BytesPerPixel;
    row.resize(png_get_rowbytes(png, info));
    if (row.size() == bytes) {
      for (int y = 0; y < picture->h && verdict == RowVerdict::Unsure; ++y) {
        png_read_row(png, row.data(), nullptr);
        if (std::memcmp(row.data(), Row(picture, y), bytes) != 0) verdict = RowVerdict::Differs;
      }
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return verdict;
}

}  // namespace

bool SamePicture(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->pitch != b->pitch || !SameFormat(a->format, b->format)) {
    return false;
  }
  const size_t bytes = static_cast<size_t>(a->w) * a->format->BytesPerPixel;
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(Row(a, y), Row(b, y), bytes) != 0) return false;
  }
  return true;
}

bool PictureFileEquals(const std::string& path, SDL_Surface* picture) {
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  if (stream == nullptr) return false;
  uint8_t magic[8] = {};
  bool differs = false;
  // A row that differs settles it whatever the rest of the file holds: were it undecodable, the
  // answer would be the same.
  if (SDL_RWread(stream, magic, 1, sizeof(magic)) == sizeof(magic) &&
      std::memcmp(magic, "\x89PNG\r\n\x1a\n", 8) == 0 && SDL_RWseek(stream, 0, RW_SEEK_SET) == 0) {
    differs = FirstRowDiffers(stream, picture) == RowVerdict::Differs;
  }
  SDL_RWclose(stream);
  if (differs) return false;
  const SurfacePtr decoded = LoadPictureFile(path);
  return decoded != nullptr && SamePicture(decoded.get(), picture);
}

const char* PictureTypeName(PictureType type) {
  switch (type) {
    case PictureType::Gif:
      return "GIF";
    case PictureType::Png:
      return "PNG";
    case PictureType::Jpeg:
      return "JPEG";
    case PictureType::Bmp:
      return "BMP";
    case PictureType::Pcx:
      return "PCX";
  }
  return "?";
}

bool VetPicture(SDL_RWops* stream, SPictureInfo* info, std::string* problem,
                const SPictureLimits& limits) {
  if (stream == nullptr) return Refuse(problem, "the file cannot be read");
  const Sint64 start = SDL_RWtell(stream);
  uint8_t magic[8] = {};
  const int got = SDL_RWread(stream, magic, 1, sizeof(magic));
  if (got <= 0 || SDL_RWseek(stream, start, RW_SEEK_SET) != start) {
    return Refuse(problem, "the file is empty or cannot be read");
  }
  CHeaderReader reader(stream);
  bool vetted;
  if (got >= 6 && (std::memcmp(magic, "GIF87a", 6) == 0 || std::memcmp(magic, "GIF89a", 6) == 0)) {
    vetted = VetGif(&reader, info, problem, limits);
  } else if (got >= 8 && std::memcmp(magic, "\x89PNG\r\n\x1a\n", 8) == 0) {
    vetted = VetPng(&reader, info, problem, limits);
  } else if (got >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
    vetted = VetJpeg(&reader, info, problem, limits);
  } else if (got >= 2 && magic[0] == 'B' && magic[1] == 'M') {
    vetted = VetBmp(&reader, info, problem, limits);
  } else if (magic[0] == 0x0A && got >= 2 && magic[1] <= 5) {
    vetted = VetPcx(&reader, info, problem, limits);
  } else {
    vetted = Refuse(problem, "not a GIF, PNG, JPEG, BMP or PCX picture");
  }
  SDL_RWseek(stream, start, RW_SEEK_SET);
  return vetted;
}

SurfacePtr DecodePicture(SDL_RWops* stream, std::string* problem, const SPictureLimits& limits) {
  SPictureInfo info;
  if (!VetPicture(stream, &info, problem, limits)) return nullptr;
  SurfacePtr picture;
  std::string reason;
  switch (info.type) {
    case PictureType::Gif:
      picture = DecodeGif(stream);
      break;
    case PictureType::Png:
      // Skins are plain 8-bit RGB and RGBA files; libpng takes whatever else there is. SDL_image
      // is not asked: it makes a 16-bit surface of grey and alpha byte pairs of a grey picture
      // with a transparent colour, and libpng talks on the terminal through it.
      picture = DecodePlainPng(stream);
      if (picture == nullptr) picture = DecodePng(stream, &reason);
      break;
    case PictureType::Jpeg:
      picture.reset(IMG_LoadJPG_RW(stream));
      break;
    case PictureType::Bmp:
      picture.reset(IMG_LoadBMP_RW(stream));
      break;
    case PictureType::Pcx:
      picture.reset(IMG_LoadPCX_RW(stream));
      break;
  }
  if (picture == nullptr) {
    Refuse(problem, std::string("the ") + PictureTypeName(info.type) + " does not decode" +
                        (reason.empty() ? "" : ": " + reason));
  }
  return picture;
}

namespace {

// A stream over `size` bytes from `start` of a file it owns: a decoder reading it meets the end
// of those bytes as the end of a file.
struct SFileWindow {
  SDL_RWops* file;
  Sint64 start;
  Sint64 size;
  Sint64 at;
};

SFileWindow* WindowOf(SDL_RWops* stream) {
  return static_cast<SFileWindow*>(stream->hidden.unknown.data1);
}

int SDLCALL SeekWindow(SDL_RWops* stream, int offset, int whence) {
  SFileWindow* window = WindowOf(stream);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? window->at : window->size;
  const Sint64 to = base + offset;
  if (to < 0 || to > INT32_MAX || SDL_RWseek(window->file, window->start + to, RW_SEEK_SET) < 0) {
    return -1;
  }
  window->at = to;
  return static_cast<int>(to);
}

int SDLCALL ReadWindow(SDL_RWops* stream, void* out, int size, int count) {
  SFileWindow* window = WindowOf(stream);
  if (size <= 0 || count <= 0 || window->at >= window->size) return 0;
  const Sint64 fit = (window->size - window->at) / size;
  const int got = SDL_RWread(window->file, out, size, static_cast<int>(fit < count ? fit : count));
  if (got > 0) window->at += Sint64{got} * size;
  return got;
}

int SDLCALL WriteWindow(SDL_RWops*, const void*, int, int) { return -1; }

int SDLCALL CloseWindow(SDL_RWops* stream) {
  SFileWindow* window = WindowOf(stream);
  SDL_RWclose(window->file);
  delete window;
  SDL_FreeRW(stream);
  return 0;
}

// The window of `size` bytes from `start` of `file`, which it takes over; null (with `file`
// closed) when there is no memory for it.
SDL_RWops* OpenWindow(SDL_RWops* file, Sint64 start, Sint64 size) {
  SDL_RWops* stream = SDL_AllocRW();
  auto* window = new (std::nothrow) SFileWindow{file, start, size, 0};
  if (stream == nullptr || window == nullptr || SDL_RWseek(file, start, RW_SEEK_SET) < 0) {
    if (stream != nullptr) SDL_FreeRW(stream);
    delete window;
    SDL_RWclose(file);
    return nullptr;
  }
  stream->seek = SeekWindow;
  stream->read = ReadWindow;
  stream->write = WriteWindow;
  stream->close = CloseWindow;
  stream->hidden.unknown.data1 = window;
  return stream;
}

// Decodes the `size` bytes at `offset` of the open file `file` as a picture file of exactly those
// bytes, and closes the file. `size` -1 means the rest of the file.
SurfacePtr DecodeFileBytes(SDL_RWops* file, Sint64 offset, Sint64 size, std::string* problem) {
  const Sint64 end = SDL_RWseek(file, 0, RW_SEEK_END);
  if (size < 0) size = end - offset;
  if (end < 0 || offset < 0 || size < 0 || offset + size > end) {
    SDL_RWclose(file);
    Refuse(problem, end < 0 ? "the file cannot be read"
                            : "the file is shorter than the place of the picture in it");
    return nullptr;
  }
  if (size > kMaxPictureFileInMemory) {
    SDL_RWops* window = OpenWindow(file, offset, size);
    if (window == nullptr) {
      Refuse(problem, "the file cannot be read");
      return nullptr;
    }
    SurfacePtr picture = DecodePicture(window, problem);
    SDL_RWclose(window);
    return picture;
  }
  // The checks walk the picture before the decoder reads it again; from memory both are plain
  // reads, where the file stream drops its buffer and asks the system at every seek.
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  const int got = size > 0 && SDL_RWseek(file, offset, RW_SEEK_SET) == offset
                      ? SDL_RWread(file, bytes.data(), 1, static_cast<int>(size))
                      : 0;
  SDL_RWclose(file);
  // A file that shrank meanwhile is taken as it was read, as a stream would have found it.
  SDL_RWops* memory = got > 0 ? SDL_RWFromConstMem(bytes.data(), got) : nullptr;
  if (memory == nullptr) {
    Refuse(problem, "the file is empty or cannot be read");
    return nullptr;
  }
  SurfacePtr picture = DecodePicture(memory, problem);
  SDL_RWclose(memory);
  return picture;
}

}  // namespace

SurfacePtr LoadPictureFile(const std::string& path, std::string* problem) {
  return LoadPictureAt(path, 0, -1, problem);
}

SurfacePtr LoadPictureAt(const std::string& path, long offset, long size, std::string* problem) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) {
    Refuse(problem, "the file cannot be opened");
    return nullptr;
  }
  return DecodeFileBytes(file, offset, size, problem);
}
