#!/usr/bin/env bash
# Saves survive the process dying, the disk filling and the data folder turning read-only.
#
#   1. Kill: the game pauses and resumes in a loop (every pause and resume saves) and is killed
#      with SIGKILL at a random moment, KILLS times. After each kill save.dat must be there and read
#      back with `farmstead save show`, and be the save from before the run or one the run wrote:
#      the daily countdown in it never runs backwards (it only counts down), its buildings are
#      the farm's.
#   2. Disk full: the same game on a 16 KiB file system that a filler file has filled; the save
#      that was there is kept, the game says once that it cannot save, and plays on.
#   3. Read-only: the file system turns read-only while the game saves in a loop; the last save is
#      kept and the game says so once.
# Parts 2 and 3 need a file system of their own: a tmpfs in a private mount namespace
# (`unshare -rm`, no root needed). Without one they are skipped with a note.
#
# Usage: save_kill_test.sh FARMSTEAD [KILLS]      (exit 0 pass, 1 fail, 77 all of 2 and 3 skipped)
set -uo pipefail
farmstead=${1:?usage: save_kill_test.sh FARMSTEAD [KILLS]}
kills=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# The game's loop of saves: pause and resume once a frame, for long enough to be killed in.
echo "wait 0.5" >"$work/start.txt"
script=$work/saves.txt
{
    echo "wait 0.2"
    for _ in $(seq 3000); do
        echo "pause"
        echo "resume"
        echo "frames 1"
    done
} >"$script"

# Seconds left on the daily countdown in a save, from `save show`.
countdown() {
    "$farmstead" save show "$1" | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert [b["name"] for b in d["gameProgressData"]["buildings"]], "no buildings"
print(d["hours"] * 3600 + d["mins"] * 60 + d["secs"])'
}

# --- 1. SIGKILL at random moments -------------------------------------------------------------
data=$work/kill
mkdir -p "$data"
"$farmstead" --headless --data-dir "$data" --script "$work/start.txt" --seed 1 >/dev/null 2>&1 ||
    fail "the first run did not finish"
[ -f "$data/save.dat" ] || fail "the first run left no save"
last=$(countdown "$data/save.dat") || fail "the first save does not read back"
RANDOM=7
for i in $(seq "$kills"); do
    "$farmstead" --headless --data-dir "$data" --script "$script" --seed "$i" >/dev/null 2>&1 &
    pid=$!
    # 0 to 0.4 s: before the first save, during the loop, and now and then while starting up.
    sleep "0.$(printf '%03d' $((RANDOM % 400)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ -f "$data/save.dat" ] || fail "kill $i: save.dat is gone"
    now=$(countdown "$data/save.dat") || fail "kill $i: save.dat does not read back"
    [ "$now" -le "$last" ] || fail "kill $i: the countdown went from $last s back up to $now s"
    last=$now
done
echo "kill: $kills kills, save.dat complete and readable after each (countdown now $last s)"

# --- 2 and 3 need a small file system of their own ---------------------------------------------
if ! unshare -rm true 2>/dev/null; then
    echo "skip: no private mount namespace (unshare -rm) for the disk-full and read-only runs"
    exit 77
fi
export farmstead work
unshare -rm bash -euo pipefail -c '
fs=$work/fs
mkdir -p "$fs"
mount -t tmpfs -o size=16k tmpfs "$fs"
mkdir "$fs/data"
"$farmstead" --headless --data-dir "$fs/data" --script "$work/start.txt" --seed 1 >/dev/null 2>&1
cp "$fs/data/save.dat" "$work/before.dat"
rm -f "$fs/data/analytics.jsonl"

# Disk full: a filler takes every free block, then the game pauses and resumes ten times.
dd if=/dev/zero of="$fs/filler" bs=1k count=64 >/dev/null 2>&1 || true
{ echo "wait 0.2"; for _ in $(seq 10); do echo pause; echo resume; echo "frames 30"; done; } \
    >"$work/ten.txt"
"$farmstead" --headless --data-dir "$fs/data" --script "$work/ten.txt" --seed 2 >"$work/full.log" 2>&1 ||
    { echo "FAIL: the game stopped on a full disk"; cat "$work/full.log"; exit 1; }
cmp -s "$fs/data/save.dat" "$work/before.dat" || { echo "FAIL: a full disk changed save.dat"; exit 1; }
told=$(grep -c "^error: save: cannot write" "$work/full.log" || true)
[ "$told" = 1 ] || { echo "FAIL: full disk: told $told times, not once"; cat "$work/full.log"; exit 1; }
[ ! -e "$fs/data/save.dat.tmp" ] || { echo "FAIL: full disk: the temporary file was left"; exit 1; }
echo "disk full: 21 saves refused, the previous save kept, the player told once"
rm -f "$fs/filler"

# Read-only mid-game: the file system is remounted read-only while the game saves in a loop (long
# enough, a second or more, that the remount lands mid-run however quickly the game starts).
{ echo "wait 0.2"; for _ in $(seq 5000); do echo pause; echo resume; echo "frames 20"; done; } \
    >"$work/long.txt"
"$farmstead" --headless --data-dir "$fs/data" --script "$work/long.txt" --seed 3 >"$work/ro.log" 2>&1 &
pid=$!
sleep 0.2
# The remount is refused while a save has its temporary file open: tried again until it lands
# between two saves.
for _ in $(seq 200); do mount -o remount,ro "$fs" 2>/dev/null && break; sleep 0.01; done
touch "$fs/probe" 2>/dev/null && { echo "FAIL: the file system could not be made read-only"; exit 1; }
cp "$fs/data/save.dat" "$work/kept.dat"
wait "$pid" || { echo "FAIL: the game stopped when its folder turned read-only"; tail "$work/ro.log"; exit 1; }
cmp -s "$fs/data/save.dat" "$work/kept.dat" || { echo "FAIL: read-only: save.dat changed"; exit 1; }
"$farmstead" save show "$fs/data/save.dat" >/dev/null || { echo "FAIL: read-only: the kept save does not read back"; exit 1; }
told=$(grep -c "^error: save: cannot write" "$work/ro.log" || true)
[ "$told" = 1 ] || { echo "FAIL: read-only: told $told times, not once"; grep "^error" "$work/ro.log" | head; exit 1; }
echo "read-only: the save from before kept, the player told once"
umount "$fs"
' || exit 1
