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
# The inside of the captain's sea chest, shown from the cabin until a click.
kord_bild(bilder/kajuete/intruhe.png intruhe.piz 640 480)
# The black flag in the cabin of a captain under a commission or a freebooter, and his haven in Irland on the sea map.
kord_sprites(bilder/kajuete/kajflagg.liste kajflagg.bru)
kord_sprites(bilder/kajuete/kartebru.liste kartebru.bru)
# The open books: the trader's, the warehouse's (with its three tabs), the merchant's ledger and the pirate log.
foreach(buch h_buch l_buch logbuch piratlog)
    kord_bild(bilder/buecher/${buch}.png ${buch}.piz 640 480)
endforeach()
kord_bild(bilder/haendler/haendle0.png haendle0.piz 640 480)
kord_bild(bilder/haendler/haendle1.png haendle1.piz 640 480)
kord_bild(bilder/haendler/algihndl.png algihndl.piz 640 480)
kord_bild(bilder/haendler/farender.png farender.piz 640 480)
# The interiors: shipyard, warehouse, town hall, prison, churches, embassy, auction, the court's anteroom, taverns.
foreach(bild werft algiwrft werft02 lager lager1 lager2 lager3 lager4 lager5 rathaus algirath knastgan zelle kirche kirchea
        kirchek algikerk gesandts gesandt1 versteig algistei vorraum taverne2)
    kord_bild(bilder/innen/${bild}.png ${bild}.piz 640 480)
endforeach()
kord_bild(bilder/innen/taverne.png taverne.piz 1088 480)
kord_bild(bilder/innen/algitvrn.png algitvrn.piz 1088 480)
# The shipyard hall's other lights, laid over the hall picture's indices, and the ship models of the office.
foreach(licht 1 2 3 4 5)
    kord_palette(bilder/innen/werft${licht}.png werft${licht}.pal)
endforeach()
kord_sprites(bilder/innen/werftsch.liste werftsch.bru)
# Papers on the table and the board: notes, letters, the town notice, the council's black board.
foreach(bild papier2 brief aushang tafel)
    kord_bild(bilder/papier/${bild}.png ${bild}.piz 640 480)
endforeach()
# At sea: the ship under sail, the storm, the spyglass with the ships it shows, and the black screen.
foreach(bild schiff1 sturm sicht1 black)
    kord_bild(bilder/see/${bild}.png ${bild}.piz 640 480)
endforeach()
# The player's own ship on the storm's breaking crest, one by coat of arms.
kord_sprites(bilder/see/schiffe.liste schiffe.bru)
foreach(guck guck1fer guck2fer guck3fer guck1nah guck2nah)
    kord_sprites(bilder/see/${guck}.liste ${guck}.bru)
endforeach()
# The cabin in each port: the view through the stern windows and the port's light over the cabin's colours.
foreach(kaj kajhambg kajedinb kajlondn kajantwp kajlehav kajlaroc kajbayon kajlacor kajlissa kajcadic kajbarcl kajalgir kajpirat)
    kord_sprites(bilder/kajuete/${kaj}.liste ${kaj}.bru)
    kord_palette(bilder/kajuete/${kaj}_pal.png ${kaj}.pal)
endforeach()
# The quest dialogue: the inventory button, the scroll arrows and the inventory panel.
foreach(quest invent phoch prunter invemenu)
    kord_sprites(bilder/quest/${quest}.liste ${quest}.bru)
endforeach()
# The quest items' icons: icon.bru for an item without a picture of its own, the others named in bild.ini (layout 2).
foreach(ding icon glocke seekarte lehrling prediger spion)
    kord_sprites(bilder/quest/${ding}.liste ${ding}.bru)
endforeach()
# People of the stories a quest places in the tavern (sprite 0, 1, 2 for the big, the small and Algier's tavern).
foreach(gast asmus olof lafarge dickon)
    kord_sprites(bilder/quest/${gast}.liste ${gast}.bru)
endforeach()
# The books' own sprites: the trade book's fill gauges and the pictures of its fleet and warehouse sides, the warehouse
# book's gauges and page grounds, and the ledger's ship types and flagships under each coat's ensign.
foreach(satz hbschk hbschl bhausl buchisch buchilag lagers lagerh lagaufbr lagzubr typ flagges)
    kord_sprites(bilder/buecher/${satz}.liste ${satz}.bru)
endforeach()
# The register behind the save and load dialogs.
kord_bild(bilder/spielstand/sp.png sp.piz 640 480)
# London's guild: its register of ventures with a model of each ship type, and its chart with the route of each destination.
kord_bild(bilder/gilde/buchma.png buchma.piz 640 480)
kord_sprites(bilder/gilde/buchma__.liste buchma__.bru)
kord_bild(bilder/gilde/kartema.png kartema.piz 640 480)
kord_sprites(bilder/gilde/maroute.liste maroute.bru)
# The people the game sets into the taverns over their pictures: the guild master at the table (one per trade), the
# captain for hire and the freebooter (each in the big, the small and Algier's tavern).
foreach(satz zmeisttg zmeisttk aen_1fre aep_1pir)
    kord_sprites(bilder/innen/${satz}.liste ${satz}.bru)
endforeach()
# The town pages offered beside the buildings, all over the black board: the altar above the confessions, the
# warehouse for sale in its six conditions, and the donation's alms block, its two spots and its two films.
foreach(satz konfesbr lagzust spendbr1 spendbr2 spendbr3)
    kord_sprites(bilder/tafel/${satz}.liste ${satz}.bru)
endforeach()
kord_sprites(bilder/tafel/spendenj.liste spendenj.aan)
kord_sprites(bilder/tafel/spendenn.liste spendenn.aan)
# The news board's pictures: the arms of the town a piece of news comes from, and one picture for each kind of news.
foreach(satz hamburbr edinbubr londonbr antwerbr lehavrbr larochbr bayonnbr lacorubr lissabbr cadicebr barcelbr algierbr
        nabrand napluend nawinter nagetrei nawein nahunger naratten napest nakerker)
    kord_sprites(bilder/tafel/${satz}.liste ${satz}.bru)
endforeach()
