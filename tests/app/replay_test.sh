#!/usr/bin/env bash
# Recorded runs replay: a headless run of a play script at an uneven frame rate and a window run
# under Xvfb are recorded, then replayed headless to the same transcript and the same save bytes;
# a problem report's bundle replays to its own save; a cut-short or hostile recording, or a replay
# into a folder that already holds a save, is refused with one line and exit 2.
# Usage: replay_test.sh FARMSTEAD SOURCE_DIR
set -uo pipefail
bin=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "replay: $*"; }
norm() { sed -e "s|$1|DATA|" "$2"; }

# record NAME FRONT-END-ARGS...: plays a script (with its start save) and records it.
same_as_replay() {  # NAME: replays $work/NAME/rec.txt and compares it with the recorded run
    local name=$1
    mkdir -p "$work/$name/replay"
    "$bin" --headless --data-dir "$work/$name/replay" --replay "$work/$name/rec.txt" \
        > "$work/$name/replay.txt" 2> "$work/$name/replay.err"
    local rc=$?
    [ $rc -eq 0 ] || { cat "$work/$name/replay.err"; say "$name: the replay exited $rc"; fail=1; return; }
    if ! diff <(norm "$work/$name/run" "$work/$name/run.txt") \
              <(norm "$work/$name/replay" "$work/$name/replay.txt") > "$work/$name/diff"; then
        head -n 20 "$work/$name/diff"; say "$name: the replay's transcript differs"; fail=1; return
    fi
    cmp -s "$work/$name/run/save.dat" "$work/$name/replay/save.dat" || {
        say "$name: the replay's save differs"; fail=1; return; }
    say "$name: same transcript ($(wc -l < "$work/$name/run.txt") lines) and save"
}

# 1. Headless, uneven frames: the cheese level's circling and the farm's pinches.
for play in level3-cheese farm-all-owned; do
    mkdir -p "$work/$play/run"
    [ -f "$src/scripts/play/$play.json" ] &&
        "$bin" save make "$src/scripts/play/$play.json" "$work/$play/run/save.dat" > /dev/null
    "$bin" --headless --data-dir "$work/$play/run" --script "$src/scripts/play/$play.txt" --seed 1 \
        --hz 90 --frame-jitter 0.004 --record "$work/$play/rec.txt" > "$work/$play/run.txt" 2>/dev/null
    same_as_replay "$play"
done

# 2. The window under Xvfb (skipped where there is none, except in CI; the sanitizer build leaves
# it to the plain one: FARMSTEAD_REPLAY_NO_WINDOW).
if [ -n "${FARMSTEAD_REPLAY_NO_WINDOW:-}" ]; then
    say "window: left to the plain build"
elif command -v xvfb-run > /dev/null; then
    mkdir -p "$work/window/run"
    "$bin" save make "$src/scripts/play/level4-harvest.json" "$work/window/run/save.dat" > /dev/null
    FARMSTEAD_GL_SAMPLES=0 xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" \
        --script "$src/scripts/play/level4-harvest.txt" --data-dir "$work/window/run" --seed 1 \
        --record "$work/window/rec.txt" > "$work/window/run.txt" 2> "$work/window/run.err"
    if grep -q "starting the headless game instead" "$work/window/run.err"; then
        [ -n "${CI:-}" ] && { say "no window in CI"; fail=1; }
        say "window: skipped (no window)"
    else
        same_as_replay window
    fi
elif [ -n "${CI:-}" ]; then
    say "xvfb-run is required in CI"; fail=1
fi

# 3. A problem report made from the settings panel replays to the save it was made with.
mkdir -p "$work/report/run"
"$bin" save make "$src/scripts/play/farm-all-owned.json" "$work/report/run/save.dat" > /dev/null
printf 'wait 1\ntap SettingsButton\nwait 0.5\ntap ReportProblemButton\nwait 0.5\n' > "$work/report.txt"
"$bin" --headless --data-dir "$work/report/run" --script "$work/report.txt" --seed 1 \
    --record "$work/report/rec.txt" > /dev/null 2>&1
bundle=$work/report/run/report-1.txt
if [ ! -f "$bundle" ]; then
    say "report: no report-1.txt in the data folder"; fail=1
else
    grep -q '^after save.dat ' "$bundle" || { say "report: the bundle has no save"; fail=1; }
    grep -q '^log ' "$bundle" || { say "report: the bundle has no log"; fail=1; }
    grep -q '^game ' "$bundle" || { say "report: the bundle has no version"; fail=1; }
    "$bin" --headless --replay "$bundle" > /dev/null 2> "$work/report/replay.err" ||
        { cat "$work/report/replay.err"; say "report: the bundle does not replay to its save"; fail=1; }
fi

# 4. Bad recordings and folders: one line naming the problem, exit 2, nothing played.
rec=$work/level3-cheese/rec.txt
head -n -3 "$rec" > "$work/cut.txt"
printf 'farmstead-recording 1\nfile ../../evil 00\nend\n' > "$work/hostile.txt"
mkdir -p "$work/taken" && cp "$work/level3-cheese/run/save.dat" "$work/taken/save.dat"
check_refused() {  # WHAT EXPECTED-TEXT ARGS...
    local what=$1 want=$2; shift 2
    err=$("$bin" "$@" 2>&1 >/dev/null); rc=$?
    [ $rc -eq 2 ] || { say "$what: expected exit 2, got $rc"; fail=1; }
    echo "$err" | grep -q "$want" || { say "$what: expected \"$want\" in: $err"; fail=1; }
}
check_refused "cut short" "cut short" --headless --replay "$work/cut.txt"
check_refused "hostile file name" "not a data-folder file name" --headless --replay "$work/hostile.txt"
check_refused "not a file" "not a regular file" --headless --replay "$work"
check_refused "missing" "cannot read" --headless --replay "$work/nothing.txt"
check_refused "folder with a save" "already holds save.dat" \
    --headless --data-dir "$work/taken" --replay "$rec"
check_refused "replay with a script" "takes no --script" \
    --headless --replay "$rec" --script "$src/scripts/demo.txt"
cmp -s "$work/taken/save.dat" "$work/level3-cheese/run/save.dat" || {
    say "the refused replay touched the folder's save"; fail=1; }
check_refused "replay-to-script of a cut recording" "cut short" replay-to-script "$work/cut.txt"

# 5. A recording becomes a play script that runs.
"$bin" replay-to-script "$rec" > "$work/from-rec.txt" || { say "replay-to-script failed"; fail=1; }
mkdir -p "$work/from-rec"
"$bin" --headless --data-dir "$work/from-rec" --script "$work/from-rec.txt" --seed 1 > /dev/null 2>&1 ||
    { say "the script made from a recording does not run"; fail=1; }

[ $fail -eq 0 ] && say "all cases pass"
exit $fail
