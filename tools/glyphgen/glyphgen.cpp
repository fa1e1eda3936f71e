// TOVI Theme Studio
// glyphgen: builds the glyph image of libglyphbank from the fonts of a font list.
//
// Usage: glyphgen OUTPUT FONT_LIST FONT_FOLDER UNICODE_DATA [--report]
// The same fonts always give the same bytes: every table is walked in code point order, and nothing
// depends on the time, the environment or the process locale (the width classes read the C
// library's tables under a fixed "C.UTF-8").
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bitmapfont.h"
#include "glyph.h"
#include "hangul.h"
#include "hexbox.h"
#include "narrow.h"
#include "outline.h"
#include "reduce.h"
#include "ucd.h"
#include "widths.h"

namespace glyphgen {
namespace {

constexpr unsigned kFirstCode = 0x20;
constexpr unsigned kCodeEnd = 0x10000;
constexpr size_t kGlyphCount = kCodeEnd - kFirstCode;
constexpr size_t kRowTableSize = kGlyphCount * kRows * 2;
constexpr size_t kHeightBlockSize = 32;
constexpr size_t kImageSize = kRowTableSize + kHeightBlockSize + kGlyphCount;

// The 12-pixel ideograph font draws 11 x 11 glyphs two rows below the top of its 15-row line.
constexpr int kIdeographHeight = 15;
constexpr int kIdeographRaise = 2;

// A format character, yet Latin-1 text shows it as a hyphen, and a file name that holds one
// must not show a gap.
constexpr unsigned kSoftHyphen = 0x00AD;

bool InRange(unsigned code, unsigned first, unsigned last) { return code >= first && code <= last; }

bool IsIdeograph(unsigned code) {
  return InRange(code, 0x3400, 0x4DBF) || InRange(code, 0x4E00, 0x9FFF) ||
         InRange(code, 0xF900, 0xFAFF);
}

// Code points whose glyphs must leave column 0 blank, so that two never touch.
bool KeepsColumnZeroBlank(unsigned code) {
  return InRange(code, 0x3040, 0x30FF) || InRange(code, 0x3400, 0x4DBF) ||
         InRange(code, 0x4E00, 0x9FFF);
}

// A source draws a code point when it has a glyph for it with ink: some fonts map characters they
// lack to an empty glyph.
bool Draws(const SourceTable& table, unsigned code) {
  return table[code] && !IsBlank(table[code]->rows);
}

bool ColumnLit(const Rows& rows, int column) {
  for (uint16_t row : rows) {
    if (row & ColumnBit(column)) return true;
  }
  return false;
}

// Where a glyph came from, for the report.
enum Origin {
  ORIGIN_BLANK,
  ORIGIN_BOX,
  ORIGIN_HALF,
  ORIGIN_FULL,
  ORIGIN_FIXED,
  ORIGIN_IDEOGRAPH,
  ORIGIN_HANGUL,
  ORIGIN_JAMO,
  ORIGIN_OUTLINE,
  ORIGIN_VARIANT,
  ORIGIN_REDUCED,
  ORIGIN_MISSING,
  ORIGIN_COUNT,
};
const char* const originList[ORIGIN_COUNT] = {
    "blank by design",
    "box of an unassigned code point",
    "half-width bitmap",
    "full-width bitmap",
    "narrow bitmap",
    "ideograph bitmap",
    "Hangul syllable",
    "Hangul jamo from its compatibility letter",
    "outline font",
    "glyph of the character it is a variant of",
    "16-pixel bitmap, reduced",
    "nothing draws it (blank)",
};

struct SSources {
  SourceTable half;
  SourceTable full;
  SourceTable fixed;
  SourceTable ideograph;
  COutlineFonts outline;
  TallTable last;
  HangulResult hangul;
  CUnicodeData ucd;
  // Conjoining jamo (U+1100..U+11FF) to the compatibility letter that draws them alone.
  std::map<unsigned, unsigned> jamoLetter;
};

class CBuilder {
 public:
  explicit CBuilder(const SSources& sources) : s_(sources) {}

  Glyph Choose(unsigned code) {
    const WidthClass cls = ClassOf(code);
    Glyph glyph;
    if (cls == WidthClass::Zero) return Count(ORIGIN_BLANK, glyph);
    if (s_.ucd.Space(code)) {
      glyph.width = SpaceWidth(code);
      return Count(ORIGIN_BLANK, glyph);
    }
    glyph.width = cls == WidthClass::Wide ? kMaxWidth : kMaxWidth / 2;
    if (s_.ucd.PrivateUse(code)) return Count(ORIGIN_BLANK, glyph);
    if (s_.ucd.Surrogate(code) || !s_.ucd.Assigned(code)) return Count(ORIGIN_BOX, HexBox(code));
    if (!s_.ucd.Graphic(code) && code != kSoftHyphen) return Count(ORIGIN_BLANK, glyph);

    Origin origin = Draw(code, cls, &glyph);
    const unsigned variant = s_.ucd.Variant(code);
    if (origin == ORIGIN_MISSING && variant != 0 && variant != code &&
        Draw(variant, cls, &glyph) != ORIGIN_MISSING) {
      origin = ORIGIN_VARIANT;
    }
    for (unsigned reduced : {code, variant}) {
      if (origin != ORIGIN_MISSING || reduced == 0 || !s_.last[reduced]) continue;
      const Glyph candidate = Reduce(*s_.last[reduced]);
      if (IsBlank(candidate.rows)) continue;
      glyph = candidate;
      if (cls == WidthClass::Wide) glyph.width = kMaxWidth;
      origin = ORIGIN_REDUCED;
    }
    if (KeepsColumnZeroBlank(code)) ClearColumnZero(glyph);
    return Count(origin, glyph);
  }

  void Report() const {
    for (int i = 0; i < ORIGIN_COUNT; ++i) std::printf("%7d  %s\n", counts_[i], originList[i]);
    std::printf("Hangul syllables: %d from the source (%d of them reshaped), %d composed\n",
                s_.hangul.fromSource, s_.hangul.reshaped, s_.hangul.composed);
  }

 private:
  Glyph Count(Origin origin, const Glyph& glyph) {
    ++counts_[origin];
    return glyph;
  }

  bool IsLetter(unsigned code) const { return s_.ucd.Category(code)[0] == 'L'; }

  // The first source that draws `code` at the class's width.
  Origin Draw(unsigned code, WidthClass cls, Glyph* glyph) const {
    if (cls == WidthClass::Wide) return DrawWide(code, glyph);
    if (Draws(s_.half, code)) {
      *glyph = FitNarrow(code, *s_.half[code], IsLetter(code));
      return ORIGIN_HALF;
    }
    if (Draws(s_.fixed, code)) {
      *glyph = FitNarrow(code, *s_.fixed[code], IsLetter(code));
      return ORIGIN_FIXED;
    }
    // A code point only the full-width font draws keeps that glyph at width 12.
    if (Draws(s_.full, code)) {
      *glyph = *s_.full[code];
      return ORIGIN_FULL;
    }
    if (DrawJamo(code, glyph)) return ORIGIN_JAMO;
    if (s_.outline.Draw(code, false, glyph)) return ORIGIN_OUTLINE;
    return ORIGIN_MISSING;
  }

  Origin DrawWide(unsigned code, Glyph* glyph) const {
    glyph->width = kMaxWidth;
    if (code >= kFirstSyllable && code < kFirstSyllable + kSyllableCount) {
      glyph->rows = s_.hangul.syllables[code - kFirstSyllable];
      KeepEdgesApart(*glyph);
      return ORIGIN_HANGUL;
    }
    // The full-width font's ideographs fill the whole cell; those that light both edge columns
    // cannot make room for the blank column 0 and come from the ideograph font instead.
    if (IsIdeograph(code) && Draws(s_.full, code) && s_.full[code]->width == kMaxWidth &&
        !(ColumnLit(s_.full[code]->rows, 0) && ColumnLit(s_.full[code]->rows, kMaxWidth - 1))) {
      glyph->rows = s_.full[code]->rows;
      return ORIGIN_FULL;
    }
    if (IsIdeograph(code) && Draws(s_.ideograph, code)) {
      *glyph = IdeographCell(*s_.ideograph[code]);
      return ORIGIN_IDEOGRAPH;
    }
    if (Draws(s_.full, code) && s_.full[code]->width == kMaxWidth) {
      glyph->rows = s_.full[code]->rows;
      return ORIGIN_FULL;
    }
    const SourceTable* narrow = Draws(s_.half, code)    ? &s_.half
                                : Draws(s_.fixed, code) ? &s_.fixed
                                                        : nullptr;
    if (narrow != nullptr) {
      const Glyph& source = *(*narrow)[code];
      glyph->rows = FitNarrow(code, source, IsLetter(code)).rows;
      ShiftColumns(glyph->rows, (kMaxWidth - source.width) / 2);
      return narrow == &s_.half ? ORIGIN_HALF : ORIGIN_FIXED;
    }
    if (DrawJamo(code, glyph)) return ORIGIN_JAMO;
    if (Draws(s_.ideograph, code) && s_.ideograph[code]->width == kMaxWidth) {
      *glyph = IdeographCell(*s_.ideograph[code]);
      return ORIGIN_IDEOGRAPH;
    }
    if (s_.outline.Draw(code, true, glyph)) return ORIGIN_OUTLINE;
    return ORIGIN_MISSING;
  }

  // The ideograph font leaves its last column blank; the cell wants column 0 blank instead.
  static Glyph IdeographCell(const Glyph& source) {
    Glyph glyph = source;
    glyph.width = kMaxWidth;
    if (!ColumnLit(glyph.rows, kMaxWidth - 1)) ShiftColumns(glyph.rows, 1);
    return glyph;
  }

  bool DrawJamo(unsigned code, Glyph* glyph) const {
    const auto letter = s_.jamoLetter.find(code);
    if (letter == s_.jamoLetter.end() || !Draws(s_.full, letter->second)) return false;
    *glyph = *s_.full[letter->second];
    glyph->width = kMaxWidth;
    return true;
  }

  const SSources& s_;
  int counts_[ORIGIN_COUNT] = {};
};

void PutLittle16(std::vector<uint8_t>& image, size_t offset, uint16_t value) {
  image[offset] = static_cast<uint8_t>(value & 0xFF);
  image[offset + 1] = static_cast<uint8_t>(value >> 8);
}

std::vector<uint8_t> BuildImage(CBuilder& builder) {
  std::vector<uint8_t> image(kImageSize, 0);
  for (unsigned code = kFirstCode; code < kCodeEnd; ++code) {
    Glyph glyph = builder.Choose(code);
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

// Reads the font list: "role package path" lines, '#' comments.
bool LoadSources(const std::string& list, const std::string& folder, SSources& s,
                 std::string& error) {
  std::ifstream in(list);
  if (!in) {
    error = list + ": cannot be read";
    return false;
  }
  std::map<std::string, bool> seen;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string role, package, path;
    if (!(fields >> role) || role[0] == '#') continue;
    if (!(fields >> package >> path)) {
      error = list + ": \"" + line + "\" is not a role, a package and a path";
      return false;
    }
    const std::string file = folder + "/" + path;
    bool loaded;
    if (role == "outline") {
      loaded = s.outline.Add(file, error);
    } else if (seen[role]) {
      error = list + ": a second " + role + " font";
      return false;
    } else if (role == "half") {
      loaded = LoadBitmapFont(file, kRows, 0, s.half, error);
    } else if (role == "full") {
      loaded = LoadBitmapFont(file, kRows, 0, s.full, error);
    } else if (role == "fixed") {
      loaded = LoadBitmapFont(file, kRows, 0, s.fixed, error);
    } else if (role == "ideograph") {
      loaded = LoadBitmapFont(file, kIdeographHeight, kIdeographRaise, s.ideograph, error);
    } else if (role == "last") {
      loaded = LoadTallBitmapFont(file, s.last, error);
    } else {
      error = list + ": unknown role " + role;
      return false;
    }
    if (!loaded) {
      error += " (Debian package " + package + ")";
      return false;
    }
    seen[role] = true;
  }
  for (const char* role : {"half", "full", "fixed", "ideograph", "last"}) {
    if (!seen[role]) {
      error = list + ": no " + std::string(role) + " font";
      return false;
    }
  }
  return true;
}

int Run(int argc, char** argv) {
  const bool report = argc == 6 && std::string(argv[5]) == "--report";
  if (argc != 5 && !report) {
    std::fprintf(stderr, "usage: glyphgen OUTPUT FONT_LIST FONT_FOLDER UNICODE_DATA [--report]\n");
    return 2;
  }
  if (!InitWidthTables()) {
    std::fprintf(stderr, "glyphgen: the C library has no C.UTF-8 locale\n");
    return 1;
  }
  SSources sources;
  std::string error;
  if (!sources.ucd.Load(argv[4], error) || !LoadSources(argv[2], argv[3], sources, error)) {
    std::fprintf(stderr, "glyphgen: %s\n", error.c_str());
    return 1;
  }
  for (unsigned letter = 0x3131; letter <= 0x318E; ++letter) {
    const unsigned jamo = sources.ucd.Variant(letter);
    if (jamo >= 0x1100 && jamo <= 0x11FF) sources.jamoLetter.emplace(jamo, letter);
  }
  if (!BuildHangul(sources.full, sources.hangul)) {
    std::fprintf(stderr, "glyphgen: the full-width font has no Hangul syllables to learn from\n");
    return 1;
  }
  CBuilder builder(sources);
  const std::vector<uint8_t> image = BuildImage(builder);
  if (!WriteImage(argv[1], image)) {
    std::fprintf(stderr, "glyphgen: cannot write %s\n", argv[1]);
    return 1;
  }
  if (report) builder.Report();
  return 0;
}

}  // namespace
}  // namespace glyphgen

int main(int argc, char** argv) { return glyphgen::Run(argc, argv); }
