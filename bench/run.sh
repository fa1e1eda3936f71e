#!/usr/bin/env bash
# TOVI Theme Studio
# Runs the benchmarks of a build folder and prints each measurement beside its reference.
# Usage: bench/run.sh [build folder]
set -euo pipefail
build=${1:-build}
csv=$("$build/bin/text_bench" --benchmark_format=csv --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null)
echo "$csv" | awk -F, '
  /_median"/ { name=$1; gsub(/"|_median/, "", name); t[name]=$3 }
  END {
    printf "%-22s %10.2f ns   reference GlyphCopyFloor %8.2f ns   ratio %.2f\n", "GetFont", t["BM_GetFont"], t["BM_GlyphCopyFloor"], t["BM_GetFont"]/t["BM_GlyphCopyFloor"];
    printf "%-22s %10.2f ns   reference TtfLine53      %8.2f ns   ratio %.3f\n", "DrawText (53 chars)", t["BM_DrawText53"], t["BM_TtfLine53"], t["BM_DrawText53"]/t["BM_TtfLine53"];
  }'
csv=$("$build/bin/dirlist_bench" --benchmark_format=csv --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null)
echo "$csv" | awk -F, '
  /_median"/ { name=$1; gsub(/"|\/real_time|_median/, "", name); t[name]=$3 }
  END {
    printf "%-22s %10.2f us   reference ls -f          %8.2f us   ratio %.2f\n", "GetDirInfo (10,000)", t["BM_GetDirInfo10k"], t["BM_LsUnsorted10k"], t["BM_GetDirInfo10k"]/t["BM_LsUnsorted10k"];
  }'
