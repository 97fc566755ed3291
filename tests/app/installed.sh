#!/usr/bin/env bash
# installed.sh BUILD_FOLDER: an installed game starts from anywhere and shows in a desktop's menu.
set -uo pipefail
build=$1
# Beside the build rather than in the temporary folder, which may be too small for a game built
# with the sanitizers.
work=$(mktemp -d "$build/installed.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0

if ! cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  exit 1
fi
entry=$work/prefix/share/applications/wickhollow.desktop
icon=$work/prefix/share/icons/hicolor/scalable/apps/wickhollow.svg
for file in "$work/prefix/bin/wickhollow" "$entry" "$icon"; do
  [[ -e $file ]] || { echo "not installed: ${file#"$work/prefix/"}"; failed=1; }
done

if [[ -e $entry ]]; then
  # The menu starts what the entry names, with the icon it names.
  grep -qx 'Exec=wickhollow' "$entry" || { echo "the entry does not start the game"; failed=1; }
  grep -qx 'Icon=wickhollow' "$entry" || { echo "the entry does not name the icon"; failed=1; }
  grep -qx 'Type=Application' "$entry" || { echo "the entry is not an application"; failed=1; }
  grep -q '^Categories=.*Game;' "$entry" || { echo "the entry is not among the games"; failed=1; }
fi
if [[ -e $icon ]] && ! grep -q '<svg' "$icon"; then
  echo "the icon is not a drawing"
  failed=1
fi

# The installed game finds its content beside itself, wherever it is started from: with no
# display it gets as far as the window.
export XDG_DATA_HOME=$work/data
unset DISPLAY WAYLAND_DISPLAY
said=$(cd / && timeout 60 "$work/prefix/bin/wickhollow" 2>&1)
if [[ $said != *"cannot open a window"* ]]; then
  echo "the installed game stopped before its window: $said"
  failed=1
fi
exit $failed
