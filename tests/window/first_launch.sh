#!/usr/bin/env bash
# first_launch.sh BUILD_FOLDER, under xvfb-run: installs the player's game, opens it in a real
# window, creates the first profile with the mouse and closes the game with SIGTERM.
set -euo pipefail
build=$1
# Beside the build: see installed.sh.
work=$(mktemp -d "$build/first_launch.XXXXXX")
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $1"
  tail -n 40 "$work/log"
  exit 1
}

# Repeats a command for up to that many seconds, while the game runs.
within() {
  local deadline=$((SECONDS + $1))
  until "${@:2}"; do
    ((SECONDS < deadline)) && kill -0 "$game" 2>/dev/null || return 1
    sleep 0.5
  done
}

# In a window of this size a pixel is a field unit, so the driver can say where the button will be.
screen=1024x768
targets=$(printf '%s\n' 'until ted_dialog_addprofile 120' settle targets |
  "$build/wickhollow-dev" --headless --screen $screen --data-dir "$work/rehearsal" --script - \
    2>"$work/log") || fail "the rehearsal did not run"
[[ $targets =~ addprofile[a-z_]*center[a-z_]*\",\"x\":([0-9]+)[.0-9]*,\"y\":([0-9]+) ]] ||
  fail "no button creates the profile: $targets"
x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}

cmake --install "$build" --prefix "$work/installed" >/dev/null
cd /
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$work/installed/bin/wickhollow" --screen $screen --data-dir "$work/data" 2>"$work/log" &
game=$!

find_window() { window=$(xdotool search --onlyvisible --name Wickhollow); }
has_profile() { grep -rqs PLAYER "$work/data"; }
click_creates_profile() {
  # There is no window manager to give the focus.
  xdotool windowfocus "$window" mousemove --window "$window" "$x" "$y" sleep 0.1 click 1
  has_profile
}

within 60 find_window || fail "no window opened"
! has_profile || fail "there was a profile before any click"
within 180 click_creates_profile || fail "clicking at $x, $y created no profile"

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "the game closed with status $status"
