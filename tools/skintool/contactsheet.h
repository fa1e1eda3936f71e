// TOVI Theme Studio
// CContactSheet: the states of a skin's screens side by side, grouped by screen, each captioned
// with its screen and state; and the skin's 320 x 240 preview picture.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

class CContactSheet {
 public:
  struct SCell {
    std::string screen;       // the screen's name (ScreenName)
    std::string state;        // the state's name on that screen
    tovitheme::Canvas thumb;  // the screen at half size (Half)
  };
  // Where a cell lies on the sheet: its thumb at (x, y), its caption centred under it.
  struct SPlace {
    int x;
    int y;
    std::string caption;  // "<screen>-<state>", as the state's picture file is named
  };

  static constexpr int kColumns = 5;
  static constexpr int kGap = 8;
  static constexpr int kCaption = 16;

  // `fontDir` holds the DejaVu faces the captions are drawn with.
  explicit CContactSheet(std::string fontDir) : fontDir_(std::move(fontDir)) {}

  // The places of `cells`, in their order, on a sheet of `*width` x `*height`: rows of kColumns,
  // the states of one screen side by side. A screen whose states do not fit in what is left of a
  // row starts the next one (with more states than a row holds, it fills rows of its own).
  static std::vector<SPlace> Layout(const std::vector<SCell>& cells, int* width, int* height);
  // Every cell where Layout puts it, its caption under it; false when the caption font cannot be
  // opened or there are no cells.
  bool Sheet(const std::vector<SCell>& cells, tovitheme::Canvas* sheet) const;
  // The preview: the thumbs of the four cells named in `names` ("<screen>-<state>"), two by two,
  // filling 320 x 240; false when one is missing.
  static bool Preview(const std::vector<SCell>& cells, const std::vector<std::string>& names,
                      tovitheme::Canvas* preview);
  // `source` at half its width and height, each pixel the mean of four.
  static tovitheme::Canvas Half(const tovitheme::Canvas& source);

 private:
  std::string fontDir_;
};
