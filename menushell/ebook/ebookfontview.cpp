// TOVI Theme Studio
// CEBookFontView: the e-book font selection.
#include "ebook/ebookfontview.h"

#include <string>

#include "core/mainmenuapp.h"

namespace {

constexpr int kRows = 8;

}  // namespace

CEBookFontView::CEBookFontView() : browser({VIEW_EBOOKFONT, SELECT_FONT, kRows, false}, &list) {}

void CEBookFontView::Initialize(bool refresh) { browser.Initialize(refresh); }
void CEBookFontView::Exitialize(bool refresh) { browser.Exitialize(refresh); }
void CEBookFontView::OnDraw(SDL_Surface* screen) { browser.Draw(screen); }
void CEBookFontView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CEBookFontView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  if (button == BTN_A) {
    OnExecuteClear(screen);
    return;
  }
  browser.Press(this, screen, button);
}

void CEBookFontView::OnCursorUp(SDL_Surface* screen) { browser.CursorUp(screen); }
void CEBookFontView::OnCursorDown(SDL_Surface* screen) { browser.CursorDown(screen); }

void CEBookFontView::OnMoveSub_Execute(SDL_Surface* screen) {
  if (browser.Enter(screen)) OnExecute(screen);
}

void CEBookFontView::OnExecute(SDL_Surface*) {
  const SDirEntry* entry = browser.Selected();
  if (entry == nullptr) return;
  const std::string path = browser.listing.path + "/" + entry->name;
  Choose(path.c_str());
}

void CEBookFontView::OnExecuteClear(SDL_Surface*) { Choose(""); }

void CEBookFontView::Choose(const char* font) {
  // Left before the switch too: the transition that follows starts without this screen's
  // pictures, and the switch's own Exitialize finds nothing more to free.
  Exitialize(false);
  theApp.ebookReader.setFont(font);
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_EBOOKSETTING);
}
