#!/bin/sh
# Paints the sea map again from data/bilder/seekarte and compares it with the committed karte.png.
# Usage: neu_gemalt.sh DATA_BILDER BILDWANDLER; exit 77 when the painting tools are missing.
bilder=$1 wandler=$2
python3 -c 'import numpy, scipy, PIL' 2>/dev/null || /usr/bin/python3 -c 'import numpy, scipy, PIL' 2>/dev/null || { echo "python3 with numpy, scipy and PIL missing"; exit 77; }
[ -x "$wandler" ] || { echo "bildwandler not built"; exit 77; }
[ -d /usr/share/fonts/opentype/junicode ] || { echo "Junicode missing"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sh "$bilder/seekarte/machen.sh" "$wandler" "$tmp/karte.png" || exit 1
cmp "$tmp/karte.png" "$bilder/kajuete/karte.png" || { echo "the painted map differs from kajuete/karte.png"; exit 1; }
echo "the painted map is the committed karte.png"
