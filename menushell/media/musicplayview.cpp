// TOVI Theme Studio
// CMusicPlayView: the music player screen.
#include "media/musicplayview.h"

#include <algorithm>
#include <utility>

#include "core/mainmenuapp.h"
#include "core/screenareas.h"
#include "draw/blit.h"

namespace {

// The time: large digits ending at x 210 on row 59.
constexpr int kTimeRight = 210;
constexpr int kTimeTop = 59;
constexpr int kTimeHeight = 14;
// The stream line: small digits ending at x 190 on row 45.
constexpr int kStreamRight = 190;
constexpr int kStreamTop = 45;
// The progress track and bar are centred across the screen on this row.
constexpr int kBarCentreY = 167;
// The white bar drawn when the skin has none.
constexpr int kPlainBarWidth = 283;
constexpr int kPlainBarHeight = 6;
// Cells of the status and equalizer strips when the pictures are missing.
constexpr int kStatusCellW = 41, kStatusCellH = 13;
constexpr int kEqualizerRowW = 89, kEqualizerRowH = 13;
constexpr int kMenuCell = 18;
constexpr int kMenuTop = 197;
constexpr int kCaptionTop = 221;
constexpr int kTextX = 23;

// The status strip's rows.
enum { ROW_STEREO = 0, ROW_MONO = 1, ROW_REPEAT = 2, ROW_REPEAT_ALL = 3, ROW_INFO = 4 };

// Blits the `row`th of `rows` equal rows of `strip`, the `column`th of `columns` columns, at
// (x, y); `cellW` x `cellH` stands in for the cell when there is no strip.
void BlitCell(SDL_Surface* strip, int column, int columns, int row, int rows, SDL_Surface* screen,
              int x, int y, int cellW, int cellH) {
  // The cell size follows the picture, so a skin may bring strips of another size: a status strip
  // of 82 x 65 with 2 columns and 5 rows gives cells of 41 x 13. `columns` and `rows` must not be
  // 0.
  if (strip != nullptr) {
    cellW = strip->w / columns;
    cellH = strip->h / rows;
  }
  SDL_Rect cell = {static_cast<Sint16>(cellW * column), static_cast<Sint16>(cellH * row),
                   static_cast<Uint16>(cellW), static_cast<Uint16>(cellH)};
  BlitAt(strip, &cell, screen, x, y);
}

}  // namespace

void CMusicPlayView::Initialize(bool refresh) {
  background = theApp.LoadBackground(VIEW_MUSICPLAY);
  const SurfacePtr frame(theApp.LoadImage("music", "statusframe", nullptr));
  if (frame != nullptr && background != nullptr) {
    BlitAt(frame.get(), nullptr, background.get(), kScreenWidth - frame->w, 0);
  }
  // The frame is laid on at full depth first, as before.
  background = theApp.InScreenFormat(std::move(background));
  progress.reset(theApp.LoadImage("music", "progress", nullptr));
  progressBar.reset(theApp.LoadImage("music", "progressbar", nullptr));
  if (progressBar == nullptr) {
    progressBar.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, kPlainBarWidth, kPlainBarHeight, 16,
                                           0xF800, 0x07E0, 0x001F, 0));
    if (progressBar != nullptr) {
      FillRect(progressBar.get(), nullptr, SDL_MapRGB(progressBar->format, 255, 255, 255));
    }
  }
  equalizer.reset(theApp.LoadImage("music", "equalizer", nullptr));
  status.reset(theApp.LoadImage("music", "status", nullptr));
  volume.reset(theApp.LoadImage("music", "vol", nullptr));
  menuIcons.reset(theApp.LoadImage("music", "button", nullptr));
  menuFrame.reset(theApp.LoadImage("music", "menuframe", nullptr));
  lyricFrame.reset(theApp.LoadImage("music", "lyricframe", nullptr));
  CPlayerView::Initialize(refresh);
  if (!refresh) menuShown = false;
}

void CMusicPlayView::Exitialize(bool refresh) {
  CPlayerView::Exitialize(refresh);
  background.reset();
  progress.reset();
  progressBar.reset();
  equalizer.reset();
  status.reset();
  volume.reset();
  menuIcons.reset();
  menuFrame.reset();
  lyricFrame.reset();
}

void CMusicPlayView::drawPlayStatus(SDL_Surface* screen) {
  CMusicPlayer& player = theApp.musicPlayer;
  // Must come before the getSongInfo calls, so that the time and the bar show the same, current
  // status.
  player.updateStatus();
  DrawTime(screen, player.getSongInfo(INFO_POSITION), player.getSongInfo(INFO_LENGTH));
  DrawBar(screen, player.getSongInfo(INFO_PROGRESS));
}

void CMusicPlayView::DrawTime(SDL_Surface* screen, int position, int length) {
  CopyArea(background.get(), screen, 0, kTimeTop, kTimeRight, kTimeHeight);
  // Right to left: the length as minutes:seconds, the separator, the position the same way.
  int x = kTimeRight;
  x -= drawLargeNumber(screen, length % 60, x, kTimeTop, 2);
  x -= largeDigits.DrawMark(screen, 100, 4, x, kTimeTop);
  x -= drawLargeNumber(screen, length / 60, x, kTimeTop, 2);
  x -= largeDigits.DrawMark(screen, 104, 6, x, kTimeTop);
  x -= drawLargeNumber(screen, position % 60, x, kTimeTop, 2);
  x -= largeDigits.DrawMark(screen, 100, 4, x, kTimeTop);
  drawLargeNumber(screen, position / 60, x, kTimeTop, 2);
  // The whole area: a time narrower than the last leaves the old one's left end to be cleared.
  theApp.PresentClipped(screen, 0, kTimeTop, kTimeRight, kTimeHeight);
}

void CMusicPlayView::DrawBar(SDL_Surface* screen, int progress) {
  if (progressBar == nullptr) return;
  const int w = progressBar->w, h = progressBar->h;
  const int left = (kScreenWidth - w) / 2, top = kBarCentreY - h / 2;
  CopyArea(background.get(), screen, left, top, w, h);
  if (this->progress != nullptr) {
    // The part of the track under the bar, the track placed as OnDraw places it.
    const SDL_Surface* track = this->progress.get();
    const int trackLeft = (kScreenWidth - track->w) / 2, trackTop = kBarCentreY - track->h / 2;
    const int fromX = std::max(left, trackLeft), fromY = std::max(top, trackTop);
    const int width = left + w - fromX, height = top + h - fromY;
    if (width > 0 && height > 0) {
      SDL_Rect part = {static_cast<Sint16>(fromX - trackLeft),
                       static_cast<Sint16>(fromY - trackTop), static_cast<Uint16>(width),
                       static_cast<Uint16>(height)};
      BlitAt(this->progress.get(), &part, screen, fromX, fromY);
    }
  }
  const int filled = static_cast<int>(static_cast<long long>(progress) * w / 1000);
  if (filled > 0) {
    SDL_Rect part = {0, 0, static_cast<Uint16>(std::min(filled, w)), static_cast<Uint16>(h)};
    BlitAt(progressBar.get(), &part, screen, left, top);
  }
  theApp.PresentClipped(screen, left, top, w, h);
}

void CMusicPlayView::DrawStreamLine(SDL_Surface* screen) {
  const CMusicPlayer& player = theApp.musicPlayer;
  // Starts 20 past the edge to leave room for the first mark, so the digits after it end at
  // kStreamRight. The line is built from right to left like the time.
  int x = kStreamRight + 20;
  x -= smallDigits.DrawMark(screen, 67, 20, x, kStreamTop);
  // Whole thousands only: 44100 shows as 44.
  x -= drawSmallNumber(screen, player.getSongInfo(INFO_SAMPLERATE) / 1000, x, kStreamTop, 1);
  x -= smallDigits.DrawMark(screen, 63, 4, x, kStreamTop);
  x -= smallDigits.DrawMark(screen, 87, 27, x, kStreamTop);
  drawSmallNumber(screen, player.getSongInfo(INFO_BITRATE) / 1000, x, kStreamTop, 1);
}

void CMusicPlayView::DrawIndicators(SDL_Surface* screen) {
  const CMusicPlayer& player = theApp.musicPlayer;
  const int mode = player.getSongInfo(INFO_PLAYMODE);
  SDL_Surface* strip = status.get();
  // Column 1 of the strip is the lit state, column 0 the unlit one.
  const auto cell = [&](int on, int row, int x, int y) {
    BlitCell(strip, on ? 1 : 0, 2, row, 5, screen, x, y, kStatusCellW, kStatusCellH);
  };
  // This cell is lit in both cases; the channel count only picks the row, and any count other than
  // 2 shows as mono.
  cell(1, player.getSongInfo(INFO_CHANNELS) == 2 ? ROW_STEREO : ROW_MONO, 222, 41);
  cell(infoShown, ROW_INFO, 270, 41);
  // Mode 0 lights neither repeat cell, mode 1 only the first, mode 2 both.
  cell(mode != 0, ROW_REPEAT, 222, 59);
  cell(mode == 2, ROW_REPEAT_ALL, 270, 59);
  // One column of eleven rows, one for each equalizer preset.
  BlitCell(equalizer.get(), 0, 1, player.getSongInfo(INFO_EQUALIZER), 11, screen, 222, 77,
           kEqualizerRowW, kEqualizerRowH);
  const int level = player.getSongInfo(INFO_VOLUME);
  // Rounds up to tens, so any volume above 0 shows at least one step: 1 to 10 give 1, 45 gives 5,
  // 100 gives 10. The picture is then cut to 27 plus 6 for each step, 57 wide at 45.
  const int steps = level <= 0 ? 0 : std::min(10, (level - 1) / 10 + 1);
  SDL_Rect shown = {0, 0, static_cast<Uint16>(6 * steps + 27), 16};
  BlitAt(volume.get(), &shown, screen, 222, 94);
}

void CMusicPlayView::DrawSongLines(SDL_Surface* screen) {
  const CMusicPlayer& player = theApp.musicPlayer;
  if (infoShown) {
    const char* album = player.getTitleInfo(2);
    DrawName(screen, kTextX, 129, album, "album");
    // The title sits above the album, or takes its row when there is none, leaving no gap over the
    // name.
    DrawName(screen, kTextX, album != nullptr ? 115 : 129, player.getTitleInfo(0), "title");
  }
  DrawName(screen, kTextX, 143, player.getTitleInfo(3), "name");
}

void CMusicPlayView::DrawMenu(SDL_Surface* screen) {
  static const int menupos[kMenuIcons] = {22, 48, 74, 100, 126, 152, 178, 204, 230, 284};
  if (!menuShown) {
    if (lyricFrame != nullptr) {
      BlitAt(lyricFrame.get(), nullptr, screen, 0, kScreenHeight - lyricFrame->h);
    }
    return;
  }
  if (menuFrame != nullptr)
    BlitAt(menuFrame.get(), nullptr, screen, 0, kScreenHeight - menuFrame->h);
  if (menuIcons == nullptr) return;
  for (int i = 0; i < kMenuIcons; ++i) {
    // The picture holds a row of plain icons, a row of selected ones, then one caption row for
    // each icon. For selection 8 the caption is at 36 + 144 = 180.
    SDL_Rect icon = {static_cast<Sint16>(kMenuCell * i),
                     static_cast<Sint16>(i == menuSelection ? kMenuCell : 0), kMenuCell, kMenuCell};
    BlitAt(menuIcons.get(), &icon, screen, menupos[i], kMenuTop);
  }
  SDL_Rect caption = {0, static_cast<Sint16>(2 * kMenuCell + kMenuCell * menuSelection),
                      static_cast<Uint16>(menuIcons->w), kMenuCell};
  BlitAt(menuIcons.get(), &caption, screen, (kScreenWidth - menuIcons->w) / 2, kCaptionTop);
}

void CMusicPlayView::OnDraw(SDL_Surface* screen) {
  BlitAt(background.get(), nullptr, screen, 0, 0);
  drawPlayStatus(screen);
  DrawStreamLine(screen);
  DrawIndicators(screen);
  if (progress != nullptr) {
    BlitAt(progress.get(), nullptr, screen, (kScreenWidth - progress->w) / 2,
           kBarCentreY - progress->h / 2);
  }
  DrawSongLines(screen);
  DrawMenu(screen);
  // Again, so that the time and the bar lie over the frames.
  drawPlayStatus(screen);
  theApp.Present(screen);
}

void CMusicPlayView::actionMenu(SDL_Surface* screen) {
  if (menuSelection == 8) {
    infoShown = !infoShown;
  } else if (menuSelection == 9) {
    // A negative value advances the preset, from 10 back to 0.
    theApp.musicPlayer.setSongInfo(INFO_EQUALIZER, -1);
  } else {
    return;
  }
  OnDraw(screen);
}

void CMusicPlayView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  // Buttons the shared handler reports as handled never reach the switch.
  if (PressShared(screen, button)) return;
  switch (button) {
    case BTN_LEFT:
    case BTN_RIGHT:
      if (menuShown) moveMenu(screen, button == BTN_LEFT ? -1 : 1);
      break;
    case BTN_B:
      if (menuShown) actionMenu(screen);
      break;
    case BTN_ENTER:
      // With the menu open ENTER does the same as B; only with it closed does it reach the model.
      if (menuShown) {
        actionMenu(screen);
      } else {
        Model().sendCommand(2);
      }
      break;
    case BTN_OPTION:
      menuShown = !menuShown;
      OnDraw(screen);
      break;
    default:
      break;
  }
}

CMediaPlayer& CMusicPlayView::Model() const { return theApp.musicPlayer; }
