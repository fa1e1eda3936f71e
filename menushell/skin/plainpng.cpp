// TOVI Theme Studio
// A quick decoder for the one kind of PNG that skins and the default theme are made of.
#include "skin/plainpng.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// libpng refuses pictures wider or higher than this.
constexpr uint32_t kMaxSide = 1000000;
// Larger pictures are left to libpng; no skin or photo comes near.
constexpr uint64_t kMaxRawBytes = 256u << 20;
// libpng refuses a chunk larger than this, an IDAT only when it is also larger than the image
// data; what it makes of the ancillary ones it takes is its own business.
constexpr uint32_t kMaxChunkBytes = 8000000;
// The inflate buffer each thread keeps between pictures: the largest skin picture needs about
// 1 MB; photos larger than this take a buffer of their own.
constexpr uint64_t kMaxKeptRawBytes = 2u << 20;

uint32_t Be32(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

bool Read(SDL_RWops* stream, void* out, size_t count) {
  return count == 0 ||
         SDL_RWread(stream, out, 1, static_cast<int>(count)) == static_cast<int>(count);
}

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Reads the rest of a chunk — its data, appended to `data` when given, else passed over — and
// says whether the stored CRC is the one of its type and data.
bool ReadChunkRest(SDL_RWops* stream, const uint8_t* type, uint32_t length,
                   std::vector<uint8_t>* data) {
  uint32_t crc = libdeflate_crc32(0, type, 4);
  if (data != nullptr) {
    const size_t at = data->size();
    data->resize(at + length);
    if (!Read(stream, data->data() + at, length)) return false;
    crc = libdeflate_crc32(crc, data->data() + at, length);
  } else {
    uint8_t piece[4096];
    for (uint32_t left = length; left > 0;) {
      const uint32_t count = left < sizeof(piece) ? left : sizeof(piece);
      if (!Read(stream, piece, count)) return false;
      crc = libdeflate_crc32(crc, piece, count);
      left -= count;
    }
  }
  uint8_t stored[4];
  return Read(stream, stored, sizeof(stored)) && Be32(stored) == crc;
}

// The filters that look left keep the pixel to the left (and the one above it) in registers:
// read back from the row, every byte would wait for the store before it.
template <int kBytesPerPixel>
void UndoSub(const uint8_t* raw, uint8_t* out, size_t pixels) {
  uint8_t a[kBytesPerPixel] = {};
  for (size_t p = 0; p < pixels; ++p, raw += kBytesPerPixel, out += kBytesPerPixel) {
#pragma GCC unroll 4
    for (int k = 0; k < kBytesPerPixel; ++k) out[k] = a[k] = static_cast<uint8_t>(raw[k] + a[k]);
  }
}

template <int kBytesPerPixel>
void UndoAverage(const uint8_t* raw, const uint8_t* up, uint8_t* out, size_t pixels) {
  int a[kBytesPerPixel] = {};
  for (size_t p = 0; p < pixels;
       ++p, raw += kBytesPerPixel, up += kBytesPerPixel, out += kBytesPerPixel) {
#pragma GCC unroll 4
    for (int k = 0; k < kBytesPerPixel; ++k) {
      a[k] = (raw[k] + ((a[k] + up[k]) >> 1)) & 0xFF;
      out[k] = static_cast<uint8_t>(a[k]);
    }
  }
}

template <int kBytesPerPixel>
void UndoPaeth(const uint8_t* raw, const uint8_t* up, uint8_t* out, size_t pixels) {
  int a[kBytesPerPixel] = {}, c[kBytesPerPixel] = {};
  for (size_t p = 0; p < pixels;
       ++p, raw += kBytesPerPixel, up += kBytesPerPixel, out += kBytesPerPixel) {
#pragma GCC unroll 4
    for (int k = 0; k < kBytesPerPixel; ++k) {
      const int b = up[k];
      // The neighbour nearest to a + b - c, left before above before above-left on ties.
      const int pa = std::abs(b - c[k]), pb = std::abs(a[k] - c[k]);
      const int pc = std::abs(a[k] + b - 2 * c[k]);
      const int nearest = ((pa <= pb) & (pa <= pc)) ? a[k] : pb <= pc ? b : c[k];
      a[k] = (raw[k] + nearest) & 0xFF;
      c[k] = b;
      out[k] = static_cast<uint8_t>(a[k]);
    }
  }
}

// Undoes the row filters of `raw` (each row its filter byte, then the filtered bytes) into the
// picture's rows; false at a filter byte that names no filter.
template <int kBytesPerPixel>
bool Unfilter(const uint8_t* raw, SDL_Surface* picture) {
  const size_t pixels = static_cast<size_t>(picture->w);
  const size_t bytes = pixels * kBytesPerPixel;
  const std::vector<uint8_t> zeros(bytes, 0);  // the row above the first
  const uint8_t* up = zeros.data();
  for (int y = 0; y < picture->h; ++y, raw += bytes) {
    uint8_t* out = static_cast<uint8_t*>(picture->pixels) + static_cast<size_t>(y) * picture->pitch;
    const uint8_t filter = *raw++;
    switch (filter) {
      case 0:
        std::memcpy(out, raw, bytes);
        break;
      case 1:
        UndoSub<kBytesPerPixel>(raw, out, pixels);
        break;
      case 2:
        for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(raw[i] + up[i]);
        break;
      case 3:
        UndoAverage<kBytesPerPixel>(raw, up, out, pixels);
        break;
      case 4:
        UndoPaeth<kBytesPerPixel>(raw, up, out, pixels);
        break;
      default:
        return false;
    }
    up = out;
  }
  return true;
}

SurfacePtr Decode(SDL_RWops* stream) {
  uint8_t head[8];
  if (!Read(stream, head, sizeof(head)) || std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0) {
    return nullptr;
  }
  std::vector<uint8_t> header;
  if (!Read(stream, head, sizeof(head)) || Be32(head) != 13 || std::memcmp(head + 4, "IHDR", 4) ||
      !ReadChunkRest(stream, head + 4, 13, &header)) {
    return nullptr;
  }
  const uint32_t width = Be32(header.data()), height = Be32(header.data() + 4);
  const int depth = header[8], colour = header[9];
  const bool alpha = colour == 6;
  // Bit depth 8, RGB or RGBA, deflate, the standard filters, no interlacing.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || depth != 8 ||
      (colour != 2 && !alpha) || header[10] != 0 || header[11] != 0 || header[12] != 0) {
    return nullptr;
  }
  const int bytes_per_pixel = alpha ? 4 : 3;
  const uint64_t raw_bytes = uint64_t{height} * (uint64_t{width} * bytes_per_pixel + 1);
  if (raw_bytes > kMaxRawBytes) return nullptr;
  // Deflate at its worst stores the data with five bytes a block of 65535; anything beyond that
  // is not from a plain encoder.
  const uint64_t max_idat = raw_bytes + raw_bytes / 8 + 1024;

  // The chunks up to IEND: the IDATs in one run, nothing critical besides, no tRNS.
  std::vector<uint8_t> idat;
  bool idat_seen = false, idat_ended = false;
  for (;;) {
    if (!Read(stream, head, sizeof(head))) return nullptr;
    const uint32_t length = Be32(head);
    const uint8_t* type = head + 4;
    if (length > 0x7FFFFFFF || !IsLetter(type[0]) || !IsLetter(type[1]) || !IsLetter(type[2]) ||
        !IsLetter(type[3])) {
      return nullptr;
    }
    if (std::memcmp(type, "IDAT", 4) == 0) {
      if (idat_ended || idat.size() + length > max_idat ||
          length > std::max<uint64_t>(kMaxChunkBytes, raw_bytes)) {
        return nullptr;
      }
      if (!ReadChunkRest(stream, type, length, &idat)) return nullptr;
      idat_seen = true;
      continue;
    }
    idat_ended = idat_seen;
    if (std::memcmp(type, "IEND", 4) == 0) {
      if (!idat_seen || length != 0 || !ReadChunkRest(stream, type, 0, nullptr)) return nullptr;
      break;
    }
    const bool critical = (type[0] & 0x20) == 0;
    if (critical || std::memcmp(type, "tRNS", 4) == 0 || length > kMaxChunkBytes ||
        !ReadChunkRest(stream, type, length, nullptr)) {
      return nullptr;
    }
  }

  // libpng inflates with zlib, a row at a time, keeping only the window the stream's header
  // names: a stream that reaches back further fails there, so it may only come here when the
  // window holds the whole picture.
  if (idat.size() < 2) return nullptr;
  const int window_bits = (idat[0] >> 4) + 8;
  if (window_bits < 15 && raw_bytes > (uint64_t{1} << window_bits)) return nullptr;
  // Skin pictures inflate into the thread's buffer; each byte is written by the inflate before
  // it is read. A buffer of a full-screen picture's size taken afresh for every picture comes
  // from new pages each time, whose faults cost as much as the inflate itself.
  thread_local std::vector<uint8_t> kept;
  std::unique_ptr<uint8_t[]> own;
  uint8_t* raw;
  if (raw_bytes <= kMaxKeptRawBytes) {
    if (kept.size() < raw_bytes) kept.resize(raw_bytes);
    raw = kept.data();
  } else {
    own.reset(new (std::nothrow) uint8_t[raw_bytes]);
    if (own == nullptr) return nullptr;
    raw = own.get();
  }
  // zlib, as libpng uses it, so that a stream is taken exactly when libpng takes it: libdeflate,
  // though faster, accepts streams that zlib refuses (symbols and codes the format leaves
  // undefined). Whole, the stream must give exactly the rows and end with them, its Adler-32
  // right. The stream's two-byte header and its Adler-32 are checked here as zlib checks them, and
  // zlib inflates the bare deflate data: zlib's own Adler-32 took a fifth of a start's inflating,
  // and libdeflate's gives the same sum several times faster. Inflated in one call into the whole
  // output, zlib measures distances against what it has written, so the header's window changes
  // nothing of what it takes.
  const uint8_t method = idat[0], flags = idat[1];
  constexpr uint8_t kDeflate = 8, kPresetDictionary = 0x20;
  if ((method & 0x0F) != kDeflate || window_bits > 15 || (method << 8 | flags) % 31 != 0 ||
      (flags & kPresetDictionary) != 0) {
    return nullptr;
  }
  z_stream inflater{};
  if (inflateInit2(&inflater, -15) != Z_OK) return nullptr;
  inflater.next_in = idat.data() + 2;
  inflater.avail_in = static_cast<uInt>(idat.size() - 2);
  inflater.next_out = raw;
  inflater.avail_out = static_cast<uInt>(raw_bytes);
  const bool inflated = inflate(&inflater, Z_FINISH) == Z_STREAM_END && inflater.avail_in == 4 &&
                        inflater.avail_out == 0 &&
                        Be32(inflater.next_in) == libdeflate_adler32(1, raw, raw_bytes);
  inflateEnd(&inflater);
  if (!inflated) return nullptr;

  // The surface SDL_image makes for these kinds: bytes R, G, B (and A) in memory order.
  SurfacePtr picture(SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(width),
                                          static_cast<int>(height), bytes_per_pixel * 8, 0x000000FF,
                                          0x0000FF00, 0x00FF0000, alpha ? 0xFF000000 : 0));
  if (picture == nullptr) return nullptr;
  const bool unfiltered = alpha ? Unfilter<4>(raw, picture.get()) : Unfilter<3>(raw, picture.get());
  if (!unfiltered) return nullptr;
  return picture;
}

}  // namespace

SurfacePtr DecodePlainPng(SDL_RWops* stream) {
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return nullptr;  // SDL_image's masks differ there
  const Sint64 start = SDL_RWtell(stream);
  if (start < 0) return nullptr;
  SurfacePtr picture = Decode(stream);
  if (picture == nullptr) SDL_RWseek(stream, start, RW_SEEK_SET);
  return picture;
}
