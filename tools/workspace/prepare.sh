#!/usr/bin/env bash
# TOVI Theme Studio
# Prepares a studio working directory: settings, default pictures, demo storage and the sample
# skin. Never replaces a file the user has there (settings, bookmarks, skins, photos); the default
# pictures and the movie still are the build's, not the user's, and follow the build whenever it
# draws them anew. The same for a source tree's build and for an installed studio.
# Usage: prepare.sh <settings> <pictures> <demogen> <working directory>
#   <settings>  the folder whose root/ holds the first settings (tools/workspace in the sources)
#   <pictures>  the folder whose root/ and skin/ the build drew (the build folder)
#   <demogen>   the demo storage generator
set -euo pipefail
if [ $# -ne 4 ]; then
  echo "usage: prepare.sh <settings> <pictures> <demogen> <working directory>" >&2
  exit 2
fi
settings=$1
build=$2
demogen=$3
workdir=$4

mkdir -p "$workdir/root" "$workdir/skin"
# -n everywhere: whatever the user already has stays as it is.
cp -R -n "$settings/root/." "$workdir/root/"

# The default pictures and the movie still, drawn at build time. The stamp names the set the
# working directory holds (every file's name and bytes); a build that drew another set replaces
# them whole, so a picture the generator dropped goes too. Each entry is copied beside its old
# self first and swapped in by renaming, and the stamp is written last: a run cut short is
# completed by the next one.
stamp_file=$workdir/root/.theme-stamp
stamp=$(cd "$build/root" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum |
  sha256sum | cut -d ' ' -f 1)
if [ "$(cat "$stamp_file" 2>/dev/null)" != "$stamp" ]; then
  for entry in "$build/root"/*; do
    target=$workdir/root/$(basename "$entry")
    rm -rf "$target.new" "$target.old"
    cp -R "$entry" "$target.new"
    if [ -e "$target" ]; then mv "$target" "$target.old"; fi
    mv "$target.new" "$target"
    rm -rf "$target.old"
  done
  echo "$stamp" >"$stamp_file.new"
  mv -f "$stamp_file.new" "$stamp_file"
fi
# Pictures the user deleted since come back.
cp -R -n "$build/root/." "$workdir/root/"

# The sample skin: its pictures come from the build, its INI files with them.
cp -R -n "$build/skin/." "$workdir/skin/"
# root/sd and root/nand with demo files; root/ext stays absent, as on a console without a card.
# The console's version file, which the information screen shows, goes beside root/.
"$demogen" --version "$workdir/version" "$workdir/root"
