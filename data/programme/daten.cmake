# The small programs' files: pictures, fonts, the installer's copy lists and kori.ini templates,
# the ini files of install and the start menus, the slide show's script and the start file that
# an installation brings along. install and the start menus run from the CD's root, setup and
# slide from the game's directory on drive C.
set(programme ${CMAKE_CURRENT_SOURCE_DIR}/programme)

foreach(paar install:install.piz:320:200 setup:setup.piz:640:480 menue:menuengl.pzz:640:480)
    string(REPLACE ":" ";" teile ${paar})
    list(GET teile 0 quelle)
    list(GET teile 1 name)
    list(GET teile 2 breite)
    list(GET teile 3 hoehe)
    kord_bild(programme/bilder/${quelle}.png ${name} ${breite} ${hoehe})
endforeach()

# Fonts from their recipes here; fonthel is opened from the current directory, the CD's root.
foreach(paar instfont:cd/KORDAVIN element:cd/KORDAVIN font:cd/KORDAVIN fonthel:cd)
    string(REPLACE ":" ";" teile ${paar})
    list(GET teile 0 name)
    list(GET teile 1 ordner)
    set(aus ${CMAKE_BINARY_DIR}/${ordner}/${name})
    add_custom_command(OUTPUT ${aus}
        COMMAND kordbau schrift ${programme}/schriften/${name}.schrift ${aus} --schriften ${KORD_SCHRIFTEN}
        DEPENDS ${programme}/schriften/${name}.schrift kordbau
        COMMENT "Font ${name}" VERBATIM)
    list(APPEND kord_daten ${aus})
endforeach()

# The minimal kind's copy list and template are written here; the medium and maximal kinds' are
# made from the CD's contents once everything else is built (data/CMakeLists.txt).
kord_text(programme/instmin.scr cd/instmin.scr --hoechstens 19999)
kord_text(programme/kori_vorlage.ini cd/i_eimin.scr)
kord_text(programme/install.ini cd/install.ini)
kord_text(programme/ScrModul.ini cd/ScrModul.ini)
kord_text(programme/slide.scr cd/KORDAVIN/slide.scr --verwuerfelt)
kord_text(programme/slide.scr laufwerk_c/TALVO/KORIDEMO/KORDAVIN/slide.scr --verwuerfelt)

# The start file names this build's game and CD.
set(KORD_BIN ${CMAKE_BINARY_DIR}/bin)
set(KORD_CD ${CMAKE_BINARY_DIR}/cd)
configure_file(${programme}/kordavin.bat.in ${CMAKE_BINARY_DIR}/programme/KORDAVIN.BAT @ONLY)
add_custom_command(OUTPUT ${cd_ordner}/KORDAVIN.BAT
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/programme/KORDAVIN.BAT ${cd_ordner}/KORDAVIN.BAT
    COMMAND chmod 755 ${cd_ordner}/KORDAVIN.BAT
    DEPENDS ${programme}/kordavin.bat.in
    COMMENT "Start file KORDAVIN.BAT" VERBATIM)
list(APPEND kord_daten ${cd_ordner}/KORDAVIN.BAT)

# The test video of the configuration sequence, found through [ANIM.CFG].
kord_film(programme/film/animkori.liste animkori.z10)

# The first-use kori.ini of drive C is the installer's template as a minimal installation from
# drive D fills it in, so that play.sh and install write the same file.
set(ausgefuellt ${CMAKE_BINARY_DIR}/programme/kori.ini)
add_custom_command(OUTPUT ${ausgefuellt}
    COMMAND ${CMAKE_COMMAND} -DVORLAGE=${programme}/kori_vorlage.ini -DZIEL=${ausgefuellt}
            -P ${programme}/fuelle_vorlage.cmake
    DEPENDS ${programme}/kori_vorlage.ini ${programme}/fuelle_vorlage.cmake
    COMMENT "kori.ini from the installer's template" VERBATIM)
set(aus ${CMAKE_BINARY_DIR}/laufwerk_c/TALVO/KORIDEMO/KORDAVIN/kori.ini)
add_custom_command(OUTPUT ${aus}
    COMMAND kordbau text ${ausgefuellt} ${aus}
    DEPENDS ${ausgefuellt} kordbau
    COMMENT "Text laufwerk_c/TALVO/KORIDEMO/KORDAVIN/kori.ini" VERBATIM)
list(APPEND kord_daten ${aus})
