#!/bin/sh
# Makes the frames and sounds of the four films from the rendered pictures of the scene library:
# a camera move (a crop that travels and closes in) over one still per film, 20 frames of
# 320 x 240 quantised to 256 colours, and a sound synthesised with sox that lasts the film's 3 s.
# Usage: lebendig/filme/machen.sh   (needs ImageMagick and sox; the normal build uses the results)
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
zahlen="640 480 0 0 400 300 200 120"; fahrt see "$bilder/see/schiff1.png" $zahlen
zahlen="480 360 80 60 400 300 160 120"; fahrt t03 "$bilder/see/sturm.png" $zahlen
zahlen="640 480 0 0 480 360 80 40"; fahrt z06 "$bilder/innen/gesandts.png" $zahlen
zahlen="480 360 160 120 640 480 0 0"; fahrt z20 "$bilder/innen/gesandt1.png" $zahlen

# Sounds: 8-bit mono at 22,050 Hz, as long as the 20 frames at 6.67 frames a second.
sox -n -r 22050 -b 8 -c 1 "$hier/see/ton.wav" synth 3.0 brownnoise synth 3.0 pinknoise mix \
    lowpass 900 tremolo 0.4 60 fade q 0.3 3.0 0.5 gain -n -6
sox -n -r 22050 -b 8 -c 1 "$hier/t03/ton.wav" synth 3.0 brownnoise tremolo 1.3 80 \
    synth 3.0 pinknoise amod 0.7 60 highpass 300 fade q 0.2 3.0 0.6 gain -n -3
# The court: a struck chord that dies away, then a held one.
sox -r 44100 -c 3 -n -r 22050 -b 8 -c 1 "$hier/z06/ton.wav" synth 3.0 pluck D3 pluck A3 pluck F4 \
    fade q 0.01 3.0 1.0 gain -n -8
sox -r 44100 -c 3 -n -r 22050 -b 8 -c 1 "$hier/z20/ton.wav" synth 3.0 sine G3 sine D4 sine B4 \
    tremolo 4 15 fade q 0.4 3.0 1.2 gain -n -9
    fade q 0.3 3.0 0.5 gain -n -8
