// TOVI Theme Studio
// startfloor: the bare SDL 1.2 program app_bench times menushell's start against: SDL's video
// started, the 320 x 240 x 16 software window opened, one frame flipped, the end. Linked against
// SDL alone, it pays for nothing a start of the studio could leave out, which makes it the floor.
#include <SDL.h>

int main(int argc, char* argv[]) {
  (void)argc;
  (void)argv;
  if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
  SDL_Surface* screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
  if (screen == NULL || SDL_Flip(screen) != 0) return 1;
  return 0;
}
