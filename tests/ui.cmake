# Tests of the ui unit: real widgets on the offscreen platform.
zolbrena_test(test_form23 SOURCES test_form23.cpp avvisi_dati.h test_ui_comune.h LIBS zolbrena_prova)
# The method's edges and a report not read back, through the real calculation window.
zolbrena_test(test_form23_limiti SOURCES test_form23_limiti.cpp lettura_negata.h test_ui_comune.h
    LIBS zolbrena_prova)
if(NOT WIN32)
    set_target_properties(test_form23_limiti PROPERTIES ENABLE_EXPORTS ON)
endif()
set_tests_properties(test_form23_limiti PROPERTIES TIMEOUT 60)
zolbrena_test(test_form_dati SOURCES test_form_dati.cpp test_ui_comune.h LIBS zolbrena_prova)
set_tests_properties(test_form_dati PROPERTIES TIMEOUT 60)
zolbrena_test(test_form1 SOURCES test_form1.cpp test_ui_comune.h LIBS zolbrena_prova)
zolbrena_test(test_ui_tavole SOURCES test_ui_tavole.cpp test_ui_comune.h LIBS zolbrena_prova)
# Label2 of the main window states the project's version.
target_compile_definitions(test_ui_tavole PRIVATE ZOLBRENA_VERSIONE="${PROJECT_VERSION}")
zolbrena_test(test_ui_finestre SOURCES test_ui_finestre.cpp test_ui_comune.h LIBS zolbrena_ui)
# The screen's size in twips, on a screen of known size.
add_test(NAME test_ui_finestre_schermo COMMAND test_ui_finestre schermo)
set_tests_properties(test_ui_finestre_schermo PROPERTIES TIMEOUT 60 ENVIRONMENT
    "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/ui/schermo-1920x1080.json")
# The user's sentences: quoted captions stay on one line in a real message box.
zolbrena_test(test_frasi SOURCES test_frasi.cpp test_ui_comune.h LIBS zolbrena_ui)
# Keyboard, focus and screen-reader names, in process; the road by keyboard prints through
# a scheduler of the test's own.
zolbrena_test(test_accesso SOURCES test_accesso.cpp test_ui_comune.h LIBS zolbrena_prova)
# The verification window by keys and as a screen reader asks it.
zolbrena_test(test_accesso_verifica SOURCES test_accesso_verifica.cpp test_verifica_finestra.h
    LIBS zolbrena_ui)
# A 1280 x 720 screen: the verification window inside it after any verification.
zolbrena_test(test_schermo_verifica SOURCES test_schermo_verifica.cpp test_verifica_finestra.h
    LIBS zolbrena_ui)
set_tests_properties(test_schermo_verifica PROPERTIES ENVIRONMENT
    "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/ui/schermo-1280x720.json")
if(NOT WIN32)
    target_link_libraries(test_accesso PRIVATE zolbrena_cups_prova)
endif()
# Once through the real accessibility bus (AT-SPI) under Xvfb, as a screen reader reads.
if(WIN32)
    zolbrena_solo_linux(test_atspi "the AT-SPI accessibility bus is Linux's")
else()
    add_test(NAME test_atspi COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/test_atspi.sh
                                     $<TARGET_FILE:zolbrena> ${CMAKE_CURRENT_SOURCE_DIR}/data/ui/caricato)
    set_tests_properties(test_atspi PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8" SKIP_RETURN_CODE 77)
endif()
# Large text: the windows against their golden files again at 150 % on a 1920 x 1080 screen
# and at 200 % on a 3840 x 2160 one (where the windows keep their design places): every
# control inside its window, every text uncut.
foreach(scala_schermo IN ITEMS 1.5:1920x1080 2:3840x2160)
    string(REPLACE ":" ";" parti ${scala_schermo})
    list(GET parti 0 scala)
    list(GET parti 1 schermo)
    add_test(NAME test_ui_tavole_scala_${scala} COMMAND test_ui_tavole)
    set_tests_properties(test_ui_tavole_scala_${scala} PROPERTIES ENVIRONMENT
        "LC_ALL=C.UTF-8;QT_SCALE_FACTOR=${scala};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/ui/schermo-${schermo}.json")
endforeach()
# Real message boxes, where they open.
zolbrena_test(test_messaggio SOURCES test_messaggio.cpp test_guasti_comune.h LIBS zolbrena_ui)
set_tests_properties(test_messaggio PROPERTIES TIMEOUT 60)
# Qt's own dialogs and buttons in Italian, whatever the process's language.
zolbrena_test(test_qt_italiano SOURCES test_qt_italiano.cpp test_ui_comune.h LIBS zolbrena_ui)
