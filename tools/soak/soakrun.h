// TOVI Theme Studio
// CSoakRun: presses seeded random console buttons in the running studio for a given time, with a
// watchdog that reports the screen and the last buttons when the event loop stops turning, and
// samples of resident memory.
#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class CSoakRun {
 public:
  struct SOptions {
    unsigned seed = 1;
    int seconds = 120;
    // The loop counts as hung when it has not turned for this long.
    int hangSeconds = 20;
    // The most resident memory may grow from the end of the first third of the run to its end.
    long growthLimitKb = 16 * 1024;
    // Where the figures and reports go (the studio sends its own output to the null device).
    FILE* report = stdout;
  };

  explicit CSoakRun(const SOptions& options);
  // Runs the studio, which must be started and showing its first screen; 0 when nothing went
  // wrong, else 1 with the reason printed.
  int Run();

 private:
  struct SSample {
    int second;
    long residentKb;
  };

  void Press(SDLKey key, SDLKey with);
  void Watch();
  static long ResidentKb();
  std::string LastButtons();

  SOptions options_;
  std::atomic<long> turns_{0};
  std::atomic<bool> done_{false};
  std::mutex lastLock_;
  std::vector<std::string> last_;  // the last 50 buttons, oldest first
  long pressed_ = 0;
  long updateQuits_ = 0;
  std::set<int> visited_;
  std::vector<SSample> samples_;
};
