# TOVI Theme Studio
# The studio's start, shared by ./studio.sh in the sources and the installed tovi-studio: the
# options, the working directory prepared, the skin put in use and the window opened.
# shellcheck shell=bash
#
# The sourcing command sets, before it calls tovi_launch "$@":
#   tovi_name              its name in messages and the usage ("studio.sh", "tovi-studio")
#   tovi_usage_name        how the usage writes the command ("./studio.sh", "tovi-studio")
#   tovi_usage_what        the usage's first paragraph: what it does, the default working directory
#   tovi_usage_environment the environment variables of its own, for the usage's last paragraph
#   tovi_default_workdir   the working directory when none is given (empty: none can be made)
# and defines tovi_ready, run once the command line is known to be right, which sets
#   tovi_bin       the folder of menushell and skintool
#   tovi_settings  the folder whose root/ holds the first settings
#   tovi_pictures  the folder whose root/ and skin/ hold the default pictures and the sample skin
#   tovi_demogen   the demo storage generator
#   tovi_prepare   prepare.sh

tovi_usage() {
  cat <<EOF_USAGE
Usage: $tovi_usage_name [options] [working directory] [options] [-- menushell options]

$tovi_usage_what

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
  --version      the studio's version

Environment: ${tovi_usage_environment}The window is drawn without OpenGL, through
SDL_RENDER_DRIVER=software and SDL_FRAMEBUFFER_ACCELERATION=0; either one already set is kept
(SDL_RENDER_DRIVER=opengl: SDL's OpenGL renderer).
EOF_USAGE
}

# A wrong command line: what was wrong, the usage, status 2.
tovi_wrong() {
  echo "$tovi_name: $1" >&2
  tovi_usage >&2
  exit 2
}

tovi_launch() {
  local workdir= skin= scale=auto watch=1 dry_run=0
  while [ $# -gt 0 ]; do
    case $1 in
      --)
        shift
        break
        ;;
      --skin | --scale)
        [ $# -ge 2 ] || tovi_wrong "$1 needs a value"
        if [ "$1" = --skin ]; then skin=$2; else scale=$2; fi
        shift 2
        continue
        ;;
      --skin=*) skin=${1#--skin=} ;;
      --scale=*) scale=${1#--scale=} ;;
      --watch) watch=1 ;;
      --no-watch) watch=0 ;;
      --dry-run) dry_run=1 ;;
      -h | --help)
        tovi_usage
        exit 0
        ;;
      --version)
        tovi_ready
        "$tovi_bin/menushell" --version | sed "s/^menushell/$tovi_name/"
        exit 0
        ;;
      -*) tovi_wrong "unknown option $1" ;;
      *)
        [ -z "$workdir" ] || tovi_wrong "one working directory only ($workdir, then $1)"
        workdir=$1
        ;;
    esac
    shift
  done
  case $scale in
    auto | [1-6]) ;;
    *) tovi_wrong "--scale takes a whole factor from 1 to 6, not \"$scale\"" ;;
  esac
  [ -n "$workdir" ] || workdir=$tovi_default_workdir
  [ -n "$workdir" ] || tovi_wrong "no working directory given, and no HOME to make the default one in"

  tovi_ready
  "$tovi_prepare" "$tovi_settings" "$tovi_pictures" "$tovi_demogen" "$workdir"

  if [ -n "$skin" ]; then
    "$tovi_bin/skintool" -C "$workdir" use "$skin" || exit 1
  fi

  # The window shows a 320 x 240 picture: SDL2's software renderer drawing into the X server's
  # shared memory presents it pixel for pixel (enlarged too, nearest pixel) without SDL's default
  # OpenGL renderer, which brings the system's whole OpenGL stack (under Xvfb Mesa's llvmpipe,
  # some 65 MB) and a slower start; bench/desktop.sh measures both. The two go together: with the
  # software renderer alone SDL still hands the window to OpenGL. A value of the user's own wins.
  local presentation=() setting name
  for setting in SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0; do
    name=${setting%%=*}
    [ -n "${!name+set}" ] || presentation+=("$setting")
  done
  local command=("$tovi_bin/menushell" --scale "$scale")
  [ $watch -eq 1 ] && command+=(--watch)
  command+=("$@")
  if [ $dry_run -eq 1 ]; then
    echo "$tovi_name: ready in $workdir; the studio would start with: ${presentation[*]}${presentation:+ }${command[*]}"
    exit 0
  fi

  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
    echo "$tovi_name: no display to open the window on (DISPLAY is not set); run it in a desktop session, or under Xvfb: Xvfb :99 & DISPLAY=:99 $tovi_usage_name" >&2
    exit 1
  fi

  cd "$workdir" || exit 1
  exec env "${presentation[@]}" "${command[@]}"
}
