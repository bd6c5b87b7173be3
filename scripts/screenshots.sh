#!/usr/bin/env bash
# Renders the farm (fresh and late in the game), each level and the two end panels through
# `farmstead --screenshot` into docs/screenshots/ (or the folder given as $1). Each shot plays a
# short script from a save (the play scripts' saves), so the pictures follow the game as it is.
# Needs a display: runs itself under xvfb-run when there is none. Every shot is bounded in time.
# Usage: scripts/screenshots.sh [OUT_DIR]   (FARMSTEAD=path picks the binary, SCREEN=WxH the size;
# SCREENS="WxH WxH ..." renders every shot at each size into OUT_DIR/WxH/, e.g. the four phone
# shapes SCREENS="1080x1920 1080x2340 720x1600 1536x2048")
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/screenshots}
if [ -n "${SCREENS:-}" ]; then
  for size in $SCREENS; do
    SCREENS='' SCREEN=$size "$0" "$out/$size"
  done
  exit 0
fi
screen=${SCREEN:-540x960}
farmstead=${FARMSTEAD:-$root/build/src/farmstead}
if [ -z "${DISPLAY:-}" ] && [ -z "${SCREENSHOTS_UNDER_XVFB:-}" ]; then
  SCREENSHOTS_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x2400x24" "$0" "$@"
fi
if [ ! -x "$farmstead" ]; then
  echo "screenshots: no game at $farmstead (build it, or set FARMSTEAD)" >&2
  exit 2
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play=$root/scripts/play

# The lines of a play script up to and including the first line matching $2.
upto() { sed -n "1,/$2/p" "$play/$1.txt"; }

# shot NAME SAVE_JSON(or -) SCRIPT_TEXT
shot() {
  local name=$1 json=$2 text=$3 data=$work/$1
  mkdir -p "$data"
  # A save named by a path is used as it stands; a bare name is a play script's save.
  case $json in
    -) ;;
    */*) "$farmstead" save make "$root/$json" "$data/save.dat" > /dev/null ;;
    *) "$farmstead" save make "$play/$json.json" "$data/save.dat" > /dev/null ;;
  esac
  printf '%s\n' "$text" > "$work/$name.txt"
  # PREFS=LINES: the player's stored choices for this shot (preference file lines).
  if [ -n "${PREFS:-}" ]; then printf '%s\n' "$PREFS" > "$data/prefs.txt"; fi
  if ! timeout 60 "$farmstead" --screenshot "$out/$name.png" --script "$work/$name.txt" \
      --screen "$screen" --data-dir "$data" --seed 1 > "$work/$name.log" 2>&1; then
    tail -n 20 "$work/$name.log" >&2
    echo "screenshots: $name failed" >&2
    return 1
  fi
  echo "screenshots: $out/$name.png"
}

shot farm-fresh - "wait 1.5"
# Late in the game: every building bought, runs behind each (plots grown, a bigger herd) and
# upgraded vehicles.
shot farm-late scripts/screenshots/farm-late.json "wait 1.5"
# Half way: two buildings owned, the wheat field's delivery locked, 200 coins; the panels that
# sell a building and a level, and the harvest machine a moment after its upgrade.
shot farm-mid scripts/screenshots/farm-mid.json "wait 1.5"
shot farm-buy-panel scripts/screenshots/farm-mid.json "wait 1
tap Cows
wait 1"
shot farm-level-panel scripts/screenshots/farm-mid.json "wait 1
tap WheatField/PlayLevelButton
wait 1"
shot farm-upgrade scripts/screenshots/farm-mid.json "wait 1
tap HarvestMachine/UpgradeButton
wait 0.15"
shot level1-delivery level1-delivery "$(upto level1-delivery 'expect-scene SCE_Level1')
wait 1.5"
shot level2-milk milk-level-win "$(upto milk-level-win 'expect-scene SCE_Level2')
wait 1.5"
shot level3-cheese level3-cheese "$(upto level3-cheese 'expect-scene SCE_Level3')
wait 1.5"
shot level4-harvest wheat-level-win "$(upto wheat-level-win 'expect-scene SCE_Level4')
wait 1.5"
shot level5-plant farm-all-owned "wait 0.5
tap VegetablesFields
wait 2.7"
shot level6-scarecrow farm-all-owned "wait 0.5
tap AppleFarm
wait 2.7"
# Playing: the new parts laid out in front of the scarecrow, the hat held above the finger.
shot level6-scarecrow-drag farm-all-owned "wait 0.5
tap AppleFarm
wait 2.7
tap PlayButton
wait 1
down 0.26 0.24
frames 5
move 0.3 0.5
frames 30"
shot win-panel milk-level-win "$(upto milk-level-win 'ACTIVATE WIN PANEL')
wait 2.6"
shot loss-panel level3-cheese-lose "$(cat "$play/level3-cheese-lose.txt")"
# Feedback in play: praise on one line, the win text clear of the panel, reward coins flying
# above it, milk half poured, a mold mid-fill, a wasted seed, a crash and the loss panel's reason.
shot feedback-praise milk-level-win "$(upto milk-level-win 'tap PlayButton')
wait 0.5
hold 2.15
wait 3.5
hold 2.15
wait 1.5"
shot feedback-win-text milk-level-win "$(upto milk-level-win 'ACTIVATE WIN PANEL' | head -n -2)
wait 2.6"
shot feedback-coins milk-level-win "$(upto milk-level-win 'tap NoThanksButton')
wait 1"
shot feedback-milk milk-level-win "$(upto milk-level-win 'tap PlayButton')
wait 0.5
hold 1.4
wait 0.8"
shot feedback-cheese level3-cheese "$(upto level3-cheese 'tap PlayButton')
circle 0.8"
shot feedback-wasted-seed level5-plant-lose "$(upto level5-plant-lose 'tap PlayButton')
down 0.5 0.5
wait 0.6"
shot feedback-crash level4-harvest-lose "$(upto level4-harvest-lose 'swipe right')
wait 7.8"
shot feedback-loss-reason level4-harvest-lose "$(upto level4-harvest-lose 'expect-active LooseLevelPanel')
wait 1"
# The settings panel's options, each on: larger text (a level's panel), colour-safe judgement
# (the milk band and the cheese line in play) and reduced motion (a won level without confetti).
PREFS=settings.LargerText=1 shot option-larger-text milk-level-win "$(upto milk-level-win 'expect-scene SCE_Level2')
wait 1
tap SettingsButton
wait 0.5"
PREFS=settings.ColourSafe=1 shot option-colour-safe-milk milk-level-win "$(upto milk-level-win 'tap PlayButton')
wait 0.5
hold 1.2"
PREFS=settings.ColourSafe=1 shot option-colour-safe-cheese level3-cheese "$(upto level3-cheese 'tap PlayButton')
wait 1"
PREFS=settings.ReducedMotion=1 shot option-reduced-motion milk-level-win "$(upto milk-level-win 'ACTIVATE WIN PANEL')
wait 0.5"
# The game in another language (the stored choice: settings.Language is the language's place in
# the list plus one; German 5, Russian 9, Japanese 10): the fresh farm, its settings panel and a
# won level's panel.
for lang in de:5 ru:9 ja:10; do
  PREFS=settings.Language=${lang#*:} shot "lang-${lang%%:*}-farm" - "wait 1.5"
  PREFS=settings.Language=${lang#*:} shot "lang-${lang%%:*}-settings" - "wait 1
tap SettingsButton
wait 0.5"
  PREFS=settings.Language=${lang#*:} shot "lang-${lang%%:*}-win-panel" milk-level-win \
    "$(upto milk-level-win 'ACTIVATE WIN PANEL')
wait 2.6"
done
# The colour-safe milk band as a player with deuteranopia sees it (scripts/deuteranopia.py).
if command -v python3 > /dev/null; then
  python3 "$root/scripts/deuteranopia.py" "$out/option-colour-safe-milk.png" \
    --out "$out/option-colour-safe-milk-deuteranopia.png"
  echo "screenshots: $out/option-colour-safe-milk-deuteranopia.png"
fi
