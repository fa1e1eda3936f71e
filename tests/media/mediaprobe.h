// TOVI Theme Studio
// The probe skin of the player screens: every picture painted in flat colours on exact 5-6-5
// levels, each digit, mark, cell and row in a colour of its own, so that a test can read back
// from the screen what was drawn where.
#pragma once

#include <SDL.h>

#include <string>

// Families of probe colours, one per picture or strip.
enum ProbeFamily : int {
  PROBE_MUSIC_SMALL,   // digits 0-9, then the marks at x 63 (10), 67 (11) and 87 (12)
  PROBE_MUSIC_LARGE,   // digits 0-9, colon (10), separator (11)
  PROBE_STATUS,        // cell row x 2 + column
  PROBE_EQUALIZER,     // preset
  PROBE_MUSIC_MENU,    // icon off (0), icon on (1), caption of icon i (2 + i)
  PROBE_MUSIC,         // see ProbeMusic
  PROBE_MOVIE_SMALL,   // digits 0-9, colon (10)
  PROBE_MOVIE_LARGE,   // digits 0-9, colon (10)
  PROBE_MOVIE,         // see ProbeMovie
  PROBE_MOVIE_OPTION,  // the option strip's frames
};

enum ProbeMusic : int {
  MUSIC_BACKGROUND,
  MUSIC_STATUSFRAME,
  MUSIC_TRACK,
  MUSIC_BAR,
  MUSIC_VOLUME,
  MUSIC_MENUFRAME,
  MUSIC_LYRICFRAME,
  MUSIC_BODY,  // the browser's background
};

enum ProbeMovie : int {
  MOVIE_OVERLAY,
  MOVIE_GROOVE,  // the overlay's own bar area (13, 55, 230, 5)
  MOVIE_BAR,
  MOVIE_VOLUME,
  MOVIE_ICON_OFF,
  MOVIE_ICON_ON,
  MOVIE_STILL,
  MOVIE_BODY,  // the browser's background
};

// The colour of `index` in `family`, as 0xRRGGBB and as the screen holds it.
Uint32 ProbeColour(int family, int index);
Uint16 ProbePixel(int family, int index);

// Writes the probe skin and puts it in force, with no transition effect and no dithering, so that
// the screen holds the probe colours exactly; DropProbeSkin goes back to no skin.
void UseProbeSkin();
void DropProbeSkin();

// Writes the skin folder skin/Probe of the working directory with every picture of the music and
// movie screens, and root/movie.png as a 100 x 50 still.
void WriteProbeSkin();

// Row y of the screen (read through `pixel`) from x0 to x1 read as digits and marks of the strip
// `family`: digits as themselves, the music marks as '|' (x 63), 'k' (x 67, after the sample rate),
// 'b' (x 87, after the bit rate), the large colon ':' and separator '/', the movie colons ':'.
// Other colours are passed over; a run that is not a whole number of cells reads '?'.
using PixelReader = Uint16 (*)(int x, int y);
std::string ReadStrip(PixelReader pixel, int family, int y, int x0, int x1);
