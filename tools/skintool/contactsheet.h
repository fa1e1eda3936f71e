// TOVI Theme Studio
// CContactSheet: the screens of a skin side by side, each with its name under it, and the
// skin's 320 x 240 preview picture.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

class CContactSheet {
 public:
  struct SCell {
    std::string name;
    tovitheme::Canvas screen;
  };

  // `fontDir` holds the DejaVu faces the captions are drawn with.
  explicit CContactSheet(std::string fontDir) : fontDir_(std::move(fontDir)) {}

  // Every cell at half size in rows of five, its name centred under it; false when the caption
  // font cannot be opened.
  bool Sheet(const std::vector<SCell>& cells, tovitheme::Canvas* sheet) const;
  // The preview: the four cells named in `names` at half size, two by two, filling 320 x 240.
  static bool Preview(const std::vector<SCell>& cells, const std::vector<std::string>& names,
                      tovitheme::Canvas* preview);
  // `source` at half its width and height, each pixel the mean of four.
  static tovitheme::Canvas Half(const tovitheme::Canvas& source);

 private:
  std::string fontDir_;
};
