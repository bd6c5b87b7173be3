#!/usr/bin/env bash
# Every play script under scripts/play/ must pass at one frame rate: the same game at 30 to 144 Hz
# and with uneven frames. The options after the binary go to the game (e.g. `--hz 144`,
# `--hz 60 --frame-jitter 0.004`).
# Usage: play_rates.sh FARMSTEAD OPTIONS...
set -uo pipefail
farmstead=${1:?usage: play_rates.sh FARMSTEAD OPTIONS...}
shift
root=$(cd "$(dirname "$0")/../.." && pwd)
fail=0
count=0
for script in "$root"/scripts/play/*.txt; do
    name=$(basename "$script" .txt)
    count=$((count + 1))
    if ! out=$(FARMSTEAD=$farmstead bash "$root/scripts/play.sh" "$name" "$@" 2>&1); then
        echo "$out" | grep -v '^info:' | tail -n 5
        echo "FAIL: $name at $*"
        fail=1
    fi
done
echo "play scripts at $*: $count played"
exit $fail
