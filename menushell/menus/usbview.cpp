// TOVI Theme Studio
// CUSBView: the USB mode screen, where the user picks the storage a computer sees and then
// shows it as connected.
#include "menus/usbview.h"

#include "core/mainmenuapp.h"
#include "core/screenareas.h"

namespace {

// Moves a cursor between two storages in a list, and shows a centred picture in place of the list
// once B or Enter sets connected. Presses change view.cursor or connected, and OnDraw then paints
// the whole screen from that state. Back first drops the connected state and leaves the screen
// only on a press without it, while Menu leaves in either state.
constexpr int kStorages = 2;
constexpr int kUsbClock = 10;

}  // namespace

void CUSBView::Initialize(bool refresh) {
  body_ = theApp.InScreenFormat(theApp.LoadBackground(VIEW_USB));
  // Only the SD card and the internal storage can be handed to a computer.
  list.setUseEXT(false);
  list.loadImage("usb");
  // A new visit starts unconnected; a refresh in the middle of one must not drop the state.
  if (!refresh) connected = false;
}

void CUSBView::Exitialize(bool) {
  body_.reset();
  list.releaseImage();
}

void CUSBView::OnDraw(SDL_Surface* screen) {
  theApp.SetCPUClock(kUsbClock);
  // A computer holding the storage over the cable shows the screen connected as well.
  if (connected || theApp.devices.usbCable) {
    BlitAt(body_.get(), nullptr, screen, 0, 0);
    const SurfacePtr picture(theApp.LoadImage("usb", "connected", nullptr));
    if (picture != nullptr) {
      BlitAt(picture.get(), nullptr, screen, (kScreenWidth - picture->w) / 2,
             (kScreenHeight - picture->h) / 2);
    }
  } else {
    list.OnDraw(screen, body_.get(), view, &roots_, false);
  }
  theApp.Present(screen);
}

void CUSBView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CUSBView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  switch (button) {
    case BTN_UP:
    case BTN_UPLEFT:
    case BTN_UPRIGHT:
      OnCursorUp(screen);
      break;
    case BTN_DOWNLEFT:
    case BTN_DOWN:
    case BTN_DOWNRIGHT:
      OnCursorDown(screen);
      break;
    case BTN_MENU:
      Leave(VIEW_MAIN);
      break;
    case BTN_B:
    case BTN_ENTER:
      if (connected) break;
      connected = true;
      OnDraw(screen);
      theApp.PlaySound(SOUND_3);
      OnDraw(screen);
      break;
    case BTN_BACK:
      if (connected) {
        connected = false;
        OnDraw(screen);
      } else {
        Leave(VIEW_SETTING);
      }
      break;
    default:
      break;
  }
}

void CUSBView::OnJoystickUp(SDL_Surface*, uint8_t) {}

void CUSBView::OnCursorUp(SDL_Surface* screen) {
  // Adding kStorages first keeps the left side of % from going negative: from cursor 0, (0 + 2 -
  // 1) % 2 gives 1.
  view.cursor = (view.cursor + kStorages - 1) % kStorages;
  OnDraw(screen);
}

void CUSBView::OnCursorDown(SDL_Surface* screen) {
  view.cursor = (view.cursor + 1) % kStorages;
  OnDraw(screen);
}

void CUSBView::Leave(ViewMode to) {
  theApp.SwapReverse(true);
  theApp.SetView(to);
}
