// TOVI Theme Studio
// photo_memory: the studio started as the program starts it, the photo browser walked to one
// photo of the demo storage through the event loop, the photo shown, its full-resolution copy
// made and zoomed into; then prints the peak resident memory of the process.
// Run it in a prepared working directory: photo_memory <folder under root> <photo name>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "core/mainmenuapp.h"

namespace {

// The studio sends its own standard output and error to the null device; the report keeps a copy.
int report = 2;

void Press(SDLKey key) {
  for (bool down : {true, false}) {
    SDL_Event event = {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    theApp.MsgTurn();
  }
}

// Puts the browser's cursor on `name` and presses Enter; false when the name is not listed.
bool Choose(const std::string& name) {
  CBrowser& browser = theApp.photoView.browser;
  for (int i = 0; i < browser.listing.count; ++i) {
    if (browser.listing.entries[i].name != name) continue;
    browser.view.cursor = i;
    Press(SDLK_RETURN);
    return true;
  }
  dprintf(report, "photo_memory: %s is not listed in %s\n", name.c_str(),
          browser.listing.path.c_str());
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: photo_memory <folder under root> <photo name>\n");
    return 2;
  }
  report = dup(1);
  theApp.SDL_Initialize();
  theApp.SkinLoad();
  theApp.SetView(VIEW_PHOTO);

  // From the storage roots (sd first) down the folder path, then the photo.
  Press(SDLK_RETURN);
  std::string folders = argv[1];
  bool found = true;
  for (size_t at = 0; found && at < folders.size();) {
    size_t slash = folders.find('/', at);
    if (slash == std::string::npos) slash = folders.size();
    const std::string part = folders.substr(at, slash - at);
    if (part != "sd") found = Choose(part);
    at = slash + 1;
  }
  if (!found || !Choose(argv[2]) || theApp.currentViewMode != VIEW_PHOTOIMAGE) {
    dprintf(report, "photo_memory: the photo display did not open\n");
    theApp.SDL_Exitialize(-1);
    return 1;
  }
  CPhotoViewer& viewer = theApp.photoViewer;
  while (viewer.Working()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const bool fullCopy = viewer.getSetting(0) == 1;
  Press(SDLK_f);  // zoom in
  for (int i = 0; i < 10; ++i) theApp.MsgTurn();

  rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  dprintf(report, "%s: full copy %s (%d x %d), zoom %d%%, peak resident memory %.1f MB\n", argv[2],
          fullCopy ? "made" : "missing", viewer.fullWidth, viewer.fullHeight, viewer.getSetting(1),
          usage.ru_maxrss / 1024.0);
  theApp.SDL_Exitialize(-1);
  return 0;
}
