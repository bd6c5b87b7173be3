#!/usr/bin/env bash
# Reduced motion changes how the game looks, never how it plays: each play script named, run from
# its save with the same seed, ends with the same save bytes and the same transcript (less the
# line that reports the stored choice) with the option on as with it off.
# Usage: reduced_motion_outcome.sh FARMSTEAD ROOT PLAY_NAME...
set -uo pipefail
bin=$1
root=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/farmstead-motion.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0
run() {  # run NAME MODE(off|on)
  local name=$1 mode=$2 data=$work/$1-$2
  mkdir -p "$data"
  if [ -f "$root/scripts/play/$name.json" ]; then
    "$bin" save make "$root/scripts/play/$name.json" "$data/save.dat" > /dev/null || return 1
  fi
  [ "$mode" = on ] && echo "settings.ReducedMotion=1" > "$data/prefs.txt"
  "$bin" --headless --data-dir "$data" --seed 1 --script "$root/scripts/play/$name.txt" 2>&1 |
    grep -v '^info: settings: stored choices' | grep -v "^info: $data" > "$work/$name-$mode.log"
  return "${PIPESTATUS[0]}"
}
for name in "$@"; do
  run "$name" off; off=$?
  run "$name" on; on=$?
  if [ "$off" != 0 ] || [ "$on" != 0 ]; then
    echo "reduced motion: $name exits $off with the option off and $on with it on"
    tail -n 5 "$work/$name-on.log"; fail=1; continue
  fi
  if ! cmp -s "$work/$name-off/save.dat" "$work/$name-on/save.dat"; then
    echo "reduced motion: $name saves other bytes with the option on"; fail=1
  fi
  if ! diff -q "$work/$name-off.log" "$work/$name-on.log" > /dev/null; then
    echo "reduced motion: $name's transcript differs with the option on:"
    diff "$work/$name-off.log" "$work/$name-on.log" | head -n 10; fail=1
  fi
done
exit $fail
