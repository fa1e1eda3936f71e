// TOVI Theme Studio
// startfloor: the least a start of the studio does, which app_bench times menushell's start
// against: SDL and the window opened as the studio opens them, one frame presented, the end.
// Linked against SDL alone, so that no start can beat it.
#include <SDL.h>
#include <unistd.h>

int main(void) {
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) return 1;
  SDL_Surface* screen = SDL_SetVideoMode(320, 240, 16, 0);
  if (screen == NULL || SDL_Flip(screen) != 0) return 1;
  // The timed start of menushell ends without SDL's shutdown too.
  _exit(0);
}
