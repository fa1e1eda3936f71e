// TOVI Theme Studio
// CClock: SDL's tick counter and delay behind a seam.
#include "draw/clock.h"

#include <SDL.h>

#include <utility>

static uint32_t SdlTicks() { return SDL_GetTicks(); }
static void SdlWait(uint32_t ms) { SDL_Delay(ms); }

CClock::TicksFn CClock::ticks_ = SdlTicks;
CClock::WaitFn CClock::wait_ = SdlWait;
CClock::WaitHook CClock::hook_;

uint32_t CClock::Ticks() { return ticks_(); }

void CClock::Wait(uint32_t ms) {
  // An empty hook tests false here; calling an empty std::function would throw.
  if (hook_ && hook_(ms)) return;
  wait_(ms);
}

void CClock::SetWaitHook(WaitHook hook) { hook_ = std::move(hook); }

void CClock::SetSource(TicksFn ticks, WaitFn wait) {
  // Each null is replaced on its own: SetSource(fake, nullptr) fakes the ticks but still sleeps
  // through SDL_Delay.
  ticks_ = ticks != nullptr ? ticks : SdlTicks;
  wait_ = wait != nullptr ? wait : SdlWait;
}
