#!/usr/bin/env bash
# TOVI Theme Studio
# Holds every file of the program to its layers: a file may include its own layer's folders and
# those of the layers below it (layers.txt, from the bottom up), never a folder of a layer above.
# Prints each include that points upward and exits 1 when there is one.
# Usage: layercheck.sh [PROGRAM FOLDER, default menushell/ of this checkout]
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$top/menushell}

declare -A layerOf rank
order=0
while read -r layer folder; do
  [[ -z $layer || $layer == \#* ]] && continue
  if [[ -z ${rank[$layer]+set} ]]; then
    rank[$layer]=$order
    order=$((order + 1))
  fi
  layerOf[$folder]=$layer
done <"$program/layers.txt"

status=0
checked=0
while IFS= read -r -d '' file; do
  relative=${file#"$program"/}
  folder=${relative%%/*}
  [[ $folder == "$relative" ]] && continue  # the program's entry stands above every layer
  own=${layerOf[$folder]:-}
  if [[ -z $own ]]; then
    echo "layercheck: $relative: the folder $folder is in no layer of menushell/layers.txt"
    status=1
    continue
  fi
  checked=$((checked + 1))
  while IFS=: read -r line include; do
    target=${include%%/*}
    theirs=${layerOf[$target]:-}
    [[ -z $theirs ]] && continue  # the deliverables and libraries beside the program
    if ((rank[$theirs] > rank[$own])); then
      echo "layercheck: $relative:$line: the $own layer includes \"$include\" of the $theirs layer above it"
      status=1
    fi
  done < <(grep -no '^#include "[^"]*"' "$file" | sed 's/#include "\(.*\)"/\1/')
done < <(find "$program" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ $status -eq 0 ]; then
  echo "layercheck: $checked files, no include above its layer"
fi
exit $status
