// TOVI Theme Studio
// CContactSheet: the states of a skin's screens side by side, and its preview picture.
#include "contactsheet.h"

#include <algorithm>

#include "textdraw.h"

namespace {

// Lays out pictures of screen states as a captioned grid, shrinks pictures to half size and
// assembles a small preview. A cell's screen and state, joined by a hyphen, form the name that
// captions it and by which the preview looks it up. The sheet takes its size and every cell's
// position from the layout step, then draws each picture and caption there. Sheet and preview are
// built in a local canvas and moved to the caller's only on success, so a false return leaves that
// canvas as it was.
constexpr float kCaptionPx = 11.0f;
constexpr float kLeastCaptionPx = 8.0f;
const tovitheme::Rgba kPaper = tovitheme::Hex(0x202428);
const tovitheme::Rgba kInk = tovitheme::Hex(0xE8ECF0);

std::string NameOf(const CContactSheet::SCell& cell) { return cell.screen + "-" + cell.state; }

}  // namespace

// Averages each 2 by 2 block per channel; an odd last row or column is dropped by the integer
// division.
tovitheme::Canvas CContactSheet::Half(const tovitheme::Canvas& source) {
  tovitheme::Canvas half(source.width() / 2, source.height() / 2);
  const std::vector<uint8_t>& in = source.pixels();
  std::vector<uint8_t>& out = half.pixels();
  const size_t stride = static_cast<size_t>(source.width()) * 4;
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      const size_t at = static_cast<size_t>(2 * y) * stride + static_cast<size_t>(2 * x) * 4;
      for (int c = 0; c < 4; ++c) {
        const int sum = in[at + c] + in[at + 4 + c] + in[at + stride + c] + in[at + stride + 4 + c];
        // Adding 2 rounds to nearest: a sum of 42 gives 11, and the largest, 1020, still gives
        // 255.
        out[(static_cast<size_t>(y) * half.width() + x) * 4 + c] =
            static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

// Returns one place per cell in the same order, which the drawing relies on. The first cell's size
// sets the grid for all, and a screen's states must be adjacent to count as one run.
std::vector<CContactSheet::SPlace> CContactSheet::Layout(const std::vector<SCell>& cells,
                                                         int* width, int* height) {
  std::vector<SPlace> places;
  const int cellWidth = cells.empty() ? 0 : cells.front().thumb.width();
  const int cellHeight = cells.empty() ? 0 : cells.front().thumb.height();
  int row = 0, column = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i == 0 || cells[i].screen != cells[i - 1].screen) {
      size_t states = 0;
      while (i + states < cells.size() && cells[i + states].screen == cells[i].screen) ++states;
      // A run that would cross the row's end starts a new row; at column 0 it stays, or an
      // overlong run would leave an empty row.
      if (column > 0 && column + static_cast<int>(states) > kColumns) {
        ++row;
        column = 0;
      }
    }
    // Reached only inside a run longer than a row.
    if (column == kColumns) {
      ++row;
      column = 0;
    }
    places.push_back({kGap + column * (cellWidth + kGap),
                      kGap + row * (cellHeight + kCaption + kGap), NameOf(cells[i])});
    ++column;
  }
  *width = kGap + kColumns * (cellWidth + kGap);
  *height = kGap + (cells.empty() ? 0 : row + 1) * (cellHeight + kCaption + kGap);
  return places;
}

bool CContactSheet::Sheet(const std::vector<SCell>& cells, tovitheme::Canvas* sheet) const {
  tovitheme::TextDraw text(fontDir_);
  if (!text.ok() || cells.empty()) return false;
  int width = 0, height = 0;
  const std::vector<SPlace> places = Layout(cells, &width, &height);
  tovitheme::Canvas out(width, height);
  out.Clear(kPaper);
  for (size_t i = 0; i < cells.size(); ++i) {
    const SPlace& place = places[i];
    const int cellWidth = cells[i].thumb.width(), cellHeight = cells[i].thumb.height();
    out.Put(cells[i].thumb, place.x, place.y);
    // A long name is set smaller, down to a size still read easily, and then cut short rather
    // than run into the next caption.
    const float room = cellWidth - 4.0f;
    const float natural = text.Width(tovitheme::Face::Sans, kCaptionPx, place.caption);
    // With 156 pixels of room, a natural width of 195 gives 8.8 pixels; one of 312 would give 5.5,
    // so 8 is used and the text is cut.
    const float px =
        natural > room ? std::max(kLeastCaptionPx, kCaptionPx * room / natural) : kCaptionPx;
    std::string caption = place.caption;
    for (size_t kept = caption.size();
         kept > 0 && text.Width(tovitheme::Face::Sans, px, caption) > room;) {
      // One character less, counting the bytes that continue a UTF-8 sequence with it.
      do {
        --kept;
      } while (kept > 0 && (static_cast<unsigned char>(place.caption[kept]) & 0xC0) == 0x80);
      // Cuts the original name afresh each time, so ellipses don't pile up.
      caption = place.caption.substr(0, kept) + "\u2026";
    }
    text.DrawCentred(out, tovitheme::Face::Sans, px, place.x + cellWidth / 2.0f,
                     place.y + cellHeight + kCaption / 2.0f + 1, caption, kInk);
  }
  *sheet = std::move(out);
  return true;
}

bool CContactSheet::Preview(const std::vector<SCell>& cells, const std::vector<std::string>& names,
                            tovitheme::Canvas* preview) {
  tovitheme::Canvas out(320, 240);
  for (size_t i = 0; i < names.size() && i < 4; ++i) {
    const auto found = std::find_if(cells.begin(), cells.end(),
                                    [&](const SCell& cell) { return NameOf(cell) == names[i]; });
    if (found == cells.end() || found->thumb.width() != 160 || found->thumb.height() != 120) {
      return false;
    }
    // Names fill the quarters left to right, then down: the fourth lands at 160, 120.
    out.Put(found->thumb, static_cast<int>(i % 2) * 160, static_cast<int>(i / 2) * 120);
  }
  *preview = std::move(out);
  return true;
}
