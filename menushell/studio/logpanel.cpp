// TOVI Theme Studio
// CLogPanel: the diagnostic lines wrapped into rows, their scrolling and drawing.
#include "studio/logpanel.h"

#include <algorithm>

#include "draw/surface.h"
#include "studio/panelstyle.h"

namespace {

// Wraps the run's diagnostic lines to the panel's width in pixels, scrolls through the resulting
// rows and draws those in view. SetLines takes the lines in: it wraps those not wrapped yet,
// rebuilds the flat list of rows and then settles which row is on top. Keys move that top row
// between 0 and Bottom(), and ShownRows and Draw read the rows from there on. Each row carries its
// line's number in the run, so the place in the log can be found again after older lines drop out.
constexpr int kIndent = 12;  // the further rows of a wrapped line
const char kCloses[] = "F6 or Esc closes";
const char kKeys[] = "\xE2\x86\x91\xE2\x86\x93 scroll  PgUp/PgDn page  Home/End";
const char kEmpty[] = "No diagnostics yet";

// The bytes of the UTF-8 character that starts at `text[at]`.
size_t CharacterLength(const std::string& text, size_t at) {
  // Counting from one byte on keeps the result at 1 or more, so a loop stepping by it advances
  // even from a stray continuation byte.
  size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end - at;
}

// `text` cut into pieces that fit `first` pixels, then `rest`: at the last blank that fits where
// there is one, else at a character.
std::vector<std::string> Wrap(const std::string& text, int first, int rest) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // The second condition gives an empty line one empty piece, so it still takes a row.
  while (start < text.size() || pieces.empty()) {
    const int room = pieces.empty() ? first : rest;
    int used = 0;
    size_t end = start, blank = std::string::npos;
    while (end < text.size()) {
      const size_t length = CharacterLength(text, end);
      const int width = PanelTextWidth(text.substr(end, length));
      // `end > start` lets a piece's first character in even when it is wider than the room;
      // otherwise the piece would stay empty and the outer loop would never end.
      if (used + width > room && end > start) break;
      used += width;
      if (text[end] == ' ') blank = end;
      end += length;
    }
    // The blank stays at the end of its piece, so the pieces joined give the text back. With room
    // for 8 equally wide characters, "open file x" stops after "open fil", goes back to the blank
    // at 4 and yields "open " and "file x". A blank that starts the piece is passed over, as
    // cutting there would leave a row holding only that blank.
    if (end < text.size() && blank != std::string::npos && blank > start) end = blank + 1;
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

}  // namespace

void CLogPanel::Open() {
  open_ = true;
  // Being at the bottom also makes the next SetLines follow the newest lines.
  top_ = Bottom();
}

void CLogPanel::SetLines(const std::vector<std::string>& lines, uint64_t total) {
  // Scrolled up, the row on top stays on top while it is kept.
  const bool atBottom = top_ >= Bottom();
  const bool had = top_ >= 0 && top_ < RowCount();
  const uint64_t topLine = had ? rows_[top_].line : 0;
  // How many rows of the same line lie above the top one: 2 when a wrapped line's third row is on
  // top.
  int topPart = 0;
  for (int row = top_; had && row > 0 && rows_[row - 1].line == topLine; --row) ++topPart;

  const int width = Rect().w - 2 * kPanelInset - 2 * kPanelScrollBar;
  // The number of the oldest line given: with 1000 lines of 4000 it is 3000.
  const uint64_t first = total - std::min<uint64_t>(total, lines.size());
  // A log that starts again, or lines that do not carry on from the ones wrapped: all anew.
  if (first < wrappedFirst_ || first > wrappedFirst_ + wrapped_.size() || total < total_) {
    wrapped_.clear();
    wrappedFirst_ = first;
  }
  while (wrappedFirst_ < first) {
    wrapped_.pop_front();
    ++wrappedFirst_;
  }
  // wrapped_[i] now belongs to lines[i], so only lines past its end still need wrapping.
  for (size_t i = wrapped_.size(); i < lines.size(); ++i) {
    wrapped_.push_back(Wrap(lines[i], width, width - kIndent));
  }
  wrapped_.resize(lines.size());
  rows_.clear();
  for (size_t i = 0; i < wrapped_.size(); ++i) {
    const std::vector<std::string>& pieces = wrapped_[i];
    for (size_t p = 0; p < pieces.size(); ++p) rows_.push_back({pieces[p], first + i, p > 0});
  }
  lineCount_ = lines.size();
  total_ = total;

  if (atBottom || !had) {
    top_ = Bottom();
    return;
  }
  // Row indexes have shifted, so the search goes by line number. If the old top line now starts at
  // row 45 and topPart is 2, row 47 goes on top; if that line has dropped out, the oldest row kept
  // does.
  top_ = 0;
  for (int row = 0; row < RowCount(); ++row) {
    if (rows_[row].line >= topLine) {
      top_ = rows_[row].line == topLine ? row + topPart : row;
      break;
    }
  }
  top_ = std::clamp(top_, 0, Bottom());
}

int CLogPanel::Bottom() const { return std::max(0, RowCount() - VisibleRows()); }

CLogPanel::Action CLogPanel::OnKey(SDLKey key) {
  // Only the answer is given here; open_ stays true until Close() is called.
  if (key == kKey || key == SDLK_ESCAPE) return Action::Close;
  int top = top_;
  switch (key) {
    case SDLK_UP:
      --top;
      break;
    case SDLK_DOWN:
      ++top;
      break;
    case SDLK_PAGEUP:
      top -= VisibleRows();
      break;
    case SDLK_PAGEDOWN:
      top += VisibleRows();
      break;
    case SDLK_HOME:
      top = 0;
      break;
    case SDLK_END:
      top = Bottom();
      break;
    default:
      return Action::None;
  }
  top = std::clamp(top, 0, Bottom());
  if (top == top_) return Action::None;
  top_ = top;
  return Action::Moved;
}

std::string CLogPanel::Heading() const {
  const std::string count = std::to_string(total_) + (total_ == 1 ? " line" : " lines");
  if (total_ > lineCount_) return "Log: last " + std::to_string(lineCount_) + " of " + count;
  return "Log: " + count;
}

std::vector<std::string> CLogPanel::ShownRows() const {
  std::vector<std::string> shown;
  for (int row = top_; row < RowCount() && row < top_ + VisibleRows(); ++row) {
    shown.push_back((rows_[row].continued ? "  " : "") + rows_[row].text);
  }
  return shown;
}

int CLogPanel::VisibleRows() {
  // The heading and the key hints take a row each.
  return (Rect().h - 2 * kPanelInset) / kPanelRowHeight - 2;
}

SDL_Rect CLogPanel::Rect() {
  return {kPanelMargin, kPanelMargin, kScreenWidth - 2 * kPanelMargin,
          kScreenHeight - 2 * kPanelMargin};
}

void CLogPanel::Draw(SDL_Surface* frame) const {
  const SDL_Rect rect = Rect();
  PanelBox(frame, rect);
  const int x = rect.x + kPanelInset;
  const int y = rect.y + kPanelInset;
  const int width = rect.w - 2 * kPanelInset;
  PanelPrint(frame, x, y, Heading(), kPanelTitle);
  PanelPrint(frame, x + width - PanelTextWidth(kCloses), y, kCloses, kPanelHint);

  const int listTop = y + kPanelRowHeight;
  const int visible = VisibleRows();
  PanelScrollBar(frame, x + width, listTop, visible, RowCount(), top_);
  if (rows_.empty()) PanelPrint(frame, x, listTop, kEmpty, kPanelHint);
  for (int i = 0; i < visible && top_ + i < RowCount(); ++i) {
    const SRow& row = rows_[top_ + i];
    PanelPrint(frame, x + (row.continued ? kIndent : 0), listTop + i * kPanelRowHeight, row.text,
               kPanelText);
  }
  PanelPrint(frame, x, listTop + visible * kPanelRowHeight, kKeys, kPanelHint);
}
