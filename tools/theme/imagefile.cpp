// TOVI Theme Studio
// Image files: PNG, JPEG, BMP and GIF writers for the theme and demo tools, byte-for-byte
// repeatable.
#include "imagefile.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace tovitheme {

namespace {

// Covers the early returns. Its fclose result is lost, so the writers release the handle and close
// it themselves on the success path, where a failed close must be reported.
struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Low byte first, the order BMP headers use: 0x1234 goes out as 34 12. Put32 builds on this, low
// half first, so 54 becomes 36 00 00 00.
void Put16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// giflib's output function: appends to the byte vector the file was opened for.
int AppendToVector(GifFileType* gif, const GifByteType* bytes, int count) {
  // UserData is the vector pointer handed to EGifOpen, so that vector has to outlive the GIF
  // handle.
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + count);
  return count;
}

struct ColorMapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The GIF89a file of a picture of `indices` into `palette` (a power of two of entries), with
// `transparent` as its transparent entry and background, or none when it is negative. Empty when
// giflib fails. The indices are taken by value: giflib masks the pixels it is given in place.
std::vector<uint8_t> GifFile(int width, int height, const std::vector<uint32_t>& palette,
                             std::vector<uint8_t> indices, int transparent) {
  std::vector<GifColorType> colors;
  // Entries are 0xRRGGBB and the casts keep the low byte of each shift: 0xFF8A3D splits into FF,
  // 8A and 3D.
  for (uint32_t rgb : palette) {
    colors.push_back({static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                      static_cast<GifByteType>(rgb)});
  }
  const std::unique_ptr<ColorMapObject, ColorMapFree> map(
      GifMakeMapObject(static_cast<int>(colors.size()), colors.data()));
  // giflib refuses a colour count that is not a power of two, which is why EncodeGif pads its
  // palette before calling.
  if (!map) return {};
  std::vector<uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, AppendToVector, &error);
  // Past this point a failure only clears `ok` instead of returning, so that control still reaches
  // EGifCloseFile, which releases the handle.
  if (gif == nullptr) return {};
  // Without an extension giflib would stamp the file GIF87a.
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, width, height, 8, transparent < 0 ? 0 : transparent,
                              map.get()) == GIF_OK;
  // A graphics control block applies to the image that follows it, so it has to be written before
  // the image descriptor.
  if (ok && transparent >= 0) {
    GraphicsControlBlock control = {DISPOSAL_UNSPECIFIED, false, 0, transparent};
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
         GIF_OK;
  }
  ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
  // One call for the whole picture: giflib takes rows in order and does not care where they end.
  ok = ok && (indices.empty() ||
              EGifPutLine(gif, indices.data(), static_cast<int>(indices.size())) == GIF_OK);
  // Closing also writes the GIF trailer, so its result counts towards success.
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  return ok ? out : std::vector<uint8_t>();
}

}  // namespace

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  // An empty vector skips the write and still leaves an empty file behind, which counts as
  // success.
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
    return false;
  // Buffered bytes may reach the disk only here, so a full disk can first show up as a failed
  // close. release() keeps FileCloser from closing the handle a second time.
  return std::fclose(f.release()) == 0;
}

bool WriteFile(const std::string& path, const std::string& text) {
  return WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

SPngPixels PngPixels(const Canvas& c) {
  SPngPixels image;
  // This points at the canvas's own pixels, so the canvas must stay alive and unchanged while the
  // result is in use.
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
  // The picture is encoded in memory first, so a failed encode leaves an existing file at `path`
  // untouched.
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
  // The defaults depend on in_color_space, so that is set first. They also reset the quality and
  // scan settings, so those calls come after.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(c.width()) * 3);
  const std::vector<uint8_t>& px = c.pixels();
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (cinfo.next_scanline < cinfo.image_height) {
    const size_t y = cinfo.next_scanline;
    for (int x = 0; x < c.width(); ++x)
      for (int k = 0; k < 3; ++k)
        row[static_cast<size_t>(x) * 3 + k] = px[(y * c.width() + x) * 4 + k];
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  // Finishing flushes the last compressed bytes to the FILE, so it has to precede fclose.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(f.release()) == 0;
}

bool WriteBmp(const std::string& path, const Canvas& c) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes of colour and a
  // stride of 16.
  const uint32_t stride = (static_cast<uint32_t>(c.width()) * 3 + 3) & ~3u;
  const uint32_t dataSize = stride * c.height();
  std::vector<uint8_t> out;
  out.reserve(54 + dataSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + dataSize);
  Put32(out, 0);
  // Pixel data starts after the 14-byte file header and the 40-byte info header.
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, c.width());
  // A positive height declares the rows bottom-up, matching the loop below that starts from the
  // last one.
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
      // BMP stores blue, green, red, the reverse of the canvas.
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
  // Stops once a 256th colour turns up, which selects the cube below. The limit of 255 leaves one
  // byte value for the transparent entry.
  for (size_t i = 0; i < n && order.size() <= 255; ++i) {
    if (px[i * 4 + 3] < 128) {
      anyTransparent = true;
      continue;
    }
    const uint32_t rgb = (px[i * 4] << 16) | (px[i * 4 + 1] << 8) | px[i * 4 + 2];
    // A new colour's index is the size of `order` before it is appended, so both containers agree;
    // a repeated colour keeps its first index.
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
    // Blue varies fastest, then green, then red; the index formula below relies on this order.
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 7; ++g)
        for (int b = 0; b < 6; ++b)
          palette.push_back(((r * 255 / 5) << 16) | ((g * 255 / 6) << 8) | (b * 255 / 5));
    for (size_t i = 0; i < n; ++i) {
      const int x = static_cast<int>(i % c.width()), y = static_cast<int>(i / c.width());
      // Thresholds run from 0.03 to 0.97, never 0 or 1, so a value exactly on a cube level is not
      // pushed up.
      const float t = (kBayer[(y & 3) * 4 + (x & 3)] + 0.5f) / 16.0f;
      int q[3];
      for (int k = 0; k < 3; ++k) {
        // Red 100 scales to 1.96: level 1 with a fraction of 0.96. That exceeds 15 of the 16
        // thresholds, so most cells take level 2 (102) and the rest level 1 (51), averaging about
        // 99.
        const float v = px[i * 4 + k] / 255.0f * (levels[k] - 1);
        int l = static_cast<int>(v);
        if (v - l > t) ++l;
        q[k] = l > levels[k] - 1 ? levels[k] - 1 : l;
      }
      // The largest index is (5 * 7 + 6) * 6 + 5 = 251, the last cube entry.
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
      // The lookup always finds its colour, because an exact palette means the first scan reached
      // the last pixel.
      indices[i] =
          static_cast<uint8_t>(exact[(px[i * 4] << 16) | (px[i * 4 + 1] << 8) | px[i * 4 + 2]]);
    }
  }
  // Rounds up to a power of two, at least 2: five colours give 8 entries, the 252 of the cube give
  // 256.
  size_t entries = 2;
  while (entries < palette.size()) entries *= 2;
  palette.resize(entries, 0);
  return GifFile(c.width(), c.height(), palette, std::move(indices),
                 anyTransparent ? transparent : -1);
}

bool WriteGif(const std::string& path, const Canvas& c) {
  const std::vector<uint8_t> gif = EncodeGif(c);
  // An empty result means encoding failed, and then no file is created.
  return !gif.empty() && WriteFile(path, gif);
}

}  // namespace tovitheme
