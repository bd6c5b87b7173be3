#!/usr/bin/env bash
# Plays scripts/play/NAME.txt headless on a fresh temporary data folder with seed 1, starting from
# the save that `farmstead save make` builds from scripts/play/NAME.json when that file exists.
# Prints the transcript and exits with the runner's status. Options after NAME go to the game as
# they stand (e.g. `--hz 144`, `--frame-jitter 0.004`).
# Usage: scripts/play.sh NAME [OPTIONS...]   (FARMSTEAD=path/to/farmstead picks the binary; by
#                                     default build/src/farmstead, built first when it is missing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
  echo "usage: scripts/play.sh NAME [OPTIONS...]   (plays scripts/play/NAME.txt)" >&2
  exit 2
fi
name=$1
shift
# A plain name only: it becomes a path below scripts/play/.
if ! [[ $name =~ ^[A-Za-z0-9][A-Za-z0-9_.-]*$ ]] || [[ $name == *..* ]]; then
  echo "play: '$name' is not a play script name (letters, digits, '-', '_', '.')" >&2
  exit 2
fi
script=$root/scripts/play/$name.txt
save_json=$root/scripts/play/$name.json
if [ ! -f "$script" ]; then
  echo "play: no script $script" >&2
  exit 2
fi

farmstead=${FARMSTEAD:-$root/build/src/farmstead}
if [ -z "${FARMSTEAD:-}" ] && [ ! -x "$farmstead" ]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build" --target farmstead >&2
fi

data=$(mktemp -d)
trap 'rm -rf "$data" "$data.out"' EXIT
if [ -f "$save_json" ]; then
  "$farmstead" save make "$save_json" "$data/save.dat" >&2
fi
# The game logs its data folder; the temporary path is shown as <data> so that a script and the
# seed fix the whole transcript.
status=0
"$farmstead" --headless --data-dir "$data" --script "$script" --seed 1 "$@" >"$data.out" 2>&1 ||
  status=$?
sed "s|$data|<data>|g" "$data.out"
rm -f "$data.out"
exit "$status"
