// TOVI Theme Studio
// menushell: hands the process over to the program's entry.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "core/menuapp.h"
#include "core/surface.h"
#include "studio/studio.h"

namespace {

// Start-up timing (bench/core/app_bench) names a mode in this variable; nothing else reads it and
// without it the program is untouched. "floor": open the window as SDL_Initialize does, present
// one frame and end, before any object of the program is made (what no start can beat);
// "first-frame": end the program once its start screen has been drawn.
const char kTimingVariable[] = "TOVI_STARTUP_TIMING";

bool endAfterFirstFrame = false;  // set before the program's objects are made, read by main

// Runs before the static objects of the program (the application object among them) are built,
// so the floor carries none of their work.
__attribute__((constructor(101))) void ReadStartupTiming() {
  const char* mode = std::getenv(kTimingVariable);
  if (mode == nullptr) return;
  if (std::strcmp(mode, "first-frame") == 0) endAfterFirstFrame = true;
  if (std::strcmp(mode, "floor") != 0) return;
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) std::_Exit(1);
  SDL_Surface* screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, kScreenDepth, 0);
  if (screen == nullptr || SDL_Flip(screen) != 0) std::_Exit(1);
  std::_Exit(0);
}

}  // namespace

int main(int argc, char* argv[]) {
  theStudio.endAfterFirstFrame = endAfterFirstFrame;
  return SDL_main(argc, argv);
}
