// TOVI Theme Studio
// CFakeClock: a tick source tests move by hand; waits advance it instead of sleeping.
#pragma once

#include <cstdint>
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

 private:
  static uint32_t Ticks();
  static void Wait(uint32_t ms);
  static uint32_t now_;
  static std::vector<uint32_t> waits_;
};
