#!/bin/bash
# extract_icons.sh TOOL: only the icons in use are written, and an unknown one names its line.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir content out
touch out/stale.svg
echo '{"icons": {"a": {"body": "A"}, "b": {"body": "B"}, "c": {"body": "C"}, "d": {"body": "D"},
                 "unused": {"body": "U"}}}' >set.json
cat >content/scene.xml <<'XML'
<spr name="unused" lid_icon="a" icon="$item" pic="icon:b:brass"/>
<repeat each="c other"><icon x="1" name="d"/></repeat>
XML
"$tool" set.json out content
[ "$(echo out/*)" = "out/a.svg out/b.svg out/c.svg out/d.svg" ]

echo '<spr icon="typo"/>' >>content/scene.xml
if "$tool" set.json out content 2>errors; then exit 1; fi
grep -q "scene.xml:3: .*'typo'" errors
