// TOVI Theme Studio
// CTvOutView: the TV-out screen, which turns the television output on in NTSC or PAL and moves
// the picture on the television.
#include "menus/tvoutview.h"

#include <sys/ioctl.h>

#include "core/mainmenuapp.h"
#include "core/screenareas.h"
#include "menus/lcdview.h"
#include "tovi/tovi.h"

namespace {

// Lets the user choose a television standard while the output is off, and shift the picture while
// it is on. tvMode decides which of the two a button press does, and OnDraw takes its labels and
// hints from the same field. Switching on or off here records tvMode and leaves; the output itself
// is opened by the next Initialize that is not a refresh and finds tvMode set. Stick presses and
// releases then pass through Direction into MoveTVScreen.
constexpr uint16_t kOpenTvOutput = 11;

// Top-left corners of the arrows: left, right, up, down.
const SDL_Rect arrowList[4] = {
    {132, 134, 0, 0}, {195, 134, 0, 0}, {164, 102, 0, 0}, {164, 165, 0, 0}};
// Cell side used by OnDraw. MoveTVScreen divides the sheet's size instead, so the two cut the same
// cells when the sheet is 26 x 52.
constexpr int kArrowCell = 13;

// Rows of the label sheet.
constexpr int kFirstLabel = 0;
constexpr int kNtscLabel = 1;
constexpr int kPalLabel = 2;
constexpr int kSecondLabel = 3;

constexpr int kHintY = 196;

}  // namespace

void CTvOutView::Initialize(bool refresh) {
  body_ = theApp.InScreenFormat(theApp.LoadBackground(VIEW_TVOUT));
  button_.reset(theApp.LoadImage("tvout", "button", nullptr));
  text_.reset(theApp.LoadImage("tvout", "text", nullptr));
  box_.reset(theApp.LoadImage("tvout", "box", nullptr));
  arrow_.reset(theApp.LoadImage("tvout", "arrow", nullptr));
  // A refresh reloads pictures only: the handle and the held arrows stay as they were.
  if (refresh) return;
  // With the output off the handle becomes -1, which keeps MoveTVScreen from sending anything.
  tvHandle = tvMode != 0 ? VideoControl(kOpenTvOutput, 0) : -1;
  // No video controller answers on the desktop: a television the designer plugged in may.
  if (tvMode != 0 && tvHandle <= 0) tvHandle = theApp.devices.OpenTvOutput();
  // A button still held when the screen was left is released elsewhere.
  for (bool& pressed : arrowPressed) pressed = false;
}

void CTvOutView::Exitialize(bool) {
  body_.reset();
  button_.reset();
  text_.reset();
  box_.reset();
  arrow_.reset();
}

void CTvOutView::OnDraw(SDL_Surface* screen) {
  BlitAt(body_.get(), nullptr, screen, 0, 0);

  // The sheet holds two columns, plain and selected, and four rows. A missing sheet gives zero
  // sizes instead of a null access.
  const int labelW = text_ != nullptr ? text_->w / 2 : 0,
            labelH = text_ != nullptr ? text_->h / 4 : 0;
  auto label = [&](int row, bool selected, int x, int y) {
    SDL_Rect cell = {static_cast<Sint16>(selected ? labelW : 0), static_cast<Sint16>(labelH * row),
                     static_cast<Uint16>(labelW), static_cast<Uint16>(labelH)};
    BlitAt(text_.get(), &cell, screen, x, y);
  };
  // The standard chosen while off, the one in use while on.
  const bool pal = tvMode == 0 ? standard == 1 : tvMode == 2;
  label(kNtscLabel, !pal, 125, 57);
  label(kPalLabel, pal, 179, 57);

  if (button_ != nullptr) {
    const int w = button_->w, h = button_->h / 4;
    // Rows 0 and 1 are the hints for the output off, rows 2 and 3 those for it on.
    const int first = tvMode == 0 ? 0 : 2;
    for (int i = 0; i < 2; ++i) {
      SDL_Rect hint = {0, static_cast<Sint16>(h * (first + i)), static_cast<Uint16>(w),
                       static_cast<Uint16>(h)};
      // The first hint ends at the middle of the screen and the second starts there.
      BlitAt(button_.get(), &hint, screen, i == 0 ? kScreenWidth / 2 - w : kScreenWidth / 2,
             kHintY);
    }
  }

  label(kFirstLabel, false, 30, 57);
  label(kSecondLabel, false, 30, 100);
  BlitAt(box_.get(), nullptr, screen, 130, 100);

  for (int i = 0; i < 4; ++i) {
    SDL_Rect cell = {static_cast<Sint16>(arrowPressed[i] ? kArrowCell : 0),
                     static_cast<Sint16>(kArrowCell * i), kArrowCell, kArrowCell};
    BlitAt(arrow_.get(), &cell, screen, arrowList[i].x, arrowList[i].y);
  }
  theApp.Present(screen);
}

void CTvOutView::MoveTVScreen(SDL_Surface* screen, int direction, bool pressed) {
  // The device layer is asked first, and the ioctl goes out only when it returns false. A release
  // sends nothing.
  if (pressed && tvHandle > 0 && !theApp.devices.MoveTvPicture(tvHandle, direction)) {
    ioctl(tvHandle, kTvMoveRequest, direction);
  }
  // Indexes without a check, so callers must pass 0 to 3; both drop the -1 from Direction first.
  arrowPressed[direction] = pressed;
  if (arrow_ == nullptr) return;
  const int w = arrow_->w / 2, h = arrow_->h / 4;
  for (int i = 0; i < 4; ++i) {
    const int x = arrowList[i].x, y = arrowList[i].y;
    // Puts the background back first, so that the arrow's former state cannot show through
    // transparent pixels.
    CopyArea(body_.get(), screen, x, y, w, h);
    SDL_Rect cell = {static_cast<Sint16>(arrowPressed[i] ? w : 0), static_cast<Sint16>(h * i),
                     static_cast<Uint16>(w), static_cast<Uint16>(h)};
    BlitAt(arrow_.get(), &cell, screen, x, y);
    theApp.PresentClipped(screen, x, y, w, h);
  }
}

void CTvOutView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

// The result indexes arrowList, arrowPressed and the rows of the arrow sheet, so all four must
// keep one order.
int CTvOutView::Direction(uint8_t button) {
  switch (button) {
    case BTN_LEFT:
      return 0;
    case BTN_RIGHT:
      return 1;
    case BTN_UP:
      return 2;
    case BTN_DOWN:
      return 3;
    default:
      return -1;
  }
}

void CTvOutView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  if (button == BTN_MENU) {
    Leave(VIEW_MAIN);
    return;
  }
  if (button == BTN_BACK) {
    Leave(VIEW_SETTING);
    return;
  }
  if (tvMode == 0) {
    if (button == BTN_LEFT || button == BTN_RIGHT) {
      // Left and right do the same, as there are only two standards: 0 becomes 1 and 1 becomes 0.
      standard = 1 - standard;
      OnDraw(screen);
    } else if (button == BTN_B || button == BTN_ENTER) {
      theApp.PlaySound(SOUND_3);
      tvMode = standard == 1 ? 2 : 1;
      Leave(VIEW_SETTING);
    }
    return;
  }
  if (const int direction = Direction(button); direction >= 0) {
    MoveTVScreen(screen, direction, true);
  } else if (button == BTN_OPTION) {
    theApp.PlaySound(SOUND_3);
    // standard is left alone, so the last choice is marked again on the next visit.
    tvMode = 0;
    Leave(VIEW_SETTING);
  }
}

void CTvOutView::OnJoystickUp(SDL_Surface* screen, uint8_t button) {
  if (tvMode == 0) return;
  if (const int direction = Direction(button); direction >= 0) {
    MoveTVScreen(screen, direction, false);
  }
}

void CTvOutView::Leave(ViewMode to) {
  theApp.SwapReverse(true);
  theApp.SetView(to);
}
