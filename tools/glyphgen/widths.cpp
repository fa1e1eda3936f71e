// TOVI Theme Studio
// glyphgen: which advance width each code point gets before any glyph is chosen for it.
#include "widths.h"

#include <locale.h>

#include <clocale>
#include <cwchar>

#include "glyph.h"

namespace glyphgen {

namespace {

struct Range {
  unsigned first;
  unsigned last;
};

bool InRanges(unsigned code, const Range* ranges, int count) {
  for (int i = 0; i < count; ++i) {
    if (code >= ranges[i].first && code <= ranges[i].last) return true;
  }
  return false;
}

// Invisible controls the screens must be able to skip, whatever the C library says of them.
const Range kZeroControls[] = {
    {0x0085, 0x0085}, {0x200B, 0x200F}, {0x202A, 0x202E},
    {0x206A, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFFE, 0xFFFF},
};

// Blocks the layouts measure as two columns: kana, ideographs, Hangul syllables, the private use
// area and both halves of the width forms (the half-width katakana included: the console's font
// draws them in a full cell).
const Range kWideBlocks[] = {
    {0x3040, 0x30FF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3},
    {0xE000, 0xF8FF}, {0xFF00, 0xFF5F}, {0xFF61, 0xFF9F},
};

// Latin-1 characters the console's font draws full width: the Korean national set carries them
// as full-width symbols and letters.
const Range kWideLatin1[] = {
    {0x00A1, 0x00A1}, {0x00A4, 0x00A4}, {0x00A7, 0x00A8}, {0x00AA, 0x00AA},
    {0x00AD, 0x00AE}, {0x00B0, 0x00B4}, {0x00B6, 0x00BA}, {0x00BC, 0x00BF},
    {0x00C6, 0x00C6}, {0x00D0, 0x00D0}, {0x00D7, 0x00D8}, {0x00DE, 0x00DF},
    {0x00E6, 0x00E6}, {0x00F0, 0x00F0}, {0x00F7, 0x00F8}, {0x00FE, 0x00FE},
};

// The C library counts the vowel and final jamo of old Hangul as zero wide, since they join the
// preceding initial; alone they are letters, and the source fonts draw the modern ones.
const Range kConjoiningJamo[] = {{0x1160, 0x11FF}, {0xD7B0, 0xD7FF}};

template <int N>
constexpr int Count(const Range (&)[N]) {
  return N;
}

}  // namespace

bool InitWidthTables() {
  // The generator's own thread reads the tables; the process locale stays "C".
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (utf8 == static_cast<locale_t>(0)) return false;
  uselocale(utf8);
  return true;
}

WidthClass ClassOf(unsigned code) {
  if (code < 0x7F) return WidthClass::Narrow;
  if (InRanges(code, kWideBlocks, Count(kWideBlocks)) ||
      InRanges(code, kWideLatin1, Count(kWideLatin1))) {
    return WidthClass::Wide;
  }
  if (code >= 0xA0 && code <= 0xFF) return WidthClass::Narrow;
  if (InRanges(code, kZeroControls, Count(kZeroControls))) return WidthClass::Zero;
  // glibc's wcwidth: 0 for the nonspacing and enclosing marks (Mn, Me) and the format controls
  // (Cf), 2 for East Asian wide and full-width characters, 1 or -1 (unassigned) otherwise.
  const int columns = wcwidth(static_cast<wchar_t>(code));
  if (columns == 0 && !InRanges(code, kConjoiningJamo, Count(kConjoiningJamo))) {
    return WidthClass::Zero;
  }
  return columns == 2 ? WidthClass::Wide : WidthClass::Narrow;
}

int SpaceWidth(unsigned code) {
  switch (code) {
    case 0x2001:  // em quad
    case 0x2003:  // em space
    case 0x3000:  // ideographic space
      return kMaxWidth;
    case 0x202F:  // narrow no-break space
      return 4;
    case 0x2005:  // four-per-em space
      return 3;
    case 0x2006:  // six-per-em space
    case 0x2009:  // thin space
    case 0x200A:  // hair space
      return 2;
    default:
      return kMaxWidth / 2;
  }
}

}  // namespace glyphgen
