#!/usr/bin/env bash
# Gestures that are not taps spend nothing: each script in tests/app/gestures/ is played headless
# from its save (scripts/play/farm-all-owned.json, or the .json of the same name), and the save
# read back with `farmstead save show` must equal the one it started from, apart from the daily
# countdown, which runs on by itself.
#
# Usage: gesture_spend_test.sh FARMSTEAD      (exit 0 pass, 1 fail)
set -uo pipefail
farmstead=${1:?usage: gesture_spend_test.sh FARMSTEAD}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# The save as JSON without the countdown's hours, minutes and seconds.
show() {
    "$farmstead" save show "$1" | grep -Ev '^  "(hours|mins|secs)":'
}

for script in "$here"/gestures/*.txt; do
    name=$(basename "$script" .txt)
    json=$root/scripts/play/farm-all-owned.json
    case $name in
        farm-pinch-on-panel) json=$here/gestures/farm-one-to-buy.json ;;
    esac
    data=$work/$name
    mkdir -p "$data"
    "$farmstead" save make "$json" "$data/save.dat" >/dev/null || { echo "FAIL: $name: save make"; exit 1; }
    show "$data/save.dat" >"$work/$name.before.json"
    if ! "$farmstead" --headless --data-dir "$data" --script "$script" --seed 1 >"$work/$name.out" 2>&1; then
        echo "FAIL: $name: the script failed"
        tail -5 "$work/$name.out"
        status=1
        continue
    fi
    show "$data/save.dat" >"$work/$name.after.json"
    if ! diff -u "$work/$name.before.json" "$work/$name.after.json"; then
        echo "FAIL: $name: the save changed"
        status=1
    else
        echo "ok: $name"
    fi
done
exit $status
