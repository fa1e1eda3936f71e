// TOVI Theme Studio
// skintool's command line, read the same by its front end and by the program that runs the
// shell for the commands that need it.
#pragma once

#include <string>

struct SSkintoolArguments {
  std::string command;  // check, list, unpack, pack, new, shots, frames, use, items, states, diff
                        // or icons
  std::string workdir;  // -C
  std::string skin, package, folder, out, from, to, effect;
  std::string base = "-";  // new --from
  std::string other, gif;  // diff's second skin; frames' and icons' animated GIF
  int icon = 0;            // icons: the one icon (1..8) recorded, or 0 for every icon in turn
  bool json = false;
  bool reverse = false;
  bool exact = false;  // diff: every pixel whose colour differs at all
};

// Reads argv; -1 when a command is to run, else the exit status to end with (0 after --help, 2
// for a wrong command line, the usage printed).
int ParseSkintool(int argc, char* argv[], SSkintoolArguments* arguments);
// The commands that run the shell headless (photographs, screen switches, the settings it writes,
// the states that show each picture); the others need only the engine.
bool NeedsTheShell(const std::string& command);
