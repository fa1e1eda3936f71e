// TOVI Theme Studio
// CEBookMarkView: the e-book bookmark screen.
#include "ebook/ebookmarkview.h"

#include <cstdio>
#include <cstring>

#include "core/mainmenuapp.h"
#include "ebook/ebooktextview.h"

namespace {

// The same height as the band CEBookPanel::ShowStatusLine fills; the two must agree, or a gap or
// an overlap shows between page and band. On 240 lines the page ends at 214.
constexpr int kStatusHeight = 26;
constexpr int kSlotsPerPage = 5;
constexpr int kLastSlot = CEBookReader::kBookmarkCount - 1;
// Tops of the five slot rows.
const int rowList[kSlotsPerPage] = {44, 71, 97, 123, 153};

// The book's file name: after the last "\", or when there is none after the last "/".
const char* FileNameOf(const char* path) {
  // With both separators present the backslash wins: "a/b\c.txt" gives "c.txt". An empty slot's ""
  // comes back as it is.
  const char* cut = std::strrchr(path, '\\');
  if (cut == nullptr) cut = std::strrchr(path, '/');
  return cut == nullptr ? path : cut + 1;
}

}  // namespace

void CEBookMarkView::Initialize(bool) {
  // A picture still held is kept, so a repeated call loads nothing twice; one that failed to load
  // is tried again.
  if (buttonImage == nullptr) buttonImage.reset(theApp.LoadImage("ebook", "button", nullptr));
}

void CEBookMarkView::Exitialize(bool refresh) {
  buttonImage.reset();
  if (!refresh) theApp.ebookReader.SaveBookmark();
}

void CEBookMarkView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

// Paints the whole screen anew, the page of five that holds the selected slot, and presents it
// itself, so OnJoystickDown only has to call it after a move.
void CEBookMarkView::OnDraw(SDL_Surface* screen) {
  CEBookReader& engine = theApp.ebookReader;
  // Setting 3 is the background colour's index; the engine ignores a new value outside its colour
  // table.
  const uint8_t* page = color_index[engine.getSetting(3)];
  CEBookPanel::Fill(screen, 0, 0, screen->w, screen->h - kStatusHeight, page[0], page[1], page[2]);
  CEBookPanel::Fill(screen, 13, 11, 290, 187, 230, 230, 230);
  pen.SetColor(0, 0, 0);
  pen.PutString(screen, 58, 26, "bookmark");
  pen.PutString(screen, 59, 26, "bookmark");  // once more a pixel on: bold

  // Integer division finds the page: slot 7 gives 7 / 5 * 5 = 5, so slots 5 to 9 are drawn,
  // numbered 6 to 10.
  const int first = slot / kSlotsPerPage * kSlotsPerPage;
  char text[48];
  for (int i = 0; i < kSlotsPerPage; ++i) {
    const int shown = first + i;
    const int y = rowList[i];
    pen.SetColor(0, 0, 0);
    std::snprintf(text, sizeof(text), "%d", shown + 1);
    pen.PutString(screen, 38, y + 4, text);
    const uint8_t grey = shown == slot ? 115 : 33;
    CEBookPanel::Fill(screen, 54, y, 236, 21, grey, grey, grey);
    pen.SetColor(255, 255, 255);
    // The name stops within 130 pixels, at x = 184, to leave the rest of the bar to the line
    // count.
    pen.PutFileName(screen, 54, y + 4, FileNameOf(engine.getBookmarkName(shown)), 130);
    // The length returned here places the text, six pixels to a character, so that it ends at x =
    // 284: "120/3400 Lines" has 14 characters and starts at 200.
    const int length =
        std::snprintf(text, sizeof(text), "%d/%d Lines", engine.getBookmarkInfo(shown, 0),
                      engine.getBookmarkInfo(shown, 1));
    pen.PutString(screen, 284 - 6 * length, y + 4, text);
  }
  ShowStatusLine(screen);
  theApp.Present(screen);
}

void CEBookMarkView::ShowStatusLine(SDL_Surface* screen) {
  // The leading space is part of the layout: the panel draws the button pictures over the start of
  // the labels.
  static const char save[] = " A  Save";
  static const char load[] = " B  Load";
  CEBookPanel::ShowStatusLine(screen, buttonImage.get(), save, load);
}

// The direction buttons only choose a step and go on to the range check below; every other button
// returns from within the switch.
void CEBookMarkView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  CEBookReader& engine = theApp.ebookReader;
  int step = 0;
  switch (button) {
    case BTN_UP:
      step = -1;
      break;
    case BTN_DOWN:
      step = 1;
      break;
    case BTN_LEFT:
      step = -kSlotsPerPage;
      break;
    case BTN_RIGHT:
      step = kSlotsPerPage;
      break;
    case BTN_A:
      // Writes the ini file at once, and Exitialize saves again when the screen is left.
      engine.MarkBookmark(slot);
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_EBOOKTEXT);
      return;
    case BTN_B:
      // A slot that does not open returns to the book still open, going forward.
      if (engine.RecallBookmark(slot)) theApp.SwapReverse(true);
      theApp.SetView(VIEW_EBOOKTEXT);
      return;
    case BTN_BACK:
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_EBOOKTEXT);
      return;
    case BTN_MENU:
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_MAIN);
      return;
    default:
      return;
  }
  // A move out of the slots is no move at all, and draws nothing.
  if (slot + step < 0 || slot + step > kLastSlot) return;
  // Refused moves are not shortened: right from slot 22 would give 27, so the selection stays at
  // 22. A step down from slot 4 to 5 turns the page.
  slot += step;
  OnDraw(screen);
}
