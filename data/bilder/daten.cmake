# The pictures: each rendered scene's indexed PNG becomes its PITZ file on the CD.
# Names are those of the location table (the resolver finds them in any case).
foreach(stadt hamburg edinburg london antwerpe lehavre larochel bayonne lacoruna lissabon cadiz barcelon algier)
    kord_bild(bilder/hafen/${stadt}.png ${stadt}.piz 1920 480)
endforeach()
kord_bild(bilder/hafen/piraten.png piraten.piz 1088 480)
# The title book and its compass needle.
kord_bild(bilder/titel/logb001.png logb001.piz 640 480)
kord_sprites(bilder/titel/logbuch.liste logbuch.spr)
