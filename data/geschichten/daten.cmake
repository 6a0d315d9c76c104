# The quests: every geschichten/NAME.quest becomes NAME.lgk (scrambled) and NAME.asc in the quest
# directory, which kori.ini places on the CD; the builder checks each against bild.ini's pictures.
function(kord_quest quelle)
    get_filename_component(name ${quelle} NAME_WE)
    set(lgk ${cd_ordner}/${name}.lgk)
    set(asc ${cd_ordner}/${name}.asc)
    set(bildini ${CMAKE_CURRENT_SOURCE_DIR}/texte/bild.ini)
    set(bilder "")
    if(EXISTS ${bildini})
        set(bilder --bilder ${bildini})
    endif()
    add_custom_command(OUTPUT ${lgk} ${asc}
        COMMAND kordbau quest ${quelle} ${lgk} ${asc} ${bilder}
        DEPENDS ${quelle} kordbau
        COMMENT "Quest ${name}" VERBATIM)
    set(kord_daten ${kord_daten} ${lgk} ${asc} PARENT_SCOPE)
endfunction()

file(GLOB geschichten CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/geschichten/*.quest)
foreach(geschichte ${geschichten})
    kord_quest(${geschichte})
endforeach()
