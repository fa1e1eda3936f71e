// TOVI Theme Studio
// A benchmark that cannot run is skipped with its reason, and the program's exit status says so.
#pragma once

#include <benchmark/benchmark.h>

// Whether any benchmark of this program could not run.
inline bool& BenchmarkFailed() {
  static bool failed = false;
  return failed;
}

inline void Fail(benchmark::State& state, const char* why) {
  BenchmarkFailed() = true;
  state.SkipWithError(why);
}
