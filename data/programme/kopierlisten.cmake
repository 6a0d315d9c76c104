# Writes the copy lists of the installer's medium and maximal kinds from what the build put on the
# CD, and their kori.ini templates from the minimal kind's, with the copied files' paths pointing
# at the installed directory (>ZIELPFAD<) instead of the CD (>PFAD<):
#   medium: the pictures, sprites (with the sprite films, .aan), palettes, harbour animations and fonts (the sections
#           [Higru.cfg], [Brush.cfg], [Pal.cfg], [Schmu.cfg] and [FONT.CFG]);
#   maximal: every file of the CD's game directory, so that the game runs without the CD.
# cmake -DCD=CD/KORDAVIN -DVORLAGE=kori_vorlage.ini -DZIEL=DIR -P kopierlisten.cmake
# writes DIR/instmit.txt, DIR/instmax.txt, DIR/kori_mit.ini and DIR/kori_max.ini (LF lines; the
# builder's text rule makes them the CD's files).
file(GLOB dateien RELATIVE ${CD} ${CD}/*)
list(SORT dateien CASE INSENSITIVE)
set(mittel "")
set(alle "")
foreach(datei IN LISTS dateien)
    if(IS_DIRECTORY ${CD}/${datei} OR datei STREQUAL "KORDAVIN.BAT" OR datei MATCHES "^[Ss][Ll][Ii][Dd][Ee]\\.[Ss][Cc][Rr]$")
        continue()  # the start file and the slide show's script come with every kind
    endif()
    string(APPEND alle "${datei}\n")
    string(TOLOWER ${datei} klein)
    # pictures, sprites, palettes and fonts (no extension); the harbour animations are the .dat files
    # that are not battle maps
    if(klein MATCHES "\\.(piz|pzz|bru|spr|aan|rle|pal)$" OR NOT klein MATCHES "\\."
       OR (klein MATCHES "\\.dat$" AND NOT klein MATCHES "^schla"))
        string(APPEND mittel "${datei}\n")
    endif()
endforeach()

set(kopf ">KORDAVIN=.\nKORDAVIN.BAT\n>KORDAVIN=KORDAVIN\nSLIDE.SCR\n")
set(fuss ">=KORDAVIN\\SAVE\n>=KORDAVIN\\SAVEENG\n")
file(WRITE ${ZIEL}/instmit.txt
     "Medium installation: the start file, the configuration, the pictures, sprites, palettes,\n"
     "harbour animations and fonts; sounds, music, films, stories and the battle's data stay on the CD.\n"
     "${kopf}${mittel}${fuss}")
file(WRITE ${ZIEL}/instmax.txt
     "Maximal installation: every file of the game; it runs without the CD.\n${kopf}${alle}${fuss}")

file(READ ${VORLAGE} text)
set(mit "${text}")
foreach(abschnitt Higru.cfg Brush.cfg Pal.cfg Schmu.cfg FONT.CFG)
    string(REPLACE "[${abschnitt}]\n>PFAD<\n" "[${abschnitt}]\n>ZIELPFAD<\n" mit "${mit}")
endforeach()
file(WRITE ${ZIEL}/kori_mit.ini "${mit}")
# every path of the CD but the archive index's, which searches both directories
string(REGEX REPLACE "\n>PFAD<\n" "\n>ZIELPFAD<\n" max "${text}")
string(REGEX REPLACE "\n>PFAD<\n" "\n>ZIELPFAD<\n" max "${max}")
string(REGEX REPLACE "= >PFAD<\n" "= >ZIELPFAD<\n" max "${max}")
file(WRITE ${ZIEL}/kori_max.ini "${max}")
