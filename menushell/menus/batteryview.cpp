// TOVI Theme Studio
// CBatteryView: the battery screen, the charge level read from the battery device. The desktop
// has no battery, so Option steps through the three charge pictures of the skin instead.
#include "menus/batteryview.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/mainmenuapp.h"
#include "core/screenareas.h"
#include "tovi/tovi.h"

namespace {

// Shows the charge level as one of three frames of the skin's status picture. Each OnDraw takes a
// reading from the first of these devices that opens, and the value passes from ReadBatteryValue
// through BatteryValue to BatteryLevel, whose result picks the frame. The level field lasts
// between draws, so a draw without a reading shows the level set last.
const char* const batteryDeviceList[] = {"/dev/misc/batt", "/dev/batt"};

static_assert(kBatterySamples == CDevices::kBatterySamples, "the device seam gives one reading");

// Lower bounds of the levels: 758 and above is full, 718 to 757 is middle, 1 to 717 is low.
constexpr int kFullFrom = 758;
constexpr int kMiddleFrom = 718;

// One 2-byte sample; false when the device gave less.
bool ReadSample(int fd, uint16_t* sample) {
  ssize_t got;
  do {
    // A read interrupted by a signal before it got data fails with EINTR and is simply tried
    // again.
    got = read(fd, sample, sizeof(*sample));
  } while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(sizeof(*sample));
}

}  // namespace

int BatteryValue(const uint16_t* samples) {
  // The two indices start out different and stay so. When all six samples are equal they remain 0
  // and 1, so two separate samples are left out, not the same one twice.
  int largest = 0, smallest = 1;
  if (samples[smallest] > samples[largest]) std::swap(largest, smallest);
  int sum = samples[0] + samples[1];
  for (int i = 2; i < kBatterySamples; ++i) {
    sum += samples[i];
    if (samples[i] > samples[largest]) largest = i;
    if (samples[i] < samples[smallest]) smallest = i;
  }
  // Samples 700, 760, 720, 730, 740 and 710 add up to 4360; without 760 and 700 that leaves 2900,
  // and a quarter of it is 725, the middle level.
  return (sum - samples[largest] - samples[smallest]) / 4;
}

int BatteryLevel(int value, int current) {
  if (value >= kFullFrom) return 0;
  if (value >= kMiddleFrom) return 1;
  if (value > 0) return 2;
  return current;
}

int ReadBatteryValue(int fd) {
  uint16_t samples[kBatterySamples];
  for (uint16_t& sample : samples) {
    // A short reading would leave samples unset; it counts as no reading.
    if (!ReadSample(fd, &sample)) return 0;
  }
  // Sent only once all six samples are in; its result does not affect the reading just taken.
  ioctl(fd, kBatteryRequest, 1);
  return BatteryValue(samples);
}

void CBatteryView::Initialize(bool) {
  body_ = theApp.InScreenFormat(theApp.LoadBackground(VIEW_BATTERY));
  status_.reset(theApp.LoadImage("battery", "status", nullptr));
}

void CBatteryView::Exitialize(bool) {
  body_.reset();
  status_.reset();
}

void CBatteryView::OnDraw(SDL_Surface* screen) {
  BlitAt(body_.get(), nullptr, screen, 0, 0);

  int value = 0;
  bool answered = false;
  for (const char* device : batteryDeviceList) {
    const int fd = open(device, O_RDWR);
    if (fd < 0) continue;
    value = ReadBatteryValue(fd);
    close(fd);
    answered = true;
    break;
  }
  // The desktop has no battery device: the one the designer put in the console answers instead.
  uint16_t samples[kBatterySamples];
  if (!answered && theApp.devices.BatterySamples(samples)) value = BatteryValue(samples);
  level = BatteryLevel(value, level);

  if (!theApp.config.skinUse) theApp.OnPrintMessage(screen, 124, 70, "Charge Level", 255, 255, 255);
  if (status_ != nullptr) {
    const int w = status_->w, h = status_->h / 3;
    SDL_Rect frame = {0, static_cast<Sint16>(level * h), static_cast<Uint16>(w),
                      static_cast<Uint16>(h)};
    BlitAt(status_.get(), &frame, screen, (kScreenWidth - w) / 2, (kScreenHeight - h) / 2);
  }
  theApp.Present(screen);
}

void CBatteryView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CBatteryView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  switch (button) {
    case BTN_MENU:
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_MAIN);
      break;
    case BTN_BACK:
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_SETTING);
      break;
    case BTN_OPTION:
      // OnDraw reads the device again, so the stepped level shows only when that gives no reading.
      level = (level + 1) % 3;
      OnDraw(screen);
      break;
    default:
      break;
  }
}

void CBatteryView::OnJoystickUp(SDL_Surface*, uint8_t) {}
