// TOVI Theme Studio
// SShellHooks: the few places where a designer's tool laid over the shell is called, and nothing
// else of it; the shell runs the same without any.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

struct SExportResult;

struct SShellHooks {
  // Every frame on its way to the window, where the screens present it: the whole `surface`, or
  // the rectangle (x, y, w, h) of it as SDL_UpdateRect takes it (all four 0 for the whole). The
  // hook then updates the window itself. Without it the shell calls SDL_UpdateRect.
  std::function<void(SDL_Surface* surface, int x, int y, int w, int h)> present;
  // A key pressed, with the modifiers held, before the console's key table sees it; true when the
  // hook took the key, which then goes no further.
  std::function<bool(SDLKey key, SDLMod mod)> key;
  // A key released, before the screen sees it; true when the hook took it, which then goes no
  // further (the release of a key whose press the hook took).
  std::function<bool(SDLKey key)> keyUp;
  // A mouse button pressed at (x, y) of the screen surface; true when the hook took it, which then
  // goes no further. The console has no pointer: the screens ignore it either way.
  std::function<bool(Uint8 button, int x, int y)> mouseDown;
  // At the start and the end of each turn of the event loop.
  std::function<void()> turnStarts;
  std::function<void()> turnEnds;
  // While the window opens: before SDL starts, and before the video mode is set; and before SDL
  // shuts down, when the hook frees whatever surfaces it holds.
  std::function<void()> beforeSdlStarts;
  std::function<void()> beforeVideoMode;
  std::function<void()> beforeSdlQuits;
  // The designer's skin keys (F11, F8): before the skin is read again, and once the screen shows
  // it again (after an export, `exported` says what it did; null for F11).
  std::function<void()> skinKeyStarts;
  std::function<void(const SExportResult* exported)> skinKeyEnds;
  // As SDL starts: the descriptor that standard output and error are sent to instead of the null
  // device, for every thread and child process from then on; -1 leaves them on the null device.
  // The descriptor stays the hook's: it must remain writable, or be pointed elsewhere, for as
  // long as the process writes to it.
  std::function<int()> diagnostics;
  // A failure the user caused (a save they asked for that did not happen), with the words of its
  // diagnostic line, called where it happens, after the line was printed.
  std::function<void(const std::string& what)> userFailure;
  // F8, once the skin is read again and only when the export would not be refused: false holds
  // it back before anything is written, and skinKeyEnds gets the outcome HeldBack. Without it
  // every export goes ahead.
  std::function<bool()> mayExport;
  // The skin in use has changed and is loaded, once the screen shows it: at start (nothing was in
  // use before), and when the system settings screen saves another skin. `asked` is the skin the
  // settings name ("" for the default theme), which a package that cannot be read leaves
  // out of the settings in force.
  std::function<void(const std::string& asked)> skinChanged;
};
