// TOVI Theme Studio
// The program's entry, its command-line options and the start-up thread.
#pragma once

#include "core/view.h"

// What the command line asks for.
struct SOptions {
  ViewMode startView = VIEW_MAIN;
  bool bootScript = false;
  bool terminateEnabled = false;
};

// The options besides the start screens, which viewList names; ended by a row of nulls.
struct SOption {
  const char* text;
  bool SOptions::*flag;  // switch the option sets, or none
  const char* help;      // what it does, for --help
};
extern const SOption optionList[];

// Each argument must match an option exactly (case-sensitive); others are ignored; the last view
// option wins.
SOptions ParseOptions(int argc, char* argv[]);

// Body of the start-up thread: the boot script when asked for, then the mixer settings.
int thread_init(void* app);

// The shell's start once SDL is up: the CPU clock, the skin, the first screen, then the hook that
// tells of the skin now in use.
void StartShell(const SOptions& options);

// The program's entry: options, SDL, skin, first screen, event loop, shutdown.
extern "C" int SDL_main(int argc, char* argv[]);
