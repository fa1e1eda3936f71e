// TOVI Theme Studio
// CInspector: the selection among the screen's elements and the panel that tells of the selected
// one.
#include "studio/elementpanel.h"

#include <algorithm>
#include <cstdio>

#include "draw/blit.h"
#include "draw/surface.h"
#include "skin/manifest.h"

namespace {

using SOutline = CElementOutlines::SOutline;
using Look = CElementOutlines::Look;

constexpr int kPanelWidth = kScreenWidth - 2 * kPanelMargin;
constexpr int kTextWidth = kPanelWidth - 2 * kPanelInset;
// Half the screen, so the other half, where the selected element lies, stays in view.
constexpr int kMostRows = (kScreenHeight / 2 - 2 * kPanelInset) / kPanelRowHeight;
constexpr int kSwatch = 8;
const char kEllipsis[] = "\xE2\x80\xA6";

struct SLegendEntry {
  Look look;
  const char* name;
};

// Read twice, for the legend's text in LaidOut and for the swatches in Draw, so both keep this
// order. A new Look needs an entry here and a colour in ColourOf.
const SLegendEntry legendList[] = {
    {Look::Own, "own"},
    {Look::Fallback, "fallback/refused"},
    {Look::Text, "text"},
    {Look::Other, "other"},
};

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The right and bottom edges are outside: x 10 and w 5 hold 10 to 14, so two elements side by side
// never both hold one point.
bool Holds(const SDL_Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// The mask keeps six digits, which with the # and the closing zero fill the eight bytes exactly.
// An unknown colour (-1) would read as #FFFFFF, so callers test for it first.
std::string Hex(int32_t colour) {
  char text[8];
  std::snprintf(text, sizeof(text), "#%06X", static_cast<unsigned>(colour) & 0xFFFFFFu);
  return text;
}

// The byte after the UTF-8 character that starts at `text[at]`.
size_t NextCharacter(const std::string& text, size_t at) {
  // Moves on by at least one byte, even over malformed text, so loops built on it come to an end;
  // the bytes that continue a character (10xxxxxx) are then skipped.
  size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end;
}

// `text` broken into rows no wider than `width`, after a space or a slash where one is near.
std::vector<std::string> Wrap(const std::string& text, int width) {
  std::vector<std::string> rows;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start, lastBreak = std::string::npos;
    while (end < text.size()) {
      const size_t next = NextCharacter(text, end);
      // The first character of a row is taken whatever its width; otherwise a width too small for
      // it would leave end at start and the outer loop would never finish.
      if (end > start && PanelTextWidth(text.substr(start, next - start)) > width) break;
      // The break lies after the space or slash, so a slash stays at the end of its row.
      if (text[end] == ' ' || text[end] == '/') lastBreak = next;
      end = next;
    }
    // Goes back to the break only when the text was cut, so a rest that fits stays whole. If eight
    // characters fit, "common/body" is first cut after "common/b", then taken back to "common/",
    // and "body" makes the next row.
    if (end < text.size() && lastBreak != std::string::npos && lastBreak > start) end = lastBreak;
    // Spaces at the end of a row are left out of it, and those at the start of the next are
    // skipped below, so no row is indented by the space it was broken at.
    size_t last = end;
    while (last > start && text[last - 1] == ' ') --last;
    rows.push_back(text.substr(start, last - start));
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
  // Empty text still gives one row, so a caller never gets an empty list.
  if (rows.empty()) rows.emplace_back();
  return rows;
}

// Where the picture was read from, in the designer's words.
std::string FromText(const CElementOutlines::SDetail& detail, const std::string& label) {
  using From = SPictureSource::From;
  const SPictureSource& source = detail.source;
  switch (source.from) {
    case From::SkinFile:
      return "Skin file " + source.file;
    // The file names the package here, so the entry in it is told by the outline's label.
    case From::PackageEntry:
      return "Package entry " + label + " of " + source.file;
    case From::SkinBody:
      return "The skin's common/body, " + source.file;
    case From::Default:
      return "Default theme, " + source.file;
    case From::TitledBody:
      return "Default common/body with the title written on it, " + source.file;
    default:
      return "Nothing: no picture was found";
  }
}

// How much of `r` (with the ring drawn round it when selected) `panel` hides, in pixels.
int CoveredArea(const SDL_Rect& panel, const SDL_Rect& r) {
  // The element is grown by one pixel on each side for the ring that Draw puts round it. In int,
  // an element at x 0 simply gives -1, which the panel's own edge then cuts.
  const int left = std::max<int>(panel.x, r.x - 1), top = std::max<int>(panel.y, r.y - 1);
  const int right = std::min(panel.x + panel.w, r.x + r.w + 1);
  const int bottom = std::min(panel.y + panel.h, r.y + r.h + 1);
  // Both sides must be tested: when the two miss each other across and down, the product of two
  // negative numbers would look like a covered area.
  return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

void Outline(SDL_Surface* frame, const SDL_Rect& r, SDL_Color colour) {
  CElementOutlines::DrawOutline(frame, r, colour);
}

}  // namespace

// Gives whole sentences, unwrapped. LaidOut wraps them and cuts the list from its end when the
// panel is full, so the rows that matter most have to come first.
std::vector<CInspector::SRow> CInspector::Describe(const SOutline& outline) {
  std::vector<SRow> rows;
  const CElementOutlines::SDetail* detail = outline.detail.get();
  const std::string place = "At (" + std::to_string(outline.rect.x) + ", " +
                            std::to_string(outline.rect.y) + "), " +
                            Size(outline.rect.w, outline.rect.h) + " on the screen";
  if (outline.label == CDrawObserver::kText) {
    if (detail == nullptr || detail->colour < 0) {
      rows.push_back({"Colour not known: text rendered into a picture", kPanelHint});
    } else if (detail->colourKeys.empty()) {
      rows.push_back(
          {"Colour " + Hex(detail->colour) + ", of no colour key (a fixed colour)", kPanelText});
    } else {
      // The latest lookup is the likeliest source of the colour, so it is the one written out as a
      // setting: key "a/b" with 0x00FF00 reads "[a] bcolor = #00FF00". OnColour puts a slash into
      // each key, so the split finds one.
      const std::string& key = detail->colourKeys.front();
      const size_t slash = key.find('/');
      rows.push_back({"Colour key [" + key.substr(0, slash) + "] " + key.substr(slash + 1) +
                          "color = " + Hex(detail->colour),
                      kPanelText});
      // Slots that gave the same colour earlier can't be told apart from the first by the drawing
      // alone, so they are named as alternatives.
      for (size_t i = 1; i < detail->colourKeys.size(); ++i) {
        rows.push_back({"or " + detail->colourKeys[i] + ", looked up earlier with the same colour",
                        kPanelHint});
      }
    }
    rows.push_back({place, kPanelText});
    return rows;
  }
  if (detail == nullptr || !detail->hasSource) {
    rows.push_back({outline.label == CDrawObserver::kPicture
                        ? "A picture of no skin item (a photo, a drawing)"
                        : "A picture of no skin item, from " + outline.label,
                    kPanelText});
    // A picture the engine never announced has no detail at all, and then only its place can be
    // told.
    if (detail != nullptr && detail->width > 0) {
      rows.push_back({"Size " + Size(detail->width, detail->height), kPanelText});
    }
    rows.push_back({place, kPanelText});
    return rows;
  }
  const SPictureSource& source = detail->source;
  if (!detail->standsFor.empty()) {
    rows.push_back(
        {"Stands in for " + detail->standsFor + ", which the skin lacks", kPanelWarning});
  }
  rows.push_back({FromText(*detail, outline.label), kPanelText});
  for (const auto& [file, why] : source.refused) {
    rows.push_back({"Refused " + file + ": " + why, kPanelError});
  }
  // Said only when no row above has already explained why the skin's own picture is not shown. A
  // default picture with no skin in use is no fallback and gets no such row.
  if (source.refused.empty() && detail->standsFor.empty() && detail->skinInUse &&
      !source.FromSkin()) {
    rows.push_back({"Fallback: the skin has no " + outline.label, kPanelWarning});
  }
  for (const std::string& file : source.hidden) {
    rows.push_back({"Unused, hidden by the file drawn: " + file, kPanelHint});
  }
  // Only a label of the form category/name can be looked up in the manifest; without a slash, as
  // when nothing is found, item is null and the size row says so.
  const size_t slash = outline.label.find('/');
  const tovitheme::ThemeItem* item =
      slash == std::string::npos ? nullptr
                                 : tovitheme::FindItem(outline.label.substr(0, slash).c_str(),
                                                       outline.label.substr(slash + 1).c_str());
  // The size of the picture as made, which can differ from the size in the place row: a blit may
  // show just a part of it.
  std::string size = "Size " + Size(detail->width, detail->height);
  bool differs = false;
  if (item == nullptr) {
    size += ", no item of the manifest";
  } else {
    differs = item->width != detail->width || item->height != detail->height;
    size += differs ? ", the manifest's " : ", as the manifest's ";
    size += Size(item->width, item->height);
  }
  rows.push_back({size, differs ? kPanelWarning : kPanelText});
  rows.push_back({place, kPanelText});
  return rows;
}

// The selection is remembered by label and rectangle, not by index, because a redraw drops and
// adds outlines and shifts the numbers. If the element is gone for the moment the result is -1
// while selected_ stays true, so the selection is back once the same element is drawn in the same
// place. Of two identical outlines the first is meant.
int CInspector::IndexIn(const std::vector<SOutline>& outlines) const {
  if (!selected_) return -1;
  for (size_t i = 0; i < outlines.size(); ++i) {
    if (outlines[i].label == label_ && SameRect(outlines[i].rect, rect_)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The index fits the list as it is at this moment. Methods that need both take one copy of the
// list and call IndexIn on it, so that the two can't drift apart.
int CInspector::SelectedIndex() const { return IndexIn(outlines_.Outlines()); }

void CInspector::Select(const SOutline& outline) {
  selected_ = true;
  label_ = outline.label;
  rect_ = outline.rect;
}

bool CInspector::Step(bool forward) {
  const std::vector<SOutline> outlines = outlines_.Outlines();
  if (outlines.empty()) {
    selected_ = false;
    return false;
  }
  const int count = static_cast<int>(outlines.size());
  const int at = IndexIn(outlines);
  int next;
  if (at < 0) {
    // With nothing selected, or the selected element gone, stepping forward starts at the first
    // drawn and stepping back at the last.
    next = forward ? 0 : count - 1;
  } else {
    // Adding count - 1 steps back without a negative remainder: of 5 elements, back from 0 gives
    // (0 + 4) % 5 = 4, and forward from 4 gives 0.
    next = (at + (forward ? 1 : count - 1)) % count;
  }
  Select(outlines[static_cast<size_t>(next)]);
  return true;
}

bool CInspector::Pick(int x, int y) {
  const std::vector<SOutline> outlines = outlines_.Outlines();
  const int at = IndexIn(outlines);
  // Topmost first: the last drawn lies over the others.
  std::vector<int> under;
  for (int i = static_cast<int>(outlines.size()) - 1; i >= 0; --i) {
    if (Holds(outlines[static_cast<size_t>(i)].rect, x, y)) under.push_back(i);
  }
  // A click where no element lies clears the selection.
  if (under.empty()) {
    selected_ = false;
    return false;
  }
  size_t choice = 0;
  // Clicking the same spot again goes one deeper and after the lowest starts over. With elements
  // 7, 4, 2 under the point and 4 selected, the choice is 2, and the next click gives 7. When the
  // selected one is not under the point, at is not in the list and the topmost is taken.
  const auto selected = std::find(under.begin(), under.end(), at);
  if (selected != under.end()) {
    choice = static_cast<size_t>(selected - under.begin() + 1) % under.size();
  }
  Select(outlines[static_cast<size_t>(under[choice])]);
  return true;
}

// Lays out the title, then the details, then the legend, never more than kMostRows in all.
// `selected` is -1 or an index into this same list.
std::vector<CInspector::SRow> CInspector::LaidOut(const std::vector<SOutline>& outlines,
                                                  int selected) const {
  std::vector<SRow> rows;
  std::vector<SRow> details;
  if (selected < 0) {
    rows.push_back({"Inspector: " + std::to_string(outlines.size()) + " elements", kPanelTitle});
    details.push_back({"Tab, Shift+Tab or a click selects one", kPanelText});
  } else {
    const SOutline& outline = outlines[static_cast<size_t>(selected)];
    rows.push_back({outline.label + "  " + std::to_string(selected + 1) + "/" +
                        std::to_string(outlines.size()),
                    kPanelTitle});
    details = Describe(outline);
  }
  // The legend is the last row, whatever the details leave.
  const size_t room = kMostRows - 2;
  bool full = false;
  for (const SRow& detail : details) {
    for (const std::string& text : Wrap(detail.text, kTextWidth)) {
      if (full) break;
      // rows.size() - 1 is the number of detail rows so far, the title not counted. With room for
      // 8, the ninth text is not added; the eighth gets the ellipsis instead and goes through
      // PanelFit, since the added mark may make it too wide.
      if (rows.size() - 1 == room) {
        rows.back().text = PanelFit(rows.back().text + kEllipsis, kTextWidth);
        full = true;
        break;
      }
      rows.push_back({text, detail.colour});
    }
  }
  std::string legend;
  for (const SLegendEntry& entry : legendList) {
    legend += std::string(legend.empty() ? "" : "  ") + "[] " + entry.name;
  }
  // Draw does not print this text but paints swatches in its place; the row is there so that the
  // panel's height counts it and PanelRows tells of it.
  rows.push_back({legend, kPanelHint});
  return rows;
}

std::vector<CInspector::SRow> CInspector::PanelRows() const {
  const std::vector<SOutline> outlines = outlines_.Outlines();
  return LaidOut(outlines, IndexIn(outlines));
}

SDL_Rect CInspector::PanelRectFor(const std::vector<SOutline>& outlines, int selected,
                                  size_t rows) const {
  // `rows` counts the title and the legend too, so the height must come from the full list LaidOut
  // gave.
  const int height = static_cast<int>(rows) * kPanelRowHeight + 2 * kPanelInset;
  const SDL_Rect low = {kPanelMargin, static_cast<Sint16>(kScreenHeight - kPanelMargin - height),
                        kPanelWidth, static_cast<Uint16>(height)};
  const SDL_Rect high = {kPanelMargin, kPanelMargin, kPanelWidth, static_cast<Uint16>(height)};
  if (selected < 0) return low;
  // Where it hides less of the selected element; low when both hide as much.
  const SDL_Rect& r = outlines[static_cast<size_t>(selected)].rect;
  return CoveredArea(high, r) < CoveredArea(low, r) ? high : low;
}

// Goes the same way as Draw, laying the rows out just to count them, so the rectangle is that of
// the panel drawn for the same outlines.
SDL_Rect CInspector::PanelRect() const {
  const std::vector<SOutline> outlines = outlines_.Outlines();
  const int selected = IndexIn(outlines);
  return PanelRectFor(outlines, selected, LaidOut(outlines, selected).size());
}

void CInspector::Draw(SDL_Surface* frame) const {
  if (frame == nullptr) return;
  const CDrawObserver::CQuiet quiet;
  // One copy serves the frames, the selection and the panel, so the index and the count in the
  // title belong to what is drawn here.
  const std::vector<SOutline> outlines = outlines_.Outlines();
  for (const SOutline& outline : outlines) {
    Outline(frame, outline.rect, CElementOutlines::ColourOf(CElementOutlines::LookOf(outline)));
  }
  const int selected = IndexIn(outlines);
  if (selected >= 0) {
    // White inside black: distinct on any skin, and no wider than the frame and one pixel round it.
    const SDL_Rect& r = outlines[static_cast<size_t>(selected)].rect;
    // One pixel larger on each side: {10, 10, 20, 8} gets a ring at {9, 9, 22, 10}. The white
    // frame then goes over the element's own coloured one.
    const SDL_Rect around = {static_cast<Sint16>(r.x - 1), static_cast<Sint16>(r.y - 1),
                             static_cast<Uint16>(r.w + 2), static_cast<Uint16>(r.h + 2)};
    Outline(frame, around, {0, 0, 0, 0});
    Outline(frame, r, {255, 255, 255, 0});
  }
  const std::vector<SRow> rows = LaidOut(outlines, selected);
  const SDL_Rect panel = PanelRectFor(outlines, selected, rows.size());
  // Comes after the outlines, so the panel lies over those that reach under it.
  PanelBox(frame, panel);
  const int x = panel.x + kPanelInset;
  int y = panel.y + kPanelInset;
  // Stops before the last row, the legend, and leaves y at the height where its swatches go.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    PanelPrint(frame, x, y, rows[i].text, rows[i].colour);
    y += kPanelRowHeight;
  }
  // The legend: each look's swatch, a frame as the outlines are drawn, then its name.
  int at = x;
  for (const SLegendEntry& entry : legendList) {
    const SDL_Rect swatch = {static_cast<Sint16>(at), static_cast<Sint16>(y + 2), kSwatch, kSwatch};
    Outline(frame, swatch, CElementOutlines::ColourOf(entry.look));
    // Each entry starts where the one before ended, by its measured width, so names of different
    // lengths don't run into one another.
    at += kSwatch + 3;
    PanelPrint(frame, at, y, entry.name, kPanelHint);
    at += PanelTextWidth(entry.name) + 10;
  }
}
