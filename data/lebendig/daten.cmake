# The pictures in motion: the films of the game (frames and sounds made by filme/machen.sh; the
# set-up programs' test video lives in programme/), the
# introduction script and the living pictures of the harbours and rooms (sprites and scripts made by
# schmu/machen.py). Films and animation scripts go where the game's ini points its film and
# animation directories: the CD's game directory.
kord_film(lebendig/filme/see.liste see.anm)
kord_film(lebendig/filme/t03.liste t03.anm)
kord_film(lebendig/filme/z06.liste animkori.z06)
kord_film(lebendig/filme/z20.liste animkori.z20)

kord_text(lebendig/intro.scr cd/KORDAVIN/intro.scr --verwuerfelt)

kord_sprites(lebendig/schmu/leben.liste leben.bru)
# The waving flags are cut from their pictures and drawn opaque: raw sets in the pictures' entries.
file(GLOB lebendig_flaggen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/lebendig/schmu/flaggen/*.liste)
foreach(liste ${lebendig_flaggen})
    get_filename_component(bild ${liste} NAME_WE)
    kord_sprites(lebendig/schmu/flaggen/${bild}.liste fl${bild}.bru --roh)
endforeach()
file(GLOB lebendig_schmu CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/lebendig/schmu/*.DAT)
foreach(skript ${lebendig_schmu})
    get_filename_component(name ${skript} NAME)
    kord_kopie(lebendig/schmu/${name} cd/KORDAVIN/${name})
endforeach()
