# The sea battle's data: palette, sea, coasts, ships, fonts and sound effects.
set(schlacht ${CMAKE_CURRENT_SOURCE_DIR}/schlacht)

# The fonts: FONT20 (titles), FONT14B (bold) and FONT14 (plain), loose on the CD.
foreach(name FONT20 FONT14B FONT14)
    set(aus ${cd_ordner}/${name})
    add_custom_command(OUTPUT ${aus}
        COMMAND kordbau schrift ${schlacht}/schriften/${name}.schrift ${aus} --schriften ${KORD_SCHRIFTEN}
        DEPENDS ${schlacht}/schriften/${name}.schrift kordbau
        COMMENT "Font ${name}" VERBATIM)
    list(APPEND kord_daten ${aus})
endforeach()

find_program(KORD_SOX sox)

# The sound effects: one-shots, so no loop seam; each recipe is one line of sox arguments after
# "-n FILE". The result is a 16-bit mono WAV at 44,100 Hz, the mixer's rate, under the ending .sss.
if(KORD_SOX)
    foreach(name kanonef1 kanonen1 knarloop treffer kanonew1 moewe)
        set(rezept ${schlacht}/klaenge/${name}.klang)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rezept})
        file(STRINGS ${rezept} zeilen REGEX "^[^#]")
        separate_arguments(argumente UNIX_COMMAND "${zeilen}")
        set(aus ${cd_ordner}/${name}.sss)
        add_custom_command(OUTPUT ${aus}
            COMMAND ${KORD_SOX} -V1 -n -r 44100 -b 16 -c 1 -t wav ${aus} ${argumente}
            DEPENDS ${rezept}
            COMMENT "Sound ${name}.sss" VERBATIM)
        list(APPEND kord_daten ${aus})
    endforeach()
endif()

# The sea behind every map, in the battle's own palette.
set(aus ${cd_ordner}/meer.piz)
add_custom_command(OUTPUT ${aus}
    COMMAND kordbau bild ${schlacht}/meer.png ${aus} 640 480 --gemeinsam ${schlacht}/schlacht.pal
    DEPENDS ${schlacht}/meer.png ${schlacht}/schlacht.pal kordbau
    COMMENT "Picture meer.piz" VERBATIM)
list(APPEND kord_daten ${aus})

# The thirteen coasts: map, row index, land mask and overview all from one painted PNG, refused
# unless the ten start points lie in open water that joins them and leads off the map.
set(punkte_datei ${schlacht}/kueste/startpunkte.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${punkte_datei})
file(STRINGS ${punkte_datei} kuesten REGEX "^[A-Z]")
foreach(zeile IN LISTS kuesten)
    string(REGEX MATCH "^([A-Z]+) +(.*)$" treffer "${zeile}")
    set(ort ${CMAKE_MATCH_1})
    set(punkte "${CMAKE_MATCH_2}")
    set(ausgaben ${cd_ordner}/schla${ort}.dat ${cd_ordner}/schla${ort}.idx ${cd_ordner}/maske${ort}.bmp
                 ${cd_ordner}/klein${ort}.piz)
    add_custom_command(OUTPUT ${ausgaben}
        COMMAND kordbau kueste ${schlacht}/kueste/${ort}.png ${schlacht}/meer.png ${cd_ordner} ${ort} "${punkte}"
        DEPENDS ${schlacht}/kueste/${ort}.png ${schlacht}/meer.png ${punkte_datei} kordbau
        COMMENT "Coast ${ort}" VERBATIM)
    list(APPEND kord_daten ${ausgaben})
endforeach()

# The ships: hulls 2r and 3r, rigging 1t, 2t and 3t, shot-away rigging 1tkk, 2tkk and 3tkk, 60 headings
# each; running aground (k), sinking (s) and the explosion, 8 headings of 15 frames. Each with its
# hot-spot table (the scan directory is the CD's directory, as for the maps).
foreach(name 2r 3r 1t 2t 3t 1tkk 2tkk 3tkk 2rk 3rk 1tk 2tk 3tk 2rs 3rs 1ts 2ts 3ts expl)
    kord_sprites(schlacht/schiffe/${name}/${name}.liste ${name}.spr)
    kord_kopie(schlacht/schiffe/${name}/${name}.txt cd/KORDAVIN/${name}.txt)
endforeach()

# The salvo and the cannonball, and the effects of splash, fire, smoke and shots on land.
kord_sprites(schlacht/effekte/cann/cann.liste cann.spr)
kord_sprites(schlacht/effekte/schla/schla.liste schla.rle)
kord_kopie(schlacht/effekte/schla/schla.txt cd/KORDAVIN/schla.txt)

# The full-screen pictures, in the same palette as the sea so that its water cycles move them too.
foreach(bild batstart layout35 flottegr endschla)
    set(aus ${cd_ordner}/${bild}.piz)
    add_custom_command(OUTPUT ${aus}
        COMMAND kordbau bild ${schlacht}/bilder/${bild}.png ${aus} 640 480 --gemeinsam ${schlacht}/schlacht.pal
                --palette-wie ${schlacht}/meer.png:0-255
        DEPENDS ${schlacht}/bilder/${bild}.png ${schlacht}/schlacht.pal ${schlacht}/meer.png kordbau
        COMMENT "Picture ${bild}.piz" VERBATIM)
    list(APPEND kord_daten ${aus})
endforeach()
set(aus ${cd_ordner}/UNTRDECK.PIZ)
add_custom_command(OUTPUT ${aus}
    COMMAND kordbau bild ${schlacht}/bilder/untrdeck.png ${aus} 640 480 --gemeinsam ${schlacht}/schlacht.pal
            --palette-wie ${schlacht}/meer.png:0-255
    DEPENDS ${schlacht}/bilder/untrdeck.png ${schlacht}/schlacht.pal ${schlacht}/meer.png kordbau
    COMMENT "Picture UNTRDECK.PIZ" VERBATIM)
list(APPEND kord_daten ${aus})

# The lower deck's gauges: the charge and the elevation, 25 frames each.
kord_sprites(schlacht/effekte/laden/laden.liste LADEN.RLE)
kord_sprites(schlacht/effekte/winkel/winkel.liste WINKEL.RLE)

# The lower deck's seven ship types, each at the place it is drawn.
kord_sprites(schlacht/schiffe/ships/ships.liste SHIPS.RLE)

# The panels: fleet flags, wind, compass, order menu, boarding panel and the end screen's strip.
kord_sprites(schlacht/tafeln/game/game.liste GAME.RLE)
