// TOVI Theme Studio
// CMoviePlayView: the movie player screen.
#include "media/movieplayview.h"

#include <SDL_image.h>

#include <algorithm>

#include "core/mainmenuapp.h"
#include "core/screenareas.h"
#include "draw/blit.h"
#include "draw/drawobserver.h"

namespace {

constexpr const char* kStillPath = "root/movie.png";
// The position: small digits ending at x 306 on row 4, in this area of the overlay.
constexpr int kPositionRight = 306;
constexpr int kPositionTop = 4;
// Must enclose all of the position's digits and its mark, because drawPlayStatus restores and
// updates just this area.
constexpr SDL_Rect kPositionArea = {240, 4, 70, 9};
// The length: large digits ending at x 310 on row 15.
constexpr int kLengthRight = 310;
constexpr int kLengthTop = 15;
// The progress bar's area.
constexpr int kBarX = 13, kBarY = 55, kBarWidth = 230, kBarHeight = 5;
constexpr int kVolumeX = 271, kVolumeY = 34;
constexpr int kMenuCell = 21;
constexpr int kMenuTop = 26;

}  // namespace

void CMoviePlayView::Initialize(bool refresh) {
  overlay.reset(theApp.LoadImage("movie", "menu", nullptr));
  progressBar.reset(theApp.LoadImage("movie", "progressbar", nullptr));
  volume.reset(theApp.LoadImage("movie", "vol", nullptr));
  menuIcons.reset(theApp.LoadImage("movie", "button", nullptr));
  still.reset(IMG_Load(kStillPath));
  NotePicture(still.get(), kStillPath);
  CPlayerView::Initialize(refresh);
  if (!refresh) overlayShown = false;
}

void CMoviePlayView::Exitialize(bool refresh) {
  // Comes before the pictures are freed, the reverse of Initialize, so that on leaving the timer
  // stops while they still exist.
  CPlayerView::Exitialize(refresh);
  overlay.reset();
  progressBar.reset();
  volume.reset();
  menuIcons.reset();
  still.reset();
}

void CMoviePlayView::drawPlayStatus(SDL_Surface* screen) {
  CMoviePlayer& player = theApp.moviePlayer;
  player.updateStatus();
  if (!overlayShown) return;
  // The length lies among the overlay's other parts (the icons reach under it): when a track
  // ended, another began or the player went, the overlay is drawn again whole, as a key does.
  if (player.getMovieInfo(INFO_LENGTH) != lengthShown_) {
    OnDraw(screen);
    return;
  }
  DrawPosition(screen);
}

void CMoviePlayView::DrawPosition(SDL_Surface* screen) {
  const CMoviePlayer& player = theApp.moviePlayer;
  const SDL_Rect area = kPositionArea;
  CopyArea(overlay.get(), screen, area.x, area.y, area.w, area.h);
  const int position = player.getMovieInfo(INFO_POSITION);
  int x = kPositionRight;
  x -= drawSmallNumber(screen, position % 60, x, kPositionTop, 2);
  x -= smallDigits.DrawMark(screen, 60, 3, x, kPositionTop);
  drawSmallNumber(screen, position / 60, x, kPositionTop, 2);
  theApp.PresentClipped(screen, area.x, area.y, area.w, area.h);

  // Exactly `filled` pixels show filled: the rest of the area is the overlay's own.
  const int filled = std::min(player.getMovieInfo(INFO_PROGRESS) * kBarWidth / 100, kBarWidth);
  if (filled > 0) {
    SDL_Rect part = {0, 0, static_cast<Uint16>(filled), kBarHeight};
    BlitAt(progressBar.get(), &part, screen, kBarX, kBarY);
  }
  CopyArea(overlay.get(), screen, kBarX + filled, kBarY, kBarWidth - filled, kBarHeight);
  theApp.PresentClipped(screen, kBarX, kBarY, kBarWidth, kBarHeight);
}

void CMoviePlayView::OnDraw(SDL_Surface* screen) {
  static const int menupos[kMenuIcons] = {13, 44, 75, 106, 137, 168, 199, 230};
  FillRect(screen, nullptr, 0);
  if (still != nullptr) {
    BlitAt(still.get(), nullptr, screen, std::max((kScreenWidth - still->w) / 2, 0),
           std::max((kScreenHeight - still->h) / 2, 0));
  }
  if (overlayShown) {
    CMoviePlayer& player = theApp.moviePlayer;
    BlitAt(overlay.get(), nullptr, screen, 0, 0);
    // drawPlayStatus, with the length drawn here from the same status.
    player.updateStatus();
    DrawPosition(screen);
    const int length = player.getMovieInfo(INFO_LENGTH);
    lengthShown_ = length;
    int x = kLengthRight;
    x -= drawLargeNumber(screen, length % 60, x, kLengthTop, 2);
    x -= largeDigits.DrawMark(screen, 100, 4, x, kLengthTop);
    drawLargeNumber(screen, length / 60, x, kLengthTop, 2);

    const int level = player.getMovieInfo(INFO_VOLUME);
    const int steps = level <= 0 ? 0 : std::min(7, (level - 1) / 14 + 1);
    if (steps > 0) {
      SDL_Rect shown = {0, 0, static_cast<Uint16>(6 * steps), 16};
      BlitAt(volume.get(), &shown, screen, kVolumeX, kVolumeY);
    }

    DrawName(screen, 20, 7, player.getTitleInfo(3), "name");

    for (int i = 0; i < kMenuIcons; ++i) {
      SDL_Rect icon = {static_cast<Sint16>(kMenuCell * i),
                       static_cast<Sint16>(i == menuSelection ? kMenuCell : 0), kMenuCell,
                       kMenuCell};
      BlitAt(menuIcons.get(), &icon, screen, menupos[i], kMenuTop);
    }
  }
  theApp.Present(screen);
}

void CMoviePlayView::actionMenu(SDL_Surface*) {}

void CMoviePlayView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  if (PressShared(screen, button)) return;
  switch (button) {
    case BTN_LEFT:
    case BTN_RIGHT:
      // The selection moves only while the icons can be seen.
      if (overlayShown) moveMenu(screen, button == BTN_LEFT ? -1 : 1);
      break;
    case BTN_ENTER:
      if (!overlayShown) Model().sendCommand(2);
      break;
    case BTN_OPTION:
      overlayShown = !overlayShown;
      // A full redraw is needed, as hiding the overlay has to bring back the still beneath it.
      OnDraw(screen);
      break;
    default:
      break;
  }
}

CMediaPlayer& CMoviePlayView::Model() const { return theApp.moviePlayer; }
