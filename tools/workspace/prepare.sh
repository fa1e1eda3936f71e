#!/usr/bin/env bash
# TOVI Theme Studio
# Prepares a studio working directory: settings, default pictures, demo storage and the sample
# skin. Never replaces a file the user already has there (settings, bookmarks, skins, photos).
# Usage: prepare.sh <repository> <working directory> <build folder>
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: prepare.sh <repository> <working directory> <build folder>" >&2
  exit 2
fi
top=$1
workdir=$2
build=$3

mkdir -p "$workdir/root" "$workdir/skin"
# -n everywhere: whatever the user already has stays as it is.
cp -R -n "$top/tools/workspace/root/." "$workdir/root/"
# The default pictures and the movie still, drawn at build time.
cp -R -n "$build/root/." "$workdir/root/"
# The sample skin: its pictures come from the build, its INI files with them.
cp -R -n "$build/skin/." "$workdir/skin/"
# root/sd and root/nand with demo files; root/ext stays absent, as on a console without a card.
"$build/bin/demogen" "$workdir/root"
