// TOVI Theme Studio
// Listing benchmarks on one folder of 10,000 entries (10 folders, 9,990 photos), made at start:
//   GetDirInfo (explorer mode) vs CFloor:     the least any listing does to get what GetDirInfo
//                                             hands back (dirfloor.c): opendir, readdir, "." and
//                                             ".." dropped, each name copied into one block, its
//                                             kind from the entry's type (fstatat only when the
//                                             file system does not say, or for a link); unsorted.
//                              CFloorStatEach: the same loop with an fstatat for every name.
//                              LsUnsorted:    `ls -f` on the same folder, spawned from this process
//                                             with its output thrown away; it reads the folder
//                                             once, neither sorting nor filtering.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../benchfailure.h"
#include "browse/dirlist.h"
#include "dirfloor.h"

extern char** environ;

namespace {

const char kFolder[] = "big";

void BM_GetDirInfo10k(benchmark::State& state) {
  CDirList lister;
  SDirInfomation info;
  for (auto _ : state) {
    lister.DeleteDirInfo(&info);
    const int count = lister.GetDirInfo(&info, kFolder, SELECT_FOLDER_FILE);
    if (count != 10000) {
      Fail(state, "listing failed");
      break;
    }
    benchmark::DoNotOptimize(info.entries.data());
  }
  lister.DeleteDirInfo(&info);
}
BENCHMARK(BM_GetDirInfo10k)->Unit(benchmark::kMicrosecond)->UseRealTime();

void FloorLoop(benchmark::State& state, int statEach) {
  for (auto _ : state) {
    SFloorListing listing = {};
    const long count = FloorList(kFolder, statEach, &listing);
    benchmark::DoNotOptimize(listing.names);
    FloorRelease(&listing);
    if (count != 10000) {
      Fail(state, "the floor listing failed");
      break;
    }
  }
}

void BM_CFloor10k(benchmark::State& state) { FloorLoop(state, 0); }
BENCHMARK(BM_CFloor10k)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CFloorStatEach10k(benchmark::State& state) { FloorLoop(state, 1); }
BENCHMARK(BM_CFloorStatEach10k)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LsUnsorted10k(benchmark::State& state) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char program[] = "ls";
  char option[] = "-f";
  char folder[sizeof kFolder];
  snprintf(folder, sizeof folder, "%s", kFolder);
  char* arguments[] = {program, option, folder, nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "ls", &actions, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      Fail(state, "ls -f failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_LsUnsorted10k)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The folder lives in a fresh temporary working directory, removed after the run.
bool MakeFolder(std::string* workdir) {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return false;
  std::string pattern = (temp / "tovi-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) return false;
  *workdir = pattern;
  if (mkdir(kFolder, 0755) != 0) return false;
  char name[32];
  for (int i = 0; i < 10; ++i) {
    snprintf(name, sizeof name, "%s/d%02d", kFolder, i);
    if (mkdir(name, 0755) != 0) return false;
  }
  for (int i = 0; i < 9990; ++i) {
    snprintf(name, sizeof name, "%s/f%05d.png", kFolder, i);
    const int fd = open(name, O_CREAT | O_WRONLY, 0644);
    if (fd < 0) return false;
    close(fd);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::string start = std::filesystem::current_path().string();
  std::string workdir;
  const bool made = MakeFolder(&workdir);
  if (made) {
    benchmark::RunSpecifiedBenchmarks();
  } else {
    std::fprintf(stderr, "cannot make the benchmark folder\n");
  }
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::current_path(start, ignored);
  if (!workdir.empty()) std::filesystem::remove_all(workdir, ignored);
  return made && !BenchmarkFailed() ? 0 : 1;
}
