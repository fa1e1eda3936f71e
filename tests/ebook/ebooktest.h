// TOVI Theme Studio
// EBookTest: the e-book screens through the event loop, with pictures of what they should show
// drawn here in the glyph font.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "browse/browser.h"
#include "draw/surface.h"
#include "ebook/ebookreader.h"
#include "support/apptest.h"

inline const std::string kFixtures = TOVI_TEST_FIXTURES;
// A TrueType font every machine of the project has, for the e-book's font choice.
constexpr char kDejaVu[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr uint8_t kBlack[3] = {0, 0, 0};
constexpr uint8_t kWhite[3] = {255, 255, 255};

// "0\n1\n...": one display line per number, no final newline.
std::string NumberedBook(int lines);

class EBookTest : public AppTest {
 public:
  void SetUp() override;
  void TearDown() override;

  static CEBookReader& Engine() { return theApp.ebookReader; }

  // Writes a book of `lines` numbered lines as `path`, opens it and shows the reading screen.
  void Read(const std::string& path, int lines);

  // The names `browser` lists, in order.
  static std::vector<std::string> NamesIn(const CBrowser& browser);

  // Presses and releases: U D L X arrows, P and N the L and R buttons, A, B, Z back, W option,
  // M menu, F volume up, E enter,
  // R the skin reload (F11); C presses BTN_MARK and keeps it down, c lets it go.
  static void Keys(const std::string& keys);

  // A 320 x 240 surface in the screen's format, filled with `rgb`.
  static SurfacePtr Canvas(const uint8_t* rgb);
  // Draws `text` (or the ASCII `text`) in the glyph font at (x, y) in `rgb`.
  static void Put(SDL_Surface* surface, int x, int y, const std::u16string& text,
                  const uint8_t* rgb);
  static void Put(SDL_Surface* surface, int x, int y, const std::string& text, const uint8_t* rgb);
  static void Fill(SDL_Surface* surface, int x, int y, int w, int h, uint8_t red, uint8_t green,
                   uint8_t blue);
  // The status line of the e-book screens: the band, `position` ending 4 pixels from the right
  // edge, the two labels, and the halves of `button` when there is one.
  static void StatusLine(SDL_Surface* surface, const std::string& position, const char* left,
                         const char* right, SDL_Surface* button);

  // Puts a default "ebook"/"button" picture of two plain halves, red (248, 0, 0) for A and green
  // (0, 252, 0) for B, in the working directory; returns it as the screens load it.
  static SurfacePtr WriteButtonPicture();

  // Pixels of (x, y, w, h) on the screen that differ from `expected`.
  static int Differences(SDL_Surface* expected, int x, int y, int w, int h);
  // Pixels of (x, y, w, h) on the screen in the colour `rgb`.
  static int Count(int x, int y, int w, int h, const uint8_t* rgb);

  // Paints the whole video surface in a colour no e-book screen uses, without showing it, so that
  // a test can tell whether a button redrew the screen.
  static void Smudge();
  static bool Smudged();

  // From now on every screen switch runs the wipe transition, and `reversed` gets, for each one,
  // whether it ran backwards.
  void WatchTransitions();
  std::vector<bool> reversed;
};
