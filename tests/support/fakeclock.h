// TOVI Theme Studio
// CFakeClock: a tick source tests move by hand; waits advance it instead of sleeping.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CFakeClock {
 public:
  // Routes CClock to the fake, starting at `start` ms.
  static void Install(uint32_t start = 1000);
  // Gives CClock back to SDL.
  static void Uninstall();
  static void Advance(uint32_t ms) { now_ += ms; }
  static uint32_t Now() { return now_; }
  // Every wait since Install, in order.
  static const std::vector<uint32_t>& Waits() { return waits_; }
  // Called at every wait, before the clock moves on: a test can look at the screen there.
  static std::function<void(uint32_t ms)> onWait;

 private:
  static uint32_t Ticks();
  static void Wait(uint32_t ms);
  static uint32_t now_;
  static std::vector<uint32_t> waits_;
};
