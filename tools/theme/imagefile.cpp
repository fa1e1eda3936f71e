// TOVI Theme Studio
// Image files: PNG, JPEG, BMP and GIF writers for the theme and demo tools, byte-for-byte
// repeatable.
#include "imagefile.h"

#include <jpeglib.h>

#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>

namespace tovitheme {

namespace {

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;

void Put16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Collects LZW codes least significant bit first into GIF data sub-blocks.
class GifBitWriter {
 public:
  explicit GifBitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Write(unsigned code, int bits) {
    acc_ |= static_cast<uint32_t>(code) << count_;
    count_ += bits;
    while (count_ >= 8) {
      Byte(static_cast<uint8_t>(acc_ & 0xFF));
      acc_ >>= 8;
      count_ -= 8;
    }
  }
  void Finish() {
    if (count_ > 0) Byte(static_cast<uint8_t>(acc_ & 0xFF));
    acc_ = 0;
    count_ = 0;
    Flush();
    out_.push_back(0);  // block terminator
  }

 private:
  void Byte(uint8_t b) {
    block_.push_back(b);
    if (block_.size() == 255) Flush();
  }
  void Flush() {
    if (block_.empty()) return;
    out_.push_back(static_cast<uint8_t>(block_.size()));
    out_.insert(out_.end(), block_.begin(), block_.end());
    block_.clear();
  }
  std::vector<uint8_t>& out_;
  std::vector<uint8_t> block_;
  uint32_t acc_ = 0;
  int count_ = 0;
};

// Variable-width LZW as GIF uses it, with symbols of `minCode` bits (2..8) and a clear code when
// the table is full.
// The code width grows right after a code is written once the next free code no longer fits,
// which is the moment a decoder, one table entry behind, grows its own.
void GifLzw(const std::vector<uint8_t>& indices, int minCode, std::vector<uint8_t>& out) {
  const unsigned clear = 1u << minCode, end = clear + 1;
  out.push_back(minCode);
  GifBitWriter bits(out);
  std::unordered_map<uint32_t, unsigned> table;
  unsigned next = end + 1;
  int width = minCode + 1;
  bool cleared = false;
  auto output = [&](unsigned code) {
    bits.Write(code, width);
    if (cleared) {
      width = minCode + 1;
      cleared = false;
    } else if (next > (1u << width) - 1 && width < 12) {
      ++width;
    }
  };
  output(clear);
  if (indices.empty()) {
    output(end);
    bits.Finish();
    return;
  }
  unsigned prefix = indices[0];
  for (size_t i = 1; i < indices.size(); ++i) {
    const uint8_t k = indices[i];
    const uint32_t key = (prefix << 8) | k;
    auto found = table.find(key);
    if (found != table.end()) {
      prefix = found->second;
      continue;
    }
    output(prefix);
    prefix = k;
    if (next < 4096) {
      table.emplace(key, next++);
    } else {
      table.clear();
      next = end + 1;
      cleared = true;
      output(clear);
    }
  }
  output(prefix);
  output(end);
  bits.Finish();
}

}  // namespace

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
    return false;
  return std::fclose(f.release()) == 0;
}

bool WriteFile(const std::string& path, const std::string& text) {
  return WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

SPngPixels PngPixels(const Canvas& c) {
  SPngPixels image;
  image.pixels = c.pixels().data();
  image.width = c.width();
  image.height = c.height();
  image.pitch = c.width() * 4;
  image.channels = 4;
  return image;
}

bool WritePng(const std::string& path, const Canvas& c, bool alpha) {
  SPngSettings settings = kPngSettings;
  settings.alpha = alpha;
  std::vector<uint8_t> png;
  return EncodePng(PngPixels(c), settings, &png) && WriteFile(path, png);
}

bool WriteJpeg(const std::string& path, const Canvas& c, int quality, bool progressive) {
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f.get());
  cinfo.image_width = c.width();
  cinfo.image_height = c.height();
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(c.width()) * 3);
  const std::vector<uint8_t>& px = c.pixels();
  while (cinfo.next_scanline < cinfo.image_height) {
    const size_t y = cinfo.next_scanline;
    for (int x = 0; x < c.width(); ++x)
      for (int k = 0; k < 3; ++k)
        row[static_cast<size_t>(x) * 3 + k] = px[(y * c.width() + x) * 4 + k];
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(f.release()) == 0;
}

bool WriteBmp(const std::string& path, const Canvas& c) {
  const uint32_t stride = (static_cast<uint32_t>(c.width()) * 3 + 3) & ~3u;
  const uint32_t dataSize = stride * c.height();
  std::vector<uint8_t> out;
  out.reserve(54 + dataSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + dataSize);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, c.width());
  Put32(out, c.height());
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // BI_RGB
  Put32(out, dataSize);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  const std::vector<uint8_t>& px = c.pixels();
  for (int y = c.height() - 1; y >= 0; --y) {
    const size_t start = out.size();
    for (int x = 0; x < c.width(); ++x) {
      const uint8_t* p = &px[(static_cast<size_t>(y) * c.width() + x) * 4];
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
    }
    while (out.size() - start < stride) out.push_back(0);
  }
  return WriteFile(path, out);
}

std::vector<uint8_t> EncodeGif(const Canvas& c) {
  const std::vector<uint8_t>& px = c.pixels();
  const size_t n = static_cast<size_t>(c.width()) * c.height();
  bool anyTransparent = false;
  // Exact palette in order of first appearance, when the picture has few enough colours.
  std::map<uint32_t, int> exact;
  std::vector<uint32_t> order;
  for (size_t i = 0; i < n && order.size() <= 255; ++i) {
    if (px[i * 4 + 3] < 128) {
      anyTransparent = true;
      continue;
    }
    const uint32_t rgb = (px[i * 4] << 16) | (px[i * 4 + 1] << 8) | px[i * 4 + 2];
    if (exact.emplace(rgb, static_cast<int>(order.size())).second) order.push_back(rgb);
  }
  const bool useExact = order.size() <= 255;
  std::vector<uint32_t> palette;
  std::vector<uint8_t> indices(n);
  if (useExact) {
    palette = order;
  } else {
    // 6 x 7 x 6 colour cube (252 entries) with a 4 x 4 Bayer threshold.
    static const int kBayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    const int levels[3] = {6, 7, 6};
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 7; ++g)
        for (int b = 0; b < 6; ++b)
          palette.push_back(((r * 255 / 5) << 16) | ((g * 255 / 6) << 8) | (b * 255 / 5));
    for (size_t i = 0; i < n; ++i) {
      const int x = static_cast<int>(i % c.width()), y = static_cast<int>(i / c.width());
      const float t = (kBayer[(y & 3) * 4 + (x & 3)] + 0.5f) / 16.0f;
      int q[3];
      for (int k = 0; k < 3; ++k) {
        const float v = px[i * 4 + k] / 255.0f * (levels[k] - 1);
        int l = static_cast<int>(v);
        if (v - l > t) ++l;
        q[k] = l > levels[k] - 1 ? levels[k] - 1 : l;
      }
      indices[i] = static_cast<uint8_t>((q[0] * 7 + q[1]) * 6 + q[2]);
    }
  }
  // The transparent colour takes the first free entry after the picture's own.
  const int transparent = static_cast<int>(palette.size());
  if (anyTransparent) palette.push_back(0);
  for (size_t i = 0; i < n; ++i) {
    if (px[i * 4 + 3] < 128) {
      indices[i] = static_cast<uint8_t>(transparent);
    } else if (useExact) {
      indices[i] =
          static_cast<uint8_t>(exact[(px[i * 4] << 16) | (px[i * 4 + 1] << 8) | px[i * 4 + 2]]);
    }
  }
  int bits = 1;
  while ((1u << bits) < palette.size()) ++bits;
  palette.resize(1u << bits, 0);

  std::vector<uint8_t> out;
  for (char ch : std::string("GIF89a")) out.push_back(static_cast<uint8_t>(ch));
  Put16(out, c.width());
  Put16(out, c.height());
  out.push_back(static_cast<uint8_t>(0xF0 | (bits - 1)));  // global table, 8 bits per primary
  out.push_back(anyTransparent ? static_cast<uint8_t>(transparent) : 0);
  out.push_back(0);
  for (uint32_t rgb : palette) {
    out.push_back(static_cast<uint8_t>(rgb >> 16));
    out.push_back(static_cast<uint8_t>(rgb >> 8));
    out.push_back(static_cast<uint8_t>(rgb));
  }
  if (anyTransparent) {
    const uint8_t gce[] = {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, static_cast<uint8_t>(transparent),
                           0x00};
    out.insert(out.end(), gce, gce + sizeof gce);
  }
  out.push_back(0x2C);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, c.width());
  Put16(out, c.height());
  out.push_back(0);
  GifLzw(indices, bits < 2 ? 2 : bits, out);
  out.push_back(0x3B);
  return out;
}

bool WriteGif(const std::string& path, const Canvas& c) { return WriteFile(path, EncodeGif(c)); }

}  // namespace tovitheme
