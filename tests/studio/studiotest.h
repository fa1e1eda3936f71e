// TOVI Theme Studio
// StudioTest: the application headless with the default theme and the sample skin Ember as the
// build draws them, on the credits screen, keeping a copy of what reaches the window.
#pragma once

#include <SDL.h>

#include <string>

#include "draw/surface.h"
#include "studio/studio.h"
#include "support/apptest.h"

inline bool Inside(const SDL_Rect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

// The application with the studio attached to it, as the program's entry attaches it.
class StudioAppTest : public AppTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The studio of the test that runs.
  static CStudio& Studio() { return *current_; }

 private:
  CStudio studio_;
  static CStudio* current_;
};

class StudioTest : public StudioAppTest {
 protected:
  void SetUp() override;

  // Puts the skin `name` in use ("" for none), loads it and shows the credits screen.
  static void UseSkin(const std::string& name);
  // Presses and releases `key` through the event loop.
  static void Press(SDLKey key);
  // A copy of the screen surface the screens draw on.
  static SurfacePtr Copy(SDL_Surface* surface);
  // Pixels of (x, y, w, h) that differ between two surfaces of the same format.
  static int Differences(SDL_Surface* a, SDL_Surface* b, const SDL_Rect& rect);
  static int Differences(SDL_Surface* a, SDL_Surface* b);
  static Uint16 PixelOf(SDL_Surface* surface, int x, int y);
  // The window's content, as the overlay keeps it.
  static SDL_Surface* Window() { return Studio().overlay.Presented(); }
  // The message panel's lines joined, for failure output and searching.
  static std::string ShownText();
};
