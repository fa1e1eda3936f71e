// TOVI Theme Studio
// firstframe: preloaded by app_bench (LD_PRELOAD) into menushell and into startfloor alike, ends
// the process as soon as its first whole frame has reached the window, once, after writing the
// moment (CLOCK_MONOTONIC, nanoseconds, 8 bytes) to descriptor 3, the pipe app_bench hands it. The
// program itself knows nothing of it: no variable, no code of its own.
//
// Where that is: the start ends in SetView(start screen), whose OnDraw draws the whole screen and
// presents it with one whole-surface update of the video surface (on the main menu, CIconMenu's
// full draw: the studio overlay's Present, an SDL_UpdateRect of 0, 0, 0, 0). Nothing reaches the
// window before it: SDL_Initialize and the skin load present nothing, and the main menu draws its
// icons into the surface before that one update. So the first whole update of the video surface
// is the end of the start. What SetView still does after it is the main menu's first-draw duty,
// starting the start-up thread: one thread creation, which an end after SetView returned counted
// too (the thread's own work, racing with the exit, it never did).
//
// A present made inside another (SDL's own calls between these entry points) is part of the outer
// one: the process ends when the outermost call returns, the frame being in the window then.
#ifndef _GNU_SOURCE
#define _GNU_SOURCE  // RTLD_NEXT
#endif
#include <SDL.h>
#include <dlfcn.h>
#include <stdint.h>
#include <time.h>
#include <unistd.h>

static int depth = 0;  // presents under way, the outermost first
static int whole = 0;  // one of them presents the whole screen

static void* Real(const char* name) { return dlsym(RTLD_NEXT, name); }

// The video surface as SDL knows it; SDL_GetVideoSurface is SDL's, not replaced here.
static SDL_Surface* VideoSurface(void) {
  static SDL_Surface* (*get)(void) = NULL;
  if (get == NULL) *(void**)&get = dlsym(RTLD_DEFAULT, "SDL_GetVideoSurface");
  return get != NULL ? get() : NULL;
}

// True when the rectangle (x, y, w, h) covers the whole video surface.
static int WholeScreen(SDL_Surface* surface, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
  if (surface == NULL || surface != VideoSurface()) return 0;
  return x <= 0 && y <= 0 && x + (Sint64)w >= surface->w && y + (Sint64)h >= surface->h;
}

static void Enter(void) { ++depth; }

// The descriptor app_bench reads the moment from; a program started without it ends all the same.
enum { kMomentFd = 3 };

// After the real call, told whether it presented the whole screen: the end, once the outermost
// call of a whole present returns.
static void Leave(int wholeScreen) {
  if (wholeScreen) whole = 1;
  if (--depth != 0 || !whole) return;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const int64_t moment = (int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
  _exit(write(kMomentFd, &moment, sizeof(moment)) == (ssize_t)sizeof(moment) ? 0 : 126);
}

void SDL_UpdateRect(SDL_Surface* surface, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
  static void (*real)(SDL_Surface*, Sint32, Sint32, Uint32, Uint32) = NULL;
  if (real == NULL) *(void**)&real = Real("SDL_UpdateRect");
  if (real == NULL) _exit(127);
  Enter();
  real(surface, x, y, w, h);
  // All four 0 is SDL's way of naming the whole surface.
  const int all = x == 0 && y == 0 && w == 0 && h == 0;
  Leave(all ? surface != NULL && surface == VideoSurface() : WholeScreen(surface, x, y, w, h));
}

void SDL_UpdateRects(SDL_Surface* surface, int count, SDL_Rect* rects) {
  static void (*real)(SDL_Surface*, int, SDL_Rect*) = NULL;
  if (real == NULL) *(void**)&real = Real("SDL_UpdateRects");
  if (real == NULL) _exit(127);
  Enter();
  real(surface, count, rects);
  int covered = 0;
  for (int i = 0; i < count && !covered; ++i) {
    covered = WholeScreen(surface, rects[i].x, rects[i].y, rects[i].w, rects[i].h);
  }
  Leave(covered);
}

int SDL_Flip(SDL_Surface* surface) {
  static int (*real)(SDL_Surface*) = NULL;
  if (real == NULL) *(void**)&real = Real("SDL_Flip");
  if (real == NULL) _exit(127);
  Enter();
  const int result = real(surface);
  // A flip that failed presented nothing.
  Leave(result == 0 && surface != NULL && surface == VideoSurface());
  return result;
}
