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
exit $fail
