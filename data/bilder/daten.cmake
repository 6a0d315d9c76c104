# The pictures: each rendered scene's indexed PNG becomes its PITZ file on the CD.
# Names are those of the location table (the resolver finds them in any case).
foreach(stadt hamburg edinburg london antwerpe lehavre larochel bayonne lacoruna lissabon cadiz barcelon algier)
    kord_bild(bilder/hafen/${stadt}.png ${stadt}.piz 1920 480)
endforeach()
kord_bild(bilder/hafen/piraten.png piraten.piz 1088 480)
# The title book and its compass needle.
kord_bild(bilder/titel/logb001.png logb001.piz 640 480)
kord_sprites(bilder/titel/logbuch.liste logbuch.spr)
# The first picture, the choice of arms with its covers, the small coats and the four players' pointers.
kord_bild(bilder/titel/korifina.png korifina.piz 640 480)
kord_bild(bilder/titel/wapnwahl.png wapnwahl.piz 640 480)
kord_sprites(bilder/titel/wappens.liste wappens.bru)
kord_sprites(bilder/titel/wappen.liste wappen.bru)
foreach(zeiger maus1w maus2r maus3b maus4g)
    kord_sprites(bilder/zeiger/${zeiger}.liste ${zeiger}.bru --roh)
endforeach()
# The scroll frame of every message box, and the empty picture that stands in for a missing one at any width.
kord_sprites(bilder/rahmen/stdmenu.liste stdmenu.bru)
kord_bild(bilder/leer/nichts.png nichts.piz 1920 480)
# The goods icons: plain beside prices and amounts, on a parchment token in the ledger.
kord_sprites(bilder/waren/waren.liste waren.bru)
kord_sprites(bilder/waren/kbicon.liste kbicon.bru)
kord_bild(bilder/kajuete/kajuete.png kajuete.piz 640 480)
kord_bild(bilder/kajuete/karte.png karte.piz 640 480)
# The open books: the trader's, the warehouse's (with its three tabs), the merchant's ledger and the pirate log.
foreach(buch h_buch l_buch logbuch piratlog)
    kord_bild(bilder/buecher/${buch}.png ${buch}.piz 640 480)
endforeach()
kord_bild(bilder/haendler/haendle0.png haendle0.piz 640 480)
kord_bild(bilder/haendler/haendle1.png haendle1.piz 640 480)
kord_bild(bilder/haendler/algihndl.png algihndl.piz 640 480)
kord_bild(bilder/haendler/farender.png farender.piz 640 480)
