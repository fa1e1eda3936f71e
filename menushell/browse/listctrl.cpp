// TOVI Theme Studio
// CListCtrl: the storage roots, the option strip, scroll arrows and the shared row drawing.
#include "browse/listctrl.h"

#include <algorithm>
#include <vector>

#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

// The storage picture holds its frames one above the other, a plain and a selected one for each of
// three roots, so root i uses frame 2 * i, plus 1 under the cursor.
constexpr int kStorageFrames = 6;
constexpr int kStorageX = 67;
const int storageY[3] = {70, 100, 130};

}  // namespace

void CListCtrl::Blit(SDL_Surface* image, SDL_Rect* source, SDL_Surface* screen, int x, int y) {
  if (image == nullptr) return;
  SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  BlitSurface(image, source, screen, &place);
}

// Callers that lay something over the list pass `update` as false and present the screen
// themselves, as the explorer does with its question picture; the unfinished picture is then not
// shown.
void CListCtrl::OnDraw(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                       SDirInfomation* info, bool update) {
  if (screen == nullptr || body == nullptr || info == nullptr) return;
  if (view.level == 0) {
    OnDrawRoot(screen, body, view, info);
  } else {
    OnDrawSub(screen, body, view, info);
  }
  if (update) theApp.Present(screen);
}

void CListCtrl::DrawFrame(SDL_Surface* screen, SDL_Surface* body) {
  if (body != screen) BlitSurface(body, nullptr, screen, nullptr);
  // Both tests are needed: `releaseImage` drops the strip but leaves `optionWidth` at its old
  // value.
  if (optionWidth == 0 || optionImage == nullptr) return;
  // The options lie side by side: in a strip 96 pixels wide with 3 options each is 32 wide, and
  // option 2 starts at x = 64.
  SDL_Rect frame = {static_cast<Sint16>(optionWidth * option), 0, static_cast<Uint16>(optionWidth),
                    static_cast<Uint16>(optionImage->h)};
  Blit(optionImage.get(), &frame, screen, 0, 0);
}

void CListCtrl::OnDrawRoot(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                           SDirInfomation*) {
  DrawFrame(screen, body);
  // Loaded by the first root draw and kept until `releaseImage`; after a failed load the next root
  // draw tries again.
  if (storageImage == nullptr) storageImage.reset(theApp.LoadImage("common", "storage", nullptr));
  if (storageImage == nullptr) return;
  const int h = storageImage->h / kStorageFrames;
  const int roots = useEXT ? 3 : 2;
  for (int i = 0; i < roots; ++i) {
    // With the cursor on root 1 the frames drawn are 0, 3 and 4.
    const int frame = 2 * i + (view.cursor == i ? 1 : 0);
    SDL_Rect source = {0, static_cast<Sint16>(h * frame), static_cast<Uint16>(storageImage->w),
                       static_cast<Uint16>(h)};
    Blit(storageImage.get(), &source, screen, kStorageX, storageY[i]);
  }
}

void CListCtrl::OnDrawSub(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                          SDirInfomation* info) {
  DrawFrame(screen, body);
  DrawArrows(screen, view, info);
}

void CListCtrl::DrawArrows(SDL_Surface* screen, const SViewInfomation& view,
                           const SDirInfomation* info) {
  const SurfacePtr arrow(theApp.LoadImage("common", "arrow", nullptr));
  if (arrow == nullptr) return;
  // Only the upper half of the picture is used: its left part is the up arrow, its right part the
  // down arrow.
  const int w = arrow->w / 2, h = arrow->h / 2;
  if (view.top != 0) {
    SDL_Rect up = {0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
    Blit(arrow.get(), &up, screen, 318 - w, 67);
  }
  if (view.end != info->count) {
    SDL_Rect down = {static_cast<Sint16>(w), 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
    Blit(arrow.get(), &down, screen, 318 - w, 214);
  }
}

void CListCtrl::DrawRowText(SDL_Surface* screen, int x, int y, int width, const std::string& text) {
  // The vector starts zeroed, and the extra unit leaves room for a terminator when each byte
  // yields one unit.
  std::vector<uint16_t> units(text.size() + 1);
  toUnicode(nullptr, text.data(), units.data(), static_cast<int>(text.size()));
  DrawTextOut(screen, x, y, width, units.data(), static_cast<uint8_t>(listColor[0]),
              static_cast<uint8_t>(listColor[1]), static_cast<uint8_t>(listColor[2]));
}

void CListCtrl::DrawPage(SDL_Surface* screen, SDL_Surface* body, const SViewInfomation& view,
                         const SDirInfomation* info, const char* rowItem, int barX, int barY,
                         int pitch, const RowPainter& row) {
  const SurfacePtr rowImage(theApp.LoadImage("common", rowItem, nullptr));
  const SurfacePtr bar(theApp.LoadImage("common", "selectbar", nullptr));
  DrawFrame(screen, body);
  // A kept view can outlast a folder that shrank; never read past the listing.
  const int end = std::min(view.end, static_cast<int>(info->entries.size()));
  // With top 5, end 13 and 10 entries, indexes 5 to 9 are drawn in rows 0 to 4.
  for (int i = std::max(view.top, 0); i < end; ++i) {
    const int r = i - view.top;
    // The row picture is null when it could not be loaded, so each painter must check it. The bar
    // comes after the row and therefore lies over it.
    row(rowImage.get(), r, i, info->entries[i]);
    if (i == view.cursor) Blit(bar.get(), nullptr, screen, barX, barY + pitch * r);
  }
  DrawArrows(screen, view, info);
}

void CListCtrl::setOption(int n) {
  // Ignored until a strip is loaded and a count is set, so call `setOptionCount` before selecting
  // a frame.
  if (optionWidth == 0 || optionCount <= 0) return;
  int next;
  if (n >= 0) {
    next = n;
  } else if (n == -1) {
    next = option + 1;
  } else if (n == -2) {
    next = option - 1;
  } else {
    return;
  }
  while (next < 0) next += optionCount;
  // Wraps both ways: with 3 options, next from 2 gives 3 % 3 = 0, and previous from 0 gives -1,
  // raised to 2.
  option = next % optionCount;
}

int CListCtrl::getOption() { return option; }

void CListCtrl::setOptionCount(int n) {
  optionCount = n < 0 ? 0 : n;
  optionWidth = optionImage != nullptr && optionCount != 0 ? optionImage->w / optionCount : 0;
}

int CListCtrl::getOptionCount() { return optionCount; }

void CListCtrl::loadImage(const char* category) {
  optionImage.reset(theApp.LoadImage(category, "option", nullptr));
  // The count survives a change of strip, but the frame width depends on the new picture and is
  // worked out again; without a picture it becomes 0.
  setOptionCount(optionCount);
  theApp.FontColor(category, "list", &listColor[0], &listColor[1], &listColor[2]);
}

void CListCtrl::releaseImage() {
  storageImage.reset();
  optionImage.reset();
}

void CListCtrl::setUseEXT(bool use) { useEXT = use; }
bool CListCtrl::getUseEXT() { return useEXT; }
