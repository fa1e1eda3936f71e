// TOVI Theme Studio
// CScreenShots: every screen of the shell, reached the way a user reaches it in the demo storage
// and copied as it stands, with the started headless studio.
#pragma once

#include <string>
#include <vector>

#include "core/view.h"
#include "draw/surface.h"

class CBrowser;

class CScreenShots {
 public:
  struct SShot {
    ViewMode id;
    SurfacePtr picture;
  };

  // One shot per screen in the order of the screen identifiers; false with `error` naming the
  // screen that could not be reached (the demo storage missing, most likely).
  bool Take(std::vector<SShot>* shots, std::string* error);

 private:
  // Opens screen `id` as a switch from the main menu would.
  bool Show(ViewMode id);
  // From the storage roots of `browser`, into the folders and onto the file of `path` (below
  // root/), entering each with B; a file is opened.
  bool Walk(CBrowser& browser, const std::string& path);
  // Passes a console button to the current screen, then lets the loop take what it queued.
  static void Press(uint8_t button);
  static void Drain();
  // Copies the screen as screen `id`; false when another screen is current.
  bool Keep(ViewMode id);

  std::vector<SShot> taken_;
  std::string error_;
};
