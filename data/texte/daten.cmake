# The game's texts and location lists, built into the quest directory on the CD (kori.ini's
# [QUESTS] paths, German and English alike, point at D:\KORDAVIN\).
set(texte ${CMAKE_CURRENT_SOURCE_DIR}/texte)

# The two keyed text files: only the keys the game reads, each text within its buffer.
foreach(datei text01 text02)
    set(aus ${cd_ordner}/${datei}.txt)
    add_custom_command(OUTPUT ${aus}
        COMMAND kordbau text ${texte}/${datei}.txt ${aus} --schluesseltext
                --schluesselliste ${texte}/${datei}.schluessel
        DEPENDS ${texte}/${datei}.txt ${texte}/${datei}.schluessel kordbau
        COMMENT "Text ${datei}.txt" VERBATIM)
    list(APPEND kord_daten ${aus})
endforeach()

# The readers take the first 8,000 bytes of each list.
kord_text(texte/bild.ini cd/KORDAVIN/bild.ini --hoechstens 8000)
kord_text(texte/maus.kor cd/KORDAVIN/maus.kor --hoechstens 8000)
