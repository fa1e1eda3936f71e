#!/usr/bin/env bash
# TOVI Theme Studio
# bench/run.sh [build folder]: runs every benchmark of a build folder and prints one table: each
# measurement, its reference measured in the same run, their ratio and the goal. The figures are
# for people: a missed goal changes nothing, and the exit status is non-zero only when a
# benchmark could not be run.
set -uo pipefail
TOVI_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$TOVI_TOP/tools/common.sh"

tovi_ensure_packages "${TOVI_BENCH_PACKAGES[@]}" || exit 1
build=${1:-$TOVI_TOP/build}
if [ ! -x "$build/bin/text_bench" ]; then
  tovi_build "$build" > /dev/null || exit 1
fi
build=$(cd "$build" && pwd) || exit 2
# Headless, except for the desktop rows at the end.
export SDL_VIDEODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rows=$work/rows
: > "$rows"
failed=()

# gbench NAME PROGRAM [ARGUMENTS...]: runs a Google Benchmark program, keeping the median real
# time of each benchmark in nanoseconds in $work/NAME (one "benchmark value" per line). The
# programs' own output goes to $work/NAME.log: the decoders talk on standard output.
gbench() {
  local name=$1
  shift
  # A benchmark that skips with an error leaves "true" in the error column of its rows.
  if ! "$@" --benchmark_out="$work/$name.csv" --benchmark_out_format=csv \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true > "$work/$name.log" 2>&1 ||
    grep -q ',true,"' "$work/$name.csv"; then
    failed+=("$name")
    echo "bench/run.sh: $name failed to run; its output:" >&2
    tail -n 20 "$work/$name.log" >&2
  fi
  [ -f "$work/$name.csv" ] || : > "$work/$name.csv"
  awk -F, '
    /_median"/ {
      name = $1; gsub(/"|\/real_time|\/manual_time|_median/, "", name)
      scale = $5 == "ms" ? 1e6 : $5 == "us" ? 1e3 : $5 == "s" ? 1e9 : 1
      print name, $3 * scale
    }' "$work/$name.csv" > "$work/$name"
}

# hyper NAME COMMAND...: median wall time in nanoseconds of each command (hyperfine, no shell),
# one value per line in $work/NAME, in the order given. The times include starting the process.
hyper() {
  local name=$1
  shift
  if ! command -v hyperfine > /dev/null; then
    echo "bench/run.sh: $name needs hyperfine (Debian: hyperfine)" >&2
    failed+=("$name")
    : > "$work/$name"
    return
  fi
  if ! hyperfine -N --warmup 3 --runs 30 --export-csv "$work/$name.csv" "$@" > /dev/null 2>&1; then
    failed+=("$name")
    : > "$work/$name"
    return
  fi
  awk -F, 'NR > 1 { print $4 * 1e9 }' "$work/$name.csv" > "$work/$name"
}

# counter NAME ROW COUNTER: the value of the user counter COUNTER in the row ROW of the CSV that
# gbench NAME wrote (ROW as it stands there, statistic included); empty when missing.
counter() {
  awk -F, -v row="\"$2\"" -v name="\"$3\"" '
    NR > 1 && column == 0 { for (i = 1; i <= NF; ++i) if ($i == name) column = i }
    $1 == row && column > 0 { print $column }' "$work/$1.csv" 2> /dev/null
}

# get NAME BENCHMARK UNIT: a median kept by gbench, in UNIT (ns, us, ms); empty when missing.
get() {
  awk -v b="$2" -v u="$3" '$1 == b { d = u == "ms" ? 1e6 : u == "us" ? 1e3 : 1; print $2 / d }' \
    "$work/$1" 2> /dev/null
}

# nth NAME N UNIT: the Nth value kept by hyper, in UNIT.
nth() {
  awk -v n="$2" -v u="$3" 'NR == n { d = u == "ms" ? 1e6 : u == "us" ? 1e3 : 1; print $1 / d }' \
    "$work/$1" 2> /dev/null
}

# row LABEL VALUE UNIT [REFERENCE LABEL] [REFERENCE VALUE] [GOAL]: one line of the table; the
# reference value is in the same unit. A goal "<= N x" is about the ratio, "<= N UNIT" about the
# value.
row() {
  printf '%s|%s|%s|%s|%s|%s\n' "$1" "$2" "$3" "${4:-}" "${5:-}" "${6:-}" >> "$rows"
}

# A workspace as studio.sh makes one: the default theme, the sample skin, the demo storage.
if ! "$TOVI_TOP/tools/workspace/prepare.sh" "$TOVI_TOP/tools/workspace" "$build" "$build/bin/demogen" "$work/ws" > "$work/prepare.log" 2>&1; then
  echo "bench/run.sh: no workspace:" >&2
  tail -n 20 "$work/prepare.log" >&2
  failed+=(workspace)
fi

# --- Application: start-up, every screen switch (effect off, waits skipped), F11, F8 ---
gbench app env -C "$work/ws" "$build/bin/app_bench" "$work/ws"
# The floor of a start: the bare SDL 1.2 program (SDL_Init, SDL_SetVideoMode 320 x 240 x 16, one
# SDL_Flip) that the benchmark builds, started in turns with menushell and timed to its first
# frame the same way from outside; no start of the studio can do less. The bus row takes the same
# floor without the bus: beside a bus that never answers the bare program never opens its window.
startup=BM_StartUp/iterations:40/manual_time_median
silent=BM_StartUpSilentBus/iterations:10/manual_time_median
row "Start-up to the main menu" "$(counter app "$startup" start_ms)" ms \
  "bare SDL 1.2 program" "$(counter app "$startup" floor_ms)" "<= 1.3 x"
row "Start-up to the main menu" "$(counter app "$startup" start_ms)" ms "" "" "<= 150 ms"
row "Start-up, bus never answers" "$(counter app "$silent" start_ms)" ms \
  "bare SDL 1.2, no bus" "$(counter app "$silent" floor_ms)" "<= 1000 ms"
while read -r name _; do
  label=${name#BM_Switch/}
  row "Switch ${label/>/ > }" "$(get app "$name" ms)" ms "" "" "<= 2 ms"
done < <(grep '^BM_Switch/' "$work/app")
row "F11 reload, Ember" "$(get app BM_ReloadKey ms)" ms
row "(F11: the reload)" "$(get app BM_ReloadSkin ms)" ms
row "(F11: the skin check)" "$(get app BM_ReloadCheck ms)" ms
row "F8 export, Ember" "$(get app BM_Export ms)" ms \
  "its PNG encoding" "$(get app BM_ExportPng ms)" "<= 1.2 x"

# --- skintool shots: every state of the table photographed, on one core (the last this script may
# run on), against the same states reached with nothing photographed ---
cpu=$(taskset -pc $$ | sed 's/.*[-,: ]//')
gbench shots taskset -c "$cpu" "$build/bin/shots_bench" "$work/ws"
states=$(counter shots "BM_Shots/Ember/real_time_median" states)
for skin in default Ember; do
  shots=$(get shots "BM_Shots/$skin" ms)
  row "Shots, every state, $skin" "$shots" ms \
    "the states reached alone" "$(get shots "BM_ShotsFloor/$skin" ms)" "<= 5000 ms"
  if [ -n "$shots" ] && [ -n "$states" ]; then
    row "(per state of ${states%.*}, $skin)" "$(awk -v t="$shots" -v n="$states" 'BEGIN { print t / n }')" ms
  fi
done

# --- Skin pictures: the main menu's background as LoadImage gives it, beside decoding its file ---
# The floor of LoadImage (decode, title bar, dither, canvas) is the decoding of its file by the
# studio's own decoder, the one LoadImage uses for it; SDL_image decoding the same file is the
# library a designer would compare with.
gbench image "$build/bin/image_bench"
for skin in Default Ember; do
  for kind in Dithered Plain; do
    label="LoadImage ${kind,,}, ${skin/Default/default}"
    goal=""
    [ "$kind" = Dithered ] && goal="<= 2 ms"
    row "$label" "$(get image "BM_LoadImage_${skin}_$kind" ms)" ms \
      "own decoder, its file" "$(get image "BM_LoadPictureFile_$skin" ms)" "$goal"
    row "$label" "$(get image "BM_LoadImage_${skin}_$kind" ms)" ms \
      "SDL_image, its file" "$(get image "BM_DecodeBackground_$skin" ms)"
  done
done
row "(dithering alone)" "$(get image BM_Dither ms)" ms

# --- Text ---
gbench text "$build/bin/text_bench"
row "GetFont (one glyph)" "$(get text BM_GetFont ns)" ns \
  "glyph copy" "$(get text BM_GlyphCopyFloor ns)"
row "DrawText, 53 characters" "$(get text BM_DrawText53 us)" us \
  "SDL_ttf, same line" "$(get text BM_TtfLine53 us)"

# --- Listing ---
gbench listing "$build/bin/dirlist_bench"
row "GetDirInfo, 10,000 entries" "$(get listing BM_GetDirInfo10k ms)" ms \
  "readdir loop in C" "$(get listing BM_CFloor10k ms)" "<= 1.3 x"
row "GetDirInfo, 10,000 entries" "$(get listing BM_GetDirInfo10k ms)" ms \
  "ls -f" "$(get listing BM_LsUnsorted10k ms)"
row "(readdir + fstatat each, in C)" "$(get listing BM_CFloorStatEach10k ms)" ms

# --- Player status: a private session bus with the test player on it, both ended afterwards ---
if command -v dbus-daemon > /dev/null && [ -x "$build/bin/mpris_test_player" ]; then
  bus=$work/bus
  dbus-daemon --session --nofork --print-address > "$bus" 2> /dev/null &
  daemon=$!
  until [ -s "$bus" ] || ! kill -0 "$daemon" 2> /dev/null; do sleep 0.05; done
  address=$(head -n 1 "$bus")
  : > "$bus"
  "$build/bin/mpris_test_player" --address "$address" --name benchplayer --position 61 \
    --length 180 > "$bus" &
  player=$!
  until [ -s "$bus" ] || ! kill -0 "$player" 2> /dev/null; do sleep 0.05; done
  gbench status env DBUS_SESSION_BUS_ADDRESS="$address" "$build/bin/status_bench"
  kill "$player" "$daemon"
  wait "$player" "$daemon" 2> /dev/null
  row "Player status query" "$(get status BM_MprisQuery us)" us \
    "bus round trip" "$(get status BM_RoundTrip us)" "<= 50000 us"
  row "Player status, no bus" "$(get status BM_NoBus us)" us
else
  echo "bench/run.sh: the player status needs dbus-daemon and the test player" \
    "(a build with the tests)" >&2
  failed+=(status)
fi

# --- Keys on the player screens beside a player that freezes, quits or is not there ---
# The benchmark starts its own private bus and test players; it is built with the tests.
if command -v dbus-daemon > /dev/null && [ -x "$build/bin/playerkey_bench" ]; then
  gbench playerkey "$build/bin/playerkey_bench" "$work/ws"
  for screen in music movie; do
    for player in frozen quits none; do
      key=BM_Key/$screen/$player/iterations:40
      case $player in
        frozen) label="${screen^} key, frozen player" ;;
        quits) label="${screen^} key, player quitting" ;;
        none) label="${screen^} key, no player" ;;
      esac
      row "$label" "$(get playerkey "$key" ms)" ms \
        "no session bus" "$(get playerkey "BM_Key/$screen/nobus/iterations:40" ms)" "<= 20 ms"
      row "(its slowest key)" "$(counter playerkey "$key/manual_time_max" worst_ms)" ms "" "" \
        "<= 60 ms"
    done
  done
else
  echo "bench/run.sh: the player screen keys need dbus-daemon and playerkey_bench" \
    "(a build with the tests)" >&2
  failed+=(playerkey)
fi

# --- Photos: one 4000 x 3000 JPEG of the demo storage, against libjpeg decoding the same file ---
# The floors are libjpeg-turbo decoding the file in the benchmark's own process at the scale and
# with the settings the load uses, to plain RGB rows: the decoding every load must do, without the
# resampling, conversion and copies it adds. djpeg on the file is what a user would compare with;
# its times also hold a process start-up (the third djpeg row) and the writing of its PPM output.
"$build/bin/demogen" "$work/demo" > /dev/null || failed+=(demogen)
photo=$work/demo/sd/photos/aurora_4000x3000.jpg
gbench photo "$build/bin/photo_bench" "$photo"
if command -v djpeg > /dev/null; then
  hyper djpeg "djpeg -scale 1/8 -fast -nosmooth -outfile /dev/null $photo" \
    "djpeg -fast -nosmooth -outfile /dev/null $photo" \
    "djpeg -outfile /dev/null $work/demo/sd/photos/harbour_200x100.jpg"
else
  echo "bench/run.sh: the photo references need djpeg (Debian: libjpeg-turbo-progs)" >&2
  failed+=(djpeg)
  : > "$work/djpeg"
fi
row "Photo screen fit 4000x3000" "$(get photo BM_ScreenFit ms)" ms \
  "libjpeg in process, 1/8" "$(get photo BM_DecodeFloor/0 ms)" "<= 1.1 x"
row "Photo screen fit 4000x3000" "$(get photo BM_ScreenFit ms)" ms \
  "djpeg -scale 1/8 -fast" "$(nth djpeg 1 ms)"
row "Photo full copy 4000x3000" "$(get photo BM_FullLoad ms)" ms \
  "libjpeg in process, 1/1" "$(get photo BM_DecodeFloor/1 ms)" "<= 1.2 x"
row "Photo full copy 4000x3000" "$(get photo BM_FullLoad ms)" ms \
  "djpeg -fast -nosmooth" "$(nth djpeg 2 ms)"
row "(djpeg start-up, 200x100)" "$(nth djpeg 3 ms)" ms
row "First photo shown" "$(get photo BM_FirstPhoto ms)" ms \
  "screen fit" "$(get photo BM_ScreenFit ms)"
row "Photo zoom frame at 2.0" "$(get photo BM_ZoomFrame/0 us)" us "" "" "<= 500 us"
row "Photo zoom frame, turned" "$(get photo BM_ZoomFrame/1 us)" us "" "" "<= 500 us"
row "Photo paging, prefetched" "$(get photo BM_PageToPrefetched/iterations:40 ms)" ms "" "" \
  "<= 2 ms"

# --- Memory: the studio with the photo display open on that photo, its full copy made ---
if (cd "$work/ws" && "$build/bin/photo_memory" sd/photos aurora_4000x3000.jpg) \
  > "$work/memory" 2>&1; then
  row "Peak memory, photo open" \
    "$(sed -n 's/.*peak resident memory \([0-9.]*\) MB.*/\1/p' "$work/memory")" MB \
    "" "" "<= 48 MB"
else
  echo "bench/run.sh: the memory measurement failed:" >&2
  cat "$work/memory" >&2 2> /dev/null
  failed+=(memory)
fi

# --- E-books: a 9 MB book made of the demo's long book repeated, against a one-pass scan ---
# The floor is a plain scan in the benchmark that reads the file as the engine does and builds the
# same table in one pass over its bytes (the benchmark checks that the tables are equal). fold -w
# 53 cuts lines much as the engine does and is the tool a user would compare with; wc -l is the
# least a tool reading the file can do. Both are timed with their process start-up.
books=$work/demo/sd/books
cat "$books/long-road.txt" "$books/long-road.txt" "$books/long-road.txt" > "$work/book9m.txt"
truncate -s 9437184 "$work/book9m.txt"
# In the temporary folder, so that the engine's root/ebook.ini goes nowhere.
gbench ebook env -C "$work" "$build/bin/ebook_bench" "$work/book9m.txt" "$books/hangul.txt" \
  "$work/demo/sd/fonts/DejaVuSans.ttf"
hyper fold "fold -w 53 $work/book9m.txt" "wc -l $work/book9m.txt"
row "Book 9 MB, line table" "$(get ebook BM_TextLoad ms)" ms \
  "one-pass scan, same table" "$(get ebook BM_LineTableFloor ms)" "<= 1.5 x"
row "Book 9 MB, line table" "$(get ebook BM_TextLoad ms)" ms "fold -w 53" "$(nth fold 1 ms)"
row "Book 9 MB, line table" "$(get ebook BM_TextLoad ms)" ms "wc -l" "$(nth fold 2 ms)"
row "Book page, glyph font" "$(get ebook BM_DrawPage/0 us)" us "" "" "<= 1000 us"
row "Book page, Korean" "$(get ebook BM_DrawPage/1 us)" us "" "" "<= 1000 us"
row "Book page, TrueType" "$(get ebook BM_DrawPage/2 us)" us "" "" "<= 1000 us"

# --- Under a desktop (a private Xvfb): the presentation studio.sh chooses against SDL's own ---
# bench/desktop.sh on its own gives every setting it tries.
if env -u SDL_VIDEODRIVER "$TOVI_TOP/bench/desktop.sh" "$build" > "$work/desktop" \
  2> "$work/desktop.log"; then
  awk -F'|' -v OFS='|' '
    $1 ~ /^desktop, software, no framebuffer acceleration, / {
      label = $1
      sub(/^desktop, software, no framebuffer acceleration, scale /, "Desktop x", label)
      sub(/ \(picture identical\)/, "", label)
      sub(/ to the main menu$/, "", label)
      sub(/processor time/, "CPU time", label)
      sub(/ \((Rss|Pss)\)$/, "", label)
      print label, $2, $3, "SDL default (OpenGL)", $5, $6
    }' "$work/desktop" >> "$rows"
else
  echo "bench/run.sh: the desktop figures failed:" >&2
  tail -n 20 "$work/desktop.log" >&2
  failed+=(desktop)
fi

# The table.
awk -F'|' '
  function show(v, u) { return v == "" ? "-" : sprintf(v < 10 ? "%.3f %s" : v < 1000 ? "%.2f %s" : "%.0f %s", v, u) }
  BEGIN {
    printf "%-30s %13s   %-24s %13s %7s   %-12s %s\n", "Measurement", "value", "reference", "value", "ratio", "goal", ""
  }
  {
    ratio = ($2 != "" && $5 != "" && $5 > 0) ? $2 / $5 : ""
    verdict = ""
    if ($6 ~ /^<= [0-9.]+ x$/ && ratio != "") {
      split($6, g, " "); verdict = ratio <= g[2] ? "met" : "MISSED"
    } else if ($6 ~ /^<= [0-9.]+ /) {
      split($6, g, " "); verdict = $2 == "" ? "" : $2 <= g[2] ? "met" : "MISSED"
    }
    printf "%-30s %13s   %-24s %13s %7s   %-12s %s\n", $1, show($2, $3), $4 == "" ? "-" : $4,
      $5 == "" ? "-" : show($5, $3), ratio == "" ? "-" : sprintf("%.2f", ratio), $6 == "" ? "-" : $6, verdict
  }' "$rows"

cat << 'EOF'

References: "bare SDL 1.2 program" is the floor of a start: a program of the benchmark's own that
only starts SDL's video, opens the 320 x 240 x 16 window and flips one frame, timed to that frame
from outside as menushell is (a preloaded library of the benchmark's), the two started in turns.
"own decoder, its file" is the floor of LoadImage: the studio's own decoding of the picture file
LoadImage reads, without the title bar, dithering and canvas; "SDL_image, its file" is the same
file through the library a designer would compare with.
EOF

if [ ${#failed[@]} -gt 0 ]; then
  echo "bench/run.sh: could not run: ${failed[*]}" >&2
  exit 1
fi
