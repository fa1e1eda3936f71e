// TOVI Theme Studio
// CEBookView: the e-book browser.
#include "ebook/ebookview.h"

#include "core/mainmenuapp.h"

namespace {

constexpr int kRows = 8;

}  // namespace

CEBookView::CEBookView() : browser({VIEW_EBOOK, SELECT_TEXT, kRows, false}, &list) {
  // The engine keeps the folder listed, so that a book's name alone opens it.
  browser.onListed = [this] { theApp.ebookReader.setPath(browser.listing.path.c_str()); };
  browser.onRoots = [] { theApp.ebookReader.setPath(""); };
}

void CEBookView::Initialize(bool refresh) {
  browser.Initialize(true);  // the pictures only: the folder comes from the engine
  if (refresh) return;
  CEBookReader& engine = theApp.ebookReader;
  if (!browser.ShowFolder(engine.getPath(), engine.getName())) engine.setPath("");
}

void CEBookView::Exitialize(bool refresh) {
  browser.Exitialize(refresh);
  if (!refresh) browser.lister.DeleteDirInfo(&browser.listing);
}
void CEBookView::OnDraw(SDL_Surface* screen) { browser.Draw(screen); }
void CEBookView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CEBookView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  browser.Press(this, screen, button);
}

void CEBookView::OnCursorUp(SDL_Surface* screen) { browser.CursorUp(screen); }
void CEBookView::OnCursorDown(SDL_Surface* screen) { browser.CursorDown(screen); }

void CEBookView::OnMoveSub_Execute(SDL_Surface* screen) {
  if (browser.Enter(screen)) OnExecute(screen);
}

void CEBookView::OnExecute(SDL_Surface*) {
  const SDirEntry* entry = browser.Selected();
  if (entry == nullptr) return;
  theApp.ebookReader.setPath(browser.listing.path.c_str());
  if (theApp.ebookReader.TextLoad(entry->name.c_str())) theApp.SetView(VIEW_EBOOKTEXT);
}
