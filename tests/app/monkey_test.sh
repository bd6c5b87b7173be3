#!/usr/bin/env bash
# Random play must be clean: `farmstead --headless --monkey FRAMES --seed SEED` exits 0 (every
# life ended on its own, every save after a quit read back), and its transcript holds no `error:`
# line and no sanitizer report. With SAVE_JSON the lives start from that save (a farm with
# everything owned reaches every level); otherwise from an empty data folder.
# Usage: monkey_test.sh FARMSTEAD FRAMES SEED [SAVE_JSON]
set -uo pipefail
farmstead=${1:?usage: monkey_test.sh FARMSTEAD FRAMES SEED [SAVE_JSON]}
frames=${2:?frames}
seed=${3:?seed}
data=$(mktemp -d)
trap 'rm -rf "$data" "$data.log"' EXIT
if [ -n "${4:-}" ]; then
    "$farmstead" save make "$4" "$data/save.dat" || exit 1
fi
"$farmstead" --headless --monkey "$frames" --seed "$seed" --data-dir "$data" >"$data.log" 2>&1
status=$?
grep -E '^monkey: [0-9]+ frames' "$data.log"
if [ "$status" != 0 ] || grep -qE '^error:|Sanitizer|runtime error:' "$data.log"; then
    grep -nE -B20 -A40 '^error:|Sanitizer|runtime error:' "$data.log" | head -n 200
    echo "FAIL: random play (seed $seed) exited $status or logged an error"
    exit 1
fi
