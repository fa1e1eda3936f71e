// TOVI Theme Studio
// The probe skin of the player screens.
#include "mediaprobe.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/mainmenuapp.h"
#include "support/probepicture.h"

namespace fs = std::filesystem;

namespace {

// Turns a pair of family and index into one flat colour, paints the player screens' pictures with
// such colours, and later turns screen pixels back into text. WriteProbeSkin saves the pictures,
// with Flat, Digits and small lambdas choosing a colour per pixel; UseProbeSkin then has the
// application load them. ReadStrip goes the other way, matching pixels against ProbePixel and
// taking character and cell width from SymbolOf. The widths in SymbolOf must therefore agree with
// the pitches and marks passed to Digits.
Paint Flat(int family, int index) {
  const Uint32 colour = ProbeColour(family, index);
  return [colour](int, int) { return colour; };
}

// A digit strip: ten cells of `pitch`, then the marks (x, width) in order.
Paint Digits(int family, int pitch, std::initializer_list<std::pair<int, int>> marks) {
  // Copied into a vector because the closure outlives this call, while the array behind an
  // initializer_list does not.
  std::vector<std::pair<int, int>> list(marks);
  return [family, pitch, list](int x, int) {
    if (x < 10 * pitch) return ProbeColour(family, x / pitch);
    for (size_t i = 0; i < list.size(); ++i) {
      if (x >= list[i].first && x < list[i].first + list[i].second) {
        return ProbeColour(family, 10 + static_cast<int>(i));
      }
    }
    // Black belongs to no index, since ProbeColour gives at least 8 in red. In the small music
    // strip this is the gap from x 60 to 62.
    return Uint32(0x000000);
  };
}

struct SSymbol {
  char symbol;
  int width;
};

// Gives the character an index stands for and the pixel width of one cell, which ReadStrip divides
// runs by. Indices from 10 up are the marks, in the order given to Digits.
SSymbol SymbolOf(int family, int index) {
  if (index < 10) {
    const bool small = family == PROBE_MUSIC_SMALL || family == PROBE_MOVIE_SMALL;
    return {static_cast<char>('0' + index), small ? 6 : 10};
  }
  switch (family) {
    case PROBE_MUSIC_SMALL:
      return index == 10 ? SSymbol{'|', 4} : index == 11 ? SSymbol{'k', 20} : SSymbol{'b', 27};
    case PROBE_MUSIC_LARGE:
      return index == 10 ? SSymbol{':', 4} : SSymbol{'/', 6};
    case PROBE_MOVIE_SMALL:
      return {':', 3};
    default:
      return {':', 4};
  }
}

}  // namespace

// Red steps by 8 and green by 4 or multiples of it, so no bits are lost in 5-6-5. MUSIC_BAR (3) of
// PROBE_MUSIC (5) gives red 32, green 84, blue 128. Red fits its byte up to index 30 and green up
// to family 15.
Uint32 ProbeColour(int family, int index) {
  return Uint32(8 * (index + 1)) << 16 | Uint32(16 * family + 4) << 8 | 0x80;
}

Uint16 ProbePixel(int family, int index) { return Screen565(ProbeColour(family, index)); }

void WriteProbeSkin() {
  const fs::path music = "skin/Probe/imgmusic", movie = "skin/Probe/imgmovie";
  SaveBmp(music / "body.bmp", 320, 240, Flat(PROBE_MUSIC, MUSIC_BODY));
  SaveBmp(movie / "body.bmp", 320, 240, Flat(PROBE_MOVIE, MOVIE_BODY));
  SaveBmp(music / "player.bmp", 320, 240, Flat(PROBE_MUSIC, MUSIC_BACKGROUND));
  SaveBmp(music / "statusframe.bmp", 104, 116, Flat(PROBE_MUSIC, MUSIC_STATUSFRAME));
  SaveBmp(music / "smallfont.bmp", 114, 9,
          Digits(PROBE_MUSIC_SMALL, 6, {{63, 4}, {67, 20}, {87, 27}}));
  SaveBmp(music / "largefont.bmp", 110, 14, Digits(PROBE_MUSIC_LARGE, 10, {{100, 4}, {104, 6}}));
  SaveBmp(music / "progress.bmp", 291, 12, Flat(PROBE_MUSIC, MUSIC_TRACK));
  SaveBmp(music / "progressbar.bmp", 283, 6, Flat(PROBE_MUSIC, MUSIC_BAR));
  // Eleven rows of 13 pixels, one per preset: y 0-12 is index 0 and y 130-142 is index 10.
  SaveBmp(music / "equalizer.bmp", 89, 143,
          [](int, int y) { return ProbeColour(PROBE_EQUALIZER, y / 13); });
  // Five rows of two cells, each 41 x 13. A pixel at (50, 30) is in row 2, column 1, so its index
  // is 5.
  SaveBmp(music / "status.bmp", 82, 65,
          [](int x, int y) { return ProbeColour(PROBE_STATUS, y / 13 * 2 + x / 41); });
  SaveBmp(music / "vol.bmp", 87, 16, Flat(PROBE_MUSIC, MUSIC_VOLUME));
  // The first 36 rows hold the two icon states, the remaining 180 hold ten captions of 18 rows. At
  // y 54 the index is 2 + 18 / 18 = 3.
  SaveBmp(music / "button.bmp", 180, 216, [](int, int y) {
    return ProbeColour(PROBE_MUSIC_MENU, y < 36 ? y / 18 : 2 + (y - 36) / 18);
  });
  SaveBmp(music / "menuframe.bmp", 320, 46, Flat(PROBE_MUSIC, MUSIC_MENUFRAME));
  SaveBmp(music / "lyricframe.bmp", 320, 46, Flat(PROBE_MUSIC, MUSIC_LYRICFRAME));

  SaveBmp(movie / "menu.bmp", 320, 64, [](int x, int y) {
    // The groove is 230 x 5, the size of progressbar.bmp below, but has its own colour, so a test
    // can tell filled from empty bar.
    const bool groove = x >= 13 && x < 243 && y >= 55 && y < 60;
    return ProbeColour(PROBE_MOVIE, groove ? MOVIE_GROOVE : MOVIE_OVERLAY);
  });
  SaveBmp(movie / "smallfont.bmp", 63, 9, Digits(PROBE_MOVIE_SMALL, 6, {{60, 3}}));
  SaveBmp(movie / "largefont.bmp", 104, 14, Digits(PROBE_MOVIE_LARGE, 10, {{100, 4}}));
  SaveBmp(movie / "progressbar.bmp", 230, 5, Flat(PROBE_MOVIE, MOVIE_BAR));
  SaveBmp(movie / "vol.bmp", 42, 16, Flat(PROBE_MOVIE, MOVIE_VOLUME));
  SaveBmp(movie / "button.bmp", 168, 42, [](int, int y) {
    return ProbeColour(PROBE_MOVIE, y < 21 ? MOVIE_ICON_OFF : MOVIE_ICON_ON);
  });
  SaveBmp(movie / "option.bmp", 90, 12,
          [](int x, int) { return ProbeColour(PROBE_MOVIE_OPTION, x / 30); });
  // The still is decoded by its content, whatever its name says.
  SaveBmp("root/movie.png", 100, 50, Flat(PROBE_MOVIE, MOVIE_STILL));
}

// Cuts the row into runs of one colour and looks each up among the family's indices. Equal
// neighbours merge into one run, so the count comes from the width: "00" in the large font is 20
// pixels, giving two characters of 10. A cell cut off by x0 or x1 leaves a partial width and reads
// '?'.
std::string ReadStrip(PixelReader pixel, int family, int y, int x0, int x1) {
  std::string text;
  int x = x0;
  while (x < x1) {
    const Uint16 colour = pixel(x, y);
    int run = 1;
    while (x + run < x1 && pixel(x + run, y) == colour) ++run;
    for (int index = 0; index < 13; ++index) {
      if (ProbePixel(family, index) != colour) continue;
      const SSymbol symbol = SymbolOf(family, index);
      if (run % symbol.width != 0) {
        text += '?';
      } else {
        text.append(static_cast<size_t>(run / symbol.width), symbol.symbol);
      }
      break;
    }
    x += run;
  }
  return text;
}

// The files and the configuration must be in place before SkinLoad, which is told nothing else.
void UseProbeSkin() {
  theApp.config.skinEffect = EFFECT_NONE;
  theApp.config.skinDither = false;
  WriteProbeSkin();
  theApp.config.skinUse = true;
  theApp.config.skinName = "Probe";
  theApp.SkinLoad();
}

// Only skinUse is reset; the files, the skin name and the effect and dither settings stay as
// UseProbeSkin left them.
void DropProbeSkin() {
  theApp.config.skinUse = false;
  theApp.SkinLoad();
}
