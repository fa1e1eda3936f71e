// TOVI Theme Studio
// CScreenShots: the screens in each of their states, reached through the real screens as
// ReachState goes there, each copied as it stands with the skin items the element outlines find
// on it, with the started headless studio.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/statelist.h"
#include "draw/surface.h"
#include "studio/elementoutlines.h"

class CScreenShots {
 public:
  struct SShot {
    const SScreenState* state;
    SurfacePtr picture;  // a copy of the screen; null when pictures were not asked for
    // The labels of the outlines on the screen, each once, sorted: "category/name" of the skin
    // items whose pictures lie on it, and the labels of text and of pictures of no skin item.
    std::vector<std::string> labels;
  };
  // What is done with each shot as it is taken; false, with the error set, stops the run.
  using Keep = std::function<bool(SShot&& shot, std::string* error)>;

  // With `pictures` false only the labels are taken, for what needs no photograph.
  explicit CScreenShots(bool pictures = true) : pictures_(pictures) {}

  // Reaches every state of `states` in their order and hands each shot to `keep`; false with
  // `error` naming the state that could not be reached and why, or what `keep` said.
  bool Take(const std::vector<SScreenState>& states, const Keep& keep, std::string* error);

  // "<screen>-<state>", the name of a state's picture file.
  static std::string NameOf(const SScreenState& state);

 private:
  bool pictures_;
  CElementOutlines outlines_;
};
