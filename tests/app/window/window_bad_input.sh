#!/usr/bin/env bash
# Bad surroundings give one clear line and a working fallback or exit code 2, and lose no save:
# no display (window -> headless game; screenshot -> 2), an unwritable screenshot, missing fonts.
# Usage: window_bad_input.sh FARMSTEAD. The cases that need a display skip without xvfb-run
# (outside CI).
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "bad input: $1"; exit 1; }
printf 'wait 0.5\nexpect-scene SCE_Home\n' > "$work/farm.txt"

# No display: the window says so in one line and the headless game plays the script.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --script "$work/farm.txt" --data-dir "$work/a" --seed 1 \
    > "$work/a.out" 2> "$work/a.err" || fail "the window without a display exited $?"
[ "$(wc -l < "$work/a.err")" -eq 1 ] && grep -q "no display" "$work/a.err" ||
    fail "no display: expected one line, got: $(cat "$work/a.err")"
grep -q "^scene: SCE_Home$" "$work/a.out" || fail "no display: the headless game did not run"
[ -s "$work/a/save.dat" ] || fail "no display: no save"

# No display with the window's start-up report asked for: the headless game takes the option,
# says the report needs a window, reports its own start and plays.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --startup-report --script "$work/farm.txt" \
    --data-dir "$work/r" --seed 1 > "$work/r.out" 2> "$work/r.err" ||
    fail "--startup-report without a display exited $?: $(cat "$work/r.err")"
grep -q "no display" "$work/r.err" && grep -q "^start-up: no window.*first frame ended" "$work/r.err" ||
    fail "--startup-report without a display: $(cat "$work/r.err")"
grep -q "^scene: SCE_Home$" "$work/r.out" || fail "--startup-report without a display: no game"

# No display: the screenshot tool exits 2 with one line.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --screenshot "$work/x.png" --data-dir "$work/b" \
    > /dev/null 2> "$work/b.err"
code=$?
[ $code -eq 2 ] || fail "screenshot without a display exited $code"
[ "$(wc -l < "$work/b.err")" -eq 1 ] || fail "screenshot without a display: $(cat "$work/b.err")"

if ! command -v xvfb-run > /dev/null; then
    [ -n "${CI:-}" ] && fail "xvfb-run is not installed (required in CI)"
    echo "bad input: display cases skipped (no xvfb-run)"
    exit 0
fi
x() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }

# An unwritable screenshot: exit 2, one line, and the game still quit and saved.
x "$bin" --screenshot "$work/missing/dir/x.png" --script "$work/farm.txt" --data-dir "$work/c" \
    --seed 1 > /dev/null 2> "$work/c.err"
code=$?
[ $code -eq 2 ] || fail "an unwritable screenshot exited $code"
grep -q "cannot write the screenshot" "$work/c.err" || fail "unwritable: $(cat "$work/c.err")"
[ -s "$work/c/save.dat" ] || fail "unwritable screenshot: the save is lost"

# Missing fonts: one warning per face, the picture is still drawn.
FARMSTEAD_FONT_DIR="$work/nofonts" x "$bin" --screenshot "$work/d.png" --script "$work/farm.txt" \
    --data-dir "$work/d" --seed 1 > "$work/d.out" 2>&1 || fail "missing fonts exited $?"
[ "$(grep -c "cannot read the font" "$work/d.out")" -le 2 ] || fail "missing fonts: repeated warnings"
grep -q "cannot read the font" "$work/d.out" || fail "missing fonts: no warning"
[ -s "$work/d.png" ] || fail "missing fonts: no screenshot"
echo "bad input: all cases give one line and keep the save"
