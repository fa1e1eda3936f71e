#!/usr/bin/env bash
# TOVI Theme Studio
# Runs the benchmarks of a build folder and prints each measurement beside its reference.
# Usage: bench/run.sh [build folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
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

# Player status: a private session bus with the test player on it, both ended afterwards.
if command -v dbus-daemon > /dev/null && [ -x "$build/bin/mpris_test_player" ]; then
  bus=$(mktemp)
  dbus-daemon --session --nofork --print-address > "$bus" 2> /dev/null &
  daemon=$!
  until [ -s "$bus" ] || ! kill -0 "$daemon" 2> /dev/null; do sleep 0.05; done
  address=$(head -n 1 "$bus")
  rm -f "$bus"
  "$build/bin/mpris_test_player" --address "$address" --name benchplayer --position 61 \
    --length 180 > "$bus" &
  player=$!
  until [ -s "$bus" ] || ! kill -0 "$player" 2> /dev/null; do sleep 0.05; done
  rm -f "$bus"
  csv=$(DBUS_SESSION_BUS_ADDRESS=$address "$build/bin/status_bench" --benchmark_format=csv \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2> /dev/null)
  kill "$player" "$daemon"
  wait "$player" "$daemon" 2> /dev/null || true
  echo "$csv" | awk -F, '
    /_median"/ { name=$1; gsub(/"|\/real_time|_median/, "", name); t[name]=$3 }
    END {
      printf "%-22s %10.2f us   reference bus round trip %8.2f us   ratio %.2f (budget 50000 us)\n", "Player status query", t["BM_MprisQuery"], t["BM_RoundTrip"], t["BM_MprisQuery"]/t["BM_RoundTrip"];
      printf "%-22s %10.2f us\n", "Status without a bus", t["BM_NoBus"];
    }'
else
  echo "player status needs dbus-daemon and the test player (a build with the tests)"
fi

# Photos: one 4000 x 3000 JPEG of the demo storage, against djpeg on the same file (its time
# includes starting the process; the third line is about that start alone, on a small picture).
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
"$build/bin/demogen" "$demo" > /dev/null
photo=$demo/sd/photos/aurora_4000x3000.jpg
# The decoders write their messages to standard output, so the figures go to a file.
"$build/bin/photo_bench" "$photo" --benchmark_out="$demo/photo.csv" --benchmark_out_format=csv \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true > /dev/null 2>&1
csv=$(cat "$demo/photo.csv")
if command -v djpeg > /dev/null && command -v hyperfine > /dev/null; then
  hyperfine -N --warmup 3 --runs 30 --export-csv "$demo/djpeg.csv" \
    "djpeg -scale 1/8 -fast -nosmooth -outfile /dev/null $photo" \
    "djpeg -fast -nosmooth -outfile /dev/null $photo" \
    "djpeg -outfile /dev/null $demo/sd/photos/harbour_200x100.jpg" > /dev/null
  reference=$(awk -F, 'NR > 1 { printf "%s ", $2 * 1000 }' "$demo/djpeg.csv")
else
  echo "photo references need djpeg and hyperfine (Debian: libjpeg-turbo-progs hyperfine)"
  reference="0 0 0"
fi
echo "$csv" | awk -F, -v ref="$reference" '
  BEGIN { split(ref, r, " ") }
  /_median"/ { name=$1; gsub(/"|\/real_time|_median/, "", name); t[name]=$3; u[name]=$5 }
  END {
    printf "%-22s %10.2f ms   reference djpeg 1/8      %8.2f ms   ratio %.2f (goal <= 1.1)\n", "Screen fit 4000x3000", t["BM_ScreenFit"], r[1], r[1] ? t["BM_ScreenFit"]/r[1] : 0;
    printf "%-22s %10.2f ms   reference djpeg 1/1      %8.2f ms   ratio %.2f (goal <= 1.2)\n", "Full copy 4000x3000", t["BM_FullLoad"], r[2], r[2] ? t["BM_FullLoad"]/r[2] : 0;
    printf "%-22s %10.2f ms   (djpeg started on a 200 x 100 picture)\n", "djpeg start-up", r[3];
    printf "%-22s %10.2f us   goal <= 500 us (quarter turn %.2f us)\n", "Zoom frame at 2.0", t["BM_ZoomFrame/0"], t["BM_ZoomFrame/1"];
    printf "%-22s %10.3f ms   goal <= 2 ms\n", "Page to prefetched", t["BM_PageToPrefetched/iterations:40"];
    printf "%-22s %10.2f ms   reference screen fit     %8.2f ms   difference %.2f ms (goal <= 5)\n", "First photo shown", t["BM_FirstPhoto"], t["BM_ScreenFit"], t["BM_FirstPhoto"] - t["BM_ScreenFit"];
  }'

# Memory: the studio with the photo display open on the same photo, its full copy made.
"$top/tools/workspace/prepare.sh" "$top" "$demo/ws" "$build" > /dev/null
(cd "$demo/ws" && SDL_VIDEODRIVER=dummy "$build/bin/photo_memory" sd/photos aurora_4000x3000.jpg) |
  awk '{ print "Studio memory          " $0 "   (goal <= 64 MB)" }'

# E-books: a 9 MB book made of the demo's long book repeated, loaded and cut into lines, against
# fold -w 53 and wc -l on the same file (their times include starting the process); a page drawn.
# The bench runs in the temporary folder, so the engine's root/ebook.ini goes nowhere.
books=$demo/sd/books
cat "$books/long-road.txt" "$books/long-road.txt" "$books/long-road.txt" > "$demo/book9m.txt"
truncate -s 9437184 "$demo/book9m.txt"
(cd "$demo" && "$build/bin/ebook_bench" "$demo/book9m.txt" "$books/hangul.txt" \
  "$demo/sd/fonts/DejaVuSans.ttf" --benchmark_out="$demo/ebook.csv" --benchmark_out_format=csv \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true > /dev/null 2>&1)
csv=$(cat "$demo/ebook.csv")
if command -v hyperfine > /dev/null; then
  hyperfine -N --warmup 3 --runs 30 --export-csv "$demo/fold.csv" \
    "fold -w 53 $demo/book9m.txt" "wc -l $demo/book9m.txt" > /dev/null 2>&1
  reference=$(awk -F, 'NR > 1 { printf "%s ", $2 * 1000 }' "$demo/fold.csv")
else
  echo "e-book references need hyperfine (Debian: hyperfine)"
  reference="0 0"
fi
echo "$csv" | awk -F, -v ref="$reference" '
  BEGIN { split(ref, r, " ") }
  /_median"/ { name=$1; gsub(/"|\/real_time|_median/, "", name); t[name]=$3 }
  END {
    printf "%-22s %10.2f ms   reference fold -w 53     %8.2f ms   ratio %.2f (goal <= 1.0)\n", "Book 9 MB, line table", t["BM_TextLoad"], r[1], r[1] ? t["BM_TextLoad"]/r[1] : 0;
    printf "%-22s %10.2f ms   reference wc -l          %8.2f ms   ratio %.2f (the floor)\n", "", t["BM_TextLoad"], r[2], r[2] ? t["BM_TextLoad"]/r[2] : 0;
    printf "%-22s %10.2f us   goal <= 1000 us (Korean %.2f us; TrueType %.2f us)\n", "Page, glyph font", t["BM_DrawPage/0"], t["BM_DrawPage/1"], t["BM_DrawPage/2"];
  }'
