#!/bin/sh
# logb001.png is made from the render logbuchtisch.png: the fading entries 1 and 2 stay unused and the right page
# is laid in the parchment entry 26, behind the menu's text.
cd "$(dirname "$0")"
python3 ../werkzeug/indexbild.py ersetze logbuchtisch.png logb001.png 1=17 2=18
python3 ../werkzeug/indexbild.py flaeche logb001.png logb001.png 265 17 611 465 26
