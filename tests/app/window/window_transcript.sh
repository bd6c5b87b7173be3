#!/usr/bin/env bash
# A window run of a script gives the headless run's transcript and save bytes (same seed).
# Usage: window_transcript.sh FARMSTEAD SCRIPT. Exit 77 (skipped) without xvfb-run or a display,
# except in CI, where that is a failure.
set -uo pipefail
bin=$1 script=$2
skip() {
    if [ -n "${CI:-}" ]; then echo "window transcript: $1 (required in CI)"; exit 1; fi
    echo "window transcript: skipped: $1"; exit 77
}
command -v xvfb-run >/dev/null || skip "xvfb-run is not installed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/window" "$work/headless"
"$bin" --headless --data-dir "$work/headless" --script "$script" --seed 1 > "$work/headless.txt" || {
    echo "window transcript: the headless run failed"; exit 1; }
xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bin" --script "$script" --data-dir "$work/window" --seed 1 > "$work/window.txt" 2> "$work/window.err"
code=$?
if grep -q "starting the headless game instead" "$work/window.err"; then
    skip "no window: $(head -n 1 "$work/window.err")"
fi
[ $code -eq 0 ] || { cat "$work/window.err"; echo "window transcript: the window run exited $code"; exit 1; }
# The first line names the data folder.
norm() { sed -e "s|$1|DATA|" "$2"; }
if ! diff <(norm "$work/headless" "$work/headless.txt") <(norm "$work/window" "$work/window.txt"); then
    echo "window transcript: the window run's transcript differs from the headless one"; exit 1
fi
cmp "$work/headless/save.dat" "$work/window/save.dat" || {
    echo "window transcript: the saves differ"; exit 1; }
echo "window transcript: same transcript and save ($(wc -l < "$work/window.txt") lines)"
