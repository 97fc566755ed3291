#!/usr/bin/env bash
# automatic_play.sh GAME won|stuck: an unattended run from the first chapter, on an empty data
# folder. "won" must reach the story's end by hints; "stuck" gets a room with nothing in it, and
# must say so and fail.
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
  "$game" --headless --seed 1 --data-dir "$work/data" --set autobot.auto_start_lvl=1 \
    --set editor=1 "$@" 2>"$work/log"
}

won() {
  play && grep -q 'АВТОБОТ: игра пройдена' "$work/log" && ! grep -E '^unknown [a-z ]+: ' "$work/log"
}

stuck() {
  local room=$work/assets/levels/level1/rm_neartown
  mkdir -p "$room"
  echo '<scene><obj name="rm_neartown"/></scene>' >"$room/mod_neartown.xml"
  play --assets "$work/assets"
  [[ $? == 1 ]] && grep -q 'automatic play is stuck in room "rm_neartown"' "$work/log" || return
  # A second run must not take the story that the first left behind for finished.
  play --assets "$work/assets"
  [[ $? == 1 ]]
}

"$2" || { tail -n 40 "$work/log"; exit 1; }
