#!/usr/bin/env bash
# The command line's conventions: --help prints the usage on stdout and exits 0, --version prints
# "farmstead X.Y.Z" and exits 0, an unknown option prints the usage on stderr and exits 2.
# Usage: command_line.sh FARMSTEAD VERSION
set -uo pipefail
bin=$1
version=$2
fail=0
check() {  # check WHAT EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then echo "command line: $1: expected [$2], got [$3]"; fail=1; fi
}
out=$("$bin" --help 2>/dev/null); rc=$?
check "--help exit code" 0 "$rc"
check "--help first word" "usage:" "$(echo "$out" | head -n 1 | cut -d' ' -f1)"
out=$("$bin" --version 2>/dev/null); rc=$?
check "--version exit code" 0 "$rc"
check "--version output" "farmstead $version" "$out"
err=$("$bin" --no-such-option 2>&1 >/dev/null); rc=$?
check "unknown option exit code" 2 "$rc"
check "unknown option message" "usage:" "$(echo "$err" | head -n 1 | cut -d' ' -f1)"
# Frame-rate options out of range: a clear line naming the option, exit 2, nothing played.
for bad in "--hz 5" "--hz fast" "--hz" "--frame-jitter 0.5" "--frame-jitter -1"; do
    # shellcheck disable=SC2086
    err=$("$bin" --headless $bad 2>&1 >/dev/null); rc=$?
    check "$bad exit code" 2 "$rc"
    check "$bad message" "farmstead: ${bad%% *} needs" "$(echo "$err" | head -n 1 | cut -d' ' -f1-3)"
done
# A script that is not a regular file of at most 16 MiB: one line naming it, exit 2.
tmp=$(mktemp -d)
truncate -s 17M "$tmp/huge.txt"
for bad in "$tmp" /dev/zero "$tmp/huge.txt" "$tmp/missing.txt"; do
    err=$("$bin" --headless --data-dir "$tmp/data" --script "$bad" 2>&1 >/dev/null); rc=$?
    check "--script $bad exit code" 2 "$rc"
    check "--script $bad lines" 1 "$(echo "$err" | wc -l)"
    check "--script $bad message" "farmstead: script \"$bad\"" "$(echo "$err" | cut -d' ' -f1-3)"
done
# Two games on one data folder: the second says once that the game runs there and exits 1,
# writing nothing; once the first has ended (here: killed) the folder is free again.
printf 'wait 86400\n' > "$tmp/long.txt"
printf 'wait 0.1\n' > "$tmp/short.txt"
"$bin" --headless --data-dir "$tmp/shared" --script "$tmp/long.txt" --seed 1 > "$tmp/first.log" 2>&1 &
first=$!
for _ in $(seq 100); do [ -e "$tmp/shared/farmstead.lock" ] && break; sleep 0.05; done
sleep 0.3
err=$("$bin" --headless --data-dir "$tmp/shared" --script "$tmp/short.txt" --seed 1 2>&1 >/dev/null); rc=$?
check "second game exit code" 1 "$rc"
check "second game message" \
    "farmstead: the game is already running with the data folder $tmp/shared" "$err"
kill -KILL "$first"; wait "$first" 2>/dev/null
"$bin" --headless --data-dir "$tmp/shared" --script "$tmp/short.txt" --seed 1 > /dev/null 2>&1
check "a game after the first ended" 0 "$?"
rm -rf "$tmp"
exit $fail
