#!/usr/bin/env bash
# TOVI Theme Studio
# Installs what is missing, builds what the studio needs, prepares a working directory and starts
# the studio in it. ./studio.sh --help says how.
set -euo pipefail
TOVI_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$TOVI_TOP/tools/common.sh"

usage() {
  cat <<'EOF'
Usage: ./studio.sh [options] [working directory] [options] [-- menushell options]

Builds what the studio needs, prepares the working directory (default: workspace/ beside this
script) and starts the studio in it. Everything after -- goes to menushell unchanged.

Options:
  --skin NAME    use the skin NAME of the working directory's skin/ (a folder, or a package
                 with its .vqs) from this start on, written to root/common.ini as the system
                 settings screen writes it; - for the default theme
  --scale N      the window N times as large, 1 to 6, each screen pixel a sharp square; the
                 screen itself stays 320 x 240 (default: the largest factor that fits the display)
  --watch        reload the skin by itself when one of its files is saved (the default)
  --no-watch     reload only on F11
  --dry-run      do everything but start the window, and print the command that would start it
  -h, --help     this text

Environment: TOVI_STUDIO_BUILD=DIR takes the studio from the build folder DIR as it is, without
installing packages or building. The window is drawn without OpenGL, through
SDL_RENDER_DRIVER=software and SDL_FRAMEBUFFER_ACCELERATION=0; either one already set is kept
(SDL_RENDER_DRIVER=opengl: SDL's OpenGL renderer).
EOF
}

# A wrong command line: what was wrong, the usage, status 2.
wrong() {
  echo "studio.sh: $1" >&2
  usage >&2
  exit 2
}

workdir=
skin=
scale=auto
watch=1
dry_run=0
while [ $# -gt 0 ]; do
  case $1 in
    --)
      shift
      break
      ;;
    --skin | --scale)
      [ $# -ge 2 ] || wrong "$1 needs a value"
      [ "$1" = --skin ] && skin=$2 || scale=$2
      shift 2
      continue
      ;;
    --skin=*) skin=${1#--skin=} ;;
    --scale=*) scale=${1#--scale=} ;;
    --watch) watch=1 ;;
    --no-watch) watch=0 ;;
    --dry-run) dry_run=1 ;;
    -h | --help)
      usage
      exit 0
      ;;
    -*) wrong "unknown option $1" ;;
    *)
      [ -z "$workdir" ] || wrong "one working directory only ($workdir, then $1)"
      workdir=$1
      ;;
  esac
  shift
done
case $scale in
  auto | [1-6]) ;;
  *) wrong "--scale takes a whole factor from 1 to 6, not \"$scale\"" ;;
esac
[ -n "$workdir" ] || workdir=$TOVI_TOP/workspace

if [ -n "${TOVI_STUDIO_BUILD:-}" ]; then
  build=$TOVI_STUDIO_BUILD
else
  build=$TOVI_TOP/build
  tovi_ensure_packages
  tovi_build_studio "$build"
fi
"$TOVI_TOP/tools/workspace/prepare.sh" "$TOVI_TOP" "$workdir" "$build"

if [ -n "$skin" ]; then
  "$build/bin/skintool" -C "$workdir" use "$skin" || exit 1
fi

# The window shows a 320 x 240 picture: SDL2's software renderer drawing into the X server's
# shared memory presents it pixel for pixel (enlarged too, nearest pixel) without SDL's default
# OpenGL renderer, which brings the system's whole OpenGL stack (under Xvfb Mesa's llvmpipe, some
# 65 MB) and a slower start; bench/desktop.sh measures both. The two go together: with the
# software renderer alone SDL still hands the window to OpenGL. A value of the user's own wins.
presentation=()
for setting in SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0; do
  name=${setting%%=*}
  [ -n "${!name+set}" ] || presentation+=("$setting")
done
command=("$build/bin/menushell" --scale "$scale")
[ $watch -eq 1 ] && command+=(--watch)
command+=("$@")
if [ $dry_run -eq 1 ]; then
  echo "studio.sh: ready in $workdir; the studio would start with: ${presentation[*]}${presentation:+ }${command[*]}"
  exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "studio.sh: no display to open the window on (DISPLAY is not set); run it in a desktop session, or under Xvfb: Xvfb :99 & DISPLAY=:99 ./studio.sh" >&2
  exit 1
fi

cd "$workdir"
exec env "${presentation[@]}" "${command[@]}"
