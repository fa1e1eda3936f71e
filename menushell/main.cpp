// TOVI Theme Studio
// menushell: the studio attached to the console's shell, then the shell's own entry.
#include <cstdio>
#include <vector>

#include "core/mainmenuapp.h"
#include "core/menuapp.h"
#include "core/winicon.h"
#include "studio/studio.h"

int main(int argc, char* argv[]) {
  std::vector<char*> shellArguments;
  const SStudioOptions options = ParseStudioOptions(argc, argv, &shellArguments);
  if (options.help || options.version) {
    if (options.help) {
      PrintStudioHelp(stdout);
    } else {
      PrintStudioVersion(stdout);
    }
    return 0;
  }
  // Outlives the shell's run; detached before the application object is destroyed at exit.
  CStudio studio;
  studio.Apply(options);
  studio.Attach(theApp);
  theApp.windowIcon = winicon;
  theApp.windowIconSize = size_winicon;
  shellArguments.push_back(nullptr);
  return SDL_main(static_cast<int>(shellArguments.size()) - 1, shellArguments.data());
}
