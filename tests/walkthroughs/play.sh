#!/usr/bin/env bash
# play.sh GAME SCRIPT [KEEP]: plays the script on an empty data folder. Fails on a failed command,
# an unknown name or a game callback that threw. A line "# options: ..." of the script gives the
# game further options. With KEEP, a folder, the data folder is kept there as KEEP/<script's name>,
# and a line "# continues: OTHER.txt" plays on a copy of what OTHER left there instead.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -ra options <<<"$(sed -n 's/^# options: //p' "$2")"
keep=${3:-}
continues=$(sed -n 's/^# continues: //p' "$2")

if [[ -n $continues ]]; then
  from=$keep/$(basename "$continues" .txt)
  if [[ -z $keep || ! -d $from ]]; then
    echo "$2 continues $continues, which has left no data folder: play it first"
    exit 1
  fi
  cp -r "$from" "$work/data"
fi

if ! "$1" "${options[@]}" --headless --seed 1 --data-dir "$work/data" --script "$2" >"$work/answers" 2>"$work/log"; then
  tail -n 40 "$work/log"
  tail -n 1 "$work/answers"
  exit 1
fi
if grep -E '^unknown [a-z ]+: ' "$work/log"; then exit 1; fi
if [[ -n $keep ]]; then
  mkdir -p "$keep"
  rm -rf "${keep:?}/$(basename "$2" .txt)"
  cp -r "$work/data" "$keep/$(basename "$2" .txt)"
fi
