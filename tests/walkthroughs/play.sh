#!/usr/bin/env bash
# play.sh GAME SCRIPT [ENDS [keep]]: plays the script on an empty data folder. Fails on a failed
# command, an unknown name or a game callback that threw. A line "# options: ..." of the script
# gives the game further options; a line "# continues: NAME" plays NAME.txt of the same folder
# first, on the same data folder, so that a chapter's script goes on from where the one before it
# left the game. With ENDS, NAME is not played again: its data folder is taken from ENDS/NAME. With
# "keep" as well, the one that SCRIPT leaves is kept as ENDS/<its name>, once whole, for the tests
# that start a chapter there.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
  local before
  before=$(sed -n 's/^# continues: //p' "$1")
  if [[ -n $before && -n $ENDS ]]; then
    [[ -d $ENDS/$before ]] || { echo "$ENDS/$before is missing"; return 1; }
    cp -R "$ENDS/$before" "$work/data"
  elif [[ -n $before ]]; then
    play "$(dirname "$1")/$before.txt" || return 1
  fi
  read -ra options <<<"$(sed -n 's/^# options: //p' "$1")"
  if ! "$GAME" "${options[@]}" --headless --seed 1 --data-dir "$work/data" --script "$1" >"$work/answers" 2>"$work/log"; then
    echo "$1 failed:"
    tail -n 40 "$work/log"
    tail -n 1 "$work/answers"
    return 1
  fi
  ! grep -E '^unknown [a-z ]+: ' "$work/log"
}

GAME=$1
ENDS=${3:-}
if [[ -z $ENDS || ${4:-} != keep ]]; then
  play "$2"
  exit
fi
name=$(basename "$2" .txt)
rm -rf "${ENDS:?}/$name"
play "$2" || exit 1
mkdir -p "$ENDS"
cp -R "$work/data" "$ENDS/.$name" && mv "$ENDS/.$name" "$ENDS/$name"
