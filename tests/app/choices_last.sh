#!/usr/bin/env bash
# The settings panel's choices last across launches: a first run switches every switch of the
# farm's panel and quits; the preference file then holds each choice, and a second run from the
# same data folder starts with them (music and sounds silent from the first sound on, vibration
# off, larger text, reduced motion and colour-safe judgement on) and shows them on the panel.
# Usage: choices_last.sh FARMSTEAD
set -uo pipefail
bin=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/farmstead-choices.XXXXXX")
trap 'rm -rf "$dir"' EXIT
fail=0

cat >"$dir/first.txt" <<'SCRIPT'
wait 1
tap SettingsButton
tap MusicSwitch
tap SoundsSwitch
tap HapticsSwitch
tap LargerTextSwitch
tap ReducedMotionSwitch
tap ColourSafeSwitch
wait 0.5
quit
SCRIPT
if ! out=$("$bin" --headless --data-dir "$dir/data" --seed 1 --script "$dir/first.txt" 2>&1); then
  echo "choices: the first run failed:"; echo "$out"; exit 1
fi
for line in settings.Music=0 settings.Sounds=0 settings.Haptics=0 settings.LargerText=1 \
            settings.ReducedMotion=1 settings.ColourSafe=1; do
  if ! grep -qx "$line" "$dir/data/prefs.txt"; then
    echo "choices: prefs.txt lacks $line:"; cat "$dir/data/prefs.txt"; fail=1
  fi
done

cat >"$dir/second.txt" <<'SCRIPT'
expect-log settings: stored choices Music off, Sounds off, Haptics off, LargerText on, ReducedMotion on, ColourSafe on
wait 1
expect-log Musics are disabled
tap SettingsButton
wait 0.5
quit
SCRIPT
if ! out=$("$bin" --headless --data-dir "$dir/data" --seed 1 --script "$dir/second.txt" 2>&1); then
  echo "choices: the second run failed:"; echo "$out"; exit 1
fi
# The stored choices are applied when the sound registry is made, before the farm's music asks.
first_choice=$(echo "$out" | grep -n 'settings: stored choices' | head -n1 | cut -d: -f1)
first_music=$(echo "$out" | grep -n 'Musics are disabled' | head -n1 | cut -d: -f1)
if [ -z "$first_choice" ] || [ -z "$first_music" ] || [ "$first_choice" -gt "$first_music" ]; then
  echo "choices: the stored choices came after the first sound:"; echo "$out"; fail=1
fi
exit $fail
