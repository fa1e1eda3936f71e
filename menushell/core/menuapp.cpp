// TOVI Theme Studio
// The program's entry, its command-line options and the start-up thread.
#include "core/menuapp.h"

#include <cstdlib>
#include <cstring>

#include "core/mainmenuapp.h"

CMainMenuApp theApp;

namespace {

struct SOption {
  const char* text;
  ViewMode view;         // start screen, or VIEW_NONE
  bool SOptions::*flag;  // switch the option sets, or none
};

const SOption optionList[] = {
    {"--disable-autorun", VIEW_NONE, nullptr},
    {"--force-autorun", VIEW_NONE, nullptr},
    {"--enable-terminate", VIEW_NONE, &SOptions::terminateEnabled},
    {"--view-main", VIEW_MAIN, nullptr},
    {"--view-game", VIEW_GAME, nullptr},
    {"--view-music", VIEW_MUSIC, nullptr},
    {"--view-photo", VIEW_PHOTO, nullptr},
    {"--view-ebook", VIEW_EBOOK, nullptr},
    {"--view-explorer", VIEW_EXPLORER, nullptr},
    {"--view-utility", VIEW_UTILITY, nullptr},
    {"--view-setting", VIEW_SETTING, nullptr},
    {"--view-system", VIEW_SYSTEM, nullptr},
    {"--boot", VIEW_NONE, &SOptions::bootScript},
};

}  // namespace

SOptions ParseOptions(int argc, char* argv[]) {
  SOptions options;
  for (int i = 1; i < argc; ++i) {
    for (const SOption& option : optionList) {
      if (std::strcmp(argv[i], option.text) != 0) continue;
      if (option.view != VIEW_NONE) options.startView = option.view;
      if (option.flag != nullptr) options.*option.flag = true;
      break;
    }
  }
  return options;
}

int thread_init(void* app) {
  CMainMenuApp* self = static_cast<CMainMenuApp*>(app);
  if (self->bootScript) {
    // The script belongs to the console's system image; its outcome does not matter here.
    [[maybe_unused]] const int status = std::system("/root/start.sh boot");
  }
  self->ApplyConfig(false);
  return 0;
}

extern "C" int SDL_main(int argc, char* argv[]) {
  const SOptions options = ParseOptions(argc, argv);
  theApp.bootScript = options.bootScript;
  theApp.terminateEnabled = options.terminateEnabled;
  theApp.SDL_Initialize();
  theApp.SetCPUClock(10);
  theApp.SkinLoad();
  theApp.startViewMode = options.startView;
  // The boot script only runs when the program starts on the main menu.
  if (options.startView != VIEW_MAIN) theApp.bootScript = false;
  theApp.SetView(options.startView);
  theApp.MsgProc();
  theApp.SDL_Exitialize(-1);
  return 0;
}
