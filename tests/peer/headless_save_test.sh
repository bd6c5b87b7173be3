#!/usr/bin/env bash
# A first headless start reaches the farm with the missing-save warning, and the save written on
# quit is read by the reference peer with the fresh farm's values.
# Usage: headless_save_test.sh FARMSTEAD MONO PEER_EXE
set -euo pipefail
farmstead=$1 mono=$2 peer=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 0.2\nexpect-scene SCE_Home\nexpect-log No data exists, using default parameters in project\n' > "$work/script.txt"
"$farmstead" --headless --data-dir "$work/data" --script "$work/script.txt" --seed 3 > "$work/out.txt"
grep -qx 'scene: SCE_Home' "$work/out.txt" || { echo "the farm never opened"; cat "$work/out.txt"; exit 1; }
[ -f "$work/data/save.dat" ] || { echo "no save.dat written on quit"; exit 1; }
mkdir "$work/peer"
cp "$work/data/save.dat" "$work/peer/game.bin"
"$mono" "$peer" dump-all "$work/peer"
dump=$(cat "$work/peer/game.json")
case "$dump" in ERROR*) echo "the peer could not read the save: $dump"; exit 1 ;; esac
for want in WheatField ChickenField DeliveryTruck HarvestMachine '"coins": *300' '"hours": *23'; do
  echo "$dump" | grep -Eq "$want" || { echo "the peer's reading lacks $want:"; echo "$dump"; exit 1; }
done
echo "the peer read the headless save"
