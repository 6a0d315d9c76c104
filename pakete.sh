# Debian packages that building, playing and testing need; sourced by play.sh and test.sh.
kord_pakete_spiel="g++ cmake ninja-build pkg-config libsdl2-dev libfluidsynth-dev timgm6mb-soundfont
  libfmt-dev libpng-dev libfreetype-dev fonts-junicode fonts-terminus-otb abcmidi sox"
kord_pakete_test="python3-numpy python3-scipy python3-pil libimagequant-dev libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xdotool x11-xkb-utils imagemagick libx11-dev"

# Installs those of the named packages that are missing (through sudo unless root).
kord_installiere() {
    local fehlend
    # dpkg-query fails for packages it has never seen; those count as missing too.
    fehlend=$({ dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "$@" 2>/dev/null || true; } |
        awk '$2 == "ii" {print $1}' | sort | comm -13 - <(printf '%s\n' "$@" | sort))
    [ -z "$fehlend" ] && return 0
    local als_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages; as root run: apt-get install" $fehlend >&2
            return 1
        fi
        als_root=(sudo)
    fi
    echo "Installing: $fehlend" >&2
    "${als_root[@]}" apt-get update -qq >&2 &&
        DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq $fehlend >&2
}
