// TOVI Theme Studio
// glyphgen: the 11,172 Hangul syllables, taken from the full-width source font where it draws them
// and composed from parts of its own syllables where it does not.
//
// The source draws the 2,350 syllables of the Korean national set by hand. A syllable with a final
// consonant keeps the final in its bottom rows (from row 7, or row 6 for the tall finals) and the
// initial and vowel, squeezed, above; the tall initials (l, ch, t, h) push a horizontal vowel a
// row further down. A missing syllable is put together the same way:
//  - the top rows come from a source syllable with the same initial and vowel and a final of the
//    same height when there is one; otherwise, and for syllables without a final, from an
//    initial and a vowel shape learnt from all source syllables (the classic 8x4x4 jamo sets,
//    extended by the final's height, the tall initials and the double-stemmed vowels, which
//    this font treats apart);
//  - the bottom rows come from the source syllables with the same vowel and final, pixel by
//    pixel by majority; otherwise from a final shape learnt under the vowels of the same room
//    together with what the vowel's own stem draws there.
// Shapes are learnt as the parts whose OR rebuilds the source syllables with the fewest wrong
// pixels. Every syllable with the vowel yae and a final then gets its second bar back (the source
// draws it like ae there), so that no two syllables look alike.
#include "hangul.h"

#include <array>
#include <iterator>
#include <set>

namespace glyphgen {

namespace {

constexpr int kInitials = 19;
constexpr int kVowels = 21;
constexpr int kFinals = 28;  // 0: no final consonant

struct Jamo {
  int initial;
  int vowel;
  int final;
};

Jamo Split(int syllable) {
  return {syllable / (kVowels * kFinals), syllable / kFinals % kVowels, syllable % kFinals};
}

int SyllableOf(int initial, int vowel, int final) {
  return (initial * kVowels + vowel) * kFinals + final;
}

// What lies below the initial and vowel: nothing, a short final, or a tall one (the l family,
// nj, ch, t, h), which the source starts a row higher.
constexpr int kOpen = 0;
constexpr int kShort = 1;
constexpr int kTall = 2;
constexpr int kBelowKinds = 3;
bool IsTallFinal(int final) {
  // nj; the l family l, lg, lm, lb, ls, lt, lp, lh; ch; t; h.
  return final == 5 || (final >= 8 && final <= 15) || final == 23 || final == 25 || final == 27;
}
// First row of the final's part of the cell, by below kind.
constexpr int kBottomRow[kBelowKinds] = {kRows, 7, 6};

int BelowOf(int final) {
  if (final == 0) return kOpen;
  return IsTallFinal(final) ? kTall : kShort;
}

// Vowels in Unicode order: a ae ya yae eo e yeo ye o wa wae oe yo u wo we wi yu eu ui i.
// The initial's room by vowel: 0 beside a single vertical stem, 1 above o/yo/eu, 2 above u/yu
// (whose stem reaches down), 3 in the corner of wa/oe/ui, 4 of wo/wi, 5 beside a double stem,
// 6 in the corner of wae, 7 of we.
constexpr int kInitialRooms = 8;
constexpr int kInitialRoom[kVowels] = {0, 5, 0, 5, 0, 5, 0, 5, 1, 3, 6,
                                       3, 1, 2, 4, 7, 4, 2, 1, 3, 0};
// The final's room by vowel: 0 below a/ya/wa, 1 below the other single stems, 2 below a double
// stem, 3 below a horizontal vowel.
constexpr int kFinalRooms = 4;
constexpr int kFinalRoom[kVowels] = {0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1};
constexpr int kFinalRoomOrder[kFinalRooms][kFinalRooms] = {
    {0, 1, 2, 3}, {1, 0, 2, 3}, {2, 1, 0, 3}, {3, 1, 0, 2}};
// The simple vowel a compound one starts from, for stems no syllable shows.
constexpr int kBaseVowel[kVowels] = {0, 0, 2,  2,  4,  4,  6,  6,  8,  8, 8,
                                     8, 8, 13, 13, 13, 13, 13, 18, 18, 20};
constexpr int kVowelYae = 3;

// The tall initials (l, ch, t, h) push a horizontal vowel down; above a short final its stem then
// reaches into the bottom rows and the final is only three rows high.
bool IsTallInitial(int initial) {
  // l, ch, t, h.
  return initial == 5 || initial == 14 || initial == 16 || initial == 18;
}
constexpr int kLayouts = 2;

int TopLayout(const Jamo& j) {
  const bool horizontal = j.vowel >= 8 && j.vowel != 20;
  return horizontal && IsTallInitial(j.initial) ? 1 : 0;
}
int BottomLayout(const Jamo& j) { return BelowOf(j.final) == kShort ? TopLayout(j) : 0; }

// Donors of the top rows, most regular finals first: those whose part starts exactly on the
// bottom row under every vowel.
constexpr int kShortDonors[] = {1, 21, 16, 17, 22, 7, 26, 20, 24, 2, 3, 6, 18, 4, 19};
constexpr int kTallDonors[] = {8, 27, 23, 25, 10, 9, 11, 15, 5, 12, 13, 14};

Rows RowsFrom(const Rows& rows, int first, int end) {
  Rows part{};
  for (int r = first; r < end; ++r) part[r] = rows[r];
  return part;
}

void Add(Rows& rows, const Rows& more) {
  for (int r = 0; r < kRows; ++r) rows[r] |= more[r];
}

// ---- Two-part shapes learnt from the source ----

using Tally = std::array<std::array<int, kMaxWidth>, kRows>;

struct Sample {
  int slot[2];
  Rows rows;
};

struct PartShapes {
  std::vector<Rows> shapes;
  std::vector<bool> learnt;    // some sample uses the slot
  std::vector<bool> reliable;  // and its samples tell its pixels from the other part's
};

// Starting shapes of one part: the pixels that at least 90% of a slot's samples share, after
// removing what the other part's shapes already draw.
void SeedPart(const std::vector<Sample>& samples, int part, std::vector<Rows>& shapes) {
  std::vector<Tally> lit(shapes.size());
  std::vector<int> uses(shapes.size(), 0);
  for (const Sample& sample : samples) {
    const int slot = sample.slot[part];
    const Rows& known = shapes[sample.slot[1 - part]];
    ++uses[slot];
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kMaxWidth; ++c) {
        const uint16_t bit = ColumnBit(c);
        if ((sample.rows[r] & bit) && !(known[r] & bit)) ++lit[slot][r][c];
      }
    }
  }
  for (size_t slot = 0; slot < shapes.size(); ++slot) {
    if (uses[slot] == 0) continue;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kMaxWidth; ++c) {
        if (lit[slot][r][c] * 10 >= uses[slot] * 9) shapes[slot][r] |= ColumnBit(c);
      }
    }
  }
}

// One sweep of coordinate descent on the number of wrong pixels when every sample is rebuilt as
// the OR of its two parts: each pixel of each shape is set exactly when more of the slot's samples
// need it (lit and not drawn by the other part) than forbid it (unlit). The count of wrong pixels
// never grows, so the sweeps come to rest. Returns whether anything changed.
bool RefineParts(const std::vector<Sample>& samples, std::vector<Rows>& shapes) {
  bool changed = false;
  for (int part = 0; part < 2; ++part) {
    std::vector<Tally> need(shapes.size());
    std::vector<Tally> forbid(shapes.size());
    std::vector<bool> used(shapes.size(), false);
    for (const Sample& sample : samples) {
      const int slot = sample.slot[part];
      const Rows& other = shapes[sample.slot[1 - part]];
      used[slot] = true;
      for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kMaxWidth; ++c) {
          const uint16_t bit = ColumnBit(c);
          if (!(sample.rows[r] & bit)) {
            ++forbid[slot][r][c];
          } else if (!(other[r] & bit)) {
            ++need[slot][r][c];
          }
        }
      }
    }
    for (size_t slot = 0; slot < shapes.size(); ++slot) {
      if (!used[slot]) continue;
      Rows next{};
      for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kMaxWidth; ++c) {
          if (need[slot][r][c] > forbid[slot][r][c]) next[r] |= ColumnBit(c);
        }
      }
      if (next != shapes[slot]) {
        shapes[slot] = next;
        changed = true;
      }
    }
  }
  return changed;
}

// `seedFirst` names the part whose samples vary the other part the most: the pixels they share
// are that part's own. A slot of that part is reliable when its samples pair it with at least two
// different slots of the other part (one pairing cannot say whose a pixel is); a slot of the
// other part is reliable when one of its samples pairs it with a reliable slot.
constexpr size_t kReliablePartners = 2;

PartShapes LearnParts(const std::vector<Sample>& samples, size_t slots, int seedFirst) {
  PartShapes parts{std::vector<Rows>(slots), std::vector<bool>(slots, false),
                   std::vector<bool>(slots, false)};
  SeedPart(samples, seedFirst, parts.shapes);
  SeedPart(samples, 1 - seedFirst, parts.shapes);
  for (int sweep = 0; sweep < 50 && RefineParts(samples, parts.shapes); ++sweep) {
  }
  std::vector<std::set<int>> partners(slots);
  for (const Sample& sample : samples) {
    const int slot = sample.slot[seedFirst];
    const int partner = sample.slot[1 - seedFirst];
    parts.learnt[slot] = parts.learnt[partner] = true;
    partners[slot].insert(partner);
    if (partners[slot].size() >= kReliablePartners) parts.reliable[slot] = true;
  }
  for (const Sample& sample : samples) {
    if (parts.reliable[sample.slot[seedFirst]]) parts.reliable[sample.slot[1 - seedFirst]] = true;
  }
  return parts;
}

// First reliable slot of `candidates`, else the first learnt one, else -1.
int FirstLearnt(const PartShapes& parts, const std::vector<int>& candidates) {
  for (const std::vector<bool>* usable : {&parts.reliable, &parts.learnt}) {
    for (int candidate : candidates) {
      if ((*usable)[candidate]) return candidate;
    }
  }
  return -1;
}

// ---- Top rows: initial and vowel ----

class TopModel {
 public:
  explicit TopModel(const SourceTable& wide) {
    std::vector<Sample> samples;
    seenWith_.assign(kSlots, 0);
    for (int s = 0; s < kSyllableCount; ++s) {
      const auto& glyph = wide[kFirstSyllable + s];
      if (!glyph) continue;
      const Jamo j = Split(s);
      const int below = BelowOf(j.final);
      const int vowel = VowelSlot(below, TopLayout(j), j.vowel);
      samples.push_back({{InitialSlot(below, kInitialRoom[j.vowel], j.initial), vowel},
                         RowsFrom(glyph->rows, 0, kBottomRow[below])});
      seenWith_[vowel] |= 1u << j.initial;
    }
    parts_ = LearnParts(samples, kSlots, 1);
  }

  // A shape no source syllable shows is borrowed from the nearest that one does: the same jamo
  // in the most similar room or layout, then with the closest below kind; it is cut at the top
  // rows' end, so a shape from an open syllable cannot run into the final.
  Rows Compose(const Jamo& j) const {
    const int below = BelowOf(j.final);
    std::vector<int> initials;
    for (int b : kBelowOrder[below]) {
      for (int room : kRoomNeighbours[kInitialRoom[j.vowel]]) {
        if (room >= 0) initials.push_back(InitialSlot(b, room, j.initial));
      }
    }
    std::vector<int> vowels;
    for (int layout : {TopLayout(j), 1 - TopLayout(j)}) {
      for (int b : kBelowOrder[below]) vowels.push_back(VowelSlot(b, layout, j.vowel));
    }
    const int end = kBottomRow[below];
    Rows top{};
    const int initial = FirstLearnt(parts_, initials);
    if (initial >= 0) top = WithoutVowels(initial, j);
    const int vowel = FirstLearnt(parts_, vowels);
    if (vowel >= 0) {
      Rows shape = parts_.shapes[vowel];
      // Learnt beside just one or two other initials, the vowel may hold a stroke they share (ch
      // and h share their top); none of it may fall on this initial's own corner of the cell.
      const uint32_t seen = seenWith_[vowel];
      if (!(seen & (1u << j.initial)) && __builtin_popcount(seen) < 3) ClearCorner(shape, top);
      // A vowel shape of the regular layout under a tall initial goes a row down, its stems
      // still reaching the top row.
      if (TopLayout(j) == 1 && LayoutOfVowelSlot(vowel) == 0) {
        for (int r = kRows - 1; r > 0; --r) shape[r] = shape[r - 1];
      }
      Add(top, shape);
    }
    return RowsFrom(top, 0, end);
  }

 private:
  static constexpr int kRoomNeighbours[kInitialRooms][4] = {
      {0, 5, 1, -1}, {1, 2, 3, 0},   {2, 1, 4, -1}, {3, 6, 1, 4},
      {4, 7, 2, 3},  {5, 0, -1, -1}, {6, 3, 7, -1}, {7, 4, 6, -1}};
  static constexpr int kBelowOrder[kBelowKinds][kBelowKinds] = {{0, 1, 2}, {1, 2, 0}, {2, 1, 0}};
  static constexpr int kInitialSlots = kBelowKinds * kInitialRooms * kInitials;
  static constexpr int kSlots = kInitialSlots + kBelowKinds * kLayouts * kVowels;

  static int InitialSlot(int below, int room, int initial) {
    return (below * kInitialRooms + room) * kInitials + initial;
  }
  static int VowelSlot(int below, int layout, int vowel) {
    return kInitialSlots + (below * kLayouts + layout) * kVowels + vowel;
  }
  static int LayoutOfVowelSlot(int slot) { return (slot - kInitialSlots) / kVowels % kLayouts; }

  // An initial shape learnt above o, yo or eu keeps their bar: its row moves with the initial's
  // height, so the vowel's own shape could not hold it. Borrowed for another room, the initial
  // loses such full-width rows (no consonant is ten pixels wide) and whatever the vowels of its
  // own room draw.
  Rows WithoutVowels(int initialSlot, const Jamo& j) const {
    Rows shape = parts_.shapes[initialSlot];
    const int below = initialSlot / (kInitialRooms * kInitials);
    const int room = initialSlot / kInitials % kInitialRooms;
    if (room == kInitialRoom[j.vowel] && below == BelowOf(j.final)) return shape;
    for (int v = 0; v < kVowels; ++v) {
      if (kInitialRoom[v] != room) continue;
      const int slot = VowelSlot(below, TopLayout({j.initial, v, j.final}), v);
      if (!parts_.learnt[slot]) continue;
      for (int r = 0; r < kRows; ++r) shape[r] &= static_cast<uint16_t>(~parts_.shapes[slot][r]);
    }
    for (uint16_t& row : shape) {
      if (LongestRun(row) >= 10) row = 0;
    }
    return shape;
  }

  // Clears in `shape` the rectangle from the cell's top-left corner to the lowest row and the
  // rightmost column that `initial` draws.
  static void ClearCorner(Rows& shape, const Rows& initial) {
    int lowest = -1;
    uint16_t columns = 0;
    for (int r = 0; r < kRows; ++r) {
      if (initial[r] == 0) continue;
      lowest = r;
      columns |= initial[r];
    }
    if (lowest < 0) return;
    int rightmost = 0;
    for (int c = 0; c < 16; ++c) {
      if (columns & ColumnBit(c)) rightmost = c;
    }
    const uint16_t corner = static_cast<uint16_t>(0xFFFFu << (15 - rightmost));
    for (int r = 0; r <= lowest; ++r) shape[r] &= static_cast<uint16_t>(~corner);
  }

  // Each AND with the row shifted by one column shortens every run of lit pixels by one.
  static int LongestRun(uint16_t row) {
    int longest = 0;
    for (int run = 0; row != 0; row = static_cast<uint16_t>(row & (row << 1))) longest = ++run;
    return longest;
  }

  PartShapes parts_;
  std::vector<uint32_t> seenWith_;  // per vowel slot: bit i set when initial i was seen with it
};

// ---- Bottom rows: the final, with whatever of the vowel reaches down beside it ----

class BottomModel {
 public:
  explicit BottomModel(const SourceTable& wide) : wide_(wide) {
    std::vector<Sample> samples;
    for (int s = 0; s < kSyllableCount; ++s) {
      const auto& glyph = wide[kFirstSyllable + s];
      const Jamo j = Split(s);
      if (!glyph || j.final == 0) continue;
      const int layout = BottomLayout(j);
      samples.push_back({{StemSlot(layout, BelowOf(j.final), j.vowel),
                          FinalSlot(layout, kFinalRoom[j.vowel], j.final)},
                         RowsFrom(glyph->rows, kBottomRow[BelowOf(j.final)], kRows)});
    }
    parts_ = LearnParts(samples, kSlots, 1);
  }

  Rows Compose(const Jamo& j) const {
    const int layout = BottomLayout(j);
    const int below = BelowOf(j.final);
    const int first = kBottomRow[below];

    // The source's own drawings of this vowel and final, in this layout.
    std::vector<Rows> same;
    for (int initial = 0; initial < kInitials; ++initial) {
      const Jamo peer{initial, j.vowel, j.final};
      const auto& glyph = wide_[kFirstSyllable + SyllableOf(initial, j.vowel, j.final)];
      if (glyph && BottomLayout(peer) == layout) same.push_back(glyph->rows);
    }
    if (!same.empty()) return Majority(same, first);

    Rows bottom = Stem(layout, below, j.vowel);
    const int final = FinalShape(layout, j);
    if (final >= 0) {
      Add(bottom, parts_.shapes[final]);
      return bottom;
    }
    // A final the pushed-down layout never shows: its regular drawing a row lower and a row
    // shorter (the second row dropped).
    const int regular = FinalShape(0, j);
    if (regular >= 0) {
      const Rows& shape = parts_.shapes[regular];
      bottom[first + 1] |= shape[first];
      for (int r = first + 2; r < kRows; ++r) bottom[r] |= shape[r];
    }
    return bottom;
  }

 private:
  static constexpr int kStemSlots = kLayouts * kBelowKinds * kVowels;
  static constexpr int kSlots = kStemSlots + kLayouts * kFinalRooms * kFinals;

  static int StemSlot(int layout, int below, int vowel) {
    return (layout * kBelowKinds + below) * kVowels + vowel;
  }
  static int FinalSlot(int layout, int room, int final) {
    return kStemSlots + (layout * kFinalRooms + room) * kFinals + final;
  }

  static Rows Majority(const std::vector<Rows>& glyphs, int first) {
    Tally lit{};
    for (const Rows& rows : glyphs) {
      for (int r = first; r < kRows; ++r) {
        for (int c = 0; c < kMaxWidth; ++c) {
          if (rows[r] & ColumnBit(c)) ++lit[r][c];
        }
      }
    }
    Rows majority{};
    for (int r = first; r < kRows; ++r) {
      for (int c = 0; c < kMaxWidth; ++c) {
        if (lit[r][c] * 2 > static_cast<int>(glyphs.size())) majority[r] |= ColumnBit(c);
      }
    }
    return majority;
  }

  // The vowel's stem in the bottom rows; a vowel no syllable shows there takes its base vowel's.
  Rows Stem(int layout, int below, int vowel) const {
    const int slot = FirstLearnt(
        parts_, {StemSlot(layout, below, vowel), StemSlot(layout, below, kBaseVowel[vowel]),
                 StemSlot(layout, below, kBaseVowel[kBaseVowel[vowel]])});
    return slot >= 0 ? parts_.shapes[slot] : Rows{};
  }

  // The final's shape under the vowel's room, else under the nearest room; -1 when the layout
  // never shows the final.
  int FinalShape(int layout, const Jamo& j) const {
    std::vector<int> candidates;
    for (int room : kFinalRoomOrder[kFinalRoom[j.vowel]]) {
      candidates.push_back(FinalSlot(layout, room, j.final));
    }
    return FirstLearnt(parts_, candidates);
  }

  const SourceTable& wide_;
  PartShapes parts_;
};

// Donor of the top rows: a source syllable with the same initial and vowel and a final of the
// same height.
const Glyph* TopDonor(const SourceTable& wide, const Jamo& j) {
  const int below = BelowOf(j.final);
  if (below == kOpen) return nullptr;
  const int* donors = below == kShort ? kShortDonors : kTallDonors;
  const int count = below == kShort ? static_cast<int>(std::size(kShortDonors))
                                    : static_cast<int>(std::size(kTallDonors));
  for (int i = 0; i < count; ++i) {
    const auto& donor = wide[kFirstSyllable + SyllableOf(j.initial, j.vowel, donors[i])];
    if (donor) return &*donor;
  }
  return nullptr;
}

// Above a final the source draws yae exactly like ae: one bar between the stems. Yae gets its
// second bar back by splitting that bar into the rows above and below it, as ye is drawn.
bool SplitYaeBar(Rows& rows, int below) {
  const int stemRows = kBottomRow[below] - 1;
  // The two rightmost columns lit all the way down the top rows are the vowel's stems.
  int stems[2] = {-1, -1};
  int found = 0;
  for (int c = kMaxWidth - 1; c >= 0 && found < 2; --c) {
    bool full = true;
    for (int r = 0; r < stemRows; ++r) full = full && (rows[r] & ColumnBit(c));
    if (full) stems[found++] = c;
  }
  if (found < 2 || stems[0] - stems[1] < 2) return false;
  uint16_t between = 0;
  for (int c = stems[1] + 1; c < stems[0]; ++c) between |= ColumnBit(c);
  int bar = -1;
  for (int r = 0; r < stemRows; ++r) {
    if ((rows[r] & between) == between) {
      if (bar >= 0) return false;
      bar = r;
    }
  }
  if (bar < 1 || bar + 1 >= stemRows || (rows[bar - 1] & between) || (rows[bar + 1] & between)) {
    return false;
  }
  rows[bar] &= static_cast<uint16_t>(~between);
  rows[bar - 1] |= between;
  rows[bar + 1] |= between;
  return true;
}

}  // namespace

bool BuildHangul(const SourceTable& wide, HangulResult& result) {
  bool any = false;
  for (int s = 0; s < kSyllableCount && !any; ++s) any = wide[kFirstSyllable + s].has_value();
  if (!any) return false;

  const TopModel top(wide);
  const BottomModel bottom(wide);
  result.syllables.assign(kSyllableCount, Rows{});
  result.fromSource = 0;
  result.composed = 0;
  result.reshaped = 0;
  for (int s = 0; s < kSyllableCount; ++s) {
    const Jamo j = Split(s);
    const auto& glyph = wide[kFirstSyllable + s];
    Rows rows{};
    if (glyph) {
      rows = glyph->rows;
      ++result.fromSource;
    } else {
      const Glyph* donor = TopDonor(wide, j);
      rows = donor ? RowsFrom(donor->rows, 0, kBottomRow[BelowOf(j.final)]) : top.Compose(j);
      if (j.final != 0) Add(rows, bottom.Compose(j));
      ++result.composed;
    }
    if (j.vowel == kVowelYae && j.final != 0 && SplitYaeBar(rows, BelowOf(j.final)) && glyph) {
      ++result.reshaped;
    }
    result.syllables[s] = rows;
  }
  return true;
}

}  // namespace glyphgen
