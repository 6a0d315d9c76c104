# Turns one ABC tune into a MIDI file with abc2midi, and refuses the tune when abc2midi reports an
# error or a bar or voice of the wrong length (abc2midi itself writes such a file and succeeds):
#   cmake -DABC2MIDI=abc2midi -DQUELLE=th1.abc -DZIEL=th1.mid -P song.cmake
cmake_minimum_required(VERSION 3.20)

foreach(wert ABC2MIDI QUELLE ZIEL)
    if(NOT DEFINED ${wert})
        message(FATAL_ERROR "song.cmake: ${wert} is not given")
    endif()
endforeach()

file(REMOVE ${ZIEL})
execute_process(COMMAND ${ABC2MIDI} ${QUELLE} -o ${ZIEL} RESULT_VARIABLE fehler OUTPUT_VARIABLE ausgabe
                ERROR_VARIABLE ausgabe)
string(REGEX MATCHALL "(Error|Warning)[^\n]*" meldungen "${ausgabe}")
if(NOT fehler EQUAL 0 OR meldungen OR NOT EXISTS ${ZIEL})
    file(REMOVE ${ZIEL})
    list(JOIN meldungen "\n  ${QUELLE}: " text)
    message(FATAL_ERROR "${QUELLE}: abc2midi refuses the tune:\n  ${QUELLE}: ${text}")
endif()
