#!/usr/bin/env bash
# The bot that plays the whole game: from an empty data folder it plays the chapters of
# scripts/full-game/ in order, one app life each (every chapter ends with a quit, which saves, and
# the next starts cold from that save): the farm tutorial, every building bought, every level
# bought and won (all six mini-games), every reward collected, both vehicles upgraded to the top.
# It keeps the coin ledger as it goes (each chapter's earnings and spendings) and after every
# chapter checks the save's balance against it; at the end it checks the save holds everything.
# Usage: scripts/full-game.sh [OPTIONS...]   (FARMSTEAD=path/to/farmstead; by default
#        build/src/farmstead). Options go to every chapter's game, e.g. `--hz 144`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
farmstead=${FARMSTEAD:-$root/build/src/farmstead}
data=$(mktemp -d)
trap 'rm -rf "$data" "$data.log"' EXIT

# Chapter, then the coins it earns (+) and spends (-), in the order they happen. Every level is
# won with the rewarded video (three times the plain 20 coins).
chapters=(
    "01-tutorial-wheat-harvest +60"
    "02-buy-wheat-delivery -50"
    "03-wheat-delivery +60"
    "04-collect-wheat-buy-vegetables +100 -150"
    "05-vegetables-plant +60"
    "06-upgrade-truck-buy-vegetables-delivery -50 -50"
    "07-vegetables-delivery +60"
    "08-collect-vegetables-buy-cows +100 -150"
    "09-cows-milk +60"
    "10-buy-milk-delivery -50"
    "11-milk-delivery +60"
    "12-collect-milk-buy-cheese +120 -150"
    "13-cheese +60"
    "14-buy-cheese-delivery -50"
    "15-cheese-delivery +60"
    "16-collect-cheese-buy-apples +150 -150"
    "17-apples-scarecrow +60"
    "18-collect-apples +80"
    "19-apples-scarecrow-again +60"
    "20-collect-apples-again +80"
    "21-upgrades -100 -50 -100 -150 -200"
)

show() { "$farmstead" save show "$data/save.dat"; }
coins=300  # a new game's balance
for entry in "${chapters[@]}"; do
    read -r name deltas <<<"$entry"
    for d in $deltas; do coins=$((coins + d)); done
    if ! "$farmstead" --headless --data-dir "$data" --script "$root/scripts/full-game/$name.txt" \
        --seed 1 "$@" >"$data.log" 2>&1 || grep -q '^error:' "$data.log"; then
        sed "s|$data|<data>|g" "$data.log" | grep -v '^info:' | tail -n 30
        echo "full-game: chapter $name failed"
        exit 1
    fi
    saved=$(show | python3 -c 'import json, sys; print(json.load(sys.stdin)["coins"])')
    if [ "$saved" != "$coins" ]; then
        echo "full-game: after $name the save holds $saved coins; the ledger says $coins"
        exit 1
    fi
    echo "full-game: $name done, $coins coins"
done

show | python3 -c '
import json, sys
d = json.load(sys.stdin)
p = d["gameProgressData"]
problems = []
for b in p["buildings"]:
    # The chicken field has nothing to play yet and cannot be bought.
    if b["name"] == "ChickenField":
        continue
    if not b["isUnlocked"]:
        problems.append(b["name"] + " not owned")
    for o in b["objectives"]:
        if o["timesCompleted"] < 1 or o["hasRewardToClaim"]:
            problems.append(o["name"] + " not won and collected")
        if o["maxLevelUnlocked"] < o["totalLevels"] - 1:
            problems.append(o["name"] + " has a locked level")
tops = {"DeliveryTruck": 2, "HarvestMachine": 4}
for v in p["vehicles"]:
    if v["upgradeLevel"] != tops[v["name"]]:
        problems.append("%s at level %d, not %d" % (v["name"], v["upgradeLevel"], tops[v["name"]]))
t = p["tutorialData"]
if not t or not t["_isFinished"]:
    problems.append("the tutorial is not finished")
if problems:
    print("full-game: the save falls short: " + "; ".join(problems))
    sys.exit(1)
print("full-game: everything owned, won and collected, both vehicles at the top, %d coins" % d["coins"])
'
