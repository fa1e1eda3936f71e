// TOVI Theme Studio
// CClock: SDL's tick counter and delay behind a seam.
#include "draw/clock.h"

#include <SDL.h>

static uint32_t SdlTicks() { return SDL_GetTicks(); }
static void SdlWait(uint32_t ms) { SDL_Delay(ms); }

CClock::TicksFn CClock::ticks_ = SdlTicks;
CClock::WaitFn CClock::wait_ = SdlWait;

uint32_t CClock::Ticks() { return ticks_(); }
void CClock::Wait(uint32_t ms) { wait_(ms); }

void CClock::SetSource(TicksFn ticks, WaitFn wait) {
  ticks_ = ticks != nullptr ? ticks : SdlTicks;
  wait_ = wait != nullptr ? wait : SdlWait;
}
