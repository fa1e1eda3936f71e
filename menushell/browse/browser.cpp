// TOVI Theme Studio
// CBrowser: the browse pattern every browser screen shares.
#include "browse/browser.h"

#include <strings.h>

#include <algorithm>
#include <string>

#include "core/mainmenuapp.h"

namespace {

// Moves a cursor through three storage roots and the folders below them, and keeps the place
// between visits. At level 0 the rows are the roots; at level 1 they are the entries in listing.
// The view shows rows from top up to but not including end. Press sends cursor and enter buttons
// to the owning screen, and the moves here change view or listing before they redraw. On
// activation Initialize lists the folder named by listing.path again.
const char* const rootList[3] = {"root/sd", "root/nand", "root/ext"};
const char* const rootNames[3] = {"sd", "nand", "ext"};

}  // namespace

CBrowser::CBrowser(const SBrowserSetup& setup, CListCtrl* list) : setup_(setup), list_(list) {
  // The roots count as three rows though listing.entries stays empty, so the cursor moves work on
  // them unchanged.
  listing.count = 3;
}

CBrowser::~CBrowser() { lister.DeleteDirInfo(&listing); }

BrowseAction CBrowser::ActionOf(uint8_t button) const {
  switch (button) {
    case BTN_UP:
      return BROWSE_UP;
    case BTN_DOWN:
      return BROWSE_DOWN;
    case BTN_UPLEFT:
    case BTN_UPRIGHT:
      return setup_.diagonals ? BROWSE_UP : BROWSE_NONE;
    case BTN_DOWNLEFT:
    case BTN_DOWNRIGHT:
      return setup_.diagonals ? BROWSE_DOWN : BROWSE_NONE;
    case BTN_LEFT:
    case BTN_BACK:
      return BROWSE_HIGH;
    case BTN_MENU:
      return BROWSE_MENU;
    case BTN_B:
    case BTN_ENTER:
      return BROWSE_ENTER;
    default:
      return BROWSE_NONE;
  }
}

bool CBrowser::Press(CView* owner, SDL_Surface* screen, uint8_t button) {
  switch (ActionOf(button)) {
    case BROWSE_UP:
      owner->OnCursorUp(screen);
      return true;
    case BROWSE_DOWN:
      owner->OnCursorDown(screen);
      return true;
    case BROWSE_HIGH:
      MoveHighFolder(screen);
      return true;
    case BROWSE_MENU:
      LeaveToMainMenu();
      return true;
    case BROWSE_ENTER:
      owner->OnMoveSub_Execute(screen);
      return true;
    default:
      return false;
  }
}

void CBrowser::Initialize(bool refresh) {
  body = theApp.InScreenFormat(theApp.LoadBackground(setup_.view));
  list_->loadImage(FindView(setup_.view)->category);
  if (refresh) return;
  // Copied because DeleteDirInfo clears listing.path.
  const std::string kept = listing.path;
  lister.DeleteDirInfo(&listing);
  if (kept.empty() || kept == "root" ||
      lister.GetDirInfo(&listing, kept.c_str(), setup_.filter) < 0) {
    ShowRoots(0);
    return;
  }
  FitView();
}

// Only the pictures go; listing and view stay so that Initialize can return to the same folder.
void CBrowser::Exitialize(bool) {
  body.reset();
  list_->releaseImage();
}

void CBrowser::Draw(SDL_Surface* screen) {
  list_->OnDraw(screen, body.get(), view, &listing, true);
}

void CBrowser::ShowRoots(int cursor) {
  view.top = 0;
  view.end = 3;
  view.cursor = cursor;
  view.level = 0;
  listing.count = 3;
}

void CBrowser::FitView() {
  // The folder may have shrunk since the view was kept: bring the window back within it.
  const int count = listing.count;
  const int rows = setup_.rows;
  if (view.cursor >= count) view.cursor = std::max(count - 1, 0);
  if (view.end > count) {
    // With 8 rows, a window of 5 to 13 over a folder now holding 10 entries becomes 2 to 10.
    view.end = count;
    view.top = std::max(0, view.end - rows);
  }
  if (view.cursor < view.top) view.top = view.cursor;
  if (view.cursor >= view.end) view.end = std::min(count, view.cursor + 1);
}

// The path must not be a reference to listing.path, which is cleared before the path is read. A
// folder that cannot be listed shows as an empty page.
void CBrowser::Open(const std::string& path) {
  lister.DeleteDirInfo(&listing);
  lister.GetDirInfo(&listing, path.c_str(), setup_.filter);
  view.top = 0;
  view.cursor = 0;
  view.level = 1;
  view.end = std::min(listing.count, setup_.rows);
  if (onListed) onListed();
}

void CBrowser::CursorUp(SDL_Surface* screen) {
  const int count = listing.count;
  if (count <= 0) return;
  if (view.cursor > 0) {
    --view.cursor;
    if (view.cursor < view.top) {
      --view.top;
      --view.end;
    }
  } else {
    // Wraps to the last page: 10 entries with 8 rows give cursor 9 and a window of 2 to 10.
    view.end = count;
    view.cursor = count - 1;
    view.top = std::max(count - setup_.rows, 0);
  }
  Draw(screen);
}

void CBrowser::CursorDown(SDL_Surface* screen) {
  const int count = listing.count;
  if (count <= 0) return;
  if (view.cursor < count - 1) {
    ++view.cursor;
    if (view.cursor >= view.end) {
      ++view.top;
      ++view.end;
    }
  } else {
    view.cursor = 0;
    view.top = 0;
    view.end = std::min(count, setup_.rows);
  }
  Draw(screen);
}

bool CBrowser::Enter(SDL_Surface* screen) {
  if (listing.count <= 0) return false;
  if (view.level == 0) {
    Open(rootList[std::clamp(view.cursor, 0, 2)]);
    Draw(screen);
    return false;
  }
  const SDirEntry* entry = Selected();
  if (entry == nullptr) return false;
  if (entry->type != TYPE_FOLDER) return true;
  // The joined path is a new string, made before Open frees the entry it is built from.
  Open(listing.path + "/" + entry->name);
  Draw(screen);
  return false;
}

const SDirEntry* CBrowser::Selected() const {
  // Level 0 is ruled out because the count is 3 there with no entries behind it. The pointer holds
  // only until the next listing.
  if (view.level == 0 || view.cursor < 0 || view.cursor >= listing.count ||
      view.cursor >= static_cast<int>(listing.entries.size())) {
    return nullptr;
  }
  return &listing.entries[view.cursor];
}

bool CBrowser::SelectNamed(const std::string& name, bool foldersOnly) {
  const int count = std::min(listing.count, static_cast<int>(listing.entries.size()));
  for (int i = 0; i < count; ++i) {
    const SDirEntry& entry = listing.entries[i];
    // GetDirInfo puts folders first, so no folder follows the first file.
    if (foldersOnly && entry.type != TYPE_FOLDER) break;
    if (strcasecmp(entry.name.c_str(), name.c_str()) != 0) continue;
    view.cursor = i;
    // The callers here start from the first page, so only a row past its end moves the window.
    // With 8 rows, entry 12 gives 5 to 13.
    if (i >= view.end) {
      view.end = i + 1;
      view.top = std::max(i - (setup_.rows - 1), 0);
    }
    return true;
  }
  return false;
}

bool CBrowser::ShowFolder(const std::string& path, const std::string& name) {
  lister.DeleteDirInfo(&listing);
  if (path.empty() || path == "root" ||
      lister.GetDirInfo(&listing, path.c_str(), setup_.filter) < 0) {
    // GetDirInfo stores the path even when the folder cannot be entered; clearing it again makes
    // the next activation show the roots.
    lister.DeleteDirInfo(&listing);
    ShowRoots(0);
    return false;
  }
  view.top = 0;
  view.cursor = 0;
  view.level = 1;
  view.end = std::min(listing.count, setup_.rows);
  SelectNamed(name, false);
  return true;
}

void CBrowser::Forget() {
  lister.DeleteDirInfo(&listing);
  ShowRoots(0);
}

void CBrowser::LeaveToMainMenu() {
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}

void CBrowser::MoveHighFolder(SDL_Surface* screen) {
  if (view.level != 1) {
    LeaveToMainMenu();
    return;
  }
  // The path root/sd/photos splits into root/sd and photos, so the parent opens with the cursor on
  // the folder just left. The parts are copies, since DeleteDirInfo clears listing.path.
  const std::string path = listing.path;
  const size_t slash = path.rfind('/');
  const std::string parent = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string child = slash == std::string::npos ? path : path.substr(slash + 1);
  lister.DeleteDirInfo(&listing);
  // A path without a parent (a folder a bookmark named outside the storage roots) leads back to
  // the roots too: listing "" would only give the same empty page again.
  if (parent == "root" || parent.empty()) {
    int cursor = 0;
    for (int i = 0; i < 3; ++i) {
      // Leaving root/nand puts the cursor on 1; a path without a parent keeps 0.
      if (parent == "root" && strcasecmp(child.c_str(), rootNames[i]) == 0) cursor = i;
    }
    ShowRoots(cursor);
    if (onRoots) onRoots();
  } else {
    Open(parent);
    SelectNamed(child, true);
  }
  Draw(screen);
}
