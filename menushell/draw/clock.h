// TOVI Theme Studio
// CClock: the one source of time for timers, auto-repeat and waits, replaceable by tests.
#pragma once

#include <cstdint>
#include <functional>

class CClock {
 public:
  using TicksFn = uint32_t (*)();
  using WaitFn = void (*)(uint32_t ms);

  // Milliseconds since SDL started (SDL_GetTicks unless replaced).
  static uint32_t Ticks();
  // Blocks for `ms` milliseconds (SDL_Delay unless replaced).
  static void Wait(uint32_t ms);
  // Replaces the time source; null restores SDL's.
  static void SetSource(TicksFn ticks, WaitFn wait);
  // Called on the event loop's thread at the start of every Wait, whatever the time source; when
  // it returns true the wait ends at once and no time passes. Empty (as at start): every wait
  // takes its time. The state list looks at a notice during its wait here, and skips the waits of
  // the screens it passes on its way.
  using WaitHook = std::function<bool(uint32_t ms)>;
  static void SetWaitHook(WaitHook hook);
  // True once `now` has reached `due`; tick counts wrap after 49 days.
  static bool Reached(uint32_t now, uint32_t due) { return static_cast<int32_t>(now - due) >= 0; }

 private:
  static TicksFn ticks_;
  static WaitFn wait_;
  static WaitHook hook_;
};
