// TOVI Theme Studio
// framegrab: runs one screen switch in a studio working directory and saves the screen at every
// step of its transition as <prefix>NN.bmp.
// Usage: framegrab <working directory> <from view> <to view> <effect 0-5> <prefix> [reverse]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/clock.h"
#include "core/mainmenuapp.h"

namespace {

std::string prefix;
int saved = 0;
uint32_t now = 0;

uint32_t Ticks() { return now; }

void Wait(uint32_t ms) {
  char name[16];
  std::snprintf(name, sizeof(name), "%02d.bmp", saved++);
  SDL_SaveBMP(theApp.screen, (prefix + name).c_str());
  now += ms;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 6 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: %s <workdir> <from> <to> <effect> <prefix> [reverse]\n", argv[0]);
    return 2;
  }
  prefix = argv[5];
  theApp.ReadConfig();
  theApp.config.skinEffect = static_cast<uint8_t>(std::atoi(argv[4]));
  theApp.SDL_Initialize();
  theApp.SkinLoad();
  theApp.SetView(static_cast<ViewMode>(std::atoi(argv[2])));
  CClock::SetSource(Ticks, Wait);
  theApp.SwapReverse(argc > 6);
  theApp.SetView(static_cast<ViewMode>(std::atoi(argv[3])));
  Wait(0);  // the finished switch
  theApp.SDL_Exitialize(-1);
  return 0;
}
