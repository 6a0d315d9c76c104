#!/bin/sh
# Renders the hull and rigging sheets of the battle's ships and cuts them into frames and hot-spot tables.
# Usage: schiffe/rendern.sh   (needs the ray tracer; the build uses only the committed frames)
set -e
hier=$(dirname "$(realpath "$0")")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# NAME PART TYPE SCALE: hulls 2 (carrack) and 3 (galleon); rigging 1 (caravel), 2 and 3, whole and shot.
while read -r name teil typ mass; do
    nice povray +I"$hier/blatt.pov" +O"$tmp/$name.ppm" +FP +W1120 +H768 -A -D +L"$hier/../../bilder/szene" +WT4 -V \
        Declare=Teil=$teil Declare=Typ=$typ Declare=Mass=$mass -GA >/dev/null 2>&1 || { echo "povray failed on $name" >&2; exit 1; }
    python3 "$hier/schneide.py" "$tmp/$name.ppm" "$name"
done <<LISTE
2r 0 2 1
3r 0 3 1
1t 1 1 1
2t 1 2 1
3t 1 3 1
1tkk 2 1 1
2tkk 2 2 1
3tkk 2 3 1
LISTE
