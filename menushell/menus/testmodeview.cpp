// TOVI Theme Studio
// CTestModeView: the factory test: a page with the serial number, the button test and five plain
// colour pages, each left by holding L and pressing R (or the other way round).
#include "menus/testmodeview.h"

#include <utility>

#include "core/mainmenuapp.h"
#include "core/screenareas.h"
#include "draw/blit.h"
#include "menus/devicescreen.h"

const SDL_Rect rectButton[19] = {
    {53, 102, 23, 23},   // BTN_UP
    {20, 102, 23, 23},   // BTN_UPLEFT
    {20, 132, 23, 23},   // BTN_LEFT
    {20, 163, 23, 23},   // BTN_DOWNLEFT
    {53, 163, 23, 23},   // BTN_DOWN
    {86, 163, 23, 23},   // BTN_DOWNRIGHT
    {86, 132, 23, 23},   // BTN_RIGHT
    {86, 102, 23, 23},   // BTN_UPRIGHT
    {264, 203, 33, 11},  // BTN_MENU
    {208, 203, 33, 11},  // BTN_MARK
    {20, 67, 89, 23},    // BTN_L
    {208, 67, 89, 23},   // BTN_R
    {208, 136, 23, 23},  // BTN_A
    {274, 136, 23, 23},  // BTN_B
    {242, 163, 23, 23},  // BTN_BACK
    {242, 102, 23, 23},  // BTN_OPTION
    {76, 203, 33, 11},   // BTN_VOLUP
    {20, 203, 33, 11},   // BTN_VOLDOWN
    {53, 132, 23, 23},   // BTN_ENTER
};

namespace {

constexpr int kButtons = 19;
const char kPrompt[] = "Press L Button + R Button";

// Stands in for a missing button picture: white for released, black for held.
SurfacePtr Replacement(Uint16 colour) {
  SurfacePtr surface(SDL_CreateRGBSurface(SDL_SWSURFACE, kScreenWidth, kScreenHeight, 16, 0xF800,
                                          0x07E0, 0x001F, 0));
  if (surface == nullptr) return nullptr;
  FillRect(surface.get(), nullptr, colour);
  // Over a skin's own page the plain surfaces only tint the buttons.
  if (theApp.config.skinUse) SDL_SetAlpha(surface.get(), SDL_SRCALPHA, 128);
  return surface;
}

struct SPageColour {
  Uint8 red, green, blue;  // the page
  Uint8 text;              // grey level of the prompt
};

// Pages 3 to 7.
const SPageColour pageList[5] = {
    {0, 0, 0, 255}, {255, 255, 255, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0},
};

}  // namespace

void CTestModeView::Initialize(bool refresh) {
  body_ = theApp.LoadBackground(VIEW_TESTMODE);
  const SurfacePtr frame(theApp.LoadImage("tmode", "buttonframe", nullptr));
  if (frame != nullptr && body_ != nullptr) BlitSurface(frame.get(), nullptr, body_.get(), nullptr);
  // The frame is laid on at full depth first, as before.
  body_ = theApp.InScreenFormat(std::move(body_));
  buttonUp_.reset(theApp.LoadImage("tmode", "buttonup", nullptr));
  if (buttonUp_ == nullptr) buttonUp_ = Replacement(0xFFFF);
  buttonDown_.reset(theApp.LoadImage("tmode", "buttondown", nullptr));
  if (buttonDown_ == nullptr) buttonDown_ = Replacement(0x0000);
  if (refresh) {
    // The button page only draws what changed; after a skin reload it must be drawn whole.
    if (page == PAGE_BUTTONS) page = PAGE_BUTTONS_FULL;
    return;
  }
  page = PAGE_SERIAL;
  for (int i = 0; i < kButtons; ++i) pressed[i] = shown[i] = false;
}

void CTestModeView::Exitialize(bool) {
  body_.reset();
  buttonUp_.reset();
  buttonDown_.reset();
}

void CTestModeView::DrawButtons(SDL_Surface* screen, bool all) {
  for (int i = 0; i < kButtons; ++i) {
    if (!all && pressed[i] == shown[i]) continue;
    SDL_Rect area = rectButton[i];
    if (!all) CopyArea(body_.get(), screen, area.x, area.y, area.w, area.h);
    BlitAt(pressed[i] ? buttonDown_.get() : buttonUp_.get(), &area, screen, area.x, area.y);
    if (!all) theApp.PresentClipped(screen, area.x, area.y, area.w, area.h);
    shown[i] = pressed[i];
  }
}

void CTestModeView::OnDraw(SDL_Surface* screen) {
  auto prompt = [screen](Uint8 grey) {
    theApp.OnPrintMessage(screen, 20, 20, kPrompt, grey, grey, grey);
  };
  switch (page) {
    case PAGE_SERIAL: {
      FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
      prompt(0);
      theApp.Present(screen);
      unsigned char serial[kSerialLength];
      theApp.ReadSerial(serial);
      char text[kSerialTextSize];
      FormatSerial(serial, text);
      theApp.OnPrintMessage(screen, 20, 60, text, 0, 0, 0);
      theApp.Present(screen);
      break;
    }
    case PAGE_BUTTONS_FULL:
      BlitAt(body_.get(), nullptr, screen, 0, 0);
      DrawButtons(screen, true);
      theApp.Present(screen);
      page = PAGE_BUTTONS;
      break;
    case PAGE_BUTTONS:
      DrawButtons(screen, false);
      break;
    default: {
      const SPageColour& colour = pageList[page - 3];
      FillRect(screen, nullptr, SDL_MapRGB(screen->format, colour.red, colour.green, colour.blue));
      prompt(colour.text);
      theApp.Present(screen);
      break;
    }
  }
}

void CTestModeView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CTestModeView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  if (button < kButtons) pressed[button] = true;
  if (!(pressed[BTN_L] && pressed[BTN_R])) {
    if (page == PAGE_BUTTONS) OnDraw(screen);
    return;
  }
  if (page == PAGE_LAST) {
    theApp.SwapReverse(true);
    theApp.SetView(VIEW_SETTING);
    return;
  }
  ++page;
  for (bool& held : pressed) held = false;
  OnDraw(screen);
}

void CTestModeView::OnJoystickUp(SDL_Surface* screen, uint8_t button) {
  if (button < kButtons) pressed[button] = false;
  if (page == PAGE_BUTTONS) OnDraw(screen);
}
