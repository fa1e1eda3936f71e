#!/usr/bin/env bash
# TOVI Theme Studio
# The studio window under a real X server (its own Xvfb) with each presentation setting that
# sdl12-compat and SDL2 offer: start-up to the main menu in the window, resident memory, and
# whether the window's picture stays the same as with SDL's own choice. One line per figure on
# standard output, label|value|unit|reference label|reference value|goal, SDL's own choice being
# the reference; everything else goes to standard error.
# Usage: bench/desktop.sh BUILD_DIR [runs]
set -euo pipefail
build=$(cd "${1:?usage: bench/desktop.sh BUILD_DIR [runs]}" && pwd)
runs=${2:-3}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

for tool in Xvfb xdotool xwd convert; do
  if ! command -v "$tool" > /dev/null; then
    echo "desktop.sh: $tool is missing, nothing measured (Debian: xvfb xdotool x11-apps imagemagick)" >&2
    exit 0
  fi
done

work=$(mktemp -d)
server=
studio=
# shellcheck disable=SC2317 # called by the trap
cleanup() {
  [ -z "$studio" ] || { kill "$studio" 2> /dev/null && wait "$studio" 2> /dev/null; } || true
  [ -z "$server" ] || { kill "$server" 2> /dev/null && wait "$server" 2> /dev/null; } || true
  rm -rf "$work"
}
trap cleanup EXIT

"$top/tools/workspace/prepare.sh" "$top/tools/workspace" "$build" "$build/bin/demogen" "$work/ws" > /dev/null

# The server picks a free display itself and names it once it accepts clients. 1920 x 1080 is the
# size most desktops have; the window's factor is given on each start anyway.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] || ! kill -0 "$server" 2> /dev/null && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "desktop.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
display=$(head -n 1 "$work/display")
export DISPLAY=:$display
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Each setting: a name for the table and the environment it sets. "default" leaves everything to
# sdl12-compat and SDL2 (today an OpenGL renderer, under Xvfb Mesa's llvmpipe).
settings=(
  "default|"
  "opengles2|SDL_RENDER_DRIVER=opengles2"
  "software renderer|SDL_RENDER_DRIVER=software"
  "no framebuffer acceleration|SDL_FRAMEBUFFER_ACCELERATION=0"
  "software, no framebuffer acceleration|SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0"
  "no OpenGL scaling|SDL12COMPAT_OPENGL_SCALING=0"
  "vsync|SDL12COMPAT_SYNC_TO_VBLANK=1"
)
# Mappings of the graphics stack: OpenGL's dispatch and drivers, Mesa and the LLVM it compiles
# shaders with, and what they bring along.
graphics='libLLVM|/dri/|libGL|libEGL|libgbm|libglapi|libdrm|libz3|libxcb-(glx|dri|present|sync|xfixes|randr)|libxshmfence|libsensors|libelf|libedit|libvulkan|mesa_shader_cache'

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The window's pixels into file $1 (xwd's picture without its header, 4 bytes a pixel, the
# unused fourth byte cleared: the renderers leave different values there); false while there is
# no window.
grab() {
  local window
  window=$(xdotool search --name '^TOVI Theme Studio$' 2> /dev/null | head -n 1) || return 1
  [ -n "$window" ] || return 1
  xwd -id "$window" -silent > "$1.xwd" 2> /dev/null || return 1
  tail -c "$2" "$1.xwd" | perl -0777 -pe '$_ &= "\xff\xff\xff\x00" x (length($_) / 4)' > "$1" &&
    [ "$(stat -c %s "$1")" -eq "$2" ]
}

# One start of the studio with setting $1 (environment words) at factor $2, as studio.sh starts
# it. Waits for the window to show the picture in file $3 (when there is one yet), then for the
# window to settle; prints "rss_kB pss_kB graphics_kB milliseconds cpu_milliseconds" and leaves the
# settled picture in $4 and $4.xwd. The two times are missing when the window never showed that
# picture.
start() {
  local environment=$1 factor=$2 expected=$3 picture=$4 size=$((320 * $2 * 240 * $2 * 4))
  local began shown='' cpu='' deadline frame=$work/frame
  began=$(now_ms)
  # shellcheck disable=SC2086 # the setting is a list of words
  (cd "$work/ws" && exec env $environment "$build/bin/menushell" --scale "$factor" --watch) &
  studio=$!
  deadline=$((began + 10000))
  while [ "$(now_ms)" -lt $deadline ] && kill -0 "$studio" 2> /dev/null; do
    if grab "$frame" "$size" && [ -n "$(tr -d '\0' < "$frame" | head -c 1)" ]; then
      # Something is drawn; with a picture to wait for, the main menu is the one that counts.
      if [ ! -s "$expected" ] || cmp -s "$frame" "$expected"; then
        shown=$(($(now_ms) - began))
        # The processor time the studio took to get there, all its threads (counted in ticks):
        # on a busy machine a steadier figure than the time on the clock.
        cpu=$(awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) * 1000 / hz }' "/proc/$studio/stat")
        break
      fi
    fi
    sleep 0.01
  done
  if [ -z "$shown" ] && ! kill -0 "$studio" 2> /dev/null; then
    echo "desktop.sh: the studio ended at once with $environment" >&2
    return 1
  fi
  sleep 0.3
  grab "$picture" "$size" || return 1
  local rss pss gfx
  rss=$(awk '/^Rss:/ { print $2 }' "/proc/$studio/smaps_rollup")
  pss=$(awk '/^Pss:/ { print $2 }' "/proc/$studio/smaps_rollup")
  gfx=$(awk -v pattern="$graphics" '
    /^[0-9a-f]+-[0-9a-f]+ / { name = $6 }
    /^Rss:/ && name ~ pattern { sum += $2 }
    END { print sum + 0 }' "/proc/$studio/smaps")
  kill "$studio"
  wait "$studio" 2> /dev/null || true
  studio=
  echo "$rss $pss $gfx $shown $cpu"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# One line of the table: what, value, unit, reference value, goal.
row() { echo "$label: $1|$2|$3|${ref_label:+$ref_label: $1}|$4|$5"; }

status=0
for factor in 1 3; do
  reference=$work/main-$factor
  # A first start with SDL's own choice warms the caches and gives the main menu as it looks.
  start "" "$factor" "" "$reference" > /dev/null || {
    echo "desktop.sh: no main menu at scale $factor" >&2
    exit 1
  }
  declare -A figure=()
  for entry in "${settings[@]}"; do
    name=${entry%%|*}
    environment=${entry#*|}
    : > "$work/figures"
    for _ in $(seq "$runs"); do
      # One start that fails among several is named; the others still give the figures.
      start "$environment" "$factor" "$reference" "$work/shot" >> "$work/figures" ||
        echo "desktop.sh: one start of \"$name\" at scale $factor failed" >&2
    done
    if [ ! -s "$work/figures" ]; then
      echo "desktop.sh: \"$name\" could not be measured at scale $factor" >&2
      status=1
      continue
    fi
    # The picture: the same bytes as SDL's own choice; at 3, every 3 x 3 block one colour too.
    same=identical
    cmp -s "$work/shot" "$reference" || same=different
    if [ "$factor" -gt 1 ]; then
      # Sampled back to 320 x 240 and blown up again it must be the same picture, and that small
      # picture the one of the window at scale 1.
      blocks=$(convert "xwd:$work/shot.xwd" -sample 320x240 -sample "$((320 * factor))x$((240 * factor))" \
        "xwd:$work/shot.xwd" -compose difference -composite -format '%[fx:maxima]' info: 2> /dev/null || echo 1)
      [ "$blocks" = 0 ] || same="$same, not in sharp $factor x $factor blocks"
      cmp -s <(convert "xwd:$work/shot.xwd" -sample 320x240 rgb:-) <(convert "xwd:$work/main-1.xwd" rgb:-) ||
        same="$same, not the picture of scale 1"
    fi
    [ "$name" = default ] || echo "desktop.sh: $name at scale $factor: picture $same" >&2
    [ "$(awk 'NF < 5 { n++ } END { print n + 0 }' "$work/figures")" -eq 0 ] || same="$same, main menu never shown"
    rss=$(awk '{ print $1 }' "$work/figures" | median)
    pss=$(awk '{ print $2 }' "$work/figures" | median)
    gfx=$(awk '{ print $3 }' "$work/figures" | median)
    ms=$(awk 'NF == 5 { print $4 }' "$work/figures" | median)
    cpu=$(awk 'NF == 5 { print $5 }' "$work/figures" | median)
    figure[$name]="${ms:--} ${cpu:--} $rss $pss $gfx"
    label="desktop, $name, scale $factor"
    [ "$name" = default ] || label="$label (picture $same)"
    ref=("" "" "" "" "")
    if [ "$name" != default ]; then
      read -r -a ref <<< "${figure[default]}"
      [ "${ref[0]}" != - ] || ref[0]=
      [ "${ref[1]}" != - ] || ref[1]=
      ref_label="desktop, default, scale $factor"
    else
      ref_label=
    fi
    row "start-up to the main menu" "$ms" ms "${ref[0]}" ""
    row "processor time to the main menu" "$cpu" ms "${ref[1]}" ""
    row "resident memory (Rss)" "$(mb "$rss")" MB "${ref[2]:+$(mb "${ref[2]}")}" ""
    row "proportional memory (Pss)" "$(mb "$pss")" MB "${ref[3]:+$(mb "${ref[3]}")}" ""
    row "graphics libraries (Rss)" "$(mb "$gfx")" MB "${ref[4]:+$(mb "${ref[4]}")}" ""
  done
  unset figure
done
exit $status
