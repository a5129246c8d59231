# Fault tests through the real windows: damaged data files, a read-only or full working
# directory, a print scheduler that stops or refuses.
zolbrena_test(test_guasti_dati SOURCES test_guasti_dati.cpp test_guasti_comune.h LIBS zolbrena_ui)
if(WIN32)
    zolbrena_solo_linux(test_guasti_ambiente
        "a read-only or full folder is a tmpfs, the print faults come from the private CUPS scheduler")
    return()
endif()
# ENABLE_EXPORTS: the print service looks cupsPrintFile up among all the process's symbols,
# where the test's own definition is found only once the executable exports it.
zolbrena_test(test_guasti_ambiente SOURCES test_guasti_ambiente.cpp test_guasti_comune.h
    LIBS zolbrena_ui zolbrena_cups_prova)
set_target_properties(test_guasti_ambiente PROPERTIES ENABLE_EXPORTS ON)
