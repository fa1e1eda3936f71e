// TOVI Theme Studio
// CSettingView: the settings menu, eight icons leading to the device screens and the credits.
#include "menus/settingview.h"

#include "core/mainmenuapp.h"

namespace {

// Position of the USB entry in screenList, compared with menu.cursor, so it has to move when that
// list is reordered.
constexpr int kUsbIcon = 2;

// Indexed directly by menu.cursor with no range check, so the order must follow the icons and the
// cursor must stay within 0 to 7.
const ViewMode screenList[8] = {VIEW_TESTMODE,   VIEW_BATTERY, VIEW_USB,    VIEW_TVOUT,
                                VIEW_INFOMATION, VIEW_LCD,     VIEW_SYSTEM, VIEW_CREDITS};

}  // namespace

// On a refresh the timer is neither added here nor removed in Exitialize, so the running one
// carries on. Setting redrawMark to -1 matches no icon, whatever was drawn before.
void CSettingView::Initialize(bool refresh) {
  menu.Load(VIEW_SETTING);
  redrawMark = -1;
  if (!refresh) theApp.AddTimer(static_cast<unsigned>(theApp.skin.settingAnimation.delay));
}

void CSettingView::Exitialize(bool refresh) {
  menu.Free();
  if (!refresh) theApp.RemoveTimer();
}

void CSettingView::OnTimerProc(SDL_Surface* screen) {
  if (menu.Animating(theApp.skin.settingAnimation)) OnDraw(screen);
}

// redrawMark takes the cursor position after a draw that reports success; otherwise the old mark
// stands for the next attempt.
void CSettingView::OnDraw(SDL_Surface* screen) {
  if (menu.Draw(screen, redrawMark, theApp.skin.settingAnimation)) redrawMark = menu.cursor;
}

void CSettingView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CSettingView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  if (CIconMenu::Steer(*this, screen, button)) return;
  switch (button) {
    case BTN_B:
    case BTN_ENTER:
      OnMoveSub_Execute(screen);
      break;
    case BTN_MENU:
    case BTN_BACK:
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_MAIN);
      break;
    default:
      break;
  }
}

void CSettingView::OnCursorUp(SDL_Surface* screen) {
  if (menu.Up()) OnDraw(screen);
}

void CSettingView::OnCursorDown(SDL_Surface* screen) {
  if (menu.Down()) OnDraw(screen);
}

void CSettingView::OnCursorLeft(SDL_Surface* screen) {
  if (menu.Left()) OnDraw(screen);
}

void CSettingView::OnCursorRight(SDL_Surface* screen) {
  if (menu.Right()) OnDraw(screen);
}

void CSettingView::OnMoveSub_Execute(SDL_Surface*) {
  // USB storage mode and the USB network cannot run at once.
  if (menu.cursor == kUsbIcon && theApp.config.usbNetEnable != 0) {
    theApp.PlaySound(SOUND_0);
    return;
  }
  menu.Open(screenList);
}
