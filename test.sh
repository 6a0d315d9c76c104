#!/usr/bin/env bash
# Builds everything with warnings as errors and with the sanitizers, checks the format, runs the tests.
set -euo pipefail
wurzel=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$wurzel"
source ./pakete.sh
kord_installiere $kord_pakete_spiel $kord_pakete_test

echo "== format"
quellen=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ -n "$quellen" ]; then
    clang-format --dry-run -Werror $quellen
fi

echo "== build"
cmake --preset pruefung >/dev/null
ninja -C build/pruefung --quiet

echo "== tests"
ctest --preset pruefung
