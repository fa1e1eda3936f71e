// TOVI Theme Studio
// CBusGuard: keeps a session bus that does not answer away from SDL while SDL starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// SDL registers on the session bus inside SDL_Init and waits for the bus without any limit: a bus
// that takes the connection and never answers keeps the window from ever opening. While a guard
// lives, a session bus that does not greet a client within kBudgetUs is hidden from the process
// (DBUS_SESSION_BUS_ADDRESS names no bus), so that SDL finds none at once and goes without the bus
// for the rest of the run. The variable is put back as it was when the guard goes, for the player
// models, whose own queries keep their deadline. A bus that answers is left to SDL as it is.
class CBusGuard {
 public:
  static constexpr uint64_t kBudgetUs = 200000;

  CBusGuard();
  ~CBusGuard();
  CBusGuard(const CBusGuard&) = delete;
  CBusGuard& operator=(const CBusGuard&) = delete;

 private:
  bool hidden_ = false;
  std::optional<std::string> kept_;  // the variable as it was; none while it was unset
};
