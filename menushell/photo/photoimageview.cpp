// TOVI Theme Studio
// CPhotoImageView: the photo display and its photo menu.
#include "photo/photoimageview.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

// Shows the current photo and, over it, a menu that Option opens and closes. Presses go to
// PressClosed or PressOpen according to menuOpen, and both turn them into settings or image steps
// on the shared theApp.photoViewer, which also supplies the view mode that decides what some
// buttons do. Most handled presses end in OnDraw, unless an image step returns false. Scrolling is
// separate: stick presses and releases only set the engine's scroll state, and the timer draws
// while the engine reports movement.
constexpr unsigned kTimerMs = 30;
constexpr int kButtons = 8;
constexpr int kButtonSize = 36;
constexpr int kButtonsX = 16;
constexpr int kButtonsY = 20;
constexpr int kInfoX = 23;
constexpr int kTextY = 6;
constexpr int kInfoWidth = 224;
constexpr int kModeCentre = 285;  // the mode label is centred in the 36 pixels from x 267
constexpr int kModeWidth = 36;

// The photo menu's buttons, left to right.
enum PhotoMenuItem : int {
  // The values serve as index into photoMenuList, as column of the button sheet and as place on
  // the screen, so a new order must be made in all three.
  ITEM_ZOOM_IN = 0,
  ITEM_ACTUAL = 1,
  ITEM_ZOOM_OUT = 2,
  ITEM_ROTATE_FORWARD = 3,
  ITEM_ROTATE_BACK = 4,
  ITEM_COMIC_LEFT = 5,
  ITEM_COMIC_RIGHT = 6,
  ITEM_FIT = 7,
};

// What each button asks of the engine, in the order of the buttons. In comic modes the zoom
// buttons set the comic width and the full page, and the rotations cannot be chosen.
struct SPhotoMenuAction {
  int type;  // a PhotoSetting
  int value;
};
static const SPhotoMenuAction photoMenuList[kButtons] = {
    {PHOTO_SET_ZOOM, ZOOM_IN},           {PHOTO_SET_ZOOM, ZOOM_ACTUAL},
    {PHOTO_SET_ZOOM, ZOOM_OUT},          {PHOTO_SET_ROTATE, ROTATE_FORWARD},
    {PHOTO_SET_ROTATE, ROTATE_BACK},     {PHOTO_SET_VIEW, PHOTO_COMIC_LEFT},
    {PHOTO_SET_VIEW, PHOTO_COMIC_RIGHT}, {PHOTO_SET_VIEW, PHOTO_FIT},
};

// The two items that DrawMenu and PressOpen step over in comic modes.
bool Rotation(int item) { return item == ITEM_ROTATE_FORWARD || item == ITEM_ROTATE_BACK; }

// Draws `text` (bytes of `charset`; null: the configured one) cut to `width`.
void DrawLine(SDL_Surface* screen, int x, int width, const std::string& text, const char* charset,
              const int* colour) {
  // One unit more than there are bytes, all zero at first, so even an empty text has a zero unit
  // to point at.
  std::vector<uint16_t> units(text.size() + 1);
  toUnicode(charset, text.c_str(), units.data(), static_cast<int>(text.size()));
  DrawTextOut(screen, x, kTextY, width, units.data(), static_cast<uint8_t>(colour[0]),
              static_cast<uint8_t>(colour[1]), static_cast<uint8_t>(colour[2]));
}

}  // namespace

void CPhotoImageView::Initialize(bool refresh) {
  menuImage.reset(theApp.LoadImage("photo", "menu", nullptr));
  buttonImage.reset(theApp.LoadImage("photo", "button", nullptr));
  // A refresh must stop here: it would otherwise close the open menu and add the timer again.
  if (refresh) return;
  menuOpen = false;
  theApp.AddTimer(kTimerMs);
  theApp.photoViewer.setSetting(PHOTO_SET_SCROLL, SCROLL_STOP);
}

void CPhotoImageView::Exitialize(bool refresh) {
  // Mirrors Initialize: on a refresh the engine and the timer carry on, and only the pictures are
  // dropped.
  if (!refresh) {
    theApp.photoViewer.Break();
    theApp.RemoveTimer();
  }
  menuImage.reset();
  buttonImage.reset();
}

void CPhotoImageView::OnTimerProc(SDL_Surface* screen) {
  // A tick without movement draws nothing.
  if (theApp.photoViewer.Moving()) OnDraw(screen);
}

void CPhotoImageView::OnDraw(SDL_Surface* screen) {
  theApp.photoViewer.Draw(screen);
  if (menuOpen) DrawMenu(screen);
  theApp.Present(screen);
}

void CPhotoImageView::DrawMenu(SDL_Surface* screen) {
  CPhotoViewer& viewer = theApp.photoViewer;
  const int mode = viewer.viewMode;
  if (menuImage != nullptr) BlitSurface(menuImage.get(), nullptr, screen, nullptr);
  // The rotations cannot be chosen in comic modes: moving right from item 2 reaches item 5.
  if (IsComicMode(mode) && Rotation(menuItem)) menuItem = ITEM_COMIC_LEFT;
  // The cursor and the current view mode light buttons in the same way, so two can be lit at once:
  // with the cursor on item 0 in fit mode, buttons 0 and 7.
  bool highlighted[kButtons] = {};
  highlighted[menuItem] = true;
  if (mode == PHOTO_COMIC_LEFT) highlighted[ITEM_COMIC_LEFT] = true;
  if (mode == PHOTO_COMIC_RIGHT) highlighted[ITEM_COMIC_RIGHT] = true;
  if (mode == PHOTO_FIT) highlighted[ITEM_FIT] = true;
  if (buttonImage != nullptr) {
    for (int i = 0; i < kButtons; ++i) {
      // Lit cells are in the second row of the sheet. Button 3, when lit, is cut from (108, 36)
      // and drawn at x 16 + 108 = 124.
      SDL_Rect cell = {static_cast<Sint16>(kButtonSize * i),
                       static_cast<Sint16>(highlighted[i] ? kButtonSize : 0), kButtonSize,
                       kButtonSize};
      SDL_Rect at = {static_cast<Sint16>(kButtonsX + kButtonSize * i), kButtonsY, 0, 0};
      BlitSurface(buttonImage.get(), &cell, screen, &at);
    }
  }
  int colour[3];
  theApp.FontColor("photo", "text", &colour[0], &colour[1], &colour[2]);
  DrawLine(screen, kInfoX, kInfoWidth,
           viewer.getInfo(showStatus ? PHOTO_INFO_STATUS : PHOTO_INFO_NAME), nullptr, colour);
  char label[16];
  if (mode == PHOTO_FIT) {
    std::snprintf(label, sizeof(label), "Fit");
  } else if (mode == PHOTO_ZOOM) {
    std::snprintf(label, sizeof(label), "%d%%", viewer.getSetting(PHOTO_GET_ZOOM));
  } else {
    std::snprintf(label, sizeof(label), "Comic");
  }
  // Counts 6 pixels a character and steps back by half the width: "100%" starts at 285 - 12 = 273,
  // "Comic" at 270.
  const int x = kModeCentre - 3 * static_cast<int>(std::strlen(label));
  // The label is built here in plain ASCII, so its charset is fixed and does not follow the
  // configured one.
  DrawLine(screen, x, kModeWidth, label, "UTF-8", colour);
}

void CPhotoImageView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CPhotoImageView::OnJoystickUp(SDL_Surface*, uint8_t button) {
  // The stick's directions are taken to be the button codes up to BTN_UPRIGHT. Releases are
  // ignored while the menu is open, because opening it has already stopped the scroll.
  if (!menuOpen && button <= BTN_UPRIGHT) {
    // Adding the button to SCROLL_RELEASED tells the engine in one value that this is a release
    // and of which direction.
    theApp.photoViewer.setSetting(PHOTO_SET_SCROLL, SCROLL_RELEASED + button);
  }
}

void CPhotoImageView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  if (menuOpen) {
    PressOpen(screen, button);
  } else {
    PressClosed(screen, button);
  }
}

void CPhotoImageView::Leave(ViewMode id) {
  theApp.SwapReverse(true);
  theApp.SetView(id);
}

void CPhotoImageView::PressClosed(SDL_Surface* screen, uint8_t button) {
  CPhotoViewer& viewer = theApp.photoViewer;
  const bool comic = IsComicMode(viewer.viewMode);
  // Stays true for changes of setting; image steps replace it with their result, so a step that
  // returns false leaves the screen as it is.
  bool redraw = true;
  switch (button) {
    case BTN_MENU:
      Leave(VIEW_MAIN);
      return;
    case BTN_BACK:
      Leave(VIEW_PHOTO);
      return;
    case BTN_MARK:
      viewer.setSetting(PHOTO_SET_ZOOM, ZOOM_TOGGLE);
      break;
    case BTN_L:
      redraw = viewer.PrevImage(false);
      break;
    case BTN_R:
    case BTN_ENTER:
      redraw = viewer.NextImage(false);
      break;
    case BTN_A:
      // A and B rotate the photo in the other modes; comic modes do not offer rotation, so there
      // they step instead, passing true where L and R pass false.
      if (comic) {
        redraw = viewer.PrevImage(true);
      } else {
        viewer.setSetting(PHOTO_SET_ROTATE, ROTATE_FORWARD);
      }
      break;
    case BTN_B:
      if (comic) {
        redraw = viewer.NextImage(true);
      } else {
        viewer.setSetting(PHOTO_SET_ROTATE, ROTATE_BACK);
      }
      break;
    case BTN_OPTION:
      // Must come with opening the menu: the release of a stick still held would be ignored from
      // then on, and the scroll would go on.
      viewer.setSetting(PHOTO_SET_SCROLL, SCROLL_STOP);
      menuOpen = true;
      break;
    case BTN_VOLUP:
      viewer.setSetting(PHOTO_SET_ZOOM, ZOOM_IN);
      break;
    case BTN_VOLDOWN:
      viewer.setSetting(PHOTO_SET_ZOOM, ZOOM_OUT);
      break;
    default:
      // The stick: the timer moves the view while a direction is held.
      if (button <= BTN_UPRIGHT) viewer.setSetting(PHOTO_SET_SCROLL, button);
      return;
  }
  if (redraw) OnDraw(screen);
}

void CPhotoImageView::PressOpen(SDL_Surface* screen, uint8_t button) {
  CPhotoViewer& viewer = theApp.photoViewer;
  bool redraw = true;
  switch (button) {
    case BTN_LEFT:
      // Adding kButtons - 1 keeps the remainder from going negative: item 0 goes to 7.
      menuItem = (menuItem + kButtons - 1) % kButtons;
      // Going left from item 5 lands on 4, a rotation, so the cursor jumps on to 2.
      if (IsComicMode(viewer.viewMode) && Rotation(menuItem)) menuItem = ITEM_ZOOM_OUT;
      break;
    case BTN_RIGHT:
      // Wraps from 7 to 0. In comic modes a step from 2 to 3 is put right by DrawMenu during the
      // redraw below.
      menuItem = (menuItem + 1) % kButtons;
      break;
    case BTN_MENU:
      Leave(VIEW_MAIN);
      return;
    case BTN_BACK:
      Leave(VIEW_PHOTO);
      return;
    case BTN_L:
      redraw = viewer.PrevImage(false);
      break;
    case BTN_R:
      redraw = viewer.NextImage(false);
      break;
    case BTN_A:
      showStatus = !showStatus;
      break;
    case BTN_B:
    case BTN_ENTER:
      // The menu stays open, so the redraw shows the new mode and zoom at once.
      Execute();
      break;
    case BTN_OPTION:
      menuOpen = false;
      break;
    default:
      return;
  }
  if (redraw) OnDraw(screen);
}

void CPhotoImageView::Execute() {
  CPhotoViewer& viewer = theApp.photoViewer;
  // An item outside the menu acts as its last button.
  const bool valid = menuItem >= 0 && menuItem < kButtons;
  const SPhotoMenuAction& action = photoMenuList[valid ? menuItem : ITEM_FIT];
  // Repeats the rule that DrawMenu keeps for the cursor, so that a rotation cannot reach the
  // engine in a comic mode whatever menuItem holds.
  if (action.type == PHOTO_SET_ROTATE && IsComicMode(viewer.viewMode)) return;
  viewer.setSetting(action.type, action.value);
}
