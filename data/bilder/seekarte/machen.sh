#!/bin/sh
# Paints the sea map from the committed coasts and turns it into the indexed picture the game shows:
#   seekarte/machen.sh [BILDWANDLER [OUT.png]]
# (default: bildwandler of the build folder build/pruefung, else on the PATH; kajuete/karte.png)
# Needs python3 with numpy, scipy and PIL, the Junicode fonts and bildwandler; the same source gives the same
# karte.png byte for byte. kuesten.py remakes kuesten.txt from the shoreline data when the coasts are to change.
set -e
hier=$(dirname "$(realpath "$0")")
wurzel=$(realpath "$hier/../../..")
wandler=${1:-$wurzel/build/pruefung/bin/bildwandler}
[ -x "$wandler" ] || wandler=bildwandler
# the python with the painting modules: the one on the PATH, else the system's
python=python3
python3 -c 'import numpy, scipy, PIL' 2>/dev/null || python=/usr/bin/python3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$python" "$hier/karte.py" "$hier/kuesten.txt" "$tmp/karte_rgb.png"
"$wandler" --rgb "$tmp/karte_rgb.png" --ausgabe "${2:-$hier/../kajuete/karte.png}" --palette "$hier/../gemeinsam.pal" \
    --breite 640 --hoehe 480
