#!/usr/bin/env bash
# TOVI Theme Studio
# Installs what is missing, builds, prepares a working directory and starts the studio in it.
# Usage: ./studio.sh [working directory] [-- menushell options]
set -euo pipefail
TOVI_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$TOVI_TOP/tools/common.sh"

workdir=$TOVI_TOP/workspace
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  workdir=$1
  shift
fi
if [ $# -gt 0 ] && [ "$1" = "--" ]; then
  shift
fi

tovi_ensure_packages
tovi_build "$TOVI_TOP/build"
"$TOVI_TOP/tools/workspace/prepare.sh" "$TOVI_TOP" "$workdir" "$TOVI_TOP/build"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "studio.sh: no display to open the window on (DISPLAY is not set); run it in a desktop session, or under Xvfb: Xvfb :99 & DISPLAY=:99 ./studio.sh" >&2
  exit 1
fi

cd "$workdir"
exec "$TOVI_TOP/build/bin/menushell" "$@"
