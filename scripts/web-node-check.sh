#!/usr/bin/env bash
# The browser build's game under node must play exactly as the native game: for the demo and
# every play script, both builds run with seed 1 on the same data folder path and must print the
# same transcript and leave the same save bytes. The node build's save tool must also write the
# same starting save from the script's JSON.
# Usage: scripts/web-node-check.sh [NATIVE_BUILD_DIR] [WEB_BUILD_DIR]   (default build, build-web)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${1:-$root/build}/src/farmstead
web=${2:-$root/build-web}/src/farmstead.js
for f in "$native" "$web"; do
  [ -f "$f" ] || { echo "web-node-check: missing $f (build it first)" >&2; exit 2; }
done
node=(node --no-experimental-fetch --stack-size=8000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
failed=0
checked=0
for script in "$root/scripts/demo.txt" "$root"/scripts/play/*.txt; do
  name=$(basename "$script" .txt)
  json=${script%.txt}.json
  for build in native node; do
    rm -rf "$data" && mkdir "$data"
    if [ $build = native ]; then run=("$native"); else run=("${node[@]}" "$web"); fi
    if [ -f "$json" ]; then
      "${run[@]}" save make "$json" "$data/save.dat" > /dev/null
      cp "$data/save.dat" "$work/$build.start"
    fi
    "${run[@]}" --headless --data-dir "$data" --script "$script" --seed 1 \
      > "$work/$build.txt" 2>&1 || echo "exit: $?" >> "$work/$build.txt"
    if [ -f "$data/save.dat" ]; then cp "$data/save.dat" "$work/$build.dat"; else : > "$work/$build.dat"; fi
  done
  if [ -f "$json" ] && ! cmp -s "$work/native.start" "$work/node.start"; then
    echo "web-node-check: $name: the starting saves made from $json differ"
    failed=1
  fi
  if ! cmp -s "$work/native.txt" "$work/node.txt"; then
    echo "web-node-check: $name: the transcripts differ"
    diff "$work/native.txt" "$work/node.txt" | head -n 20 || true
    failed=1
  elif ! cmp -s "$work/native.dat" "$work/node.dat"; then
    echo "web-node-check: $name: the saves differ"
    failed=1
  fi
  checked=$((checked + 1))
done
[ "$failed" = 0 ] || exit 1
echo "web-node-check: $checked scripts give the native transcript and save bytes under node"
