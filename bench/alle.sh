#!/usr/bin/env bash
# Builds the benchmarks optimised and runs every one of them; the measurements that have a limit in
# grenzen.txt are checked against it. Exit code 1 when a limit is broken or a program fails.
set -euo pipefail
wurzel=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$wurzel/pakete.sh"
kord_installiere $kord_pakete_spiel $kord_pakete_test

bau="$wurzel/build/messung"
[ -f "$bau/build.ninja" ] || cmake --preset messung -S "$wurzel" >/dev/null
programme=$(grep -rho --include=CMakeLists.txt "kord_messung(bench_[a-z_]*" "$wurzel/bench" | sed 's/kord_messung(//' | sort -u)
ninja -C "$bau" --quiet $programme

ergebnisse="$bau/messungen"
mkdir -p "$ergebnisse"
fehler=0
for p in $programme; do
    echo "== $p"
    if ! (cd "$bau" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "./bin/$p" --benchmark_out="$ergebnisse/$p.json" \
        --benchmark_out_format=json > "$ergebnisse/$p.log" 2>&1); then
        echo "   failed, see $ergebnisse/$p.log"
        fehler=1
    fi
done

# One line per measurement: program, name, real and cpu in ns, then the counters as name=value.
awk -v OFS=' ' '
    function ns(wert, einheit) {
        return wert * (einheit == "s" ? 1e9 : einheit == "ms" ? 1e6 : einheit == "us" ? 1e3 : 1)
    }
    FNR == 1 { programm = FILENAME; sub(/.*\//, "", programm); sub(/\.json$/, "", programm); drin = 0 }
    /"benchmarks": \[/ { drin = 1; next }
    /^ *\]/ { drin = 0 }
    !drin { next }
    /^ *\{/ { name = ""; einheit = "ns"; real = cpu = 0; zaehler = ""; next }
    /^ *\}/ {
        if (name != "") print programm, name, "real=" ns(real, einheit), "cpu=" ns(cpu, einheit) zaehler
        next
    }
    {
        schluessel = $1; gsub(/[":]/, "", schluessel)
        wert = $2; gsub(/[",]/, "", wert)
        if (schluessel == "name") {
            name = wert
            gsub(/\/(iterations:[0-9]+|process_time|real_time|manual_time)/, "", name)
        } else if (schluessel == "time_unit") einheit = wert
        else if (schluessel == "real_time") real = wert
        else if (schluessel == "cpu_time") cpu = wert
        else if (wert ~ /^-?[0-9.]+(e[-+]?[0-9]+)?$/ && schluessel !~ /^(family_index|per_family_instance_index|repetitions|repetition_index|threads|iterations)$/)
            zaehler = zaehler " " schluessel "=" wert
    }' "$ergebnisse"/*.json > "$ergebnisse/alle.txt"

printf '%-20s %-26s %-20s %14s  %s\n' program measurement value measured limit
while read -r programm messung wert grenze; do
    case "$programm" in '' | \#*) continue ;; esac
    zeile=$(awk -v p="$programm" -v m="$messung" '$1 == p && $2 == m { print; exit }' "$ergebnisse/alle.txt")
    gemessen=$(sed -n "s/.* $wert=\([^ ]*\).*/\1/p" <<< "$zeile")
    vergleich=${grenze:0:2}
    zahl=${grenze:2}
    if [[ "$zahl" == *\** ]]; then
        andere=${zahl#*\*}
        faktor=${zahl%%\**}
        basis=$(awk -v p="$programm" -v m="$andere" '$1 == p && $2 == m { print; exit }' "$ergebnisse/alle.txt" |
            sed -n 's/.* real=\([^ ]*\).*/\1/p')
        zahl=$(awk -v f="$faktor" -v b="${basis:-0}" 'BEGIN { print f * b }')
    fi
    if [ -z "$gemessen" ]; then
        urteil="MISSING"
        fehler=1
    elif awk -v g="$gemessen" -v z="$zahl" -v v="$vergleich" \
        'BEGIN { exit !((v == "<=" && g <= z) || (v == ">=" && g >= z)) }'; then
        urteil="ok"
    else
        urteil="BROKEN"
        fehler=1
    fi
    printf '%-20s %-26s %-20s %14.4g  %s %s\n' "$programm" "$messung" "$wert" "${gemessen:-0}" "$grenze" "$urteil"
done < "$wurzel/bench/grenzen.txt"
echo "All measurements: $ergebnisse/alle.txt"
exit $fehler
