// TOVI Theme Studio
// CSkinGuides: a skin's sheet pictures drawn large with the cells the screens cut from them and
// the areas the screens lay over them, so a designer paints inside the lines.
#pragma once

#include <string>
#include <vector>

#include "skin/manifest.h"

class CSkinGuides {
 public:
  // A labelled rectangle in the picture's own pixels.
  struct SBox {
    int x, y, w, h;
    std::string label;
  };
  // What a guide shows over a picture of w x h: the cells of its layout and the areas laid over
  // it (a background's title bar, icon fields, caption strips, marks of a digit strip).
  struct SPlan {
    std::vector<SBox> cells;
    std::vector<SBox> areas;
  };

  // The pictures a guide is drawn for: every catalogue picture with cells or areas.
  static bool HasGuide(const tovitheme::ThemeItem& item);
  // The plan for `item` as a picture of w x h; `frames` is the greatest frame count of an icon
  // menu (1 without animation).
  static SPlan Plan(const tovitheme::ThemeItem& item, int w, int h, int frames);
  // The file a guide is written to in the guides folder: "<category>-<name>.png".
  static std::string FileOf(const tovitheme::ThemeItem& item);

  // `fontDir` holds the DejaVu faces the labels are set in.
  explicit CSkinGuides(std::string fontDir) : fontDir_(std::move(fontDir)) {}
  // Draws the guide of every picture that has one for the folder skin `skin` (a name under
  // skin/, read as the screens read it) into `folder`, which exists; each file written whole.
  // The number written in `*count`; false with `error` set when one cannot be made.
  bool Draw(const std::string& skin, const std::string& folder, int* count,
            std::string* error) const;

 private:
  std::string fontDir_;
};
