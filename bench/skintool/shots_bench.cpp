// TOVI Theme Studio
// skintool shots benchmarks in a prepared working directory (tools/workspace/prepare.sh),
// headless, meant to run on one core (bench/run.sh pins it):
//   Shots/SKIN: `skintool shots` whole in this process for the default theme or the sample skin
//       Ember: the headless studio started, every state of the table reached with the element
//       outlines on and photographed, each picture, the contact sheet, the preview and the
//       coverage report written into a temporary folder.
//   ShotsFloor/SKIN: the same start and the same states reached through the real screens, with
//       nothing measured, photographed or written.
// The counter `states` is the number of states in the table.
// Usage: shots_bench WORKSPACE [benchmark options]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "../studiomain.h"
#include "core/mainmenuapp.h"
#include "core/statelist.h"
#include "headlessstudio.h"
#include "skinshots.h"

namespace {

namespace fs = std::filesystem;

std::string workspace;
std::string folder;  // where the shots go, removed at the end
bool failed = false;

void Fail(benchmark::State& state, const std::string& why) {
  state.SkipWithError(why.c_str());
  failed = true;
}

// Every run starts as the program does, on an application object made afresh in the working
// directory: what a run before left in it (the screen last used in each media section) would
// change the way through the screens. Not timed.
bool FreshStart(benchmark::State& state) {
  state.PauseTiming();
  std::string error;
  const bool entered = CHeadlessStudio::Enter(workspace, &error);
  if (!entered) Fail(state, error);
  state.ResumeTiming();
  return entered;
}

void Count(benchmark::State& state) {
  state.counters["states"] = static_cast<double>(ScreenStates().size());
}

void BM_Shots(benchmark::State& state, const char* skin) {
  for (auto _ : state) {
    if (!FreshStart(state)) break;
    CCoverage coverage;
    std::string error;
    if (!TakeSkinShots({skin, folder, false}, ScreenStates(), &coverage, &error)) {
      Fail(state, error);
      break;
    }
  }
  Count(state);
}

void BM_ShotsFloor(benchmark::State& state, const char* skin) {
  for (auto _ : state) {
    if (!FreshStart(state)) break;
    CHeadlessStudio studio;
    std::string error;
    if (!studio.Start(skin, EFFECT_NONE, &error)) {
      Fail(state, error);
      break;
    }
    for (const SScreenState& screenState : ScreenStates()) {
      if (!ReachState(screenState, &error)) {
        Fail(state, error);
        break;
      }
    }
    studio.Stop();
  }
  Count(state);
}

int Run() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string problem;
  if (!CHeadlessStudio::Enter(workspace, &problem)) {
    std::cerr << "shots_bench: " << problem << std::endl;
    return 1;
  }
  char temp[] = "/tmp/shots_bench-XXXXXX";
  if (mkdtemp(temp) == nullptr) {
    std::cerr << "shots_bench: no temporary folder" << std::endl;
    return 1;
  }
  folder = temp;
  for (const auto& [name, skin] :
       {std::make_pair("default", ""), std::make_pair("Ember", "Ember")}) {
    benchmark::RegisterBenchmark((std::string("BM_Shots/") + name).c_str(), BM_Shots, skin)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("BM_ShotsFloor/") + name).c_str(), BM_ShotsFloor,
                                 skin)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  fs::remove_all(folder, error);
  CHeadlessStudio::Leave();
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  return StudioBenchmarkMain(argc, argv, "shots_bench", [](const std::string& work) {
    workspace = work;
    return Run();
  });
}
