# Synthesises one ambient loop from its recipe with sox, without a shell:
#   cmake -DSOX=sox -DREZEPT=hafen.klang -DZIEL=HAFEN.WAV -DARBEIT=DIR -P klang.cmake
# A recipe has one setting a line ('#' starts a comment):
#   dauer S          length of the loop, seconds
#   ueberblendung S  seconds of the end that are crossfaded into the start, so the loop has no seam
#   spitze DB        peak of the finished loop, dBFS
#   blende q|t       shape of the crossfade: q (quarter sine, the default) keeps the level of
#                    unrelated noise; t (straight) suits an end that repeats the start exactly
#   schicht ARGS     one layer: sox arguments after "-n FILE"; @ stands for the layer's whole length
#                    (dauer + ueberblendung). Each layer is padded or cut to that length, and the
#                    layers are mixed at the volumes their own effects give them.
# The result is a 16-bit mono WAV at 44,100 Hz, the rate the mixer plays, so nothing resamples it.
cmake_minimum_required(VERSION 3.20)

foreach(wert SOX REZEPT ZIEL ARBEIT)
    if(NOT DEFINED ${wert})
        message(FATAL_ERROR "klang.cmake: ${wert} is not given")
    endif()
endforeach()

set(dauer "")
set(ueberblendung "")
set(spitze "")
set(blende q)
set(schichten "")
file(STRINGS ${REZEPT} zeilen)
set(nummer 0)
foreach(zeile IN LISTS zeilen)
    math(EXPR nummer "${nummer} + 1")
    string(REGEX REPLACE "#.*$" "" zeile "${zeile}")
    string(STRIP "${zeile}" zeile)
    if(zeile STREQUAL "")
        continue()
    endif()
    if(zeile MATCHES "^dauer +([0-9.]+)$")
        set(dauer ${CMAKE_MATCH_1})
    elseif(zeile MATCHES "^ueberblendung +([0-9.]+)$")
        set(ueberblendung ${CMAKE_MATCH_1})
    elseif(zeile MATCHES "^spitze +(-[0-9.]+)$")
        set(spitze ${CMAKE_MATCH_1})
    elseif(zeile MATCHES "^blende +([qt])$")
        set(blende ${CMAKE_MATCH_1})
    elseif(zeile MATCHES "^schicht +(.+)$")
        # Layers are kept apart by a character no sox argument holds.
        string(REPLACE ";" "" rest "${CMAKE_MATCH_1}")
        list(APPEND schichten "${rest}")
    else()
        message(FATAL_ERROR "${REZEPT}:${nummer}: unknown line: ${zeile}")
    endif()
endforeach()
if(dauer STREQUAL "" OR ueberblendung STREQUAL "" OR spitze STREQUAL "" OR NOT schichten)
    message(FATAL_ERROR "${REZEPT}: needs dauer, ueberblendung, spitze and at least one schicht")
endif()

# Lengths in whole samples, so that the pieces fit exactly.
set(rate 44100)
macro(proben sekunden aus)
    string(REGEX MATCH "^([0-9]+)(\\.([0-9]+))?$" _ "${sekunden}")
    set(_ganz ${CMAKE_MATCH_1})
    set(_bruch "${CMAKE_MATCH_3}000")
    string(SUBSTRING "${_bruch}" 0 3 _bruch)
    math(EXPR ${aus} "${_ganz} * ${rate} + (1${_bruch} - 1000) * ${rate} / 1000")
    math(EXPR ${aus}_ms "${_ganz} * 1000 + 1${_bruch} - 1000")
endmacro()
proben(${dauer} n_dauer)
proben(${ueberblendung} n_blende)
if(n_blende LESS 1 OR n_blende GREATER_EQUAL n_dauer)
    message(FATAL_ERROR "${REZEPT}: ueberblendung must be shorter than dauer")
endif()
math(EXPR n_gesamt "${n_dauer} + ${n_blende}")
math(EXPR n_rest "${n_dauer} - ${n_blende}")
# The layers' length in seconds, for the recipes' @.
math(EXPR ms_gesamt "${n_dauer_ms} + ${n_blende_ms}")
math(EXPR s_ganz "${ms_gesamt} / 1000")
math(EXPR s_bruch "${ms_gesamt} % 1000 + 1000")
string(SUBSTRING "${s_bruch}" 1 3 s_bruch)
set(s_gesamt "${s_ganz}.${s_bruch}")

file(MAKE_DIRECTORY ${ARBEIT})
function(sox)
    execute_process(COMMAND ${SOX} ${ARGN} RESULT_VARIABLE fehler ERROR_VARIABLE meldung)
    if(NOT fehler EQUAL 0)
        message(FATAL_ERROR "${REZEPT}: sox ${ARGN}\n${meldung}")
    endif()
endfunction()

# The pieces are kept in floating point, 12 dB below the layers' own level, so that neither the
# mix nor the crossfade clips before the finished loop is brought to its peak.
set(format -r ${rate} -c 1 -b 16 -e signed-integer)
set(zwischen -r ${rate} -c 1 -b 32 -e floating-point)
set(lagen "")
set(i 0)
foreach(schicht IN LISTS schichten)
    string(REPLACE "@" "${s_gesamt}" schicht "${schicht}")
    separate_arguments(argumente UNIX_COMMAND "${schicht}")
    set(lage ${ARBEIT}/lage${i}.wav)
    # Generated alone first: within one chain, sox's noise generators turn uneven when an effect
    # after them asks for more input than they make.
    sox(-V1 -R -n ${zwischen} ${ARBEIT}/roh${i}.wav ${argumente})
    sox(-V1 ${ARBEIT}/roh${i}.wav ${lage} pad 0 ${n_gesamt}s trim 0 ${n_gesamt}s vol 0.25)
    list(APPEND lagen -v 1 ${lage})
    math(EXPR i "${i} + 1")
endforeach()

set(mix ${ARBEIT}/mix.wav)
if(i EQUAL 1)
    file(COPY_FILE ${ARBEIT}/lage0.wav ${mix})
else()
    sox(-V1 -m ${lagen} ${zwischen} ${mix})
endif()

# The start hears the end fading out under it, so the last sample leads into the first.
sox(-V1 ${mix} ${ARBEIT}/kopf.wav trim 0 ${n_blende}s fade ${blende} ${n_blende}s)
sox(-V1 ${mix} ${ARBEIT}/schwanz.wav trim ${n_dauer}s ${n_blende}s fade ${blende} 0 ${n_blende}s ${n_blende}s)
sox(-V1 -m -v 1 ${ARBEIT}/kopf.wav -v 1 ${ARBEIT}/schwanz.wav ${ARBEIT}/anfang.wav)
sox(-V1 ${mix} ${ARBEIT}/rest.wav trim ${n_blende}s ${n_rest}s)
sox(-V1 -R ${ARBEIT}/anfang.wav ${ARBEIT}/rest.wav ${format} -t wav ${ZIEL} norm ${spitze})
