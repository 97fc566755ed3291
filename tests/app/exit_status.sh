#!/usr/bin/env bash
# exit_status.sh BUILD_FOLDER: what the two games say and return when they cannot start.
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
# A box that shows the error would wait for a click.
unset DISPLAY WAYLAND_DISPLAY
failed=0

# refuses STATUS TEXT GAME [OPTION...]
refuses() {
  local said status
  said=$(timeout 60 "$build/$3" "${@:4}" 2>&1)
  status=$?
  if [[ $status != "$1" || $said != *"$2"* || $said == *$'\n'* ]]; then
    echo "${*:3}: wanted status $1 and one line with \"$2\", got $status and: $said"
    failed=1
  fi
}

mkdir "$work/broken"
printf '<config>\n<' >"$work/broken/config.xml"

refuses 2 --script wickhollow --script -
refuses 2 "$work/missing" wickhollow --assets "$work/missing"
refuses 2 /dev/null/saves wickhollow --data-dir /dev/null/saves
refuses 2 "$work/missing" wickhollow-dev --headless --script "$work/missing"
refuses 2 "$work" wickhollow-dev --headless --script "$work"
refuses 1 config.xml:2: wickhollow-dev --headless --assets "$work/broken"
SDL_VIDEODRIVER=x11 DISPLAY= refuses 1 "wickhollow: " wickhollow

# A second copy on a data folder in use would write its older state over the first's.
mkdir "$work/shared"
sleep 60 | "$build/wickhollow-dev" --headless --data-dir "$work/shared" --script - >/dev/null 2>&1 &
for _ in $(seq 100); do
  [[ -e $work/shared/wickhollow.lock ]] && break
  sleep 0.1
done
refuses 1 "already running" wickhollow-dev --headless --data-dir "$work/shared" --script -
refuses 1 "already running" wickhollow --data-dir "$work/shared"
pkill -P $$ sleep
wait

if nm -C "$build/wickhollow" | grep -F 'wh::Driver::'; then
  echo "the driver is linked into the player's game"
  failed=1
fi
exit $failed
