#!/bin/sh
# Renders a sprite scene (NAME.sprite, first line "// sprite WIDTH HEIGHT [FRAMES [SCALE]]", SCALE: rendered that many
# times larger and averaged down) on a magenta ground and maps it to
# the shared palette range: NAME.png, or NAME_00.png ... for a scene with frames (the scene reads Bild = 0, 1, ...).
# Usage: sprites/rendern.sh SCENE.sprite   (needs the ray tracer; run from anywhere)
set -e
szene=$(realpath "$1")
hier=$(dirname "$(realpath "$0")")
kopf=$(head -n 1 "$szene")
set -- $kopf
breite=$3 hoehe=$4 bilder=${5:-0} mass=${6:-1}
name=${szene%.sprite}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
eins() {
    povray +I"$szene" +O"$tmp/s.ppm" +FP +W$((breite * mass)) +H$((hoehe * mass)) -A -D +L"$hier/../szene" +L"$(dirname "$szene")" \
        Declare=Bild=$1 +WT4 -V -GA >/dev/null 2>&1 || { echo "povray failed on $szene" >&2; exit 1; }
    python3 "$hier/../werkzeug/indexbild.py" sprite "$tmp/s.ppm" "$2" "$mass"
}
if [ "$bilder" -gt 0 ]; then
    i=0
    while [ $i -lt "$bilder" ]; do eins $i "$(printf '%s_%02d.png' "$name" $i)"; i=$((i + 1)); done
else
    eins 0 "$name.png"
fi
