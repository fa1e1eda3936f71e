// TOVI Theme Studio
// The music and movie browsers and player screens through the event loop, read back from the
// screen with the probe skin: the time, stream line, progress bars, volume strips, indicator
// cells, menus and the overlay, the one-second timer, and the option strip of the movie browser.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fakestatus.h"
#include "mediaprobe.h"
#include "support/apptest.h"

namespace fs = std::filesystem;

namespace {

// Left edges of the menu icons on the two player screens, used to find the lit one. They repeat
// the layout of the views, so an icon moved there has to be moved here. The last music icon stands
// apart: 54 pixels after its neighbour instead of 26.
constexpr int kMusicMenuX[10] = {22, 48, 74, 100, 126, 152, 178, 204, 230, 284};
constexpr int kMovieMenuX[8] = {13, 44, 75, 106, 137, 168, 199, 230};

// Drives the real application object and reads the result back from pixels. With the probe skin a
// colour identifies a picture and its index, so the helpers can turn the screen into text, bar
// widths and cell numbers. The positions in the helpers are those of the views' layout.
class MediaScreensTest : public AppTest {
 protected:
  void SetUp() override {
    // The base goes first, as it provides the working directory the files below are written to.
    AppTest::SetUp();
    UseProbeSkin();
    // Empty files are enough, since the browser tests look at names and counts. notes.txt is there
    // to be left out of the music listing, as z.mp4 is from the movie listing.
    for (const char* file : {"a.mp3", "b.ogg", "c.wav", "notes.txt"}) {
      workdir->Write(std::string("root/sd/music/") + file, "");
    }
    for (const char* file : {"x.avi", "y.ogm", "z.mp4"}) {
      workdir->Write(std::string("root/sd/movies/") + file, "");
    }
  }
  void TearDown() override {
    // The hook goes before the surface it copies into; a present between the two would otherwise
    // blit into a null surface.
    theApp.hooks.present = nullptr;
    window.reset();
    DropProbeSkin();
    AppTest::TearDown();
  }

  // From here on `window` holds what the window shows: each rectangle presented is copied from
  // the screen as it is then, so that what was drawn but never presented stays out of it.
  static void WatchWindow() {
    // The same size as the screen and 16 bits a pixel in 5-6-5 layout, so that its pixels can be
    // compared with the probe colours directly.
    window.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0));
    ASSERT_NE(window, nullptr);
    // A lambda without captures, which reaches the copy only because `window` is static.
    theApp.hooks.present = [](SDL_Surface* surface, int x, int y, int w, int h) {
      SDL_Rect part = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                       static_cast<Uint16>(h)};
      // A width and height of 0 mean the whole surface, as for SDL_UpdateRect; a null rectangle
      // says the same to the blit.
      SDL_Rect* area = w == 0 && h == 0 ? nullptr : &part;
      // One rectangle serves as source and destination, so each part lands where it was. The blit
      // may clip the rectangle it is given, which is why the update below uses the original
      // numbers.
      SDL_BlitSurface(surface, area, window.get(), area);
      SDL_UpdateRect(surface, x, y, w, h);
    };
  }
  static Uint16 WindowPixel(int x, int y) {
    // The pitch counts bytes, so the row is found on a byte pointer before it is read as 16-bit
    // pixels.
    const auto* row = static_cast<const Uint8*>(window->pixels) + y * window->pitch;
    return reinterpret_cast<const Uint16*>(row)[x];
  }

  // Presses keys through the event loop: R Return (Enter), B Escape (Back), M F10 (Menu), U D L X
  // the arrows up, down, left, right, F F11; lower-case letters are their own keys (a A, s B,
  // w Option, f volume up, d volume down, q L, e R); spaces only group.
  static void Keys(const std::string& keys) {
    PressKeys(keys, {{'R', SDLK_RETURN}, {'B', SDLK_ESCAPE}, {'F', SDLK_F11}});
  }

  static std::vector<Uint16> Screen() {
    // All 76,800 pixels row by row, so two calls can be compared to prove that a key or a tick
    // changed nothing at all.
    std::vector<Uint16> pixels;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) pixels.push_back(Pixel(x, y));
    }
    return pixels;
  }

  // Pixels of colour `pixel` on row y.
  static int CountOnRow(Uint16 pixel, int y, int x0 = 0, int x1 = 320) {
    int count = 0;
    // x1 is not included, so the defaults cover the full width of 320.
    for (int x = x0; x < x1; ++x) count += Pixel(x, y) == pixel;
    return count;
  }

  // The index of the colour at (x, y) in `family`, -1 when it is none of them.
  static int IndexAt(int family, int x, int y) {
    // Only the first 16 indices are tried; a family with more colours would need a higher limit
    // here.
    for (int i = 0; i < 16; ++i) {
      if (Pixel(x, y) == ProbePixel(family, i)) return i;
    }
    return -1;
  }

  static void OpenMusicPlayer(const char* path = "root/sd/music/a.mp3") {
    // The file is chosen before the view is entered, so the first frame already shows it. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    theApp.musicPlayer.play(path);
    theApp.SetView(VIEW_MUSICPLAY);
    ASSERT_EQ(theApp.currentViewMode, VIEW_MUSICPLAY);
  }
  static void OpenMoviePlayer() {
    theApp.moviePlayer.play("root/sd/movies/x.avi");
    theApp.SetView(VIEW_MOVIEPLAY);
    ASSERT_EQ(theApp.currentViewMode, VIEW_MOVIEPLAY);
  }

  // The music player screen read back.
  static std::string Time() { return ReadStrip(&Pixel, PROBE_MUSIC_LARGE, 66, 0, 210); }
  static std::string StreamLine() { return ReadStrip(&Pixel, PROBE_MUSIC_SMALL, 49, 0, 216); }
  static int MusicBar() { return CountOnRow(ProbePixel(PROBE_MUSIC, MUSIC_BAR), 167); }
  static int MusicVolume() { return CountOnRow(ProbePixel(PROBE_MUSIC, MUSIC_VOLUME), 102); }
  // The status cell at (x, y): its row x 2 + column (1: lit).
  static int Cell(int x, int y) { return IndexAt(PROBE_STATUS, x + 20, y + 6); }
  static int Preset() { return IndexAt(PROBE_EQUALIZER, 266, 83); }
  static std::set<int> LitMusicIcons() {
    std::set<int> lit;
    for (int i = 0; i < 10; ++i) {
      // One pixel inside each icon is enough: index 1 of this family is the lit icon.
      if (IndexAt(PROBE_MUSIC_MENU, kMusicMenuX[i] + 9, 206) == 1) lit.insert(i);
    }
    return lit;
  }
  // The caption pictures follow the icon colours in the same family, starting at index 2. A pixel
  // of no known colour gives -3, which no expected caption matches.
  static int Caption() { return IndexAt(PROBE_MUSIC_MENU, 160, 230) - 2; }

  // The movie player screen read back.
  static std::string MoviePosition() { return ReadStrip(&Pixel, PROBE_MOVIE_SMALL, 8, 240, 310); }
  static std::string MovieLength() { return ReadStrip(&Pixel, PROBE_MOVIE_LARGE, 22, 200, 320); }
  static int MovieBar() { return CountOnRow(ProbePixel(PROBE_MOVIE, MOVIE_BAR), 57); }
  static int MovieVolume() { return CountOnRow(ProbePixel(PROBE_MOVIE, MOVIE_VOLUME), 42); }
  // The same, as the window shows them.
  static std::string WindowTime() { return ReadStrip(&WindowPixel, PROBE_MUSIC_LARGE, 66, 0, 210); }
  // Reads the same place as MoviePosition, but from the copy, so a difference between the two
  // means something was drawn and not presented.
  static std::string WindowMoviePosition() {
    return ReadStrip(&WindowPixel, PROBE_MOVIE_SMALL, 8, 240, 310);
  }
  static std::string WindowMovieLength() {
    return ReadStrip(&WindowPixel, PROBE_MOVIE_LARGE, 22, 200, 320);
  }
  static std::set<int> LitMovieIcons() {
    std::set<int> lit;
    for (int i = 0; i < 8; ++i) {
      // Lit icons share one colour, so which icon it is follows from the place alone.
      if (Pixel(kMovieMenuX[i] + 10, 36) == ProbePixel(PROBE_MOVIE, MOVIE_ICON_ON)) lit.insert(i);
    }
    return lit;
  }

  static SurfacePtr window;
};

// A static member that is not inline needs this one definition outside the class.
SurfacePtr MediaScreensTest::window;

}  // namespace

TEST_F(MediaScreensTest, MusicPlayerWithTheFixedStatus) {
  OpenMusicPlayer();
  EXPECT_EQ(Time(), "00:32/01:36");
  // Progress 333 of 1000 on 283 pixels is 94.2, cut to 94. The bar starts at x = 18, so 111 is its
  // last pixel and 112 the first of the track.
  EXPECT_EQ(StreamLine(), "128b|44k");
  // A third of the 283-pixel bar, on the track.
  EXPECT_EQ(MusicBar(), 94);
  EXPECT_EQ(Pixel(18, 167), ProbePixel(PROBE_MUSIC, MUSIC_BAR));
  EXPECT_EQ(Pixel(112, 167), ProbePixel(PROBE_MUSIC, MUSIC_TRACK));
  EXPECT_EQ(MusicVolume(), 51);
  // Cell gives row x 2 + column, so odd numbers are lit: 1 is the first row lit, while 8, 4 and 6
  // are the fifth, third and fourth rows unlit.
  EXPECT_EQ(Cell(222, 41), 1) << "stereo lit";
  EXPECT_EQ(Cell(270, 41), 8) << "song lines off";
  EXPECT_EQ(Cell(222, 59), 4) << "repeat off";
  EXPECT_EQ(Cell(270, 59), 6) << "repeat all off";
  EXPECT_EQ(Preset(), 0);
  // With the menu hidden the lyric frame fills the bottom; the menu frame takes this same pixel
  // once the menu is shown.
  EXPECT_EQ(Pixel(5, 230), ProbePixel(PROBE_MUSIC, MUSIC_LYRICFRAME));
  EXPECT_EQ(Pixel(315, 5), ProbePixel(PROBE_MUSIC, MUSIC_STATUSFRAME));
  EXPECT_EQ(Pixel(5, 100), ProbePixel(PROBE_MUSIC, MUSIC_BACKGROUND));
  // The file name in the default name colour, white.
  EXPECT_GT(CountOnRow(0xFFFF, 149, 23, 100), 0);
}

// The console's player reports a mono song; the desktop's never does.
TEST_F(MediaScreensTest, AMonoSongLightsTheMonoCell) {
  theApp.devices.mono = true;
  OpenMusicPlayer();
  EXPECT_EQ(theApp.musicPlayer.getSongInfo(INFO_CHANNELS), 1);
  EXPECT_EQ(Cell(222, 41), 3) << "mono lit";
  theApp.devices.mono = false;
  // A plain redraw is enough to change the cell, with no timer tick in between: the channel count
  // is looked up while drawing.
  theApp.musicPlayView.OnDraw(theApp.screen);
  EXPECT_EQ(Cell(222, 41), 1) << "stereo lit";
}

TEST_F(MediaScreensTest, MusicVolumeStrip) {
  OpenMusicPlayer();
  // The rows build on one another, each starting from the volume the last one left: 40 and three
  // presses give 55, nine more stop at 100. The strip shows 27 pixels at zero and 6 more for each
  // ten of volume, rounded half up: 55 counts as six tens, 27 + 36 = 63, and 95 already looks like
  // 100.
  const struct {
    const char* keys;
    int volume, pixels;
  } cases[] = {
      {"", 40, 51},   {"fff", 55, 63}, {"fffffffff", 100, 87},
      {"f", 100, 87}, {"d", 95, 87},   {"dddddddddddddddddd", 5, 33},
      {"d", 0, 27},   {"d", 0, 27},    {"f", 5, 33},
  };
  for (const auto& c : cases) {
    Keys(c.keys);
    EXPECT_EQ(theApp.musicPlayer.getSongInfo(INFO_VOLUME), c.volume) << c.keys;
    EXPECT_EQ(MusicVolume(), c.pixels) << c.keys;
  }
}

TEST_F(MediaScreensTest, PlayModeLightsTheRepeatCells) {
  OpenMusicPlayer();
  // Each pair holds the repeat cell and the repeat-all cell. Mode 1 lights the first, mode 2
  // lights both, and the third press is back at mode 0 with both dark.
  const int lit[4][2] = {{4, 6}, {5, 6}, {5, 7}, {4, 6}};
  for (int presses = 0; presses < 4; ++presses) {
    if (presses > 0) Keys("a");
    EXPECT_EQ(Cell(222, 59), lit[presses][0]) << presses;
    EXPECT_EQ(Cell(270, 59), lit[presses][1]) << presses;
  }
}

TEST_F(MediaScreensTest, MusicMenuWrapsAndActs) {
  OpenMusicPlayer();
  // Hidden, the menu keys do nothing.
  const std::vector<Uint16> hidden = Screen();
  Keys("L X s");
  EXPECT_EQ(Screen(), hidden);
  EXPECT_EQ(theApp.musicPlayView.menuSelection, 0);

  Keys("w");
  ASSERT_TRUE(theApp.musicPlayView.menuShown);
  EXPECT_EQ(Pixel(5, 230), ProbePixel(PROBE_MUSIC, MUSIC_MENUFRAME));
  EXPECT_EQ(LitMusicIcons(), std::set<int>{0});
  EXPECT_EQ(Caption(), 0);
  // Left from icon 0 wraps to the last one, 9; the right press further down wraps back.
  Keys("L");
  EXPECT_EQ(LitMusicIcons(), std::set<int>{9});
  EXPECT_EQ(Caption(), 9);
  Keys("s");  // icon 9: the next equalizer preset
  EXPECT_EQ(Preset(), 1);
  Keys("R");  // Enter does the same with the menu shown
  EXPECT_EQ(Preset(), 2);
  Keys("X");
  EXPECT_EQ(LitMusicIcons(), std::set<int>{0});
  // Two to the left of icon 0, over the wrap, is icon 8. It works as a switch: the second press
  // puts the cell from 9 back to 8.
  Keys("LL s");  // icon 8: the song lines
  EXPECT_EQ(Caption(), 8);
  EXPECT_EQ(Cell(270, 41), 9);
  EXPECT_TRUE(theApp.musicPlayView.infoShown);
  Keys("s");
  EXPECT_EQ(Cell(270, 41), 8);
  // From icon 8 over the end to icon 0, where the loop starts.
  Keys("XX");
  for (int icon = 0; icon < 8; ++icon) {
    // Taken anew for every icon, because moving the selection changes the screen; only the action
    // key may fall between the two pictures.
    const std::vector<Uint16> before = Screen();
    Keys("s");
    EXPECT_EQ(Screen(), before) << "icon " << icon;
    Keys("X");
  }
  Keys("w");
  EXPECT_FALSE(theApp.musicPlayView.menuShown);
  EXPECT_EQ(Pixel(5, 230), ProbePixel(PROBE_MUSIC, MUSIC_LYRICFRAME));
  // Hiding the menu keeps what was chosen in it: the preset is still the one set by two presses.
  EXPECT_EQ(Preset(), 2);
}

TEST_F(MediaScreensTest, MusicTimeOfAHundredMinutes) {
  CFakeStatus desktop;
  // 3725 seconds are 62:05 and 6000 are 100:00: minutes run on past 59 and there is no hours
  // field, so the text gets wider.
  desktop.answer = {3725000, 6000};
  theApp.musicPlayer.setStatusSource(&desktop);
  OpenMusicPlayer();
  EXPECT_EQ(Time(), "62:05/100:00");
  // 3725 of 6000 seconds is 620 thousandths, which fills 175 of the 283 pixels.
  EXPECT_EQ(MusicBar(), 620 * 283 / 1000);
  // No track: nothing played of nothing, the whole bar.
  desktop.answer = {-1, -1};
  // Changing the play mode also redraws the screen with a new status, so the clock need not move
  // here.
  Keys("a");
  EXPECT_EQ(Time(), "00:00/00:00");
  EXPECT_EQ(MusicBar(), 283);
}

TEST_F(MediaScreensTest, MusicTimeReachesTheWindowWhole) {
  // Before the player opens, so that the first full frame reaches the copy too; the later, partial
  // presents build on it.
  WatchWindow();
  CFakeStatus desktop;
  desktop.answer = {3725000, 6000};
  theApp.musicPlayer.setStatusSource(&desktop);
  OpenMusicPlayer();
  ASSERT_EQ(WindowTime(), "62:05/100:00");
  // The width of the time changes from row to row. If only the area of the new, narrower text were
  // presented, the outer digits of the old one would remain in the window though the screen itself
  // is right.
  const struct {
    const char* name;
    bool answers;
    int positionMs, lengthS;
    const char* time;
  } cases[] = {
      {"the player gone: the fixed status, a digit narrower", false, 0, 0, "00:32/01:36"},
      {"a hundred minutes again", true, 3725000, 6000, "62:05/100:00"},
      {"no track", true, -1, -1, "00:00/00:00"},
      {"a thousand minutes", true, 59999000, 60000, "999:59/1000:00"},
      {"a short song", true, 5000, 60, "00:05/01:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.answers = c.answers;
    desktop.answer = {c.positionMs, c.lengthS};
    // One full timer interval, so that each row is drawn by the tick and not by a key.
    CFakeClock::Advance(1000);
    Run();
    EXPECT_EQ(Time(), c.time);
    EXPECT_EQ(WindowTime(), c.time);
  }
}

TEST_F(MediaScreensTest, MusicTimerRedrawsTimeAndBar) {
  CFakeStatus desktop;
  desktop.answer = {10000, 100};
  theApp.musicPlayer.setStatusSource(&desktop);
  OpenMusicPlayer();
  EXPECT_EQ(Time(), "00:10/01:40");
  desktop.answer = {50000, 100};
  // One millisecond short of the interval: the new answer must not show yet. The single
  // millisecond that follows completes it.
  CFakeClock::Advance(999);
  Run();
  EXPECT_EQ(Time(), "00:10/01:40");
  CFakeClock::Advance(1);
  Run();
  EXPECT_EQ(Time(), "00:50/01:40");
  // Half of 283 pixels is 141.5, cut to 141.
  EXPECT_EQ(MusicBar(), 141);
  // Leaving stops the timer.
  Keys("B");
  ASSERT_EQ(theApp.currentViewMode, VIEW_MUSIC);
  // Counted after leaving, so that queries made by the exit itself do not matter; five more
  // seconds may not add one.
  const int queries = desktop.queries;
  CFakeClock::Advance(5000);
  Run(3);
  EXPECT_EQ(desktop.queries, queries);
  EXPECT_EQ(theApp.timerInterval, 0u);
}

TEST_F(MediaScreensTest, BrowsingToAnotherSongKeepsTheChoices) {
  // A folder other than the one browsed below, so that it shows whether the browser hands over its
  // path.
  theApp.musicPlayer.setPath("root/nand");
  theApp.SetView(VIEW_MUSIC);
  Keys("R DR");  // sd, then music (after movies)
  ASSERT_EQ(theApp.musicView.browser.listing.path, "root/sd/music");
  EXPECT_EQ(theApp.musicView.browser.listing.count, 3) << "a.mp3, b.ogg, c.wav";
  Keys("R");
  ASSERT_EQ(theApp.currentViewMode, VIEW_MUSICPLAY);
  EXPECT_STREQ(theApp.musicPlayer.getName(), "a.mp3");
  EXPECT_STREQ(theApp.musicPlayer.getPath(), "root/nand") << "the browser passes the name only";
  // In order: next play mode, volume up twice to 50, menu shown, left over the wrap to icon 9, its
  // action for the next preset, menu hidden.
  Keys("a ff w L s w");  // play mode 1, volume 50, equalizer 1
  const std::vector<Uint16> first = Screen();
  Keys("B");
  ASSERT_EQ(theApp.currentViewMode, VIEW_MUSIC);
  // Two down from a.mp3 is c.wav, past b.ogg.
  Keys("DD R");
  ASSERT_EQ(theApp.currentViewMode, VIEW_MUSICPLAY);
  EXPECT_STREQ(theApp.musicPlayer.getName(), "c.wav");
  EXPECT_NE(Screen(), first) << "another name";
  // The choices belong to the player model, not to the song: 5 is repeat lit (mode 1), and 57
  // pixels is volume 50.
  EXPECT_EQ(Cell(222, 59), 5);
  EXPECT_EQ(MusicVolume(), 57);
  EXPECT_EQ(Preset(), 1);
  EXPECT_FALSE(theApp.musicPlayView.menuShown) << "the menu opens hidden";
  EXPECT_EQ(theApp.musicPlayView.menuSelection, 9) << "the selection is kept";
  Keys("M");
  EXPECT_EQ(theApp.currentViewMode, VIEW_MAIN);
}

TEST_F(MediaScreensTest, MusicPlayerWithoutPictures) {
  // TearDown drops the skin once more, so dropping it twice has to stay harmless.
  DropProbeSkin();
  // Nothing paints the background: start from a black screen.
  SDL_FillRect(theApp.screen, nullptr, 0);
  OpenMusicPlayer();
  // Only the white bar made in place of the skin's: a third of it, centred on (160, 167).
  EXPECT_EQ(CountOnRow(0xFFFF, 167), 94);
  // The bar keeps its place without pictures: it starts at x = 18 as with the skin, has row 164 in
  // it, and ends above row 170.
  EXPECT_EQ(Pixel(18, 164), 0xFFFF);
  EXPECT_EQ(Pixel(18, 170), 0);
  EXPECT_EQ(Pixel(17, 167), 0);
  // Menu, icon action, play mode, volume and a skin reload in turn, each with no pictures to draw.
  Keys("w L s a f F");
  EXPECT_EQ(theApp.currentViewMode, VIEW_MUSICPLAY);
}

TEST_F(MediaScreensTest, MoviePlayerStillAndOverlay) {
  OpenMoviePlayer();
  const Uint16 still = ProbePixel(PROBE_MOVIE, MOVIE_STILL);
  // The still is 100 by 50 and centred on the screen: (320 - 100) / 2 = 110 and (240 - 50) / 2 =
  // 95. Both corners are checked, and a pixel just outside.
  EXPECT_EQ(Pixel(110, 95), still);
  EXPECT_EQ(Pixel(209, 144), still);
  EXPECT_EQ(Pixel(109, 95), 0);
  EXPECT_EQ(Pixel(5, 5), 0);
  EXPECT_EQ(MoviePosition(), "");

  Keys("w");
  ASSERT_TRUE(theApp.moviePlayView.overlayShown);
  EXPECT_EQ(Pixel(100, 45), ProbePixel(PROBE_MOVIE, MOVIE_OVERLAY));
  EXPECT_EQ(MoviePosition(), "00:48");
  EXPECT_EQ(MovieLength(), "02:08");
  // 48 of 128 seconds is 37 hundredths, and 37 x 230 / 100 is cut to 85. From x = 13 that makes 97
  // the last filled pixel and 98 the first of the groove.
  EXPECT_EQ(MovieBar(), 85);
  EXPECT_EQ(Pixel(13, 57), ProbePixel(PROBE_MOVIE, MOVIE_BAR));
  EXPECT_EQ(Pixel(98, 57), ProbePixel(PROBE_MOVIE, MOVIE_GROOVE));
  EXPECT_EQ(MovieVolume(), 18);
  EXPECT_EQ(LitMovieIcons(), std::set<int>{0});
  EXPECT_EQ(Pixel(110, 95), still) << "below the overlay";

  Keys("w");
  EXPECT_FALSE(theApp.moviePlayView.overlayShown);
  // Hiding has to paint the black background and the still again; nothing of the overlay may stay
  // behind.
  EXPECT_EQ(Pixel(100, 45), 0);
  EXPECT_EQ(Pixel(110, 95), still);
}

TEST_F(MediaScreensTest, MovieVolumeSteps) {
  OpenMoviePlayer();
  Keys("w");
  // Each 14 of volume begun adds 6 pixels, up to seven steps: 1 and 14 give 6, 15 gives 12, 84
  // gives 36 and 85 already the full 42. 99 would begin an eighth step, which the limit cuts off.
  const struct {
    int volume, pixels;
  } cases[] = {{40, 18}, {100, 42}, {1, 6},   {0, 0},  {14, 6},
               {15, 12}, {99, 42},  {85, 42}, {84, 36}};
  for (const auto& c : cases) {
    // Set directly, as the keys move by five and could not reach values such as 14 and 84 on both
    // sides of a step.
    theApp.moviePlayer.setMovieInfo(INFO_VOLUME, c.volume);
    theApp.currentView->OnDraw(theApp.screen);
    EXPECT_EQ(MovieVolume(), c.pixels) << c.volume;
  }
  theApp.moviePlayer.setMovieInfo(INFO_VOLUME, 40);
  // 40 goes to 45, 40 and 35. The strip stays at 18 pixels, because 35 and 40 lie in the same
  // step, 29 to 42.
  Keys("f d d");
  EXPECT_EQ(theApp.moviePlayer.getMovieInfo(INFO_VOLUME), 35);
  EXPECT_EQ(MovieVolume(), 18);
}

TEST_F(MediaScreensTest, MovieBarEnds) {
  CFakeStatus desktop;
  theApp.moviePlayer.setStatusSource(&desktop);
  OpenMoviePlayer();
  Keys("w");
  // The progress is cut to whole hundredths before the width is worked out: 3599 of 3600 is 99, so
  // 227 pixels, and the bar is full only at the very end. With no track it counts as complete, as
  // on the music screen.
  const struct {
    int positionMs, lengthS, filled;
    const char* position;
  } cases[] = {
      {128000, 128, 230, "02:08"}, {0, 128, 0, "00:00"},          {-1, -1, 230, "00:00"},
      {64000, 128, 115, "01:04"},  {3599000, 3600, 227, "59:59"},
  };
  for (const auto& c : cases) {
    desktop.answer = {c.positionMs, c.lengthS};
    CFakeClock::Advance(1000);
    Run();
    EXPECT_EQ(MovieBar(), c.filled) << c.positionMs;
    // Bar and groove together always make up the 230 pixels, so a shrinking bar has to draw the
    // groove back.
    EXPECT_EQ(CountOnRow(ProbePixel(PROBE_MOVIE, MOVIE_GROOVE), 57), 230 - c.filled);
    EXPECT_EQ(MoviePosition(), c.position);
  }
}

TEST_F(MediaScreensTest, MovieLengthFollowsTheTrack) {
  WatchWindow();
  CFakeStatus desktop;
  desktop.answer = {600000, 1000};
  theApp.moviePlayer.setStatusSource(&desktop);
  OpenMoviePlayer();
  Keys("w XXXXXXX");  // the last icon, the one nearest the length, lit
  ASSERT_EQ(MovieLength(), "16:40");
  // The text of the length grows and shrinks from row to row, so leftovers of a wider one would be
  // read back as extra digits. A length not known yet shows the position instead, "00:02" at two
  // seconds, and without a player the fixed 48 of 128 seconds stand.
  const struct {
    const char* name;
    bool answers;
    int positionMs, lengthS;
    const char* position;
    const char* length;
  } cases[] = {
      {"the track ends", true, -1, -1, "00:00", "00:00"},
      {"a new track, its length not known yet", true, 2000, 0, "00:02", "00:02"},
      {"its length known", true, 3000, 1000, "00:03", "16:40"},
      {"the player quits: the fixed status", false, 0, 0, "00:48", "02:08"},
      {"a film of a hundred minutes", true, 60000, 6000, "01:00", "100:00"},
      {"a short one after it", true, 10000, 100, "00:10", "01:40"},
      {"the same again: nothing changes", true, 11000, 100, "00:11", "01:40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.answers = c.answers;
    desktop.answer = {c.positionMs, c.lengthS};
    CFakeClock::Advance(1000);
    Run();
    EXPECT_EQ(MoviePosition(), c.position);
    EXPECT_EQ(MovieLength(), c.length);
    // The copy is checked as well, since the changed length has to be presented and not only
    // drawn.
    EXPECT_EQ(WindowMoviePosition(), c.position);
    EXPECT_EQ(WindowMovieLength(), c.length);
    // Redrawing the length must leave its neighbours whole: the lit icon beside it and the volume
    // strip.
    EXPECT_EQ(LitMovieIcons(), std::set<int>{7});
    EXPECT_EQ(MovieVolume(), 18);
  }
  // Hidden, the overlay stays hidden whatever the length does.
  Keys("w");
  const std::vector<Uint16> hidden = Screen();
  desktop.answer = {5000, 4000};
  CFakeClock::Advance(1000);
  Run();
  EXPECT_EQ(Screen(), hidden);
  Keys("w");
  // 4000 seconds are 66:40: the length that came in while the overlay was hidden appears as soon
  // as it is shown.
  EXPECT_EQ(MovieLength(), "66:40");
}

TEST_F(MediaScreensTest, MovieMenuWraps) {
  OpenMoviePlayer();
  Keys("L X");
  EXPECT_EQ(theApp.moviePlayView.menuSelection, 0) << "the overlay is hidden";
  // Left from icon 0 wraps to the last of the eight, 7, and right goes back to 0.
  Keys("w L");
  EXPECT_EQ(LitMovieIcons(), std::set<int>{7});
  Keys("X");
  EXPECT_EQ(LitMovieIcons(), std::set<int>{0});
  Keys("XXX");
  EXPECT_EQ(LitMovieIcons(), std::set<int>{3});
  const std::vector<Uint16> before = Screen();
  Keys("s R");  // no menu actions
  EXPECT_EQ(Screen(), before);
  Keys("B");
  ASSERT_EQ(theApp.currentViewMode, VIEW_MOVIE);
  // Opening the player again hides the overlay but does not touch the selection, which is still
  // the icon 3 chosen above.
  OpenMoviePlayer();
  EXPECT_FALSE(theApp.moviePlayView.overlayShown);
  Keys("w");
  EXPECT_EQ(LitMovieIcons(), std::set<int>{3}) << "the selection is kept";
}

TEST_F(MediaScreensTest, MovieTimerDrawsNothingWhileHidden) {
  CFakeStatus desktop;
  desktop.answer = {10000, 100};
  theApp.moviePlayer.setStatusSource(&desktop);
  OpenMoviePlayer();
  const std::vector<Uint16> hidden = Screen();
  // Counted after opening, so that the difference below is the work of the one tick alone.
  const int queries = desktop.queries;
  desktop.answer = {70000, 100};
  CFakeClock::Advance(1000);
  Run();
  EXPECT_EQ(desktop.queries, queries + 1) << "the status is refreshed all the same";
  EXPECT_EQ(Screen(), hidden);
  Keys("w");
  // 70 seconds, the newer answer: once shown, the overlay does not start from the old 10.
  EXPECT_EQ(MoviePosition(), "01:10");
}

TEST_F(MediaScreensTest, MovieWithoutItsStill) {
  // Removed before the player opens, so the screen comes up without it and must be plain black,
  // with nothing left of the view before.
  fs::remove("root/movie.png");
  OpenMoviePlayer();
  EXPECT_EQ(Screen(), std::vector<Uint16>(320 * 240, 0));
}

TEST_F(MediaScreensTest, MovieBrowserOptionStrip) {
  theApp.SetView(VIEW_MOVIE);
  // The strip's frames have one colour each, so a single pixel near the corner tells which one is
  // shown.
  const auto frame = [] { return IndexAt(PROBE_MOVIE_OPTION, 5, 5); };
  EXPECT_EQ(frame(), 0);
  // Three frames in a circle. The last press leaves frame 1 and not 0, so that the checks below
  // can tell a frame that was kept from one set back to the first.
  for (int expected : {1, 2, 0, 1}) {
    Keys("w");
    EXPECT_EQ(frame(), expected);
  }
  Keys("F");  // a skin reload keeps the frame
  EXPECT_EQ(frame(), 1);
  Keys("R R");  // sd, movies: the strip stays through the browsing
  ASSERT_EQ(theApp.movieView.browser.listing.path, "root/sd/movies");
  EXPECT_EQ(theApp.movieView.browser.listing.count, 2) << "x.avi, y.ogm";
  EXPECT_EQ(frame(), 1);
  // One down from x.avi is y.ogm, which opens in the player; coming back from there enters the
  // browser anew.
  Keys("D R");
  ASSERT_EQ(theApp.currentViewMode, VIEW_MOVIEPLAY);
  EXPECT_STREQ(theApp.moviePlayer.getName(), "y.ogm");
  Keys("B");
  ASSERT_EQ(theApp.currentViewMode, VIEW_MOVIE);
  EXPECT_EQ(frame(), 0) << "entering the browser shows the first frame";
}
