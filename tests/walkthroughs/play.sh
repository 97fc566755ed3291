#!/usr/bin/env bash
# play.sh GAME SCRIPT: plays the script on an empty data folder. Fails on a failed command, an
# unknown name or a game callback that threw. A line "# options: ..." of the script gives the game
# further options.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -ra options <<<"$(sed -n 's/^# options: //p' "$2")"

if ! "$1" "${options[@]}" --headless --seed 1 --data-dir "$work/data" --script "$2" >"$work/answers" 2>"$work/log"; then
  tail -n 40 "$work/log"
  tail -n 1 "$work/answers"
  exit 1
fi
! grep -E '^unknown [a-z ]+: ' "$work/log"
