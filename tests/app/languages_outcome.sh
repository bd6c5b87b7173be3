#!/usr/bin/env bash
# The language changes what the player reads, never how the game plays: a play script run from its
# save with the same seed in every language ends with the English run's save bytes and transcript,
# and the same exit status.
# Usage: languages_outcome.sh FARMSTEAD ROOT PLAY_NAME
set -uo pipefail
bin=$1
root=$2
name=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/farmstead-languages.XXXXXX")
trap 'rm -rf "$work"' EXIT
run() {  # run LANG: the transcript in $work/LANG.log, the save in $work/LANG/
  local lang=$1 data=$work/$1
  mkdir -p "$data"
  if [ -f "$root/scripts/play/$name.json" ]; then
    "$bin" save make "$root/scripts/play/$name.json" "$data/save.dat" > /dev/null || return 1
  fi
  "$bin" --headless --lang "$lang" --data-dir "$data" --seed 1 \
    --script "$root/scripts/play/$name.txt" 2>&1 | grep -v "^info: $data" > "$work/$lang.log"
  return "${PIPESTATUS[0]}"
}
run en; english=$?
fail=0
for lang in es pt_BR fr de it pl tr ru ja; do
  run "$lang"; status=$?
  if [ "$status" != "$english" ]; then
    echo "languages: $name exits $status in $lang, $english in English"
    tail -n 5 "$work/$lang.log"; fail=1; continue
  fi
  if ! cmp -s "$work/en/save.dat" "$work/$lang/save.dat"; then
    echo "languages: $name saves other bytes in $lang"; fail=1
  fi
  if ! diff -q "$work/en.log" "$work/$lang.log" > /dev/null; then
    echo "languages: $name's transcript in $lang differs from English:"
    diff "$work/en.log" "$work/$lang.log" | head -n 10; fail=1
  fi
done
[ "$fail" = 0 ] && echo "languages: $name plays alike in all ten languages (exit $english)"
exit $fail
