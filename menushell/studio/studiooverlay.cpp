// TOVI Theme Studio
// CStudioOverlay: the designer's panels and layers, laid over every frame on its way to the window.
#include "studio/studiooverlay.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/mainmenuapp.h"
#include "core/screenareas.h"
#include "core/view.h"
#include "draw/blit.h"
#include "draw/clock.h"
#include "draw/drawobserver.h"
#include "studio/panelstyle.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

constexpr int kRowHeight = kPanelRowHeight;
constexpr int kMargin = kPanelMargin;
constexpr int kInset = kPanelInset;
constexpr int kMessageRows = 10;  // the title included: the upper half of the screen stays free
// On the 320-pixel screen this gives a panel 320 - 8 = 312 wide, and 312 - 8 = 304 pixels for the
// text in it.
constexpr int kMessageWidth = kScreenWidth - 2 * kMargin;
constexpr int kTextWidth = kMessageWidth - 2 * kInset;

SPanelColour ColourOf(SStudioLine::Kind kind) {
  switch (kind) {
    case SStudioLine::Kind::Good:
      return kPanelGood;
    case SStudioLine::Kind::Warning:
      return kPanelWarning;
    case SStudioLine::Kind::Error:
      return kPanelError;
    default:
      return kPanelText;
  }
}

// `text` broken into rows no wider than `width` pixels, after a space or a slash where one is
// near, else inside a word. Each row ends with a 0 unit.
std::vector<std::vector<uint16_t>> Wrap(const std::string& text, int width) {
  // Each pass of the outer loop makes one row: it takes glyphs while they fit, steps back to the
  // last break if a word was split, trims the spaces at the row's end and skips those before the
  // next row.
  std::vector<std::vector<uint16_t>> rows;
  uint16_t* units = OnUTF8ToUnicode(text.c_str(), 0);
  size_t length = 0;
  while (units != nullptr && units[length] != 0) ++length;
  size_t start = 0;
  while (start < length) {
    int used = 0;
    size_t end = start;
    size_t lastBreak = 0;
    bool breakable = false;
    while (end < length) {
      const int glyph = GlyphWidth(units[end]);
      // The `end > start` test lets a row take its first glyph even when that alone is wider than
      // `width`; without it `end` would stay at `start` and the loop would not finish.
      if (used + glyph > width && end > start) break;
      used += glyph;
      if (units[end] == ' ' || units[end] == '/') {
        lastBreak = end;
        breakable = true;
      }
      ++end;
    }
    // With room for 7 equal glyphs, "ab cd ef" stops at the "f"; the last space is at 5, so the
    // row ends at 6 and "ef" goes to the next one. When the glyph that did not fit is itself a
    // space, the word before it is whole and nothing is moved back.
    if (end < length && breakable && units[end] != ' ') end = lastBreak + 1;
    // Spaces at the end are dropped from the row, while a slash stays visible at the break.
    size_t last = end;
    while (last > start && units[last - 1] == ' ') --last;
    std::vector<uint16_t> row(units + start, units + last);
    row.push_back(0);
    rows.push_back(std::move(row));
    start = end;
    while (start < length && units[start] == ' ') ++start;
  }
  std::free(units);
  // Empty or unconvertible text still gives one row holding just the 0 unit, so LayOut may call
  // front() on the result.
  if (rows.empty()) rows.push_back({0});
  return rows;
}

// The last line of a message of several pages: the lines after the page shown and the keys that
// scroll, with the file that holds the whole text.
std::string ScrollLine(size_t after, bool before, const std::string& rest) {
  std::string line = after > 0 ? "+" + std::to_string(after) + " more: Shift+Page Down" : "End";
  if (before) line += after > 0 ? ", Shift+Page Up back" : ": Shift+Page Up goes back";
  if (!rest.empty()) line += "; all in " + rest;
  return line;
}

// Copies the rectangle `rect` of `from` into `to`, which has the same size and pixel format.
void CopyRect(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& rect) {
  if (from->w != to->w || from->h != to->h ||
      from->format->BytesPerPixel != to->format->BytesPerPixel) {
    return;
  }
  // Each surface is unlocked below only if it was locked here.
  const bool lockFrom = SDL_MUSTLOCK(from) && SDL_LockSurface(from) == 0;
  const bool lockTo = SDL_MUSTLOCK(to) && SDL_LockSurface(to) == 0;
  const int bytes = from->format->BytesPerPixel;
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    // Copied row by row because the two pitches may differ. Nothing is clipped here: `rect` must
    // already lie inside the surfaces.
    std::memcpy(static_cast<Uint8*>(to->pixels) + y * to->pitch + rect.x * bytes,
                static_cast<const Uint8*>(from->pixels) + y * from->pitch + rect.x * bytes,
                static_cast<size_t>(rect.w) * bytes);
  }
  if (lockTo) SDL_UnlockSurface(to);
  if (lockFrom) SDL_UnlockSurface(from);
}

// The rectangle SDL_UpdateRect would update, inside the surface; (0, 0, 0, 0) is all of it.
SDL_Rect UpdatedRect(SDL_Surface* surface, int x, int y, int w, int h) {
  if (x == 0 && y == 0 && w == 0 && h == 0) {
    return {0, 0, static_cast<Uint16>(surface->w), static_cast<Uint16>(surface->h)};
  }
  return ClipToSurface(surface, x, y, w, h);
}

// A software surface with the size, depth and masks of `like`, so that CopyRect can move raw bytes
// between the two. The callers check for null, as SDL may fail to create it.
SurfacePtr SameFormat(SDL_Surface* like) {
  const SDL_PixelFormat* f = like->format;
  return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, like->w, like->h, f->BitsPerPixel, f->Rmask,
                                         f->Gmask, f->Bmask, f->Amask));
}

// One row of the help panel: a header with its hint at the right, or what to press and what it
// does.
struct SHelpRow {
  bool header;
  std::string left;
  std::string right;
};

constexpr int kStudioColumn = 42;   // "Ctrl+C" and a space
constexpr int kConsoleColumn = 66;  // "Vol + / -" and a space

// The panel fills the screen's height: F12 and Ctrl+C share a row, and F2 names the inspector's
// own keys, so that F6 has one.
const SHelpRow studioKeyList[] = {
    {false, "F2", "inspector; Tab, Shift+Tab, click select"},
    {false, "F3", "close the message; Shift+PgUp/Dn scroll"},
    {false, "F4", "go to a screen and state"},
    {false, "F6", "the log of this run"},
    {false, "F8", "reload, check, export (errors: F8 twice)"},
    {false, "F9", "screenshot (also Print Screen)"},
    {false, "F11", "reload the skin and check it"},
    {false, "F12", "end at once (Ctrl+C quits)"},
};

// The console buttons the help names, each with the buttons of its row.
struct SButtonRow {
  const char* label;
  uint8_t buttons[4];
  // How many of `buttons` are in use; the remaining elements are 0 and must not be looked up.
  int count;
};

const SButtonRow buttonRowList[] = {
    {"Stick", {BTN_UP, BTN_DOWN, BTN_LEFT, BTN_RIGHT}, 4},
    {"Menu", {BTN_MENU}, 1},
    {"Mark", {BTN_MARK}, 1},
    {"L / R", {BTN_L, BTN_R}, 2},
    {"A / B", {BTN_A, BTN_B}, 2},
    {"Back", {BTN_BACK}, 1},
    {"Option", {BTN_OPTION}, 1},
    {"Vol + / -", {BTN_VOLUP, BTN_VOLDOWN}, 2},
    {"Enter", {BTN_ENTER}, 1},
};

// SDL's key name with every word capitalised: "page up" becomes "Page Up".
std::string KeyName(int key) {
  std::string name = SDL_GetKeyName(static_cast<SDLKey>(key));
  for (size_t i = 0; i < name.size(); ++i) {
    if ((i == 0 || name[i - 1] == ' ') && name[i] >= 'a' && name[i] <= 'z') {
      name[i] = static_cast<char>(name[i] - 'a' + 'A');
    }
  }
  return name;
}

// The keys of `button` as the key table has them, so the help never disagrees with it.
std::string KeysOf(uint8_t button) {
  std::string keys;
  // The table ends at the row whose key is 0. Several keys for one button are joined with ", ",
  // and a button without a key gives an empty string.
  for (const SKeyMap* row = keymap; row->key != 0; ++row) {
    if (row->code != button) continue;
    if (!keys.empty()) keys += ", ";
    keys += KeyName(row->key);
  }
  return keys;
}

std::vector<SHelpRow> HelpTable() {
  std::vector<SHelpRow> rows;
  // The panel fills the screen's height: F1, the key that shows it, is the hint beside the header.
  rows.push_back({true, "Studio keys", "F1 closes"});
  rows.insert(rows.end(), std::begin(studioKeyList), std::end(studioKeyList));
  rows.push_back({true, "Console buttons", ""});
  for (const SButtonRow& row : buttonRowList) {
    std::string keys;
    for (int i = 0; i < row.count; ++i) keys += (i > 0 ? " / " : "") + KeysOf(row.buttons[i]);
    rows.push_back({false, row.label, keys});
  }
  return rows;
}

}  // namespace

void CStudioOverlay::Present(SDL_Surface* surface) { PresentRect(surface, 0, 0, 0, 0); }

void CStudioOverlay::PresentRect(SDL_Surface* surface, int x, int y, int w, int h) {
  if (surface == nullptr) return;
  const bool video = surface == SDL_GetVideoSurface();
  if (!video || !AnythingVisible()) {
    SDL_UpdateRect(surface, x, y, w, h);
    if (video && presented_ != nullptr) Keep(surface, UpdatedRect(surface, x, y, w, h));
    return;
  }
  if (saved_ == nullptr || saved_->w != surface->w || saved_->h != surface->h) {
    saved_ = SameFormat(surface);
  }
  if (saved_ == nullptr) {  // without a place to keep the screen's frame, no layer may touch it
    SDL_UpdateRect(surface, x, y, w, h);
    return;
  }
  const SDL_Rect all = {0, 0, static_cast<Uint16>(surface->w), static_cast<Uint16>(surface->h)};
  CopyRect(surface, saved_.get(), all);
  // A screen may have left a clip rectangle on the surface; the panels must not be cut by it.
  SDL_Rect clip;
  SDL_GetClipRect(surface, &clip);
  SDL_SetClipRect(surface, nullptr);
  {
    // What the studio draws is no element of the screen.
    const CDrawObserver::CQuiet unrecorded;
    DrawLayers(surface);
  }
  SDL_UpdateRect(surface, x, y, w, h);
  if (presented_ != nullptr) Keep(surface, UpdatedRect(surface, x, y, w, h));
  CopyRect(saved_.get(), surface, all);
  SDL_SetClipRect(surface, &clip);
}

// Before a video mode is set SDL returns null here, and PresentRect then does nothing.
void CStudioOverlay::Refresh() { Present(SDL_GetVideoSurface()); }

// An empty `visible` function marks a layer that is drawn on every frame.
void CStudioOverlay::AddLayer(Layer layer) { layers_.push_back({std::move(layer), nullptr}); }

void CStudioOverlay::AddLayer(Layer layer, std::function<bool()> visible) {
  layers_.push_back({std::move(layer), std::move(visible)});
}

void CStudioOverlay::AddPanel(Layer panel, std::function<bool()> visible) {
  panels_.push_back({std::move(panel), std::move(visible)});
}

bool CStudioOverlay::OnKey(SDLKey key) {
  switch (key) {
    case SDLK_F1:
      ToggleHelp();
      return true;
    case SDLK_F3:
      CloseMessage();
      return true;
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
      // Without Shift, or with no message shown, they are the console's L and R.
      if (!messageShown_ || (SDL_GetModState() & KMOD_SHIFT) == 0) return false;
      Scroll(key == SDLK_PAGEDOWN ? 1 : -1);
      return true;
    default:
      return false;
  }
}

void CStudioOverlay::Tick() {
  if (messageShown_ && !message_.lasting && CClock::Reached(CClock::Ticks(), messageUntil_)) {
    CloseMessage();
  }
}

void CStudioOverlay::ShowMessage(SStudioMessage message) {
  message_ = std::move(message);
  messageShown_ = true;
  // The deadline is set for lasting messages as well, but Tick ignores it for them.
  messageUntil_ = CClock::Ticks() + kGoodNewsMs;
  // Lay out before presenting: DrawMessage draws `rows_`, and MessageRect takes the panel's height
  // from their number.
  LayOut();
  Refresh();
}

void CStudioOverlay::CloseMessage() {
  // Closing twice is harmless and does not present the frame again. `message_` is left in place,
  // so Message() still returns the last one after closing.
  if (!messageShown_) return;
  messageShown_ = false;
  rows_.clear();
  shownLines_.clear();
  Refresh();
}

std::vector<std::string> CStudioOverlay::ShownLines() const { return shownLines_; }

SDL_Rect CStudioOverlay::MessageRect() const {
  if (!messageShown_) return {0, 0, 0, 0};
  // A message of several pages keeps one height, so the panel stands still while it scrolls.
  const int rows = pages_.size() > 1 ? kMessageRows - 1 : static_cast<int>(rows_.size());
  const int height = (1 + rows) * kRowHeight + 2 * kInset;
  return {kMargin, static_cast<Sint16>(kScreenHeight - kMargin - height), kMessageWidth,
          static_cast<Uint16>(height)};
}

void CStudioOverlay::ToggleHelp() {
  helpShown_ = !helpShown_;
  Refresh();
}

std::vector<std::string> CStudioOverlay::HelpRows() {
  std::vector<std::string> texts;
  for (const SHelpRow& row : HelpTable()) {
    texts.push_back(row.right.empty() ? row.left : row.left + " " + row.right);
  }
  return texts;
}

void CStudioOverlay::KeepPresented(bool keep) {
  if (!keep) {
    presented_.reset();
    return;
  }
  SDL_Surface* video = SDL_GetVideoSurface();
  // Without a video surface nothing is switched on, so ask after the video mode is set. Asking
  // again while a copy exists leaves that copy as it is.
  if (video == nullptr || presented_ != nullptr) return;
  presented_ = SameFormat(video);
  // Until the next present the window shows what the screen drew last.
  if (presented_ != nullptr) CopyRect(video, presented_.get(), UpdatedRect(video, 0, 0, 0, 0));
}

// Also ends the keeping of the window's content until KeepPresented(true) is called again;
// `saved_` is recreated by the next present that needs it.
void CStudioOverlay::Free() {
  saved_.reset();
  presented_.reset();
}

bool CStudioOverlay::AnythingVisible() const {
  if (messageShown_ || helpShown_) return true;
  for (const std::vector<SLayer>* list : {&layers_, &panels_}) {
    for (const SLayer& layer : *list) {
      if (!layer.visible || layer.visible()) return true;
    }
  }
  return false;
}

void CStudioOverlay::DrawLayers(SDL_Surface* frame) {
  for (const SLayer& layer : layers_) {
    if (!layer.visible || layer.visible()) layer.draw(frame);
  }
  if (messageShown_) DrawMessage(frame);
  if (helpShown_) DrawHelp(frame);
  for (const SLayer& panel : panels_) {
    if (panel.visible()) panel.draw(frame);
  }
}

void CStudioOverlay::DrawMessage(SDL_Surface* frame) const {
  const SDL_Rect rect = MessageRect();
  PanelBox(frame, rect);
  const int x = rect.x + kInset;
  int y = rect.y + kInset;
  PanelPrint(frame, x, y, message_.title, kPanelTitle);
  const std::string hint = "F3 closes";
  PanelPrint(frame, rect.x + rect.w - kInset - PanelTextWidth(hint), y, hint, kPanelHint);
  for (const SRow& row : rows_) {
    y += kRowHeight;
    const SPanelColour colour = ColourOf(row.kind);
    DrawText(frame, x, y, row.text.data(), -1, colour.r, colour.g, colour.b);
  }
}

SDL_Rect CStudioOverlay::HelpRect() const {
  if (!helpShown_) return {0, 0, 0, 0};
  const int height = static_cast<int>(HelpTable().size()) * kRowHeight + 2 * kInset;
  return {kMargin, static_cast<Sint16>(std::max(0, (kScreenHeight - height) / 2)), kMessageWidth,
          static_cast<Uint16>(height)};
}

void CStudioOverlay::DrawHelp(SDL_Surface* frame) const {
  const SDL_Rect rect = HelpRect();
  PanelBox(frame, rect);
  const int x = rect.x + kInset;
  int y = rect.y + kInset;
  int column = kStudioColumn;
  bool first = true;
  for (const SHelpRow& row : HelpTable()) {
    if (row.header) {
      PanelPrint(frame, x, y, row.left, kPanelTitle);
      const int hint = rect.x + rect.w - kInset - PanelTextWidth(row.right);
      PanelPrint(frame, hint, y, row.right, kPanelHint);
      if (!first) column = kConsoleColumn;
      first = false;
    } else {
      PanelPrint(frame, x, y, row.left, kPanelText);
      PanelPrint(frame, x + column, y, row.right, kPanelText);
    }
    y += kRowHeight;
  }
}

void CStudioOverlay::Keep(SDL_Surface* from, const SDL_Rect& rect) {
  // Callers make sure `presented_` is not null; an empty rectangle copies nothing.
  if (rect.w > 0 && rect.h > 0) CopyRect(from, presented_.get(), rect);
}

void CStudioOverlay::LayOut() {
  wrapped_.clear();
  pages_.assign(1, 0);
  page_ = 0;
  scrollRows_ = 0;
  const std::vector<SStudioLine>& lines = message_.lines;
  const int room = kMessageRows - 1;
  int total = 0;
  for (const SStudioLine& line : lines) {
    wrapped_.push_back(Wrap(line.text, kTextWidth));
    total += static_cast<int>(wrapped_.back().size());
  }
  if (total > room) {
    // Every page keeps room for the longest line that can say how to scroll.
    const size_t count = lines.size();
    for (const bool before : {false, true}) {
      for (const size_t after : {count, size_t{0}}) {
        const int rows =
            static_cast<int>(Wrap(ScrollLine(after, before, message_.rest), kTextWidth).size());
        scrollRows_ = std::max(scrollRows_, rows);
      }
    }
    scrollRows_ = std::min(scrollRows_, room - 1);
    const int free = room - scrollRows_;
    pages_.clear();
    size_t start = 0;
    while (start < count) {
      pages_.push_back(start);
      int used = 0;
      size_t end = start;
      while (end < count && used + static_cast<int>(wrapped_[end].size()) <= free) {
        used += static_cast<int>(wrapped_[end].size());
        ++end;
      }
      // A line too long for a page of its own is cut rather than left out.
      start = end > start ? end : start + 1;
    }
    if (pages_.size() <= 1) {
      pages_.assign(1, 0);
      scrollRows_ = 0;
    }
  }
  LayOutPage();
}

void CStudioOverlay::LayOutPage() {
  rows_.clear();
  shownLines_.clear();
  shownLines_.push_back(message_.title);
  const std::vector<SStudioLine>& lines = message_.lines;
  const size_t begin = pages_[page_];
  const size_t end = page_ + 1 < pages_.size() ? pages_[page_ + 1] : lines.size();
  const int free = kMessageRows - 1 - scrollRows_;
  for (size_t i = begin; i < end; ++i) {
    const int left = free - static_cast<int>(rows_.size());
    const size_t take = std::min(wrapped_[i].size(), static_cast<size_t>(std::max(left, 1)));
    for (size_t row = 0; row < take; ++row) rows_.push_back({wrapped_[i][row], lines[i].kind});
    shownLines_.push_back(lines[i].text);
  }
  if (pages_.size() > 1) {
    // The line that says how to scroll stays at the foot of the panel on every page.
    while (static_cast<int>(rows_.size()) < free) rows_.push_back({{0}, SStudioLine::Kind::Info});
    const std::string scroll = ScrollLine(lines.size() - end, page_ > 0, message_.rest);
    auto wrapped = Wrap(scroll, kTextWidth);
    wrapped.resize(std::min(wrapped.size(), static_cast<size_t>(scrollRows_)));
    for (auto& row : wrapped) rows_.push_back({std::move(row), SStudioLine::Kind::Info});
    shownLines_.push_back(scroll);
  }
}

void CStudioOverlay::Scroll(int pages) {
  const long last = static_cast<long>(pages_.size()) - 1;
  const size_t page = static_cast<size_t>(std::clamp(static_cast<long>(page_) + pages, 0L, last));
  if (page == page_) return;
  page_ = page;
  LayOutPage();
  Refresh();
}
