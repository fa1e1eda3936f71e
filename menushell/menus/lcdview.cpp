// TOVI Theme Studio
// CLCDView: the LCD timing screen, and the stored timing applied at start-up.
#include "menus/lcdview.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <cstdio>

#include "core/mainmenuapp.h"
#include "core/screenareas.h"
#include "draw/blit.h"
#include "platform/inifile.h"
#include "tovi/tovi.h"

namespace {

// Lets the user try LCD timing steps while keeping the timing field, the display and the settings
// file in step. ApplyLCDTiming goes from the file to the field and the display, a left or right
// press from the field to the display, and SaveTiming from the field to the file. The drawn flag
// separates the first full painting from later ones, which repaint just the scale. Every way out
// saves or restores the step before it calls Leave.
const char kSettingsFile[] = "root/common.ini";
constexpr unsigned kTimingSteps = 14;
constexpr int kDefaultTiming = 8;

constexpr uint16_t kSetTiming = 7;
constexpr uint16_t kReadTiming = 8;

// The scale: step s sits at x 23 + 21 s, the scale's middle row at y 164.
constexpr int kFirstStepX = 23;
constexpr int kStepPitch = 21;
constexpr int kScaleY = 164;
constexpr int kImageY = 100;  // middle row of the test picture
constexpr int kHintY = 196;

// Without a skin mark the pointer is a white block of this size.
constexpr int kMarkWidth = 6;
constexpr int kMarkHeight = 12;

int Clamp(int step) { return std::clamp(step, 0, static_cast<int>(kTimingSteps) - 1); }

}  // namespace

int VideoControl(uint16_t command, uint32_t value) {
  // The command and its value take the first two words; the other seven stay zero.
  uint32_t request[9] = {};
  request[0] = command;
  request[1] = value;
  return ioctl(SDL_videofd, kVideoControlRequest, request);
}

void CLCDView::ApplyLCDTiming() {
  INI_Open(kSettingsFile);
  // The cast keeps the low byte, so a stored -1 becomes 255, fails the range check below and is
  // replaced by step 8.
  unsigned saved = static_cast<uint8_t>(INI_ReadInt("display", "lcdtiming", kDefaultTiming));
  INI_Close();
  if (saved >= kTimingSteps) saved = kDefaultTiming;
  timing = static_cast<int>(saved);

  // A failed request returns -1, which as an unsigned number is far above 13, so the display is
  // then taken to show step 8. A saved 8 sends nothing in that case, while any other step is still
  // sent.
  unsigned shown = static_cast<unsigned>(VideoControl(kReadTiming, 0));
  if (shown >= kTimingSteps) shown = kDefaultTiming;
  if (shown == saved) return;
  VideoControl(kSetTiming, saved);
  std::printf("Apply LCD Timing\n");
}

void CLCDView::Initialize(bool) {
  body_ = theApp.InScreenFormat(theApp.LoadBackground(VIEW_LCD));
  gauge_.reset(theApp.LoadImage("lcd", "gauge", nullptr));
  image_.reset(theApp.LoadImage("lcd", "image", nullptr));
  button_.reset(theApp.LoadImage("lcd", "button", nullptr));
  mark_.reset(theApp.LoadImage("lcd", "mark", nullptr));
  if (mark_ == nullptr) {
    mark_.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, kMarkWidth, kMarkHeight, 16, 0xF800, 0x07E0,
                                     0x001F, 0));
    if (mark_ != nullptr) FillRect(mark_.get(), nullptr, 0xFFFF);
  }
  drawn = false;
}

void CLCDView::Exitialize(bool) {
  body_.reset();
  gauge_.reset();
  image_.reset();
  button_.reset();
  mark_.reset();
  drawn = false;
}

void CLCDView::OnDraw(SDL_Surface* screen) {
  if (!drawn) {
    BlitAt(body_.get(), nullptr, screen, 0, 0);
    if (image_ != nullptr) {
      BlitAt(image_.get(), nullptr, screen, (kScreenWidth - image_->w) / 2,
             kImageY - (image_->h + 1) / 2);
    }
    if (button_ != nullptr) {
      const int w = button_->w, half = button_->h / 2;
      SDL_Rect upper = {0, 0, static_cast<Uint16>(w), static_cast<Uint16>(half)};
      SDL_Rect lower = {0, static_cast<Sint16>(half), static_cast<Uint16>(w),
                        static_cast<Uint16>(half)};
      BlitAt(button_.get(), &upper, screen, kScreenWidth / 2 - w, kHintY);
      BlitAt(button_.get(), &lower, screen, kScreenWidth / 2, kHintY);
    }
  }

  const int markW = mark_ != nullptr ? mark_->w : 0, markH = mark_ != nullptr ? mark_->h : 0;
  const int markY = kScaleY - markH / 2;
  // A mark taller than the scale reaches outside it, so its old place is cleared as well.
  if (drawn) CopyArea(body_.get(), screen, 0, markY, kScreenWidth, markH);
  if (gauge_ != nullptr) {
    const int x = (kScreenWidth - gauge_->w) / 2, y = kScaleY - gauge_->h / 2;
    if (drawn) CopyArea(body_.get(), screen, x, y, gauge_->w, gauge_->h);
    BlitAt(gauge_.get(), nullptr, screen, x, y);
  }
  BlitAt(mark_.get(), nullptr, screen, kFirstStepX + kStepPitch * timing - markW / 2, markY);

  if (drawn) {
    theApp.PresentClipped(screen, 0, markY, kScreenWidth, markH);
  } else {
    theApp.Present(screen);
    drawn = true;
  }
}

void CLCDView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CLCDView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  switch (button) {
    case BTN_LEFT:
    case BTN_RIGHT:
      timing += button == BTN_LEFT ? -1 : 1;
      theApp.PlaySound(SOUND_4);
      // The scale does not wrap: a right press at 13 gives 14, which goes back to 13. The sound,
      // the request and the redraw follow even at the ends.
      timing = Clamp(timing);
      VideoControl(kSetTiming, static_cast<uint32_t>(timing));
      OnDraw(screen);
      break;
    case BTN_B:
      SaveTiming();
      Leave(VIEW_SETTING);
      break;
    case BTN_MENU:
      // Reads the file again, which drops the step tried out in the timing field as well as on the
      // display.
      ApplyLCDTiming();
      Leave(VIEW_MAIN);
      break;
    case BTN_BACK:
      ApplyLCDTiming();
      Leave(VIEW_SETTING);
      break;
    default:
      break;
  }
}

void CLCDView::OnJoystickUp(SDL_Surface*, uint8_t) {}

void CLCDView::SaveTiming() {
  timing = Clamp(timing);
  INI_Open(kSettingsFile);
  INI_WriteInt("display", "lcdtiming", timing);
  if (INI_Close()) return;
  theApp.ReportFailure("Save LCD Timing failed");
  ApplyLCDTiming();
}

void CLCDView::Leave(ViewMode to) {
  // The outgoing picture of the transition must be drawn in full.
  drawn = false;
  theApp.SwapReverse(true);
  theApp.SetView(to);
}
