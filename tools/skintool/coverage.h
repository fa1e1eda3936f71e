// TOVI Theme Studio
// CCoverage: which states of the screens show each picture of the theme manifest, from what the
// element outlines found on the screen in each state.
#pragma once

#include <string>
#include <vector>

#include "skin/manifest.h"

class CCoverage {
 public:
  struct SRow {
    const tovitheme::ThemeItem* item;
    // "category/name"; for a picture that is no skin item, its path (DefaultPath).
    std::string key;
    std::vector<std::string> states;  // the states that show it, in the order they were added
    const char* shownByNoScreen;      // why no screen shows it (kShownByNoScreen); else null
    // What the screens show in its place, when with the skin in force the picture itself is
    // never drawn (a background the skin's common/body stands in for); else empty.
    std::string standIn;
  };

  CCoverage();

  // Notes that `state` ("<screen>-<name>") shows what `labels` name: the outline labels of its
  // screen. Labels of nothing in the manifest (text, photos) are passed over.
  void Add(const std::string& state, const std::vector<std::string>& labels);
  // Notes that with the skin in force no screen draws the picture of item `key` itself, with
  // what stands in for it in words.
  void StandIn(const std::string& key, const std::string& what);

  // Every item of the manifest in its order, the fixed pictures (the movie still, the window
  // icon) only with `fixed`.
  std::vector<SRow> Rows(bool fixed = false) const;
  // The skin items a screen can draw with the skin in force that no state added shows, in
  // manifest order: each one a picture a designer never sees in the studio's states. Neither
  // the pictures no screen shows nor those something stands in for are among them.
  std::vector<std::string> Unshown() const;

  // The report of coverage.txt and coverage.json. `skin` names the skin as the settings do, ""
  // for the default theme.
  std::string Text(const std::string& skin) const;
  std::string Json(const std::string& skin) const;

 private:
  std::vector<std::string> states_;
  std::vector<SRow> rows_;
};
