# Renders the scenes whose picture is older than the scene, a file of the scene library or the shared
# palette; run by the target bilder_rendern (cmake -P), never by an ordinary build.
#   -DAUFTRAEGE=FILE  one line per scene: scene|picture|width|height|options|folder
#   -DWANDLER= -DPOVRAY= -DBIBLIOTHEK= -DPALETTE=
cmake_minimum_required(VERSION 3.25)  # lists keep their empty option field
file(GLOB bibliothek ${BIBLIOTHEK}/*.inc)
file(STRINGS ${AUFTRAEGE} auftraege)
foreach(auftrag IN LISTS auftraege)
    string(REPLACE "|" ";" teile "${auftrag}")
    list(GET teile 0 szene)
    list(GET teile 1 bild)
    list(GET teile 2 breite)
    list(GET teile 3 hoehe)
    list(GET teile 4 mehr)
    list(GET teile 5 ordner)
    set(veraltet FALSE)
    # a picture laid over another's indices is stale when that one changed
    set(grundbild "")
    if(mehr MATCHES "--ueber[ ]+([^ ]+)")
        get_filename_component(grundbild ${CMAKE_MATCH_1} ABSOLUTE BASE_DIR ${ordner})
    endif()
    # strictly newer by the second: a checkout that writes scene and picture in the same second renders nothing
    if(EXISTS "${bild}")
        file(TIMESTAMP "${bild}" bildzeit "%s")
    else()
        set(bildzeit 0)
    endif()
    foreach(quelle IN LISTS szene bibliothek PALETTE grundbild)
        file(TIMESTAMP "${quelle}" quellzeit "%s")
        if(quellzeit GREATER bildzeit)
            set(veraltet TRUE)
        endif()
    endforeach()
    if(NOT veraltet)
        continue()
    endif()
    message(STATUS "Rendering ${szene}")
    separate_arguments(optionen UNIX_COMMAND "${mehr}")
    execute_process(COMMAND ${WANDLER} --szene ${szene} --ausgabe ${bild} --palette ${PALETTE}
                            --breite ${breite} --hoehe ${hoehe} --bibliothek ${BIBLIOTHEK} --povray ${POVRAY} ${optionen}
                    WORKING_DIRECTORY ${ordner} RESULT_VARIABLE ergebnis)
    if(NOT ergebnis EQUAL 0)
        message(FATAL_ERROR "${szene}: rendering failed")
    endif()
endforeach()
