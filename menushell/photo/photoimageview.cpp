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

bool Comic(int mode) { return mode == PHOTO_COMIC_LEFT || mode == PHOTO_COMIC_RIGHT; }

// Draws `text` (bytes of `charset`; null: the configured one) cut to `width`.
void DrawLine(SDL_Surface* screen, int x, int width, const std::string& text, const char* charset,
              const int* colour) {
  std::vector<uint16_t> units(text.size() + 1);
  toUnicode(charset, text.c_str(), units.data(), static_cast<int>(text.size()));
  DrawTextOut(screen, x, kTextY, width, units.data(), static_cast<uint8_t>(colour[0]),
              static_cast<uint8_t>(colour[1]), static_cast<uint8_t>(colour[2]));
}

}  // namespace

void CPhotoImageView::Initialize(bool refresh) {
  menuImage.reset(theApp.LoadImage("photo", "menu", nullptr));
  buttonImage.reset(theApp.LoadImage("photo", "button", nullptr));
  if (refresh) return;
  menuOpen = false;
  theApp.AddTimer(kTimerMs);
  theApp.photoViewer.setSetting(4, -1);
}

void CPhotoImageView::Exitialize(bool refresh) {
  if (!refresh) {
    theApp.photoViewer.Break();
    theApp.RemoveTimer();
  }
  menuImage.reset();
  buttonImage.reset();
}

void CPhotoImageView::OnTimerProc(SDL_Surface* screen) {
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
  if (Comic(mode) && (menuItem == 3 || menuItem == 4)) menuItem = 5;
  bool highlighted[kButtons] = {};
  highlighted[menuItem] = true;
  if (mode == PHOTO_COMIC_LEFT) highlighted[5] = true;
  if (mode == PHOTO_COMIC_RIGHT) highlighted[6] = true;
  if (mode == PHOTO_FIT) highlighted[7] = true;
  if (buttonImage != nullptr) {
    for (int i = 0; i < kButtons; ++i) {
      SDL_Rect cell = {static_cast<Sint16>(kButtonSize * i),
                       static_cast<Sint16>(highlighted[i] ? kButtonSize : 0), kButtonSize,
                       kButtonSize};
      SDL_Rect at = {static_cast<Sint16>(kButtonsX + kButtonSize * i), kButtonsY, 0, 0};
      BlitSurface(buttonImage.get(), &cell, screen, &at);
    }
  }
  int colour[3];
  theApp.FontColor("photo", "text", &colour[0], &colour[1], &colour[2]);
  DrawLine(screen, kInfoX, kInfoWidth, viewer.getInfo(showStatus ? 1 : 0), nullptr, colour);
  char label[16];
  if (mode == PHOTO_FIT) {
    std::snprintf(label, sizeof(label), "Fit");
  } else if (mode == PHOTO_ZOOM) {
    std::snprintf(label, sizeof(label), "%d%%", viewer.getSetting(1));
  } else {
    std::snprintf(label, sizeof(label), "Comic");
  }
  const int x = kModeCentre - 3 * static_cast<int>(std::strlen(label));
  DrawLine(screen, x, kModeWidth, label, "UTF-8", colour);
}

void CPhotoImageView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CPhotoImageView::OnJoystickUp(SDL_Surface*, uint8_t button) {
  if (!menuOpen && button <= BTN_UPRIGHT) theApp.photoViewer.setSetting(4, button + 10);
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
  const bool comic = Comic(viewer.viewMode);
  bool redraw = true;
  switch (button) {
    case BTN_MENU:
      Leave(VIEW_MAIN);
      return;
    case BTN_BACK:
      Leave(VIEW_PHOTO);
      return;
    case BTN_MARK:
      viewer.setSetting(1, 7);
      break;
    case BTN_L:
      redraw = viewer.PrevImage(false);
      break;
    case BTN_R:
    case BTN_ENTER:
      redraw = viewer.NextImage(false);
      break;
    case BTN_A:
      if (comic) {
        redraw = viewer.PrevImage(true);
      } else {
        viewer.setSetting(3, 3);
      }
      break;
    case BTN_B:
      if (comic) {
        redraw = viewer.NextImage(true);
      } else {
        viewer.setSetting(3, 4);
      }
      break;
    case BTN_OPTION:
      viewer.setSetting(4, -1);
      menuOpen = true;
      break;
    case BTN_VOLUP:
      viewer.setSetting(1, 0);
      break;
    case BTN_VOLDOWN:
      viewer.setSetting(1, 2);
      break;
    default:
      // The stick: the timer moves the view while a direction is held.
      if (button <= BTN_UPRIGHT) viewer.setSetting(4, button);
      return;
  }
  if (redraw) OnDraw(screen);
}

void CPhotoImageView::PressOpen(SDL_Surface* screen, uint8_t button) {
  CPhotoViewer& viewer = theApp.photoViewer;
  bool redraw = true;
  switch (button) {
    case BTN_LEFT:
      menuItem = (menuItem + 7) % kButtons;
      if (Comic(viewer.viewMode) && (menuItem == 3 || menuItem == 4)) menuItem = 2;
      break;
    case BTN_RIGHT:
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
  const bool comic = Comic(viewer.viewMode);
  switch (menuItem) {
    case 0:
      viewer.setSetting(1, 0);
      break;
    case 1:
      viewer.setSetting(1, 1);
      break;
    case 2:
      viewer.setSetting(1, 2);
      break;
    case 3:
      if (!comic) viewer.setSetting(3, 3);
      break;
    case 4:
      if (!comic) viewer.setSetting(3, 4);
      break;
    case 5:
      viewer.setSetting(2, PHOTO_COMIC_LEFT);
      break;
    case 6:
      viewer.setSetting(2, PHOTO_COMIC_RIGHT);
      break;
    default:
      viewer.setSetting(2, PHOTO_FIT);
      break;
  }
}
