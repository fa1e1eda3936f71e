// TOVI Theme Studio
// CIconMenu: the eight-icon menu of the main menu and the settings menu.
#include "menus/iconmenu.h"

#include "core/mainmenuapp.h"
#include "draw/blit.h"

void CIconMenu::Load(ViewMode view) {
  body = theApp.InScreenFormat(theApp.LoadBackground(view));
  button.reset(theApp.LoadImage(FindView(view)->category, "button", nullptr));
}

void CIconMenu::Free() {
  body.reset();
  button.reset();
}

// The sheet has one column per icon. Row 0 holds the unselected pictures and the rows from 1 on
// hold the animation frames, hence the one extra row. A 640 x 360 sheet with at most 3 frames has
// cells of 80 x 90.
void CIconMenu::CellSize(const SDL_Surface* sheet, int maxFrames, int* w, int* h) {
  *w = sheet->w / 8;
  *h = sheet->h / (maxFrames + 1);
}

// Icon 5 with cells of 60 x 70 is in column 1 of the lower row: x is 80 + 10 = 90 and y is 10 +
// 145 = 155.
void CIconMenu::IconPlace(int i, int w, int h, int* x, int* y) {
  *x = 80 * (i % 4) + FloorHalf(80 - w);
  *y = FloorHalf(90 - h) + (i < 4 ? 55 : 145);
}

bool CIconMenu::Animating(const SMenuAnimation& animation) const {
  return animation.frames[cursor] > 1 && loopsLeft != 0;
}

bool CIconMenu::Draw(SDL_Surface* screen, int redrawMark, const SMenuAnimation& animation) {
  const bool full = redrawMark == -1;
  if (full && body != nullptr) BlitSurface(body.get(), nullptr, screen, nullptr);
  if (button == nullptr) {
    theApp.Present(screen);
    return false;
  }
  if (redrawMark != cursor) {
    frame = 0;
    const int loops = animation.loops[cursor];
    loopsLeft = loops > 0 ? loops : -1;
  }
  int w, h;
  CellSize(button.get(), animation.maxFrames, &w, &h);
  for (int i = 0; i < 8; ++i) {
    if (!full && i != redrawMark && i != cursor) continue;
    int row = 0;
    if (i == cursor) {
      const int frames = animation.frames[i];
      if (++frame > frames) {
        if (loopsLeft > 0) --loopsLeft;
        frame = loopsLeft != 0 ? 1 : frames;
      }
      row = frame;
    }
    int x, y;
    IconPlace(i, w, h, &x, &y);
    SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                      static_cast<Uint16>(h)};
    if (!full && body != nullptr) {
      SDL_Rect erase = place;
      SDL_Rect at = place;
      BlitSurface(body.get(), &erase, screen, &at);
    }
    SDL_Rect cell = {static_cast<Sint16>(w * i), static_cast<Sint16>(h * row),
                     static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_Rect at = place;
    BlitSurface(button.get(), &cell, screen, &at);
    if (!full) theApp.PresentClipped(screen, x, y, w, h);
  }
  if (full) theApp.Present(screen);
  return true;
}

bool CIconMenu::Move(int to) {
  cursor = to;
  theApp.PlaySound(SOUND_1);
  return true;
}

// The range test comes first, so a refused move neither changes the cursor nor plays the sound.
// From 5 the cursor goes up to 1; from 2 it stays.
bool CIconMenu::Up() { return cursor - 4 >= 0 && Move(cursor - 4); }
bool CIconMenu::Down() { return cursor + 4 <= 7 && Move(cursor + 4); }
// Adding 7 is a step back by one that keeps the remainder from going negative: 0 becomes 7.
bool CIconMenu::Left() { return Move((cursor + 7) % 8); }
bool CIconMenu::Right() { return Move((cursor + 1) % 8); }

bool CIconMenu::Steer(CView& view, SDL_Surface* screen, uint8_t button) {
  switch (button) {
    case BTN_UP:
      view.OnCursorUp(screen);
      return true;
    case BTN_LEFT:
      view.OnCursorLeft(screen);
      return true;
    case BTN_DOWN:
      view.OnCursorDown(screen);
      return true;
    case BTN_RIGHT:
      view.OnCursorRight(screen);
      return true;
    default:
      return false;
  }
}

void CIconMenu::Open(const ViewMode (&targets)[8]) const {
  theApp.PlaySound(SOUND_2);
  theApp.SetView(targets[cursor]);
}
