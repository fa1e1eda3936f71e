// TOVI Theme Studio
// soak [--seconds N] [--seed S] [--growth-mb M]: runs the studio headless in the working
// directory (prepared by tools/workspace/prepare.sh) with the sample skin "Ember", pressing
// seeded random console buttons for N seconds. Exits 0 when the loop never hung or quit and
// resident memory stayed flat; a crash or a sanitizer report ends it on its own.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/mainmenuapp.h"
#include "soakrun.h"

int main(int argc, char* argv[]) {
  CSoakRun::SOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) {
      options.seconds = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    } else if (std::strcmp(argv[i], "--growth-mb") == 0) {
      options.growthLimitKb = std::atol(argv[i + 1]) * 1024;
    } else {
      std::fprintf(stderr, "usage: soak [--seconds N] [--seed S] [--growth-mb M]\n");
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // SDL_Initialize sends the program's output to the null device; the soak reports on a copy of
  // standard output kept here.
  options.report = fdopen(dup(1), "w");
  if (options.report == nullptr) return 2;
  const int errors = dup(2);
  theApp.SDL_Initialize();
  // Standard error stays: sanitizer reports go there.
  dup2(errors, 2);
  close(errors);
  theApp.config.skinUse = true;
  theApp.config.skinName = "Ember";
  theApp.SkinLoad();
  theApp.SetView(VIEW_MAIN);
  CSoakRun run(options);
  const int status = run.Run();
  if (theApp.currentView != nullptr) theApp.currentView->Exitialize(false);
  theApp.currentView = nullptr;
  theApp.SDL_Exitialize(-1);
  return status;
}
