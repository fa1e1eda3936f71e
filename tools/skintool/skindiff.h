// TOVI Theme Studio
// Skin diff: every state of the screens photographed with two skins and compared pixel by pixel,
// as `skintool diff` writes it: each differing state side by side with its changes marked, a
// sheet of them and a summary.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "core/statelist.h"

struct SSkinDiff {
  std::string a, b;    // SkinNames: "" for the default theme
  std::string folder;  // an existing folder the files go into
  bool json = false;   // summary.json beside summary.txt
  // Every pixel whose colour differs counts; else only those that differ by more than two levels
  // of the screen's 16-bit colour in a channel, which is what error diffusion may make of one
  // colour: a package's backgrounds are dithered when packed and again under their title bar,
  // the folder's once, so that the same skin differs in its dither pattern.
  bool exact = false;
};

struct SDiffResult {
  struct SState {
    std::string name;  // "<screen>-<state>"
    ViewMode view;
    long pixels;  // the pixels that differ
  };
  size_t compared = 0;                        // the states photographed with both skins
  std::vector<SState> differ;                 // in the order of the table of states
  long total = 0;                             // the pixels that differ in all of them
  std::vector<std::string> aErrors, bErrors;  // what the check finds wrong with each skin
};

// A state's picture with A, with B, and B dimmed with the pixels that differ (by more than
// `tolerance` levels, see SSkinDiff::exact) in magenta, side by side, each captioned; `pixels` is
// the count of those that differ. `fontDir` holds the caption font.
tovitheme::Canvas SideBySide(const tovitheme::Canvas& a, const tovitheme::Canvas& b,
                             const std::string& aName, const std::string& bName, long pixels,
                             int tolerance, const std::string& fontDir);
// B at half size, dimmed, with every 2 x 2 block that holds a pixel that differs in magenta, so
// no change is lost in the halving: a cell of the sheet.
tovitheme::Canvas MarkedHalf(const tovitheme::Canvas& a, const tovitheme::Canvas& b, int tolerance);

// In the entered working directory, photographs `states` with A and then with B in the headless
// studio and writes into the folder, for each state that differs, `<screen>-<state>.png` (A | B
// | the changes), and `diff.png` (the sheet of those states, when there are any), summary.txt
// (and summary.json), each file whole or not at all. Pictures of states that no longer differ,
// left by an earlier diff into the same folder, are removed. Each skin's check errors (a picture
// that does not decode, a package that cannot be read) go into the summary: they tell why a
// screen falls back. False, with `error` saying what, when a skin does not exist or cannot be
// started, a state is not reached or a file cannot be written.
bool DiffSkins(const SSkinDiff& diff, const std::vector<SScreenState>& states, SDiffResult* result,
               std::string* error);

// summary.txt: a line naming the two skins, one per differing state with its pixel count, the
// totals, the errors the check finds in either skin, and a note when the system settings screen,
// which shows the name of the skin in use, differs between two names.
std::string DiffSummary(const SSkinDiff& diff, const SDiffResult& result);

// `skintool diff`: DiffSkins, then the summary on standard output. Exit status 0 when nothing
// differs, 1 when something does, 2 on an error (said on standard error).
int DiffCommand(const SSkinDiff& diff, const std::vector<SScreenState>& states);
