#!/usr/bin/env bash
# TOVI Theme Studio
# Prepares a studio working directory: settings, storage roots and the skin folder. Never replaces a
# file the user already has there (settings, bookmarks, skins).
# Usage: prepare.sh <repository> <working directory>
set -euo pipefail
top=$1
workdir=$2

mkdir -p "$workdir/root/sd" "$workdir/root/nand" "$workdir/skin"
# -n: keep whatever the user already has.
cp -R -n "$top/tools/workspace/root/." "$workdir/root/"
