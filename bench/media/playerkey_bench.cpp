// TOVI Theme Studio
// Keys on the player screens beside a media player on the bus that freezes, quits or is not
// there, in a prepared working directory (tools/workspace/prepare.sh), headless, on SDL's own
// clock; the player is the tests' own mpris_test_player on a private session bus of the
// benchmark's:
//   Key/SCREEN/PLAYER  one key (volume up) from its event to the whole frame it draws, through
//       the real event loop; SCREEN is music (the music player) or movie (the movie player with
//       its overlay shown), PLAYER one of
//         none    the bus without any player on it
//         frozen  a test player stopped (SIGSTOP) once the screen had shown its status
//         quits   a test player, just asked by the screen, ended (SIGKILL) right before the key
//         nobus   reference: no session bus at all, the least a key costs
// The time is the mean of the keys of a run; the counter worst_ms is its slowest key (the max
// statistic: the slowest of every run).
// Usage: playerkey_bench WORKSPACE [benchmark options]
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../studiomain.h"
#include "core/mainmenuapp.h"
#include "headlessstudio.h"
#include "media/privatebus.h"

namespace {

using Clock = std::chrono::steady_clock;

enum Player { NONE, FROZEN, QUITS, NO_BUS };

struct SCase {
  const char* name;
  ViewMode view;
  Player player;
};

const SCase caseList[] = {
    {"music/none", VIEW_MUSICPLAY, NONE},   {"music/frozen", VIEW_MUSICPLAY, FROZEN},
    {"music/quits", VIEW_MUSICPLAY, QUITS}, {"music/nobus", VIEW_MUSICPLAY, NO_BUS},
    {"movie/none", VIEW_MOVIEPLAY, NONE},   {"movie/frozen", VIEW_MOVIEPLAY, FROZEN},
    {"movie/quits", VIEW_MOVIEPLAY, QUITS}, {"movie/nobus", VIEW_MOVIEPLAY, NO_BUS},
};

const char kSong[] = "root/sd/music/Northern Lights/01 - Northern Road.mp3";
const char kFilm[] = "root/sd/movies/Harbour Lights.avi";
const std::vector<std::string> kPlayerOptions = {"--position", "61", "--length", "180",
                                                 "--playing"};
constexpr int kKeys = 40;
// How long the loop runs for a player to be asked and its answer to come: on opening a screen,
// and before each player quits.
constexpr auto kAnswerTime = std::chrono::milliseconds(150);
constexpr auto kBeforeQuitting = std::chrono::milliseconds(50);
// A key whose frame has not come by then counts as lost: the benchmark stops with an error.
constexpr auto kFrameLimit = std::chrono::seconds(5);

bool wholeFrame = false;  // the screen's whole frame was presented since the last key

void Push(SDLKey key, bool down) {
  SDL_Event event = {};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

// Turns the event loop for `time`, as it turns while the user looks at the screen.
void Turn(Clock::duration time) {
  const Clock::time_point end = Clock::now() + time;
  while (Clock::now() < end) theApp.MsgTurn();
}

// Presses `key` and turns the loop until the frame it draws is in the window; the time that took,
// or none when no frame came. The release is handed to the loop afterwards, untimed.
std::optional<Clock::duration> Press(SDLKey key) {
  wholeFrame = false;
  const Clock::time_point start = Clock::now();
  Push(key, true);
  while (!wholeFrame) {
    theApp.MsgTurn();
    if (Clock::now() - start > kFrameLimit) return std::nullopt;
  }
  const Clock::duration took = Clock::now() - start;
  Push(key, false);
  theApp.MsgTurn();
  return took;
}

void Open(ViewMode view) {
  if (view == VIEW_MUSICPLAY) {
    theApp.musicPlayer.play(kSong);
  } else {
    theApp.moviePlayer.play(kFilm);
  }
  theApp.SetView(view);
  if (view == VIEW_MOVIEPLAY && !theApp.moviePlayView.overlayShown) Press(SDLK_w);
}

void BM_Key(benchmark::State& state, const SCase* which) {
  CEnvironment environment;
  environment.Unset("DBUS_SESSION_BUS_ADDRESS");
  environment.Unset(CMprisStatus::kPlayerVariable);
  std::optional<CPrivateBus> bus;
  if (which->player != NO_BUS) {
    bus.emplace();
    if (bus->address().empty()) {
      state.SkipWithError(bus->error().c_str());
      return;
    }
  }
  pid_t player = -1;
  if (which->player == FROZEN && !bus->StartPlayer("benchplayer", kPlayerOptions, &player)) {
    state.SkipWithError(bus->error().c_str());
    return;
  }
  Open(which->view);
  Turn(kAnswerTime);
  Press(SDLK_f);  // the player's status on the screen
  if (player > 0) kill(player, SIGSTOP);

  Clock::duration worst{};
  for (auto _ : state) {
    if (which->player == QUITS) {
      if (!bus->StartPlayer("benchplayer", kPlayerOptions, &player)) {
        state.SkipWithError(bus->error().c_str());
        break;
      }
      Press(SDLK_f);  // asks the player
      Turn(kBeforeQuitting);
      Press(SDLK_f);  // shows its answer, and asks again
      bus->EndPlayer(player);
    }
    const std::optional<Clock::duration> took = Press(SDLK_f);
    if (!took) {
      state.SkipWithError("a key drew no frame");
      break;
    }
    worst = std::max(worst, *took);
    state.SetIterationTime(std::chrono::duration<double>(*took).count());
  }
  state.counters["worst_ms"] = std::chrono::duration<double, std::milli>(worst).count();
  // The next case starts from a loop with nothing of this one's bus left to come.
  if (player > 0 && which->player == FROZEN) kill(player, SIGCONT);
  bus.reset();
  Turn(kAnswerTime);
}

int Run(const std::string& workspace) {
  std::string error;
  if (!CHeadlessStudio::Enter(workspace, &error)) {
    std::fprintf(stderr, "playerkey_bench: %s\n", error.c_str());
    return 1;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // The application sends standard output and error to the null device: the figures go on where
  // they went.
  std::fflush(stdout);
  std::fflush(stderr);
  const int out = dup(STDOUT_FILENO), err = dup(STDERR_FILENO);
  theApp.SDL_Initialize();
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  close(out);
  close(err);
  theApp.SkinLoad();
  theApp.hooks.present = [](SDL_Surface* surface, int x, int y, int w, int h) {
    SDL_UpdateRect(surface, x, y, w, h);
    if (x == 0 && y == 0 && w == 0 && h == 0) wholeFrame = true;
  };
  for (const SCase& which : caseList) {
    benchmark::RegisterBenchmark((std::string("BM_Key/") + which.name).c_str(), BM_Key, &which)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kKeys)
        ->ComputeStatistics("max", [](const std::vector<double>& values) {
          return *std::max_element(values.begin(), values.end());
        });
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (theApp.currentView != nullptr) theApp.currentView->Exitialize(false);
  theApp.currentView = nullptr;
  theApp.SDL_Exitialize(-1);
  CHeadlessStudio::Leave();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return StudioBenchmarkMain(argc, argv, "playerkey_bench", Run); }
