#!/usr/bin/env bash
# Play that should change nothing changes nothing: each script in tests/app/save_unchanged/ is
# played headless (seed 1) from the save its `# save: PATH` line names (relative to the source
# tree), and the save read back with `farmstead save show` must equal the one it started from,
# apart from the daily countdown, which runs on by itself. The scripts pan, pinch and twist on
# the farm (also on buttons and on the buy panel) and leave every level by "Back to the farm".
#
# Usage: save_unchanged_test.sh FARMSTEAD      (exit 0 pass, 1 fail)
set -uo pipefail
farmstead=${1:?usage: save_unchanged_test.sh FARMSTEAD}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# The save as JSON without the countdown's hours, minutes and seconds.
show() {
    "$farmstead" save show "$1" | grep -Ev '^  "(hours|mins|secs)":'
}

for script in "$here"/save_unchanged/*.txt; do
    name=$(basename "$script" .txt)
    json=$(sed -n 's/^# save: *//p' "$script" | head -1)
    if [ -z "$json" ] || [ ! -f "$root/$json" ]; then
        echo "FAIL: $name: no '# save: PATH' line naming a save in the source tree"
        status=1
        continue
    fi
    data=$work/$name
    mkdir -p "$data"
    if ! "$farmstead" save make "$root/$json" "$data/save.dat" >/dev/null; then
        echo "FAIL: $name: save make $json"
        status=1
        continue
    fi
    show "$data/save.dat" >"$work/$name.before.json"
    if ! "$farmstead" --headless --data-dir "$data" --script "$script" --seed 1 \
        >"$work/$name.out" 2>&1; then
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
