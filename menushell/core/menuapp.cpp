// TOVI Theme Studio
// The program's entry, its command-line options and the start-up thread.
#include "core/menuapp.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/mainmenuapp.h"

CMainMenuApp theApp;

const SOption optionList[] = {
    {"--disable-autorun", nullptr, "accepted, no effect"},
    {"--force-autorun", nullptr, "accepted, no effect"},
    {"--enable-terminate", &SOptions::terminateEnabled, "q and joystick button 8 quit"},
    {"--boot", &SOptions::bootScript, "run the console's boot script on the main menu"},
    {nullptr, nullptr, nullptr},
};

namespace {

bool Matches(const char* argument, const char* option) {
  return option != nullptr && std::strcmp(argument, option) == 0;
}

}  // namespace

SOptions ParseOptions(int argc, char* argv[]) {
  SOptions options;
  for (int i = 1; i < argc; ++i) {
    for (const SViewRow& view : viewList) {
      if (Matches(argv[i], view.option)) options.startView = view.id;
    }
    for (const SOption* option = optionList; option->text != nullptr; ++option) {
      if (Matches(argv[i], option->text) && option->flag != nullptr) options.*option->flag = true;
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

void StartShell(const SOptions& options) {
  const SConfig& config = theApp.config;
  // Taken before the load, which drops a package that cannot be read from the settings in force.
  const std::string asked = config.skinUse ? config.skinName : "";
  theApp.SkinLoad();
  theApp.startViewMode = options.startView;
  // The boot script only runs when the program starts on the main menu.
  if (options.startView != VIEW_MAIN) theApp.bootScript = false;
  theApp.SetView(options.startView);
  // The first frame is in the window: what it did not need follows.
  theApp.OpenJoysticks();
  theApp.SetCPUClock(10);
  if (theApp.hooks.skinChanged) theApp.hooks.skinChanged(asked);
}

extern "C" int SDL_main(int argc, char* argv[]) {
  const SOptions options = ParseOptions(argc, argv);
  theApp.bootScript = options.bootScript;
  theApp.terminateEnabled = options.terminateEnabled;
  theApp.SDL_Initialize();
  // No console's start-up has given the shell its number.
  CMainMenuApp::UseDemoSerial();
  StartShell(options);
  theApp.MsgProc();
  theApp.SDL_Exitialize(-1);
  return 0;
}
