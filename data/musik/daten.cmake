# The music and the ambient loops: the themes and battle pieces are ABC tunes that abc2midi turns
# into MIDI files, the loops are sox recipes that klang.cmake synthesises. Every result goes onto
# the CD, whose directory is both the music and the sound directory of the game.
find_program(KORD_ABC2MIDI abc2midi)
find_program(KORD_SOX sox)
set(musik ${CMAKE_CURRENT_SOURCE_DIR}/musik)

# A song: kord_song(TUNE.abc NAME), the MIDI file NAME on the CD; a tune with a fault is refused.
# The player reads songs by content, so the same tune may go out under several names.
function(kord_song quelle name)
    set(aus ${cd_ordner}/${name})
    add_custom_command(OUTPUT ${aus}
        COMMAND ${CMAKE_COMMAND} -DABC2MIDI=${KORD_ABC2MIDI} -DQUELLE=${musik}/${quelle} -DZIEL=${aus}
                -P ${musik}/song.cmake
        DEPENDS ${musik}/${quelle} ${musik}/song.cmake
        COMMENT "Song ${name}" VERBATIM)
    set(kord_daten ${kord_daten} ${aus} PARENT_SCOPE)
endfunction()

# An ambient loop: kord_klang(RECIPE.klang NAME), a WAV file NAME on the CD.
function(kord_klang rezept name)
    set(aus ${cd_ordner}/${name})
    add_custom_command(OUTPUT ${aus}
        COMMAND ${CMAKE_COMMAND} -DSOX=${KORD_SOX} -DREZEPT=${musik}/${rezept} -DZIEL=${aus}
                -DARBEIT=${CMAKE_CURRENT_BINARY_DIR}/klang/${name} -P ${musik}/klang.cmake
        DEPENDS ${musik}/${rezept} ${musik}/klang.cmake
        COMMENT "Sound ${name}" VERBATIM)
    set(kord_daten ${kord_daten} ${aus} PARENT_SCOPE)
endfunction()

if(KORD_ABC2MIDI)
    # With FM music the game asks for th1.mid to th4.mid and schlacht.mid; with any other output
    # for th1.mpu to th6.mpu, and for the battle the pair schlacht.mpu and schlach2.mpu.
    foreach(nummer 1 2 3 4)
        kord_song(stuecke/th${nummer}.abc th${nummer}.mid)
    endforeach()
    foreach(nummer 1 2 3 4 5 6)
        kord_song(stuecke/th${nummer}.abc th${nummer}.mpu)
    endforeach()
    kord_song(stuecke/schlacht.abc schlacht.mid)
    kord_song(stuecke/schlacht.abc schlacht.mpu)
    kord_song(stuecke/schlach2.abc schlach2.mpu)
else()
    message(WARNING "abc2midi not found: the game's music is not built")
endif()

if(KORD_SOX)
    foreach(name HAFEN ALGIER PIRATEN KAJUETE GLOCKE TAVERNE TAVALGIR BRANDUNG STURM)
        string(TOLOWER ${name} rezept)
        kord_klang(klaenge/${rezept}.klang ${name}.WAV)
    endforeach()
    # The shipyard's other sound is a WAV file under its own ending; the mixer reads it by content.
    kord_klang(klaenge/werft.klang WERFT.SND)
else()
    message(WARNING "sox not found: the ambient sounds are not built")
endif()
