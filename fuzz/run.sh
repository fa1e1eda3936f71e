#!/usr/bin/env bash
# TOVI Theme Studio
# fuzz/run.sh TARGET SECONDS [libFuzzer options...]: builds the fuzz target TARGET (one of the
# *_fuzz.cpp files here, without the extension) in build-fuzz/ with clang, then fuzzes it for
# SECONDS seconds. The corpus grows in build-fuzz/corpus/TARGET, seeded from fuzz/corpus/TARGET;
# a finding is left in build-fuzz/findings/TARGET and the exit status is non-zero. TARGET "all"
# runs every target in turn for SECONDS each. TOVI_FUZZ_JOBS sets the build's parallel jobs.
set -uo pipefail
TOVI_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$TOVI_TOP/tools/common.sh"

if [ $# -lt 2 ]; then
  echo "usage: fuzz/run.sh TARGET|all SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
build=$TOVI_TOP/build-fuzz

if [ "$target" = all ]; then
  targets=()
  for source in "$TOVI_TOP"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
else
  targets=("$target")
fi

for name in "${targets[@]}"; do
  if [ ! -f "$TOVI_TOP/fuzz/$name.cpp" ]; then
    echo "fuzz/run.sh: no fuzz target $name" >&2
    exit 2
  fi
done

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$TOVI_TOP" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVI_SANITIZE=fuzz \
    -DTOVI_BUILD_TESTS=OFF -DTOVI_BUILD_BENCH=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null || exit 1
fi
cmake --build "$build" -j "${TOVI_FUZZ_JOBS:-$(nproc)}" --target "${targets[@]}" || exit 1

status=0
for name in "${targets[@]}"; do
  corpus=$build/corpus/$name
  findings=$build/findings/$name
  # Each target works in a folder of its own: the readers take paths relative to it, and the
  # application object saves its state files there when the run ends. It lies in memory when the
  # machine has a memory file system: the writers sync every file they save, which on a disk
  # takes most of a run's time.
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    work=$(mktemp -d "/dev/shm/tovi-fuzz-$name.XXXXXX") || exit 1
  else
    work=$build/work/$name
    rm -rf "$work"
  fi
  mkdir -p "$corpus" "$findings" "$work/root"
  echo "== fuzzing $name for $seconds s"
  if ! (cd "$work" && SDL_VIDEODRIVER=dummy "$build/bin/$name" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$@" \
    "$corpus" "$TOVI_TOP/fuzz/corpus/$name") >"$build/$name.log" 2>&1; then
    status=1
    tail -n 60 "$build/$name.log"
    echo "fuzz/run.sh: $name found a fault; the input is in $findings"
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+ *DONE' "$build/$name.log"
  [ "${work#/dev/shm/}" != "$work" ] && rm -rf "$work"
done
exit $status
