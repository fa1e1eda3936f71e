// TOVI Theme Studio
// Skin shots: every state of the screens photographed with a skin, the contact sheet, the preview
// and the coverage report, as `skintool shots` writes them; and the coverage alone.
#pragma once

#include <string>
#include <vector>

#include "core/statelist.h"
#include "coverage.h"
#include "screenshots.h"

struct SSkinShots {
  std::string skin;    // a SkinName: "" for the default theme
  std::string folder;  // an existing folder the files go into
  bool json = false;   // coverage.json beside coverage.txt
};

// In the entered working directory (CHeadlessStudio::Enter), starts the headless studio with the
// skin, reaches each of `states` and writes into the folder `<screen>-<state>.png` for each,
// contact.png, preview.png and coverage.txt (and coverage.json), each file whole or not at all.
// The same bytes every run. False, with `error` saying what and which file, when the demo storage
// is missing, the skin cannot be started, a state is not reached or a file cannot be written;
// `coverage` is filled only on success.
bool TakeSkinShots(const SSkinShots& shots, const std::vector<SScreenState>& states,
                   CCoverage* coverage, std::string* error);

// In the entered working directory, with the demo storage there, starts the headless studio
// with `skin`, the screens switching without transition, hands the shot of each of `states` to
// `keep` (with no picture unless `pictures`) and, when `coverage` is given, notes in it what
// stands in for a picture no state showed. False with `error` set as for TakeSkinShots.
bool RunStates(const std::string& skin, const std::vector<SScreenState>& states, bool pictures,
               const CScreenShots::Keep& keep, CCoverage* coverage, std::string* error);

// The coverage of `states` with `skin` alone, with no picture taken or written.
bool MeasureCoverage(const std::string& skin, const std::vector<SScreenState>& states,
                     CCoverage* coverage, std::string* error);

// `skintool shots`: TakeSkinShots, then on standard output what was written, on standard error
// each failure or the pictures a screen can draw that no state shows. The exit status: 0 done
// with every such picture shown, 1 otherwise.
int ShotsCommand(const SSkinShots& shots, const std::vector<SScreenState>& states);
