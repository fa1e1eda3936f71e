// TOVI Theme Studio
// The studio panels' one look: frame, backing, text colours and rows.
#include "studio/panelstyle.h"

#include <algorithm>
#include <cstdlib>

#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

// Draws the parts the studio panels share and measures text for them. Boxes and scroll bars are
// made of filled rectangles, while text goes through the application's own message printing.
// PanelTextWidth adds up glyph widths, and PanelFit uses that measure to decide where a text is
// cut.
const char kEllipsis[] = "\xE2\x80\xA6";  // "…"

// The bytes of the UTF-8 character that starts at `text[at]`.
size_t CharacterLength(const std::string& text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end - at;
}

}  // namespace

void PanelFill(SDL_Surface* frame, const SDL_Rect& rect, SPanelColour colour) {
  SDL_Rect area = rect;
  FillRect(frame, &area, SDL_MapRGB(frame->format, colour.r, colour.g, colour.b));
}

void PanelBox(SDL_Surface* frame, const SDL_Rect& rect) {
  PanelFill(frame, rect, kPanelFrame);
  // One pixel less on each side leaves the first fill showing as the frame. The box must be at
  // least 2 pixels each way, or the unsigned sizes wrap round.
  const SDL_Rect inner = {static_cast<Sint16>(rect.x + 1), static_cast<Sint16>(rect.y + 1),
                          static_cast<Uint16>(rect.w - 2), static_cast<Uint16>(rect.h - 2)};
  PanelFill(frame, inner, kPanelBacking);
}

void PanelScrollBar(SDL_Surface* frame, int right, int listTop, int visible, int count, int top) {
  if (count <= visible) return;
  const int track = visible * kPanelRowHeight;
  const int thumb = std::max(kPanelRowHeight / 2, track * visible / count);
  // With 18 of 72 rows in view the track is 216 pixels and the thumb 54; at the last top row, 54,
  // the offset is 162, so the thumb ends exactly at the track's end.
  const int offset = (track - thumb) * top / std::max(1, count - visible);
  const Sint16 barX = static_cast<Sint16>(right - kPanelScrollBar);
  PanelFill(frame,
            {barX, static_cast<Sint16>(listTop), kPanelScrollBar, static_cast<Uint16>(track)},
            kPanelCursor);
  PanelFill(
      frame,
      {barX, static_cast<Sint16>(listTop + offset), kPanelScrollBar, static_cast<Uint16>(thumb)},
      kPanelFrame);
}

void PanelPrint(SDL_Surface* frame, int x, int y, const std::string& text, SPanelColour colour) {
  theApp.OnPrintMessage(frame, x, y, text.c_str(), colour.r, colour.g, colour.b);
}

int PanelTextWidth(const std::string& text) {
  // The converted text is a zero-terminated buffer that is freed here; a null one measures 0.
  uint16_t* units = OnUTF8ToUnicode(text.c_str(), 0);
  int width = 0;
  for (const uint16_t* unit = units; unit != nullptr && *unit != 0; ++unit) {
    width += GlyphWidth(*unit);
  }
  std::free(units);
  return width;
}

std::string PanelFit(const std::string& text, int width) {
  if (PanelTextWidth(text) <= width) return text;
  // The ellipsis takes its share first: 60 pixels with an ellipsis of 12 leave 48 for whole
  // characters.
  const int room = width - PanelTextWidth(kEllipsis);
  int used = 0;
  size_t kept = 0;
  while (kept < text.size()) {
    const size_t length = CharacterLength(text, kept);
    used += PanelTextWidth(text.substr(kept, length));
    if (used > room) break;
    kept += length;
  }
  return text.substr(0, kept) + kEllipsis;
}
