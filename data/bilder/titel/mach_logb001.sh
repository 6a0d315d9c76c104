#!/bin/sh
# After rendering logb001.pov: keep the fading entries 1 and 2 unused and lay the right page in the parchment entry.
cd "$(dirname "$0")"
python3 ../werkzeug/indexbild.py ersetze logb001.png logb001.png 1=17 2=18
python3 ../werkzeug/indexbild.py flaeche logb001.png logb001.png 265 17 611 465 26
