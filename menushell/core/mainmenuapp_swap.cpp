// TOVI Theme Studio
// CMainMenuApp: the off-screen surfaces of a screen switch and the six transition effects, frame
// by frame. No effect reaches the whole new picture before the final step copies it.
#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "draw/clock.h"

namespace {

constexpr int kSteps = 9;       // wipe, blind and scroll stop at 288 of 320 columns
constexpr int kStepWidth = 32;  // columns added per wipe or scroll step
constexpr int kSlats = 16;
constexpr int kSlatWidth = 20;
constexpr int kOverlapSteps = 4;
constexpr int kOverlapAlphaStep = 50;  // alpha 50, 100, 150, 200
constexpr uint32_t kBlinkWait = 70;
constexpr uint32_t kOverlapWait = 20;
constexpr uint32_t kStepWait = 10;

// Copies the full-height columns x .. x + width - 1 of `from` to column `to_x` of `to`.
void Copy(SDL_Surface* from, int x, int width, SDL_Surface* to, int to_x) {
  SDL_Rect source = {static_cast<Sint16>(x), 0, static_cast<Uint16>(width), kScreenHeight};
  SDL_Rect place = {static_cast<Sint16>(to_x), 0, 0, 0};
  BlitSurface(from, &source, to, &place);
}

void Show(SDL_Surface* screen, uint32_t wait) {
  theApp.Present(screen);
  CClock::Wait(wait);
}

void Blink(SDL_Surface* screen) {
  FillRect(screen, nullptr, 0);
  Show(screen, kBlinkWait);
}

void Overlap(SDL_Surface* screen, SDL_Surface* before, SDL_Surface* after) {
  for (int k = 1; k <= kOverlapSteps; ++k) {
    BlitSurface(before, nullptr, screen, nullptr);
    SDL_SetAlpha(after, SDL_SRCALPHA, static_cast<Uint8>(kOverlapAlphaStep * k));
    BlitSurface(after, nullptr, screen, nullptr);
    Show(screen, kOverlapWait);
  }
  // The black is never seen: the opaque copy of the final step lands before the next update.
  FillRect(screen, nullptr, 0);
  SDL_SetAlpha(after, SDL_SRCALPHA, 255);
}

// Reversed, the new picture comes in from the right.
void Wipe(SDL_Surface* screen, SDL_Surface* before, SDL_Surface* after, bool reverse) {
  BlitSurface(before, nullptr, screen, nullptr);
  for (int k = 1; k <= kSteps; ++k) {
    const int width = kStepWidth * k;
    const int x = reverse ? kScreenWidth - width : 0;
    Copy(after, x, width, screen, x);
    Show(screen, kStepWait);
  }
}

// Reversed, each slat opens from its right edge.
void Blind(SDL_Surface* screen, SDL_Surface* before, SDL_Surface* after, bool reverse) {
  BlitSurface(before, nullptr, screen, nullptr);
  for (int k = 1; k <= kSteps; ++k) {
    const int width = 2 * k;
    for (int j = 0; j < kSlats; ++j) {
      const int x = kSlatWidth * j + (reverse ? kSlatWidth - width : 0);
      Copy(after, x, width, screen, x);
    }
    Show(screen, kStepWait);
  }
}

// The old picture moves left and the new one comes in from the right; reversed, the other way.
void Scroll(SDL_Surface* screen, SDL_Surface* before, SDL_Surface* after, bool reverse) {
  for (int k = 1; k <= kSteps; ++k) {
    const int width = kStepWidth * k;
    if (reverse) {
      Copy(before, 0, kScreenWidth - width, screen, width);
      Copy(after, kScreenWidth - width, width, screen, 0);
    } else {
      Copy(before, width, kScreenWidth - width, screen, 0);
      Copy(after, 0, width, screen, kScreenWidth - width);
    }
    Show(screen, kStepWait);
  }
}

}  // namespace

void CMainMenuApp::SwapReverse(bool reverse) { swapReverse = reverse; }

SDL_Surface* CMainMenuApp::SwapSurface(int which) {
  if (which != 0 && which != 1) return nullptr;
  if (swapSurface[which] == nullptr) {
    swapSurface[which].reset(SDL_CreateRGBSurface(SDL_SWSURFACE, kScreenWidth, kScreenHeight,
                                                  kScreenDepth, 0xF800, 0x07E0, 0x001F, 0));
  }
  return swapSurface[which].get();
}

void CMainMenuApp::SwapScreen() {
  SDL_Surface* before = swapSurface[0].get();
  SDL_Surface* after = swapSurface[1].get();
  if (before == nullptr || after == nullptr || screen == nullptr) {
    swapReverse = false;
    return;
  }
  switch (config.skinEffect) {
    case EFFECT_BLINK:
      Blink(screen);
      break;
    case EFFECT_OVERLAP:
      Overlap(screen, before, after);
      break;
    case EFFECT_WIPE:
      Wipe(screen, before, after, swapReverse);
      break;
    case EFFECT_BLIND:
      Blind(screen, before, after, swapReverse);
      break;
    case EFFECT_SCROLL:
      Scroll(screen, before, after, swapReverse);
      break;
    default:  // EFFECT_NONE, and any number the table does not know
      break;
  }
  BlitSurface(after, nullptr, screen, nullptr);
  Present(screen);
  swapReverse = false;
}
