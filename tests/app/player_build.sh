#!/usr/bin/env bash
# player_build.sh BUILD_FOLDER: the player's game holds none of the developer panels, automatic play
# or the driver, which the developer build does hold.
set -uo pipefail
build=$1
developer_parts='wh::cheater::|wh::Driver::|wh::CommandLine::'

count() { nm --demangle "$build/$1" | grep -cE "$developer_parts"; }

in_player=$(count wickhollow)
in_developer=$(count wickhollow-dev)
if ((in_player > 0 || in_developer == 0)); then
  echo "developer code: $in_player symbols in wickhollow, $in_developer in wickhollow-dev"
  nm --demangle "$build/wickhollow" | grep -E "$developer_parts" | head -n 10
  exit 1
fi
