// TOVI Theme Studio
// CSoakRun: seeded random console buttons through the real event loop.
#include "soakrun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "core/mainmenuapp.h"
#include "core/viewlist.h"

namespace {

// Keys of the console buttons (the keyboard's map). Left out: Ctrl+C and the designer's F8, F11
// and F12, which quit, export or end the program rather than press a button.
// The weights favour moving and choosing over leaving, so the walk reaches the deeper screens.
// `with` is a second button held together with the first (the test mode pages on L with R).
// The key SDLK_UNKNOWN opens the update screen instead: no screen leads there, the console shows it
// after a system update, and its B and Back end the program, which the soak takes as that screen's
// answer and goes on from the main menu.
struct SButtonKey {
  SDLKey key;
  const char* name;
  double weight;
  SDLKey with = SDLK_UNKNOWN;
};

const SButtonKey buttonKeyList[] = {
    {SDLK_UP, "UP", 4},
    {SDLK_DOWN, "DOWN", 4},
    {SDLK_LEFT, "LEFT", 3},
    {SDLK_RIGHT, "RIGHT", 3},
    {SDLK_HOME, "MENU", 0.5},
    {SDLK_SPACE, "B", 4},
    {SDLK_RETURN, "ENTER", 2},
    {SDLK_ESCAPE, "BACK", 1},
    {SDLK_PAGEUP, "L", 1},
    {SDLK_PAGEDOWN, "R", 1},
    {SDLK_a, "A", 1},
    {SDLK_w, "OPTION", 1},
    {SDLK_d, "VOLDOWN", 0.5},
    {SDLK_f, "VOLUP", 0.5},
    {SDLK_c, "MARK", 1},
    {SDLK_PAGEUP, "L+R", 0.5, SDLK_PAGEDOWN},
    {SDLK_UNKNOWN, "UPDATE", 0.02},
};

constexpr size_t kLastButtons = 50;

void PushKey(SDLKey key, bool down) {
  SDL_Event event = {};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

}  // namespace

CSoakRun::CSoakRun(const SOptions& options) : options_(options) {}

long CSoakRun::ResidentKb() {
  long pages = 0, resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return -1;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
  std::fclose(statm);
  return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string CSoakRun::LastButtons() {
  std::lock_guard<std::mutex> lock(lastLock_);
  std::string text;
  for (const std::string& name : last_) text += name + " ";
  return text;
}

void CSoakRun::Press(SDLKey key, SDLKey with) {
  PushKey(key, true);
  if (with != SDLK_UNKNOWN) {
    PushKey(with, true);
    PushKey(with, false);
  }
  PushKey(key, false);
}

void CSoakRun::Watch() {
  long seen = -1;
  auto turned = std::chrono::steady_clock::now();
  while (!done_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long turns = turns_;
    const auto now = std::chrono::steady_clock::now();
    if (turns != seen) {
      seen = turns;
      turned = now;
    } else if (now - turned > std::chrono::seconds(options_.hangSeconds)) {
      std::fprintf(options_.report,
                   "soak: HANG: the event loop has not turned for %d s on screen %s\n"
                   "soak: the last buttons, oldest first: %s\n",
                   options_.hangSeconds, ScreenName(theApp.currentViewMode).c_str(),
                   LastButtons().c_str());
      std::fflush(options_.report);
      std::abort();
    }
  }
}

int CSoakRun::Run() {
  std::mt19937 random(options_.seed);
  std::vector<double> weights;
  for (const SButtonKey& button : buttonKeyList) weights.push_back(button.weight);
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  std::uniform_int_distribution<int> wait(1, 30);  // turns of the loop between two buttons
  std::thread watchdog(&CSoakRun::Watch, this);

  const auto start = std::chrono::steady_clock::now();
  int nextSample = 0;
  int status = 0;
  for (;;) {
    const int second = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start)
            .count());
    if (second >= nextSample) {
      samples_.push_back({second, ResidentKb()});
      std::fprintf(options_.report,
                   "soak: %4d s  %ld buttons  %zu screens  resident %ld kB  on %s\n", second,
                   pressed_, visited_.size(), samples_.back().residentKb,
                   ScreenName(theApp.currentViewMode).c_str());
      std::fflush(options_.report);
      nextSample += 10;
    }
    if (second >= options_.seconds) break;

    const SButtonKey& button = buttonKeyList[pick(random)];
    {
      std::lock_guard<std::mutex> lock(lastLock_);
      last_.push_back(std::string(button.name) + "@" + ScreenName(theApp.currentViewMode).c_str());
      if (last_.size() > kLastButtons) last_.erase(last_.begin());
    }
    if (button.key == SDLK_UNKNOWN) {
      theApp.SetView(VIEW_UPDATE);
    } else {
      Press(button.key, button.with);
    }
    ++pressed_;
    for (int turn = wait(random); turn > 0; --turn) {
      visited_.insert(theApp.currentViewMode);
      const bool quit = theApp.MsgTurn();
      if (quit && theApp.currentViewMode == VIEW_UPDATE) {
        ++updateQuits_;
        theApp.SetView(VIEW_MAIN);
      } else if (quit) {
        std::fprintf(options_.report,
                     "soak: the event loop was asked to quit on screen %s; last buttons: %s\n",
                     ScreenName(theApp.currentViewMode).c_str(), LastButtons().c_str());
        status = 1;
        break;
      }
      ++turns_;
      visited_.insert(theApp.currentViewMode);
    }
    if (status != 0) break;
  }
  done_ = true;
  watchdog.join();

  std::string names;
  for (const int id : visited_) names += ScreenName(static_cast<ViewMode>(id)) + " ";
  std::fprintf(options_.report,
               "soak: seed %u, %d s: %ld buttons, %ld loop turns, %zu of %d screens visited: %s\n"
               "soak: the update screen ended the loop %ld times, as its B and Back do\n",
               options_.seed, options_.seconds, pressed_, turns_.load(), visited_.size(),
               kViewCount, names.c_str(), updateQuits_);
  // Resident memory at the first minute, the fifth and every tenth, and at the end.
  std::string minutes;
  for (const SSample& sample : samples_) {
    const int minute = sample.second / 60;
    if ((sample.second % 60 < 10 &&
         (minute == 1 || minute == 5 || (minute > 0 && minute % 10 == 0))) ||
        &sample == &samples_.back()) {
      minutes +=
          " " + std::to_string(sample.second) + " s " + std::to_string(sample.residentKb) + " kB,";
    }
  }
  if (!minutes.empty()) minutes.pop_back();
  std::fprintf(options_.report,
               "soak: resident memory at minutes 1, 5, every tenth and the end:%s\n",
               minutes.c_str());
  // Memory after the first third of the run (the start-up and first visits of every screen)
  // against the end.
  const SSample* settled = nullptr;
  for (const SSample& sample : samples_) {
    if (settled == nullptr && sample.second >= options_.seconds / 3) settled = &sample;
  }
  if (settled != nullptr && samples_.size() >= 2) {
    const long growth = samples_.back().residentKb - settled->residentKb;
    std::fprintf(options_.report,
                 "soak: resident %ld kB at %d s, %ld kB at %d s (growth %ld kB, limit %ld kB)\n",
                 settled->residentKb, settled->second, samples_.back().residentKb,
                 samples_.back().second, growth, options_.growthLimitKb);
    if (growth > options_.growthLimitKb) {
      std::fprintf(options_.report, "soak: resident memory kept growing\n");
      status = 1;
    }
  }
  std::fflush(options_.report);
  return status;
}
