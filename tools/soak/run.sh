#!/usr/bin/env bash
# TOVI Theme Studio
# tools/soak/run.sh BUILD SECONDS [SEED] [soak options...]: prepares a fresh working directory
# (default pictures, demo storage, the sample skin "Ember") from the build folder BUILD, runs
# BUILD/bin/soak in it for SECONDS seconds, and removes it. A random seed is chosen and printed
# when none is given. Exits with the soak's status.
set -uo pipefail
TOVI_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: tools/soak/run.sh BUILD SECONDS [SEED] [soak options...]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
seed=${3:-$RANDOM}
shift $(($# < 3 ? $# : 3))
work=$(mktemp -d /tmp/tovi-soak.XXXXXX)
trap 'rm -rf "$work"' EXIT
"$TOVI_TOP/tools/workspace/prepare.sh" "$TOVI_TOP/tools/workspace" "$build" "$build/bin/demogen" \
  "$work" >/dev/null || exit 1
(cd "$work" && "$build/bin/soak" --seconds "$seconds" --seed "$seed" "$@")
