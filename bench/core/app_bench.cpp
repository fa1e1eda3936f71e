// TOVI Theme Studio
// Application benchmarks in a prepared working directory (tools/workspace/prepare.sh), headless:
//   StartUp: menushell spawned until the first frame of its main menu reaches the window, in
//       turns with startfloor, the bare SDL 1.2 program (SDL_Init, SDL_SetVideoMode, one
//       SDL_Flip); both timed alike from outside by firstframe, preloaded into each. Counters
//       start_ms and floor_ms: the medians of the two series.
//   StartUpSilentBus: the same with a session bus that takes the connection and never answers.
//   Switch/FROM>TO: one screen switch with the effect off, on the default theme. The headless
//       studio's clock skips the waits the screens ask for; the counter wait_ms is their sum.
//   ReloadKey: F11 on the main menu with the sample skin Ember, the key press whole; ReloadSkin
//       and ReloadCheck are its two parts (the skin read and the screen set up again; the check).
//   Export vs ExportPng: the export of Ember into a package, against libpng encoding exactly the
//       pictures the export writes as PNG, with the exporter's settings.
// Usage: app_bench WORKSPACE [benchmark options]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "../studiomain.h"
#include "core/mainmenuapp.h"
#include "headlessstudio.h"
#include "skin/skinexport.h"
#include "studio/skinreport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char kSkin[] = "Ember";
const char kSong[] = "root/sd/music/Northern Lights/01 - Northern Road.mp3";
const char kFilm[] = "root/sd/movies/Harbour Lights.avi";
const char kPhotos[] = "root/sd/photos";
const char kPhoto[] = "meadow_640x480.jpg";
const char kBook[] = "root/sd/books/story.txt";
// Packages the export benchmarks write, beside the skin; removed at the end.
const char kPackage[] = "skin/.app_bench.vqs";
const char kPngFile[] = "skin/.app_bench.png";
constexpr int kSpawnLimitMs = 20000;

std::string program;       // menushell, beside this program
std::string floorProgram;  // startfloor, beside it
std::string firstFrame;    // the library that ends menushell at its first frame, in the lib folder
CHeadlessStudio studio;
std::string studioSkin = "?";  // the skin the studio was started with; "?" before a start
SDirInfomation photos;

bool failed = false;  // a benchmark could not run: the program's status says so

void Fail(benchmark::State& state, const char* why) {
  state.SkipWithError(why);
  failed = true;
}

// ---- Start-up ------------------------------------------------------------------------------

// Time from the spawn to the first whole frame (firstframe, preloaded, writes that moment to
// descriptor 3 and ends the process there) of `path` in the working directory, with
// DBUS_SESSION_BUS_ADDRESS `bus` when given; negative when it did not get there within the limit.
double SecondsToFirstFrame(const std::string& path, const std::string& bus = "") {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::strncmp(*variable, "LD_PRELOAD=", 11) == 0) continue;
    if (!bus.empty() && std::strncmp(*variable, "DBUS_SESSION_BUS_ADDRESS=", 25) == 0) continue;
    variables.push_back(*variable);
  }
  variables.push_back("LD_PRELOAD=" + firstFrame);
  if (!bus.empty()) variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string name = path;
  char* argv[] = {name.data(), nullptr};

  // Both ends above descriptor 3, so that handing the writing end over as 3 always makes a copy
  // the child keeps open (the originals close on exec).
  int ends[2];
  if (pipe(ends) != 0) return -1;
  const int readEnd = fcntl(ends[0], F_DUPFD_CLOEXEC, 10);
  const int writeEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
  close(ends[0]);
  close(ends[1]);
  if (readEnd < 0 || writeEnd < 0) {
    if (readEnd >= 0) close(readEnd);
    if (writeEnd >= 0) close(writeEnd);
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writeEnd, 3);
  timespec spawned = {};
  clock_gettime(CLOCK_MONOTONIC, &spawned);
  pid_t child = 0;
  const bool started = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(writeEnd);
  if (!started) {
    close(readEnd);
    return -1;
  }
  // A program that never presents a whole frame would run on: it is given a limit, then ended.
  int64_t moment = 0;
  pollfd frame = {readEnd, POLLIN, 0};
  const bool told = poll(&frame, 1, kSpawnLimitMs) == 1 &&
                    read(readEnd, &moment, sizeof(moment)) == static_cast<ssize_t>(sizeof(moment));
  close(readEnd);
  if (!told) kill(child, SIGKILL);
  int status = 0;
  const bool ended =
      waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!told || !ended) return -1;
  return static_cast<double>(moment - (int64_t{spawned.tv_sec} * 1000000000 + spawned.tv_nsec)) /
         1e9;
}

double MedianMs(std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  const size_t n = seconds.size();
  return n == 0 ? 0
                : 1e3 * (n % 2 == 1 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2);
}

// Starts of menushell (beside `bus` when given) and of startfloor taken in turns, the floor first
// every other time, so that both meet the same state of the machine. The time is menushell's;
// the counters are the medians of both series, which bench/run.sh sets side by side.
void TimeStartAgainstFloor(benchmark::State& state, const std::string& bus) {
  if (!fs::is_regular_file(firstFrame)) {
    Fail(state, "no libfirstframe.so in the build's lib folder");
    return;
  }
  std::vector<double> starts, floors;
  for (auto _ : state) {
    const bool floorFirst = starts.size() % 2 == 1;
    const double before = floorFirst ? SecondsToFirstFrame(floorProgram) : 0;
    const double start = SecondsToFirstFrame(program, bus);
    const double after = floorFirst ? 0 : SecondsToFirstFrame(floorProgram);
    const double floor = floorFirst ? before : after;
    if (start < 0 || floor < 0) {
      Fail(state, start < 0 ? "menushell did not reach its first frame"
                            : "startfloor did not reach its first frame");
      return;
    }
    state.SetIterationTime(start);
    starts.push_back(start);
    floors.push_back(floor);
  }
  state.counters["start_ms"] = MedianMs(starts);
  state.counters["floor_ms"] = MedianMs(floors);
}

void BM_StartUp(benchmark::State& state) { TimeStartAgainstFloor(state, ""); }
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

// The same start beside a session bus that takes the connection and never answers: a socket of
// the benchmark's own that only listens. The floor runs without it: beside such a bus the bare
// program never opens its window at all.
void BM_StartUpSilentBus(benchmark::State& state) {
  const std::string path = (fs::temp_directory_path() / "app_bench-silent-bus").string();
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
  unlink(path.c_str());
  const int silent = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (silent < 0 || bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(silent, 64) != 0) {
    Fail(state, "no socket for the silent bus");
  } else {
    TimeStartAgainstFloor(state, "unix:path=" + path);
  }
  if (silent >= 0) close(silent);
  unlink(path.c_str());
}
BENCHMARK(BM_StartUpSilentBus)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// ---- The headless studio ---------------------------------------------------------------------

// The studio running with `skin` ("" for the default theme), effect off, on the main menu.
bool Use(const std::string& skin, benchmark::State& state) {
  if (studioSkin != skin) {
    studio.Stop();
    std::string error;
    if (!studio.Start(skin, EFFECT_NONE, &error)) {
      studioSkin = "?";
      Fail(state, error.c_str());
      return false;
    }
    studioSkin = skin;
    theApp.startViewMode = VIEW_MAIN;
  }
  return true;
}

void Settle() {
  while (theApp.photoViewer.Working()) usleep(200);
}

// ---- Screen switches -------------------------------------------------------------------------

struct SSwitch {
  const char* name;
  ViewMode parent;
  ViewMode child;
  void (*prepare)();  // what the handler opening the child does before its switch; not timed
};

void PlaySong() { theApp.musicPlayer.play(kSong); }
void PlayFilm() { theApp.moviePlayer.play(kFilm); }
void OpenPhoto() {
  theApp.photoViewer.listing = &photos;
  for (int i = 0; i < photos.count; ++i) {
    if (photos.entries[i].name == kPhoto) theApp.photoViewer.LoadImage(i);
  }
  Settle();
}

// From the main menu into each section, from the settings menu into each of its screens, and on
// into the screens the sections open: every screen of the shell is a child once.
const SSwitch switchList[] = {
    {"main>movie", VIEW_MAIN, VIEW_MOVIE, nullptr},
    {"main>game", VIEW_MAIN, VIEW_GAME, nullptr},
    {"main>music", VIEW_MAIN, VIEW_MUSIC, nullptr},
    {"main>photo", VIEW_MAIN, VIEW_PHOTO, nullptr},
    {"main>ebook", VIEW_MAIN, VIEW_EBOOK, nullptr},
    {"main>explorer", VIEW_MAIN, VIEW_EXPLORER, nullptr},
    {"main>utility", VIEW_MAIN, VIEW_UTILITY, nullptr},
    {"main>setting", VIEW_MAIN, VIEW_SETTING, nullptr},
    {"setting>testmode", VIEW_SETTING, VIEW_TESTMODE, nullptr},
    {"setting>battery", VIEW_SETTING, VIEW_BATTERY, nullptr},
    {"setting>usb", VIEW_SETTING, VIEW_USB, nullptr},
    {"setting>tvout", VIEW_SETTING, VIEW_TVOUT, nullptr},
    {"setting>infomation", VIEW_SETTING, VIEW_INFOMATION, nullptr},
    {"setting>lcd", VIEW_SETTING, VIEW_LCD, nullptr},
    {"setting>system", VIEW_SETTING, VIEW_SYSTEM, nullptr},
    {"setting>credits", VIEW_SETTING, VIEW_CREDITS, nullptr},
    {"setting>update", VIEW_SETTING, VIEW_UPDATE, nullptr},
    {"music>musicplay", VIEW_MUSIC, VIEW_MUSICPLAY, PlaySong},
    {"movie>movieplay", VIEW_MOVIE, VIEW_MOVIEPLAY, PlayFilm},
    {"photo>photoimage", VIEW_PHOTO, VIEW_PHOTOIMAGE, OpenPhoto},
    {"ebook>ebooktext", VIEW_EBOOK, VIEW_EBOOKTEXT, nullptr},
    {"ebooktext>ebookmark", VIEW_EBOOKTEXT, VIEW_EBOOKMARK, nullptr},
    {"ebooktext>ebooksetting", VIEW_EBOOKTEXT, VIEW_EBOOKSETTING, nullptr},
    {"ebooksetting>ebookfont", VIEW_EBOOKSETTING, VIEW_EBOOKFONT, nullptr},
};

// Each section opens with its first screen, whatever an earlier benchmark left in its memory.
void ForgetSections() {
  theApp.lastMovieView = VIEW_MOVIE;
  theApp.lastMusicView = VIEW_MUSIC;
  theApp.lastPhotoView = VIEW_PHOTO;
  theApp.lastEBookView = VIEW_EBOOK;
}

// Makes `id` the current screen, untimed.
void Reach(ViewMode id) {
  ForgetSections();
  if (theApp.currentView == nullptr || theApp.currentViewMode != id) theApp.SetView(id);
}

// One switch: into the child when `back` is false, else from the child back to its parent, as
// the screens go back (the reverse direction).
void BM_Switch(benchmark::State& state, const SSwitch* which, bool back) {
  if (!Use("", state)) return;
  if (!theApp.ebookReader.TextLoad(kBook)) {
    Fail(state, "the demo book does not open (run tools/workspace/prepare.sh)");
    return;
  }
  // The waits of the timed switches alone.
  double waited = 0;
  bool timed = false;
  CHeadlessStudio::onWait = [&](uint32_t ms) {
    if (timed) waited += ms;
  };
  for (auto _ : state) {
    state.PauseTiming();
    timed = false;
    Reach(which->parent);
    if (which->prepare != nullptr) which->prepare();
    if (back) Reach(which->child);
    timed = true;
    state.ResumeTiming();
    if (back) {
      theApp.SwapReverse(true);
      theApp.SetView(which->parent);
    } else {
      theApp.SetView(which->child);
    }
  }
  CHeadlessStudio::onWait = nullptr;
  if (theApp.currentViewMode != (back ? which->parent : which->child)) {
    Fail(state, "the switch did not reach its screen");
  }
  // A label rather than a counter: the CSV output wants the same counters on every row.
  const auto iterations = std::max<benchmark::IterationCount>(state.iterations(), 1);
  state.SetLabel("waits skipped " + std::to_string(static_cast<long>(waited / iterations)) + " ms");
  Reach(VIEW_MAIN);
}

// ---- F11 -------------------------------------------------------------------------------------

bool OnMainWithSkin(benchmark::State& state) {
  if (!Use(kSkin, state)) return false;
  Reach(VIEW_MAIN);
  return true;
}

void BM_ReloadKey(benchmark::State& state) {
  if (!OnMainWithSkin(state)) return;
  for (auto _ : state) theApp.currentView->OnKeyDown(theApp.screen, SDLK_F11);
}
BENCHMARK(BM_ReloadKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReloadSkin(benchmark::State& state) {
  if (!OnMainWithSkin(state)) return;
  for (auto _ : state) {
    theApp.SkinLoad();
    theApp.currentView->OnRefresh(theApp.screen);
  }
}
BENCHMARK(BM_ReloadSkin)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReloadCheck(benchmark::State& state) {
  if (!OnMainWithSkin(state)) return;
  for (auto _ : state) {
    CSkinReport report;
    report.Run(theApp.config);
    benchmark::DoNotOptimize(report.Check().Findings().size());
  }
}
BENCHMARK(BM_ReloadCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- F8 --------------------------------------------------------------------------------------

void BM_Export(benchmark::State& state) {
  if (!OnMainWithSkin(state)) return;
  for (auto _ : state) {
    if (!theApp.skin.Export(kPackage)) {
      Fail(state, "the export failed");
      break;
    }
  }
  std::error_code error;
  state.SetLabel(std::to_string(fs::file_size(kPackage, error)) + " bytes");
  theApp.SkinLoad();
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportPng(benchmark::State& state) {
  if (!OnMainWithSkin(state)) return;
  // The export leaves an index entry on every item it packed; the flattened ones are written as
  // PNG. Their canvases are made once, as the export makes them.
  if (!theApp.skin.Export(kPackage)) {
    Fail(state, "the export failed");
    return;
  }
  std::vector<SurfacePtr> canvases;
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row) {
    if (!theApp.skin.Item(row->category, row->name).HasIndexEntry()) continue;
    if (!CSkinExport::IsFlattened(row->name)) continue;
    canvases.push_back(
        theApp.skin.LoadPicture(row->category, row->name, CSkinEngine::Finish::Flat));
  }
  theApp.SkinLoad();
  FILE* file = std::fopen(kPngFile, "wb");
  if (file == nullptr) {
    Fail(state, "no file to encode into");
    return;
  }
  for (auto _ : state) {
    std::fseek(file, 0, SEEK_SET);
    for (const SurfacePtr& canvas : canvases) {
      if (canvas == nullptr || !CSkinExport::WritePng(file, canvas.get())) {
        Fail(state, "a picture does not encode");
        break;
      }
    }
    std::fflush(file);
  }
  state.SetLabel(std::to_string(canvases.size()) + " pictures");
  std::fclose(file);
}
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond)->UseRealTime();

// Everything after the options: the working directory entered, the benchmarks run.
int Run(const std::string& workspace) {
  std::error_code error;
  const fs::path bin = fs::read_symlink("/proc/self/exe", error).parent_path();
  program = (bin / "menushell").string();
  floorProgram = (bin / "startfloor").string();
  firstFrame = (bin.parent_path() / "lib" / "libfirstframe.so").string();
  // Headless, and without a media player on the desktop: the same for the spawned starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  std::string problem;
  if (!CHeadlessStudio::Enter(workspace, &problem)) {
    std::cerr << "app_bench: " << problem << std::endl;
    return 1;
  }
  if (!fs::is_directory(std::string("skin/") + kSkin) ||
      CDirList().GetDirInfo(&photos, kPhotos, SELECT_IMAGE) <= 0) {
    std::cerr << "app_bench: " << workspace << " is not a prepared working directory" << std::endl;
    return 1;
  }
  for (const SSwitch& which : switchList) {
    const std::string name = which.name;
    const size_t arrow = name.find('>');
    benchmark::RegisterBenchmark(("BM_Switch/" + name).c_str(), BM_Switch, &which, false)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        ("BM_Switch/" + name.substr(arrow + 1) + ">" + name.substr(0, arrow)).c_str(), BM_Switch,
        &which, true)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  studio.Stop();
  std::remove(kPackage);
  std::remove(kPngFile);
  CHeadlessStudio::Leave();
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) { return StudioBenchmarkMain(argc, argv, "app_bench", Run); }
