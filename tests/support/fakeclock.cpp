// TOVI Theme Studio
// CFakeClock: a tick source tests move by hand; waits advance it instead of sleeping.
#include "support/fakeclock.h"

#include "draw/clock.h"

uint32_t CFakeClock::now_ = 0;
std::vector<uint32_t> CFakeClock::waits_;
std::function<void(uint32_t)> CFakeClock::onWait;

void CFakeClock::Install(uint32_t start) {
  now_ = start;
  waits_.clear();
  onWait = nullptr;
  CClock::SetSource(&CFakeClock::Ticks, &CFakeClock::Wait);
}

void CFakeClock::Uninstall() { CClock::SetSource(nullptr, nullptr); }

uint32_t CFakeClock::Ticks() { return now_; }

void CFakeClock::Wait(uint32_t ms) {
  waits_.push_back(ms);
  if (onWait) onWait(ms);
  now_ += ms;
}
