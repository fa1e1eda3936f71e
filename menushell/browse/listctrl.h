// TOVI Theme Studio
// CListCtrl: draws a browser screen's listing — the storage roots, or a page of rows with icons,
// names, a selection bar, an option strip and scroll arrows.
#pragma once

#include <SDL.h>

#include <functional>

#include "browse/dirlist.h"
#include "draw/surface.h"

// The window of a listing a browser shows; passed by value to every draw.
struct SViewInfomation {
  int top = 0;     // first entry shown
  int end = 3;     // one past the last entry shown
  int cursor = 0;  // selected entry; at the root level 0..2 for the storage roots
  int level = 0;   // 0: the storage root level; otherwise inside a folder
};

// Base of the three list kinds. A screen embeds its control, calls loadImage when it is entered,
// releaseImage when it is left, and OnDraw for every redraw; the control keeps no navigation state.
class CListCtrl {
 public:
  CListCtrl() = default;
  virtual ~CListCtrl() = default;
  CListCtrl(const CListCtrl&) = delete;
  CListCtrl& operator=(const CListCtrl&) = delete;

  // Draws the root level (view.level 0) or the folder level, then updates the whole screen when
  // `update`. Does nothing without a screen, a body or a listing.
  virtual void OnDraw(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                      SDirInfomation* info, bool update);
  // The three storage icons: SD card, internal storage, and (when useEXT) the external card.
  virtual void OnDrawRoot(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                          SDirInfomation* info);
  // One page of rows of the kind; the base draws only the frame (body, option strip, arrows).
  virtual void OnDrawSub(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                         SDirInfomation* info);
  // n >= 0 selects frame n (modulo the count), -1 the next, -2 the previous; with no strip nothing.
  virtual void setOption(int n);
  virtual int getOption();
  virtual void setOptionCount(int n);
  virtual int getOptionCount();
  // (Re)loads the option strip of `category` and the list text colour.
  virtual void loadImage(const char* category);
  // Frees every picture the control keeps.
  virtual void releaseImage();
  virtual void setUseEXT(bool use);
  virtual bool getUseEXT();

  SurfacePtr storageImage;
  bool useEXT = true;
  int listColor[3] = {255, 255, 255};
  int option = 0;
  int optionCount = 0;
  int optionWidth = 0;
  SurfacePtr optionImage;

 protected:
  // One page of rows, shared by the three kinds: the row pictures `rowItem` and "selectbar" of
  // "common" are loaded for this draw, the frame drawn, `row` called for each entry shown (with
  // the row picture, the row number on the page, the entry's index and the entry), the selection
  // bar laid at (barX, barY + pitch x row) under the cursor's row, then the arrows; the pictures
  // are freed.
  using RowPainter =
      std::function<void(SDL_Surface* rowImage, int r, int i, const SDirEntry& entry)>;
  void DrawPage(SDL_Surface* screen, SDL_Surface* body, const SViewInfomation& view,
                const SDirInfomation* info, const char* rowItem, int barX, int barY, int pitch,
                const RowPainter& row);
  // Copies the body over the screen (when they differ) and draws the option strip.
  void DrawFrame(SDL_Surface* screen, SDL_Surface* body);
  // The up arrow when the window does not start at the first entry, the down arrow when it does
  // not end at the last.
  void DrawArrows(SDL_Surface* screen, const SViewInfomation& view, const SDirInfomation* info);
  // `text` (bytes of the configured character set) cut to `width` with "...", in the list colour.
  void DrawRowText(SDL_Surface* screen, int x, int y, int width, const std::string& text);
  // Blits `source` (all of `image` when null) with its top-left corner at (x, y).
  static void Blit(SDL_Surface* image, SDL_Rect* source, SDL_Surface* screen, int x, int y);
};
