#!/usr/bin/env bash
# Builds what is out of date and runs one of the programs: ./play.sh [PROGRAM] [ARGUMENTS]
# PROGRAM is kordplay (the default), setup, install, slide, harbsel or quaysel. --build only builds.
set -euo pipefail
wurzel=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$wurzel/pakete.sh"
kord_installiere $kord_pakete_spiel

bau="$wurzel/build"
if [ ! -f "$bau/build.ninja" ]; then
    cmake --preset spiel -S "$wurzel" >/dev/null
fi
# A build with nothing to do prints nothing.
set +e
ninja -C "$bau" --quiet | grep -v '^ninja: no work to do\.$'
gebaut=${PIPESTATUS[0]}
set -e
[ "$gebaut" -eq 0 ] || exit 1

programm=${1:-kordplay}
[ "$programm" = "--build" ] && exit 0
[ $# -gt 0 ] && shift

# Drive C: lies outside the build tree, so deleting build/ loses no saved game.
export KORDAVINE_DRIVE_D=${KORDAVINE_DRIVE_D:-$bau/cd}
export KORDAVINE_DRIVE_C=${KORDAVINE_DRIVE_C:-${XDG_DATA_HOME:-$HOME/.local/share}/kordavine}
spiel="$KORDAVINE_DRIVE_C/TALVO/KORIDEMO/KORDAVIN"
if [ -d "$bau/laufwerk_c" ]; then
    mkdir -p "$KORDAVINE_DRIVE_C"
    cp -rn "$bau/laufwerk_c/." "$KORDAVINE_DRIVE_C/"
fi

case "$programm" in
    kordplay | setup | slide) mkdir -p "$spiel"; cd "$spiel" ;;
    install | harbsel | quaysel) mkdir -p "$KORDAVINE_DRIVE_D"; cd "$KORDAVINE_DRIVE_D" ;;
    *) echo "play.sh: unknown program '$programm'" >&2; exit 2 ;;
esac
exec "$bau/bin/$programm" "$@"
