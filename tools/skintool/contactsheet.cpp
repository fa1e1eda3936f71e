// TOVI Theme Studio
// CContactSheet: the screens of a skin side by side, and its preview picture.
#include "contactsheet.h"

#include "textdraw.h"

namespace {

constexpr int kColumns = 5;
constexpr int kGap = 8;
constexpr int kCaption = 16;
constexpr float kCaptionPx = 11.0f;
const tovitheme::Rgba kPaper = tovitheme::Hex(0x202428);
const tovitheme::Rgba kInk = tovitheme::Hex(0xE8ECF0);

}  // namespace

tovitheme::Canvas CContactSheet::Half(const tovitheme::Canvas& source) {
  // An odd last row or column is dropped by the division, which keeps every 2 by 2 block read
  // below inside the source.
  tovitheme::Canvas half(source.width() / 2, source.height() / 2);
  const std::vector<uint8_t>& in = source.pixels();
  std::vector<uint8_t>& out = half.pixels();
  const size_t stride = static_cast<size_t>(source.width()) * 4;
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      const size_t at = static_cast<size_t>(2 * y) * stride + static_cast<size_t>(2 * x) * 4;
      for (int c = 0; c < 4; ++c) {
        // The four samples are the block's upper left, upper right, lower left and lower right
        // pixel, one channel at a time. Adding 2 rounds to nearest: a sum of 6 gives 2, and the
        // largest, 1020, gives 255.
        const int sum = in[at + c] + in[at + 4 + c] + in[at + stride + c] + in[at + stride + 4 + c];
        out[(static_cast<size_t>(y) * half.width() + x) * 4 + c] =
            static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

// An empty list also fails. `sheet` is assigned only once everything is drawn, so a failure leaves
// it untouched.
bool CContactSheet::Sheet(const std::vector<SCell>& cells, tovitheme::Canvas* sheet) const {
  tovitheme::TextDraw text(fontDir_);
  if (!text.ok() || cells.empty()) return false;
  // The first screen sets the cell size for the whole grid.
  const int cellWidth = cells.front().screen.width() / 2;
  const int cellHeight = cells.front().screen.height() / 2;
  // Rounds up, so a part-filled row counts: 5 cells make one row, 6 make two.
  const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
  // One gap leads and one follows each cell: 320-wide screens give 8 + 5 * (160 + 8) = 848 pixels.
  tovitheme::Canvas out(kGap + kColumns * (cellWidth + kGap),
                        kGap + rows * (cellHeight + kCaption + kGap));
  out.Clear(kPaper);
  for (size_t i = 0; i < cells.size(); ++i) {
    const int x = kGap + static_cast<int>(i % kColumns) * (cellWidth + kGap);
    const int y = kGap + static_cast<int>(i / kColumns) * (cellHeight + kCaption + kGap);
    out.Put(Half(cells[i].screen), x, y);
    text.DrawCentred(out, tovitheme::Face::Sans, kCaptionPx, x + cellWidth / 2.0f,
                     y + cellHeight + kCaption / 2.0f + 1, cells[i].name, kInk);
  }
  *sheet = std::move(out);
  return true;
}

bool CContactSheet::Preview(const std::vector<SCell>& cells, const std::vector<std::string>& names,
                            tovitheme::Canvas* preview) {
  tovitheme::Canvas out(320, 240);
  // Names past the fourth are ignored; with fewer than four, the remaining quarters are not drawn.
  for (size_t i = 0; i < names.size() && i < 4; ++i) {
    const SCell* found = nullptr;
    for (const SCell& cell : cells) {
      // The search runs on after a match, so the last of several cells with the same name is used.
      if (cell.name == names[i]) found = &cell;
    }
    // Only a 320 x 240 screen halves to exactly one 160 x 120 quarter.
    if (found == nullptr || found->screen.width() != 320 || found->screen.height() != 240) {
      return false;
    }
    // Quarters fill row by row: index 3 goes to 160, 120.
    out.Put(Half(found->screen), static_cast<int>(i % 2) * 160, static_cast<int>(i / 2) * 120);
  }
  *preview = std::move(out);
  return true;
}
