#!/bin/sh
# Makes the frames and sounds of the four films. The ship under sail and the storm are rendered
# frame by frame from the scene library (szenen/*.pov, 30 frames of 320 x 240 at 10 a second, one
# turn of the swell, so the loop closes); the two court films are camera moves over the queen's throne
# room (szenen/thronsaal.pov rendered once as a still), one closing in on her, one opening out from her,
# 20 frames at 6.67 a second. Every frame is quantised to 255
# colours; each film's sound is synthesised with sox and lasts the film's 3 s.
# Usage: lebendig/filme/machen.sh   (needs POV-Ray, ImageMagick and sox; the normal build uses the results)
set -e
hier=$(dirname "$(realpath "$0")")
bilder=$hier/../../bilder
bilder_n=20
# film, still, crop at the start (w h x y), crop at the end (w h x y)
fahrt() {
    film=$1 quelle=$2
    mkdir -p "$hier/$film"
    i=0
    while [ $i -lt $bilder_n ]; do
        set -- $(awk -v i=$i -v n=$((bilder_n - 1)) -v a="$3 $4 $5 $6" -v b="$7 $8 $9 ${10}" 'BEGIN {
            split(a, p); split(b, q); t = i / n; t = t * t * (3 - 2 * t)
            for (k = 1; k <= 4; k++) printf "%d ", p[k] + (q[k] - p[k]) * t }')
        convert "$quelle" -crop "${1}x${2}+${3}+${4}" +repage -resize 320x240! -dither None -colors 255 \
            "PNG8:$hier/$film/b$(printf %02d $((i + 1))).png"
        i=$((i + 1))
        set -- "$film" "$quelle" $zahlen
    done
}
# film, scene: renders the scene's 30 frames with the clock running once round
rendere() {
    film=$1 szene=$2
    mkdir -p "$hier/$film"
    rm -f "$hier/$film"/b*.png
    povray +I"$hier/szenen/$szene" +O"$hier/$film/roh.png" +W320 +H240 +A0.2 +L"$bilder/szene" -D +WT4 \
        +KFI1 +KFF30 +KC +KI0 +KF1 >/dev/null 2>&1
    for roh in "$hier/$film"/roh*.png; do
        n=${roh##*roh}
        convert "$roh" -dither None -colors 255 "PNG8:$hier/$film/b$n"
        rm "$roh"
    done
}
rendere see see.pov
rendere t03 sturm.pov
thron=$(mktemp --suffix=.png)
povray +I"$hier/szenen/thronsaal.pov" +O"$thron" +W640 +H480 +A0.2 +L"$bilder/szene" -D +WT4 >/dev/null 2>&1
zahlen="640 480 0 0 400 300 120 70"; fahrt z06 "$thron" $zahlen
zahlen="320 240 160 90 640 480 0 0"; fahrt z20 "$thron" $zahlen
rm "$thron"

# Sounds: 8-bit mono at 22,050 Hz, 3 s as the films (30 frames at 10 a second, 20 at 6.67).
sox -n -r 22050 -b 8 -c 1 "$hier/see/ton.wav" synth 3.0 brownnoise synth 3.0 pinknoise mix \
    lowpass 900 tremolo 0.4 60 fade q 0.3 3.0 0.5 gain -n -6
# the storm: wind and sea, and the thunder a moment after the flash at 1.65 s
sox -n -r 22050 -b 16 -c 1 "$hier/t03/wind.wav" synth 3.0 brownnoise tremolo 1.3 80 \
    synth 3.0 pinknoise amod 0.7 60 highpass 300 fade q 0.2 3.0 0.6 gain -n -5
sox -n -r 22050 -b 16 -c 1 "$hier/t03/donner.wav" synth 1.1 brownnoise lowpass 250 tremolo 7 60 \
    fade p 0.05 1.1 0.9 gain -n -2 pad 1.8 0.1
sox -m "$hier/t03/wind.wav" "$hier/t03/donner.wav" -b 8 "$hier/t03/ton.wav" trim 0 3.0 gain -n -3
rm "$hier/t03/wind.wav" "$hier/t03/donner.wav"
# The court: a struck chord that dies away, then a held one.
sox -r 44100 -c 3 -n -r 22050 -b 8 -c 1 "$hier/z06/ton.wav" synth 3.0 pluck D3 pluck A3 pluck F4 \
    fade q 0.01 3.0 1.0 gain -n -8
sox -r 44100 -c 3 -n -r 22050 -b 8 -c 1 "$hier/z20/ton.wav" synth 3.0 sine G3 sine D4 sine B4 \
    tremolo 4 15 fade q 0.4 3.0 1.2 gain -n -9
