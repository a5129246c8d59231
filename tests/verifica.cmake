# The ultimate limit state verification: its arithmetic, its data file, its report, its window.
zolbrena_test(test_verifica SOURCES test_verifica.cpp LIBS zolbrena_core)
zolbrena_test(test_verifica_sismica SOURCES test_verifica_sismica.cpp LIBS zolbrena_core)
zolbrena_test(test_digitato SOURCES test_digitato.cpp LIBS zolbrena_core)
zolbrena_test(test_falda SOURCES test_falda.cpp LIBS zolbrena_core)
zolbrena_test(test_fileverifica SOURCES test_fileverifica.cpp LIBS zolbrena_datafiles)
zolbrena_test(test_reportverifica SOURCES test_reportverifica.cpp LIBS zolbrena_report)
# The window without its widgets: its table of inputs, what it reads of the boxes, its file.
zolbrena_test(test_modelloverifica SOURCES test_modelloverifica.cpp LIBS zolbrena_ui_modello)
zolbrena_test(test_formverifica SOURCES test_formverifica.cpp test_ui_comune.h LIBS zolbrena_ui)
# A 1280 x 720 laptop screen: the whole window and its results in view.
add_test(NAME test_formverifica_schermo COMMAND test_formverifica schermoPiccolo)
set_tests_properties(test_formverifica_schermo PROPERTIES TIMEOUT 60 ENVIRONMENT
    "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/ui/schermo-1280x720.json")
# The seismic combination through the real window, and on the 1280 x 720 screen.
zolbrena_test(test_sismica_finestra SOURCES test_sismica_finestra.cpp test_verifica_finestra.h
    LIBS zolbrena_ui)
add_test(NAME test_sismica_finestra_schermo COMMAND test_sismica_finestra schermoPiccolo)
set_tests_properties(test_sismica_finestra_schermo PROPERTIES TIMEOUT 60 ENVIRONMENT
    "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/ui/schermo-1280x720.json")
# The private CUPS scheduler, which also reads a PDF back, is Linux's.
if(WIN32)
    zolbrena_solo_linux(test_stampaverifica "the private CUPS print scheduler runs on Linux only")
    set(cups_prova)
else()
    zolbrena_test(test_stampaverifica SOURCES test_stampaverifica.cpp test_verifica_finestra.h
        LIBS zolbrena_ui zolbrena_cups_prova)
    set(cups_prova zolbrena_cups_prova)
endif()
zolbrena_test(test_pdfverifica SOURCES test_pdfverifica.cpp test_verifica_finestra.h
    LIBS zolbrena_ui ${cups_prova})
# The same document as an OpenDocument text, read back from its zip and by a word processor.
zolbrena_test(test_odtverifica SOURCES test_odtverifica.cpp test_verifica_finestra.h
    LIBS zolbrena_ui)
set_tests_properties(test_odtverifica PROPERTIES TIMEOUT 300)
