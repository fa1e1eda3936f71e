// TOVI Theme Studio
// CPlayerView: what the music and movie player screens share.
#include "media/playerview.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/mainmenuapp.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

// Carries what the player screens have in common. The digit strips live from Initialize to
// Exitialize, a timer tick leads to drawPlayStatus, and other events go through Dispatch.
// PressShared acts on the object that Model() returns. On a refresh the timer is left alone, so
// loading the pictures again neither adds a second timer nor stops the running one.
constexpr unsigned kTimerMs = 1000;

}  // namespace

void CPlayerView::Initialize(bool refresh) {
  smallDigits.Load(category_, "smallfont");
  largeDigits.Load(category_, "largefont");
  if (!refresh) theApp.AddTimer(kTimerMs);
}

void CPlayerView::Exitialize(bool refresh) {
  if (!refresh) theApp.RemoveTimer();
  smallDigits.Release();
  largeDigits.Release();
}

void CPlayerView::OnTimerProc(SDL_Surface* screen) { drawPlayStatus(screen); }
void CPlayerView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }
void CPlayerView::OnJoystickUp(SDL_Surface*, uint8_t) {}

int CPlayerView::drawSmallNumber(SDL_Surface* screen, int number, int right, int top, int minimum) {
  return smallDigits.DrawNumber(screen, number, right, top, minimum);
}

int CPlayerView::drawLargeNumber(SDL_Surface* screen, int number, int right, int top, int minimum) {
  return largeDigits.DrawNumber(screen, number, right, top, minimum);
}

void CPlayerView::moveMenu(SDL_Surface* screen, int delta) {
  // In C++ the remainder of a negative number is not positive (-1 % 5 is -1), so the loop first
  // lifts the sum to 0 or more. With 5 icons, selection 0 and delta -1 give 4, and selection 4 and
  // delta 1 give 0. The icon count must be above zero.
  int selection = menuSelection + delta;
  while (selection < 0) selection += menuIcons_;
  menuSelection = selection % menuIcons_;
  OnDraw(screen);
}

void CPlayerView::DrawName(SDL_Surface* screen, int x, int y, const char* text,
                           const char* item) const {
  if (text == nullptr) return;
  const int length = static_cast<int>(std::strlen(text));
  // The vector starts zeroed and has one unit more than the text has bytes, which leaves a closing
  // zero behind up to `length` converted units. DrawText below gets -1 instead of a count.
  std::vector<uint16_t> units(static_cast<size_t>(length) + 1);
  toUnicode(nullptr, text, units.data(), length);
  int red, green, blue;
  theApp.FontColor(category_, item, &red, &green, &blue);
  DrawText(screen, x, y, units.data(), -1, static_cast<uint8_t>(red), static_cast<uint8_t>(green),
           static_cast<uint8_t>(blue));
}

bool CPlayerView::PressShared(SDL_Surface* screen, uint8_t button) {
  CMediaPlayer& player = Model();
  switch (button) {
    case BTN_A:
      player.setInfo(INFO_PLAYMODE, -1);
      OnDraw(screen);
      return true;
    case BTN_VOLUP:
    case BTN_VOLDOWN:
      player.setInfo(INFO_VOLUME, button == BTN_VOLUP ? -1 : -2);
      OnDraw(screen);
      return true;
    case BTN_L:
      // A song change returns without a redraw; the next timer tick calls drawPlayStatus.
      player.prevSong();
      return true;
    case BTN_R:
      player.nextSong();
      return true;
    case BTN_BACK:
    case BTN_MENU:
      theApp.SwapReverse(true);
      theApp.SetView(button == BTN_BACK ? browser_ : VIEW_MAIN);
      return true;
    default:
      return false;
  }
}
