// TOVI Theme Studio
// glyphgen: builds the glyph image of libglyphbank from the efont 12-pixel bitmap fonts.
//
// Usage: glyphgen OUTPUT HALF_WIDTH_FONT FULL_WIDTH_FONT [--report]
// The same fonts always give the same bytes: every table is walked in code point order, and nothing
// depends on the time, the environment or the process locale (the width classes read the C
// library's tables under a fixed "C.UTF-8").
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "efont.h"
#include "glyph.h"
#include "hangul.h"
#include "narrow.h"
#include "widths.h"

namespace glyphgen {
namespace {

constexpr unsigned kFirstCode = 0x20;
constexpr unsigned kCodeEnd = 0x10000;
constexpr size_t kGlyphCount = kCodeEnd - kFirstCode;
constexpr size_t kRowTableSize = kGlyphCount * kRows * 2;
constexpr size_t kHeightBlockSize = 32;
constexpr size_t kImageSize = kRowTableSize + kHeightBlockSize + kGlyphCount;

// Picks the glyph of one code point. Wide code points take the full-width drawing, or the
// half-width one centred; narrow ones take the half-width drawing, or the full-width one at its
// own width when that is all the sources have.
Glyph ChooseGlyph(unsigned code, const SourceTable& half, const SourceTable& full,
                  const HangulResult& hangul) {
  Glyph glyph;
  switch (ClassOf(code)) {
    case WidthClass::Zero:
      return glyph;
    case WidthClass::Wide:
      glyph.width = kMaxWidth;
      if (code >= kFirstSyllable && code < kFirstSyllable + kSyllableCount) {
        glyph.rows = hangul.syllables[code - kFirstSyllable];
      } else if (full[code] && full[code]->width == kMaxWidth) {
        glyph.rows = full[code]->rows;
      } else if (half[code]) {
        glyph.rows = FitNarrow(code, *half[code]).rows;
        ShiftColumns(glyph.rows, (kMaxWidth - half[code]->width) / 2);
      }
      return glyph;
    case WidthClass::Narrow:
      if (half[code]) return FitNarrow(code, *half[code]);
      if (full[code]) return *full[code];
      glyph.width = kMaxWidth / 2;
      return glyph;
  }
  return glyph;
}

void PutLittle16(std::vector<uint8_t>& image, size_t offset, uint16_t value) {
  image[offset] = static_cast<uint8_t>(value & 0xFF);
  image[offset + 1] = static_cast<uint8_t>(value >> 8);
}

std::vector<uint8_t> BuildImage(const SourceTable& half, const SourceTable& full,
                                const HangulResult& hangul) {
  std::vector<uint8_t> image(kImageSize, 0);
  for (unsigned code = kFirstCode; code < kCodeEnd; ++code) {
    Glyph glyph = ChooseGlyph(code, half, full, hangul);
    MaskToWidth(glyph);
    const size_t index = code - kFirstCode;
    for (int r = 0; r < kRows; ++r) PutLittle16(image, (index * kRows + r) * 2, glyph.rows[r]);
    image[kRowTableSize + kHeightBlockSize + index] = static_cast<uint8_t>(glyph.width);
  }
  PutLittle16(image, kRowTableSize, kRows);  // the height as int32 12: the upper bytes stay zero
  return image;
}

// Writes beside the target and renames, so a failed run never leaves a half image for the build
// to embed.
bool WriteImage(const std::string& path, const std::vector<uint8_t>& image) {
  const std::string partial = path + ".partial";
  FILE* file = std::fopen(partial.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(image.data(), 1, image.size(), file) == image.size();
  if (std::fclose(file) != 0 || !written || std::rename(partial.c_str(), path.c_str()) != 0) {
    std::remove(partial.c_str());
    return false;
  }
  return true;
}

int Run(int argc, char** argv) {
  const bool report = argc == 5 && std::string(argv[4]) == "--report";
  if (argc != 4 && !report) {
    std::fprintf(stderr, "usage: glyphgen OUTPUT HALF_WIDTH_FONT FULL_WIDTH_FONT [--report]\n");
    return 2;
  }
  if (!InitWidthTables()) {
    std::fprintf(stderr, "glyphgen: the C library has no C.UTF-8 locale\n");
    return 1;
  }
  SourceTable half;
  SourceTable full;
  std::string error;
  if (!LoadBitmapFont(argv[2], half, error) || !LoadBitmapFont(argv[3], full, error)) {
    std::fprintf(stderr, "glyphgen: %s\n", error.c_str());
    return 1;
  }
  HangulResult hangul;
  if (!BuildHangul(full, hangul)) {
    std::fprintf(stderr, "glyphgen: %s has no Hangul syllables to learn the jamo from\n", argv[3]);
    return 1;
  }
  const std::vector<uint8_t> image = BuildImage(half, full, hangul);
  if (!WriteImage(argv[1], image)) {
    std::fprintf(stderr, "glyphgen: cannot write %s\n", argv[1]);
    return 1;
  }
  if (report) {
    std::printf("Hangul syllables: %d from the source (%d of them reshaped), %d composed\n",
                hangul.fromSource, hangul.reshaped, hangul.composed);
  }
  return 0;
}

}  // namespace
}  // namespace glyphgen

int main(int argc, char** argv) { return glyphgen::Run(argc, argv); }
