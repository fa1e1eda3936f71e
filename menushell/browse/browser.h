// TOVI Theme Studio
// CBrowser: the browse pattern every browser screen shares — the three storage roots, folders
// entered and left, a cursor over a window of rows, the view kept between visits.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "browse/dirlist.h"
#include "browse/listctrl.h"
#include "core/view.h"
#include "draw/surface.h"

// What distinguishes one browser screen from another.
struct SBrowserSetup {
  ViewMode view;  // the screen: its background, skin category and list colour (viewList)
  SeletMode filter;
  int rows;        // rows per page: 4 for the large list, 8 for the others
  bool diagonals;  // the launchers move the cursor with the diagonals too
};

// What a console button asks a browser screen to do.
enum BrowseAction {
  BROWSE_NONE,
  BROWSE_UP,     // OnCursorUp
  BROWSE_DOWN,   // OnCursorDown
  BROWSE_HIGH,   // go up a folder
  BROWSE_MENU,   // back to the main menu
  BROWSE_ENTER,  // OnMoveSub_Execute
};

class CBrowser {
 public:
  CBrowser(const SBrowserSetup& setup, CListCtrl* list);
  ~CBrowser();
  CBrowser(const CBrowser&) = delete;
  CBrowser& operator=(const CBrowser&) = delete;

  // The button map of the browse pattern.
  BrowseAction ActionOf(uint8_t button) const;
  // Runs `button` through the map: the cursor and enter operations of `owner` (a screen may
  // replace them), going up, or back to the main menu. False for buttons the pattern leaves alone.
  bool Press(CView* owner, SDL_Surface* screen, uint8_t button);

  // Loads the pictures; on activation (!refresh) lists the kept folder again, or falls back to the
  // storage roots when there is none or it cannot be listed.
  void Initialize(bool refresh);
  void Exitialize(bool refresh);
  void Draw(SDL_Surface* screen);

  void CursorUp(SDL_Surface* screen);
  void CursorDown(SDL_Surface* screen);
  // Enters the selected storage root or folder. Returns true when the cursor is on a file: the
  // screen then runs its execute action.
  bool Enter(SDL_Surface* screen);
  // Goes up a folder; at the storage roots, back to the main menu.
  void MoveHighFolder(SDL_Surface* screen);
  // Reverse transition, then the main menu.
  static void LeaveToMainMenu();

  // The selected entry of the folder shown, or null at the roots or in an empty folder.
  const SDirEntry* Selected() const;
  // Puts the cursor on the first entry named `name` (letter case aside), moving the window so that
  // it is the last row shown when it lies past the first page; with `foldersOnly` the search ends
  // at the first file. False when no entry matches; the view is then unchanged.
  bool SelectNamed(const std::string& name, bool foldersOnly);
  // Lists `path` afresh and shows its first page with the cursor on the entry `name`; shows the
  // storage roots instead when `path` is empty, "root" or cannot be listed, and returns false.
  bool ShowFolder(const std::string& path, const std::string& name);
  // Drops the kept folder: the next activation shows the storage roots with the first selected,
  // as the first visit of a run does. Only while the screen is not current.
  void Forget();

  SViewInfomation view;
  SDirInfomation listing;
  SurfacePtr body;
  CDirList lister;
  // Called after Enter or MoveHighFolder has listed a folder, before the redraw: the explorer
  // brings its check marks in line with the folder there.
  std::function<void()> onListed;
  // Called when MoveHighFolder has gone up to the storage roots, before the redraw.
  std::function<void()> onRoots;

 private:
  // Lists `path` and shows its first page.
  void Open(const std::string& path);
  void ShowRoots(int cursor);
  void FitView();

  SBrowserSetup setup_;
  CListCtrl* list_;
};
