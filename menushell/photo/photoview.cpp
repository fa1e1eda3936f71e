// TOVI Theme Studio
// CPhotoView: the photo browser.
#include "photo/photoview.h"

#include <algorithm>

#include "core/mainmenuapp.h"

namespace {

// Shows the listing through the browser and hands the chosen row's index to the photo viewer,
// which reads the same listing, so row and photo index are interchangeable. Returning to the view
// selects the last viewed picture by name. While the not-supported notice is up, button presses
// bypass the browser until one closes it.
constexpr int kRows = 8;

}  // namespace

CPhotoView::CPhotoView() : browser({VIEW_PHOTO, SELECT_IMAGE, kRows, false}, &list) {}

void CPhotoView::Initialize(bool refresh) {
  if (refresh) {
    browser.Initialize(true);
    return;
  }
  notSupportedShown = false;
  CPhotoViewer& viewer = theApp.photoViewer;
  // The engine reads the listing only while its loader works, and it is idle here.
  if (viewer.listing != &browser.listing) viewer.listing = &browser.listing;
  // Read before the browser initializes, because the name is looked up by index in the listing it
  // works on.
  const std::string shown = viewer.getInfo(PHOTO_INFO_NAME);
  browser.Initialize(false);
  if (browser.view.level == 0) return;
  // Back from the display: the picture last viewed is selected.
  browser.view.top = 0;
  browser.view.cursor = 0;
  browser.view.end = std::min(browser.listing.count, kRows);
  browser.SelectNamed(shown, false);
}

void CPhotoView::Exitialize(bool refresh) { browser.Exitialize(refresh); }

void CPhotoView::ShowEntry(int index) {
  SViewInfomation& view = browser.view;
  const int count = browser.listing.count;
  // An empty listing gives cursor 0, and the check against count below then leaves the window
  // alone.
  view.cursor = std::clamp(index, 0, std::max(count - 1, 0));
  if (view.cursor < view.top) {
    // Must come before top changes, since the shift is measured from the old top.
    view.end -= view.top - view.cursor;
    view.top = view.cursor;
  } else if (view.cursor >= view.end && view.cursor < count) {
    // Rows 0 to 8 (end exclusive) with cursor 10 become 3 to 11, still eight rows.
    view.top += view.cursor + 1 - view.end;
    view.end = view.cursor + 1;
  }
}

void CPhotoView::OnDraw(SDL_Surface* screen) {
  if (browser.view.level != 0) ShowEntry(browser.view.cursor);
  browser.Draw(screen);
}

void CPhotoView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CPhotoView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  if (!notSupportedShown) {
    browser.Press(this, screen, button);
    return;
  }
  if (button == BTN_B || button == BTN_BACK || button == BTN_ENTER) {
    notSupportedShown = false;
    OnDraw(screen);
  }
}

void CPhotoView::OnCursorUp(SDL_Surface* screen) { browser.CursorUp(screen); }
void CPhotoView::OnCursorDown(SDL_Surface* screen) { browser.CursorDown(screen); }

void CPhotoView::OnMoveSub_Execute(SDL_Surface* screen) {
  const SDirEntry* selected = browser.Selected();
  // Taken before Enter, which may replace the listing that the selected entry belongs to.
  const int mark = selected != nullptr && selected->type == TYPE_FOLDER ? selected->index : -1;
  if (browser.Enter(screen)) {
    OnExecute(screen);
    return;
  }
  // A folder whose mark file says where its comic was left: that page, and the reading state.
  if (mark > 0 && browser.view.level != 0) {
    ShowEntry(mark);
    // Reads the mark from the listing's current path, so it has to follow Enter.
    theApp.photoViewer.LoadComicMark();
    OnDraw(screen);
  }
}

bool CPhotoView::ShowNotice(const char* category, const char* name) {
  const SurfacePtr notice(theApp.LoadImage(category, name, nullptr));
  if (notice == nullptr) return false;
  theApp.ShowCentred(notice.get());
  return true;
}

void CPhotoView::OnExecute(SDL_Surface* screen) {
  // Drawn first because LoadImage decodes on this thread and returns only when done.
  ShowNotice("photo", "loading");
  if (theApp.photoViewer.LoadImage(browser.view.cursor)) {
    theApp.SetView(VIEW_PHOTOIMAGE);
    return;
  }
  if (ShowNotice("common", "notsupported")) {
    // Set only if the notice was drawn; otherwise the list would ignore most buttons with nothing
    // on screen to explain it.
    notSupportedShown = true;
  } else {
    OnDraw(screen);
  }
}
