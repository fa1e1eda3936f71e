// TOVI Theme Studio
// CMainMenuApp: the event loop, joystick and stick mapping, auto-repeat and the screen timer.
#include <unistd.h>

#include "core/mainmenuapp.h"
#include "draw/clock.h"

namespace {

constexpr uint32_t kFirstRepeatMs = 400;
constexpr uint32_t kRepeatMs = 50;
constexpr int kImmediateTick = 1000;  // user event code asking for OnTimerProc at once
constexpr Uint8 kQuitButton = 8;      // raw PC button 8 of joystick 0, with --enable-terminate

// PC joystick buttons 0..10 to console buttons; higher buttons pass unchanged.
const uint8_t joystickButtonMap[11] = {
    BTN_A, BTN_OPTION, BTN_BACK,    BTN_B,     BTN_MARK,  BTN_MENU,
    BTN_L, BTN_R,      BTN_VOLDOWN, BTN_VOLUP, BTN_ENTER,
};

// New stick direction by [axis][zone][current direction]; 8 is centred.
const uint8_t axisMap[2][3][9] = {
    {
        {1, 1, 2, 3, 3, 3, 2, 1, 2},  // axis 0, left
        {0, 0, 8, 4, 4, 4, 8, 0, 8},  // axis 0, centre
        {7, 7, 6, 5, 5, 5, 6, 7, 6},  // axis 0, right
    },
    {
        {0, 1, 1, 1, 0, 7, 7, 7, 0},  // axis 1, up
        {8, 2, 2, 2, 8, 6, 6, 6, 8},  // axis 1, centre
        {4, 3, 3, 3, 4, 5, 5, 5, 4},  // axis 1, down
    },
};

// Gives the zone index for axisMap. A value of -3000 still counts as centred while 3000 already
// counts as right or down, so the centre runs from -3000 to 2999.
int AxisZone(Sint16 value) {
  if (value < -3000) return 0;
  if (value >= 3000) return 2;
  return 1;
}

}  // namespace

uint8_t CMainMenuApp::MapJoystickButton(uint8_t button) {
  return button < sizeof(joystickButtonMap) ? joystickButtonMap[button] : button;
}

void CMainMenuApp::MsgProc() {
  while (!MsgTurn()) {
  }
}

// Takes at most one event per turn, so the timer is checked between events even while more of them
// wait. A held button repeats only in a turn that found the queue empty.
bool CMainMenuApp::MsgTurn() {
  usleep(1);
  if (hooks.turnStarts) hooks.turnStarts();
  SDL_Event event;
  bool quit = false;
  if (SDL_PollEvent(&event)) {
    quit = HandleEvent(&event);
  } else if (buttonReleased == 0) {
    CheckRepeat();
  }
  if (timerInterval != 0) CheckTimer();
  if (hooks.turnEnds) hooks.turnEnds();
  return quit;
}

// Branches that pass an event on use currentView without a null check, so a screen must be active
// before events come here.
bool CMainMenuApp::HandleEvent(SDL_Event* event) {
  // A release is no new act: the key that asked for the held frame is let go of after it.
  switch (event->type) {
    case SDL_KEYDOWN:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYAXISMOTION:
      // Runs before the event is dispatched, so an AddTimer or RemoveTimer the screen calls in
      // response has the last word. The held interval starts again in full, and any stick motion
      // counts, even within one zone.
      if (heldTimer != 0) AddTimer(heldTimer);
      break;
    default:
      break;
  }
  switch (event->type) {
    case SDL_QUIT:
      return true;
    case SDL_KEYDOWN: {
      const SDL_keysym& key = event->key.keysym;
      if ((key.sym == SDLK_c && (key.mod & KMOD_CTRL)) || (terminateEnabled && key.sym == SDLK_q)) {
        return true;
      }
      // A hook that returns true keeps the key from the screen. The quit keys are tested first, so
      // no hook can take them.
      if (!hooks.key || !hooks.key(key.sym, key.mod)) currentView->OnProc(screen, event);
      return false;
    }
    case SDL_KEYUP:
      if (!hooks.keyUp || !hooks.keyUp(event->key.keysym.sym)) currentView->OnProc(screen, event);
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (!hooks.mouseDown ||
          !hooks.mouseDown(event->button.button, event->button.x, event->button.y)) {
        currentView->OnProc(screen, event);
      }
      return false;
    case SDL_JOYBUTTONDOWN:
      // Must read the raw numbers before they are rewritten below: with terminateEnabled off, the
      // same button 8 goes on as BTN_VOLDOWN.
      if (terminateEnabled && event->jbutton.which == 0 && event->jbutton.button == kQuitButton) {
        return true;
      }
      event->jbutton.which = 0;
      event->jbutton.button = MapJoystickButton(event->jbutton.button);
      PassButton(event);
      return false;
    case SDL_JOYBUTTONUP:
      event->jbutton.which = 0;
      event->jbutton.button = MapJoystickButton(event->jbutton.button);
      PassButton(event);
      return false;
    case SDL_JOYAXISMOTION:
      HandleAxis(event->jaxis);
      return false;
    case SDL_USEREVENT:
      // This tick is extra: timerDue does not move, so the regular timer keeps its schedule.
      if (event->user.code == kImmediateTick) {
        currentView->OnTimerProc(screen);
      } else {
        currentView->OnProc(screen, event);
      }
      return false;
    default:
      currentView->OnProc(screen, event);
      return false;
  }
}

// The screen handles the event first, so the 400 ms before the first repeat count from the end of
// its work. Only the latest press is remembered, and the release of any button ends the repeat.
void CMainMenuApp::PassButton(SDL_Event* event) {
  currentView->OnProc(screen, event);
  if (event->type == SDL_JOYBUTTONDOWN) {
    buttonReleased = 0;
    heldButton = event->jbutton.button;
    nextRepeat = CClock::Ticks() + kFirstRepeatMs;
  } else {
    buttonReleased = 1;
  }
}

void CMainMenuApp::HandleAxis(const SDL_JoyAxisEvent& axis) {
  // Joysticks past the state table have no stick state.
  if (axis.axis > 1 || axis.which >= sizeof(axisState)) return;
  const uint8_t oldState = axisState[axis.which];
  // The old direction carries the other axis's part. From centred (8), axis 0 at -5000 gives 2;
  // axis 1 at -5000 then turns 2 into 1, and axis 0 back at centre turns 1 into 0.
  const uint8_t newState = axisMap[axis.axis][AxisZone(axis.value)][oldState];
  if (newState == oldState) return;
  axisState[axis.which] = newState;

  SDL_Event synthesised = {};
  synthesised.jbutton.which = 0;
  if (newState != BTN_NONE) {
    synthesised.type = SDL_JOYBUTTONDOWN;
    synthesised.jbutton.button = newState;
    synthesised.jbutton.state = SDL_PRESSED;
    PassButton(&synthesised);
  }
  if (oldState != BTN_NONE) {
    synthesised.type = SDL_JOYBUTTONUP;
    synthesised.jbutton.button = oldState;
    synthesised.jbutton.state = SDL_RELEASED;
    PassButton(&synthesised);
  }
}

// Calls OnJoystickDown directly, bypassing PassButton, so heldButton stays as it is. The current
// screen's mode is asked each time, since the screen may have changed while the button was held.
void CMainMenuApp::CheckRepeat() {
  if (!CClock::Reached(CClock::Ticks(), nextRepeat)) return;
  bool repeats = false;
  switch (heldButton) {
    case BTN_UP:
    case BTN_LEFT:
    case BTN_DOWN:
    case BTN_RIGHT:
      repeats = true;
      break;
    case BTN_A:
    case BTN_OPTION:
      repeats = currentView->GetMode() == MODE_SYSTEM;
      break;
    case BTN_L:
    case BTN_R:
      repeats = currentView->GetMode() == MODE_EBOOKTEXT;
      break;
    default:
      break;
  }
  if (repeats) currentView->OnJoystickDown(screen, heldButton);
  nextRepeat = CClock::Ticks() + kRepeatMs;
}

void CMainMenuApp::CheckTimer() {
  const uint32_t before = CClock::Ticks();
  if (!CClock::Reached(before, timerDue)) return;
  currentView->OnTimerProc(screen);
  // Stepping from the due time avoids drift: with interval 100, a tick due at 1000 but run at 1020
  // is next due at 1100. Run at 1350, 1100 is already past, so the next one is set 100 after the
  // present time.
  timerDue += timerInterval;
  // Missed ticks are dropped rather than delivered in a burst.
  if (!CClock::Reached(timerDue, before)) timerDue = CClock::Ticks() + timerInterval;
}

// There is a single timer: a new call replaces the running one, and an interval of 0 leaves it
// off.
int CMainMenuApp::AddTimer(unsigned interval) {
  heldTimer = 0;
  timerInterval = interval;
  timerDue = CClock::Ticks() + interval;
  return 0;
}

void CMainMenuApp::RemoveTimer() {
  timerInterval = 0;
  heldTimer = 0;
}

void CMainMenuApp::HoldTimerUntilInput() {
  // Also protects a hold already in force: a second call finds timerInterval at 0 and must not
  // overwrite heldTimer with it.
  if (timerInterval == 0) return;
  heldTimer = timerInterval;
  timerInterval = 0;
}
