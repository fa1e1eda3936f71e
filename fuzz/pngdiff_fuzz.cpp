// TOVI Theme Studio
// The quick PNG decoder against libpng on the same bytes. Each input is first repaired so that
// mutations reach the inflater rather than a checksum: the signature, the zlib header's check
// bits, the Adler-32 of what the stream inflates to (libdeflate's lenient reading of it, so that
// a stream only libdeflate takes looks sound), IHDR fitted to that size, and every chunk's CRC. A
// picture of the quick decoder must be libpng's, pixel for pixel; and the whole decode of a
// picture that passes vetting must give libpng's outcome. The seeds are small skin-like PNGs,
// many of them of fixed-code blocks as zlib writes small pictures.
#include <SDL.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "skin/picturefile.h"
#include "skin/plainpng.h"
#include "support/libpngreference.h"

namespace {

// What the repair inflates at most; larger streams are left as they are.
constexpr size_t kMaxInflated = 1 << 20;

uint32_t Be32(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

void PutBe32(uint8_t* bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

std::string Be32Bytes(uint32_t value) {
  uint8_t bytes[4];
  PutBe32(bytes, value);
  return std::string(reinterpret_cast<char*>(bytes), 4);
}

struct SChunk {
  std::string type;
  std::string data;
};

// Bits a pixel of a colour type and depth libpng knows; 0 for any other pair.
int PixelBits(int colour, int depth) {
  switch (colour) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16 ? depth : 0;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 ? depth : 0;
    case 2:
      return depth == 8 || depth == 16 ? 3 * depth : 0;
    case 4:
      return depth == 8 || depth == 16 ? 2 * depth : 0;
    case 6:
      return depth == 8 || depth == 16 ? 4 * depth : 0;
    default:
      return 0;
  }
}

// A width and height of `bits` a pixel, not interlaced, whose rows fill `bytes` exactly, the
// height kept when it can be; false when there is none near.
bool FitSize(uint64_t bytes, int bits, uint32_t* width, uint32_t* height) {
  const auto widthFor = [bits](uint64_t rowBytes, uint32_t* w) {
    if (rowBytes < 2) return false;
    const uint64_t data = rowBytes - 1;
    const uint64_t pixels = data * 8 / bits;
    if (pixels == 0 || (pixels * bits + 7) / 8 != data || pixels > 1000000) return false;
    *w = static_cast<uint32_t>(pixels);
    return true;
  };
  const uint64_t rowBytes = (uint64_t{*width} * bits + 7) / 8 + 1;
  if (*width > 0 && bytes % rowBytes == 0 && bytes / rowBytes <= 1000000) {
    *height = static_cast<uint32_t>(bytes / rowBytes);
    return *height > 0;
  }
  if (*height > 0 && bytes % *height == 0 && widthFor(bytes / *height, width)) return true;
  for (uint32_t h = 1; h <= 64 && h <= bytes; ++h) {
    if (bytes % h == 0 && widthFor(bytes / h, width)) {
      *height = h;
      return true;
    }
  }
  return false;
}

// The input made sound around its stream, as far as it can be walked as chunks.
std::string Repaired(const uint8_t* data, size_t size) {
  std::string png(reinterpret_cast<const char*>(data), size);
  if (png.size() < 8) return png;
  png.replace(0, 8, "\x89PNG\r\n\x1a\n", 8);
  std::vector<SChunk> chunks;
  size_t at = 8;
  while (at + 12 <= png.size()) {
    const uint32_t length = Be32(reinterpret_cast<const uint8_t*>(png.data() + at));
    if (length > png.size() - at - 12) break;
    chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
    at += 12 + length;
  }
  const std::string rest = png.substr(at);

  // The first run of IDAT chunks holds the stream.
  std::vector<size_t> idats;
  for (size_t i = 0; i < chunks.size(); ++i) {
    if (chunks[i].type == "IDAT") {
      idats.push_back(i);
    } else if (!idats.empty()) {
      break;
    }
  }
  std::string stream;
  for (size_t i : idats) stream += chunks[i].data;
  if (stream.size() >= 2) {
    const auto cmf = static_cast<uint8_t>(stream[0]);
    const auto flags = static_cast<uint8_t>(stream[1] & 0xE0);
    stream[1] = static_cast<char>(flags | (31 - (cmf * 256 + flags) % 31) % 31);
    static std::vector<uint8_t> inflated(kMaxInflated);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    size_t in = 0, out = 0;
    if (inflater != nullptr && libdeflate_deflate_decompress_ex(
                                   inflater, stream.data() + 2, stream.size() - 2, inflated.data(),
                                   inflated.size(), &in, &out) == LIBDEFLATE_SUCCESS) {
      const uint32_t adler = adler32(adler32(0, nullptr, 0), inflated.data(), out);
      stream = stream.substr(0, 2 + in) + Be32Bytes(adler);
      if (!chunks.empty() && chunks[0].type == "IHDR" && chunks[0].data.size() == 13 &&
          chunks[0].data[12] == 0) {
        auto* header = reinterpret_cast<uint8_t*>(&chunks[0].data[0]);
        uint32_t width = Be32(header), height = Be32(header + 4);
        const int bits = PixelBits(header[9], header[8]);
        if (bits > 0 && FitSize(out, bits, &width, &height)) {
          PutBe32(header, width);
          PutBe32(header + 4, height);
        }
      }
    }
    libdeflate_free_decompressor(inflater);
    // The stream back into the chunks it came in, the last taking what is left.
    size_t from = 0;
    for (size_t k = 0; k < idats.size(); ++k) {
      const size_t length = k + 1 == idats.size()
                                ? stream.size() - from
                                : std::min(chunks[idats[k]].data.size(), stream.size() - from);
      chunks[idats[k]].data = stream.substr(from, length);
      from += length;
    }
  }

  std::string out("\x89PNG\r\n\x1a\n", 8);
  for (const SChunk& chunk : chunks) {
    const std::string body = chunk.type + chunk.data;
    const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    out += Be32Bytes(static_cast<uint32_t>(chunk.data.size())) + body + Be32Bytes(crc);
  }
  return out + rest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string png = Repaired(data, size);
  SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  if (stream == nullptr) return 0;
  SPictureInfo info;
  const bool vetted = VetPicture(stream, &info);
  const SurfacePtr quick = DecodePlainPng(stream);
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  const SurfacePtr decoded = vetted ? DecodePicture(stream) : nullptr;
  SDL_RWclose(stream);
  if (quick == nullptr && !vetted) return 0;
  const SurfacePtr reference = ThroughLibpng(png);
  // The quick decoder takes only what libpng takes, and gives its pixels.
  if (quick != nullptr && (reference == nullptr || !SamePicture(quick.get(), reference.get()))) {
    std::abort();
  }
  // Past vetting, the picture is libpng's, or nothing when libpng refuses it.
  if (vetted && ((decoded == nullptr) != (reference == nullptr) ||
                 (decoded != nullptr && !SamePicture(decoded.get(), reference.get())))) {
    std::abort();
  }
  return 0;
}
