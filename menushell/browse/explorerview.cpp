// TOVI Theme Studio
// CExplorerView: the file explorer — marks entries and runs delete, copy or move on them.
#include "browse/explorerview.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "draw/clock.h"

namespace {

constexpr int kRows = 8;
constexpr uint32_t kDeleteWait = 1000;  // ms per checked entry
constexpr uint32_t kCopyWait = 500;     // ms per kept entry processed
// The console builds both paths of a copy in buffers of this size.
constexpr size_t kPathBuffer = 256;

// Where the operation stands. Kept between calls of OnExecute, so that an operation interrupted
// by a question continues at the entry where it stopped.
struct SProgress {
  int count = 0;  // index of the next entry to examine
  int query = 0;  // 1: ask before an entry whose destination exists; at most once per operation
  int skip = 0;   // 1: entries whose destination exists are passed over
};
SProgress progress;

// `folder` + "/" + `name` into `out`; false when it does not fit, so that a long path is never
// cut into another one.
bool JoinPath(char (&out)[kPathBuffer], const std::string& folder, const std::string& name) {
  const int length = std::snprintf(out, sizeof(out), "%s/%s", folder.c_str(), name.c_str());
  return length >= 0 && static_cast<size_t>(length) < sizeof(out);
}

// Whether `folder` is `source` or lies inside it: nothing is copied into itself. A folder that
// merely begins with the same letters (photos2 next to photos) is not inside.
bool IsInside(const std::string& folder, const char* source) {
  const size_t length = std::char_traits<char>::length(source);
  return folder.compare(0, length, source) == 0 &&
         (folder.size() == length || folder[length] == '/');
}

}  // namespace

CExplorerView::CExplorerView() : browser({VIEW_EXPLORER, SELECT_FOLDER_FILE, kRows, true}, &list) {
  browser.onListed = [this] { list.CheckReset(browser.listing.count, browser.listing.path); };
}

void CExplorerView::ResetProgress() { progress = SProgress(); }

void CExplorerView::Initialize(bool refresh) {
  const int operation = refresh ? list.getOption() : OPERATION_DELETE;
  browser.Initialize(refresh);
  list.setOptionCount(3);
  list.setOption(operation);
  // The kept folder was listed again (a failed listing falls back to the storage roots).
  if (!refresh && browser.view.level != 0) {
    list.CheckReset(browser.listing.count, browser.listing.path);
  }
}

void CExplorerView::Exitialize(bool refresh) { browser.Exitialize(refresh); }

void CExplorerView::OnDraw(SDL_Surface* screen) {
  const char* name = nullptr;
  if (opState == OP_DELETE_ASKED) {
    name = "delete";
  } else if (opState == OP_OVERWRITE_ASKED) {
    name = "overwrite";
  } else if (opState >= 1 && opState <= 8) {
    name = "working";
  }
  const SurfacePtr overlay(name != nullptr ? theApp.LoadImage("explorer", name, nullptr) : nullptr);
  list.OnDraw(screen, browser.body.get(), browser.view, &browser.listing, overlay == nullptr);
  if (overlay == nullptr) return;
  SDL_Rect at = {static_cast<Sint16>((kScreenWidth - overlay->w) / 2),
                 static_cast<Sint16>((kScreenHeight - overlay->h) / 2), 0, 0};
  BlitSurface(overlay.get(), nullptr, screen, &at);
  theApp.Present(screen);
}

void CExplorerView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CExplorerView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  switch (opState) {
    case OP_IDLE:
      Browse(screen, button);
      break;
    case OP_DELETE_ASKED:
      if (button == BTN_B) {
        opState = OP_DELETE_ANSWERED;
      } else if (button == BTN_BACK) {
        opState = OP_IDLE;  // the marks stay
        OnDraw(screen);
      }
      break;
    case OP_OVERWRITE_ASKED:
      if (button == BTN_A) {
        opState = OP_COPY_START;
      } else if (button == BTN_B) {
        opState = OP_SKIP_ANSWERED;
      } else if (button == BTN_BACK) {
        opState = OP_FINISH;
        OnDraw(screen);
      }
      break;
    default:
      break;
  }
  if (opState >= 1 && opState <= 19) OnExecute(screen);
}

void CExplorerView::Browse(SDL_Surface* screen, uint8_t button) {
  switch (button) {
    case BTN_MENU:
      list.CheckFree();
      CBrowser::LeaveToMainMenu();
      break;
    case BTN_LEFT:
    case BTN_BACK:
      OnMoveHighFolder(screen);
      break;
    case BTN_MARK:
      // At the storage roots the cursor is a root position, taken as an entry of the folder
      // shown last; Check ignores one outside it.
      list.Check(browser.view.cursor);
      OnDraw(screen);
      break;
    case BTN_A:
      OnExecute(screen);
      break;
    case BTN_OPTION:
      list.setOption(-1);
      OnDraw(screen);
      break;
    case BTN_VOLUP:
    case BTN_VOLDOWN:
      list.CheckAllSet(button == BTN_VOLUP);
      OnDraw(screen);
      break;
    default:
      browser.Press(this, screen, button);
      break;
  }
}

void CExplorerView::OnCursorUp(SDL_Surface* screen) { browser.CursorUp(screen); }
void CExplorerView::OnCursorDown(SDL_Surface* screen) { browser.CursorDown(screen); }

void CExplorerView::OnMoveSub_Execute(SDL_Surface* screen) {
  browser.Enter(screen);  // true on a file: the explorer has no action for one
}

void CExplorerView::OnMoveHighFolder(SDL_Surface* screen) {
  // Going up from the storage roots leaves for the main menu.
  if (browser.view.level != 1) list.CheckFree();
  browser.MoveHighFolder(screen);
}

bool CExplorerView::CanStart() const {
  if (browser.view.level == 0) return false;
  if (list.option == OPERATION_DELETE) return list.checkedNum != 0;
  // A kept selection from another folder. Its checked count is brought up to date only when its
  // folder is left, so a selection adopted and cleared in the folder shown may still count marks.
  return list.checkedNum == 0 && list.stockChecked != 0 && list.stockPath != browser.listing.path;
}

void CExplorerView::OnExecute(SDL_Surface* screen) {
  int& count = progress.count;
  int& query = progress.query;
  int& skip = progress.skip;
  for (;;) {
    switch (opState) {
      case OP_IDLE:
        if (!CanStart()) return;
        count = 0;
        query = 1;
        skip = 0;
        opState = list.option == OPERATION_DELETE ? OP_ASK_DELETE : OP_COPY_START;
        break;
      case OP_ASK_DELETE:
      case OP_ASK_OVERWRITE:
        theApp.PlaySound(SOUND_0);
        opState += 10;
        query = 0;
        OnDraw(screen);
        return;
      case OP_DELETE_ANSWERED:
      case OP_COPY_START:
      case OP_SKIP_ANSWERED:
        opState -= 15;
        OnDraw(screen);  // "working" stays on screen while the entries are processed
        break;
      case OP_DELETE:
        for (; count < list.checkCount; ++count) {
          if (list.Checked(count)) CClock::Wait(kDeleteWait);
        }
        opState = OP_FINISH;
        break;
      case OP_COPY:
        RunCopy(count, query, skip);
        if (opState == OP_COPY) opState = OP_FINISH;
        break;
      case OP_SKIP:
        skip = 1;
        opState = OP_COPY;
        break;
      case OP_FINISH:
        Finish(screen);
        return;
      default:
        return;
    }
  }
}

void CExplorerView::RunCopy(int& count, int query, int skip) {
  const SDirInfomation& kept = list.stockList;
  for (; count < list.stockCount; ++count) {
    if (!list.Stocked(count) || count >= static_cast<int>(kept.entries.size())) continue;
    const std::string& name = kept.entries[count].name;
    char source[kPathBuffer];
    char destination[kPathBuffer];
    // A path the buffers cannot hold names no file that could be examined: passed over.
    if (!JoinPath(source, list.stockPath, name) ||
        !JoinPath(destination, browser.listing.path, name)) {
      continue;
    }
    struct stat status;
    const bool exists = stat(destination, &status) == 0;
    if (exists && query == 1) {
      opState = OP_ASK_OVERWRITE;  // the same entry is examined again after the answer
      return;
    }
    if (exists && skip == 1) continue;
    if (IsInside(browser.listing.path, source)) continue;
    CClock::Wait(kCopyWait);
  }
}

void CExplorerView::Finish(SDL_Surface* screen) {
  SDirInfomation& listing = browser.listing;
  const std::string path = listing.path;
  browser.lister.DeleteDirInfo(&listing);
  browser.lister.GetDirInfo(&listing, path.c_str(), SELECT_FOLDER_FILE);
  browser.view = SViewInfomation{0, std::min(listing.count, kRows), 0, 1};
  list.CheckResetForce(listing.count, listing.path);
  // An operation may have replaced the package of the skin in use.
  theApp.SkinReload();
  opState = OP_IDLE;
  OnDraw(screen);
}
