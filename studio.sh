#!/usr/bin/env bash
# TOVI Theme Studio
# Installs what is missing, builds what the studio needs, prepares a working directory and starts
# the studio in it. ./studio.sh --help says how; tools/workspace/launch.sh holds the start itself.
set -euo pipefail
TOVI_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$TOVI_TOP/tools/common.sh"
. "$TOVI_TOP/tools/workspace/launch.sh"

tovi_name=studio.sh
tovi_usage_name=./studio.sh
tovi_usage_what="Builds what the studio needs, prepares the working directory (default: workspace/ beside this
script) and starts the studio in it. Everything after -- goes to menushell unchanged."
tovi_usage_environment="TOVI_STUDIO_BUILD=DIR takes the studio from the build folder DIR as it is, without
installing packages or building. "
tovi_default_workdir=$TOVI_TOP/workspace

tovi_ready() {
  local build
  if [ -n "${TOVI_STUDIO_BUILD:-}" ]; then
    build=$TOVI_STUDIO_BUILD
  else
    build=$TOVI_TOP/build
    tovi_ensure_packages
    tovi_build_studio "$build"
  fi
  tovi_bin=$build/bin
  tovi_settings=$TOVI_TOP/tools/workspace
  tovi_pictures=$build
  tovi_demogen=$build/bin/demogen
  tovi_prepare=$TOVI_TOP/tools/workspace/prepare.sh
}

tovi_launch "$@"
