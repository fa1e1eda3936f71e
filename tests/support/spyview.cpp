// TOVI Theme Studio
// CSpyView: a screen that writes down every call the framework makes on it.
#include "support/spyview.h"

#include <utility>

// Appends one short word to a shared log for each framework call, so a test can compare the order
// of calls as a list of strings.
void CSpyView::Initialize(bool refresh) { log.push_back(refresh ? "init1" : "init0"); }
void CSpyView::Exitialize(bool refresh) { log.push_back(refresh ? "exit1" : "exit0"); }
void CSpyView::OnTimerProc(SDL_Surface*) { log.push_back("timer"); }

void CSpyView::OnDraw(SDL_Surface* screen) {
  log.push_back("draw");
  SDL_FillRect(screen, nullptr, fill);
}

// Key and joystick button events get no word here, but like the others they still go on to
// Dispatch.
void CSpyView::OnProc(SDL_Surface* screen, SDL_Event* event) {
  if (event->type != SDL_KEYDOWN && event->type != SDL_KEYUP && event->type != SDL_JOYBUTTONDOWN &&
      event->type != SDL_JOYBUTTONUP) {
    log.push_back("event" + std::to_string(event->type));
  }
  Dispatch(screen, event);
}

void CSpyView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  log.push_back("down" + std::to_string(button));
}

void CSpyView::OnJoystickUp(SDL_Surface*, uint8_t button) {
  log.push_back("up" + std::to_string(button));
}

// The exchange leaves an empty log behind, so the next Take returns just the calls made since this
// one.
std::vector<std::string> CSpyView::Take() { return std::exchange(log, {}); }
