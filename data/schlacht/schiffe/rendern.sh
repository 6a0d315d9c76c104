#!/bin/sh
# Renders the battle's ship sheets and cuts them into frames and hot-spot tables: blatt.pov for the 60
# headings, folgen.pov for the 8 x 15 frames of running aground, sinking and the explosion.
# Usage: schiffe/rendern.sh [NAME ...]   (needs the ray tracer; the build uses only the committed frames)
set -e
hier=$(dirname "$(realpath "$0")")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# NAME SCENE PART TYPE EVENT: hulls 2 (carrack) and 3 (galleon), rigging 1 (caravel), 2 and 3.
while read -r name szene teil typ folge; do
    if [ $# -gt 0 ] && ! echo " $* " | grep -q " $name "; then continue; fi
    if [ "$szene" = blatt ]; then groesse="+W1120 +H768" art=""; else groesse="+W1680 +H1024" art=gruppen; fi
    nice povray +I"$hier/$szene.pov" +O"$tmp/$name.ppm" +FP $groesse -A -D +L"$hier/../../bilder/szene" +L"$hier" +WT4 -V \
        Declare=Teil=$teil Declare=Typ=$typ Declare=Folge=$folge -GA >/dev/null 2>&1 ||
        { echo "povray failed on $name" >&2; exit 1; }
    python3 "$hier/schneide.py" "$tmp/$name.ppm" "$name" $art
done <<LISTE
2r blatt 0 2 0
3r blatt 0 3 0
1t blatt 1 1 0
2t blatt 1 2 0
3t blatt 1 3 0
1tkk blatt 2 1 0
2tkk blatt 2 2 0
3tkk blatt 2 3 0
2rk folgen 0 2 1
3rk folgen 0 3 1
1tk folgen 1 1 1
2tk folgen 1 2 1
3tk folgen 1 3 1
2rs folgen 0 2 2
3rs folgen 0 3 2
1ts folgen 1 1 2
2ts folgen 1 2 2
3ts folgen 1 3 2
expl folgen 3 3 0
LISTE
# The seven types from the side, for the lower deck.
if [ $# -eq 0 ] || echo " $* " | grep -q " ships "; then
    nice povray +I"$hier/typen.pov" +O"$tmp/ships.ppm" +FP +W1820 +H220 -A -D +L"$hier/../../bilder/szene" +WT4 -V -GA \
        >/dev/null 2>&1 || { echo "povray failed on ships" >&2; exit 1; }
    python3 "$hier/schneide.py" "$tmp/ships.ppm" ships typen
fi
