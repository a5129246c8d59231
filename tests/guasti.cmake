# Fault tests through the real windows: damaged data files, a read-only or full working
# directory, a print scheduler that stops or refuses.
zolbrena_test(test_guasti_dati SOURCES test_guasti_dati.cpp test_guasti_comune.h LIBS zolbrena_ui)
if(WIN32)
    zolbrena_solo_linux(test_guasti_ambiente
        "a read-only or full folder is a tmpfs, the print faults come from the private CUPS scheduler")
    return()
endif()
# The test stands in for one function of libcups, declared by its header.
find_package(Cups)
if(NOT Cups_FOUND)
    set(motivo "without the CUPS headers (libcups2-dev), which declare the function the test stands in for")
    message(STATUS "test_guasti_ambiente is skipped: ${motivo}")
    zolbrena_salta(test_guasti_ambiente "${motivo}")
    return()
endif()
# ENABLE_EXPORTS: the print service looks cupsPrintFile up among all the process's symbols,
# where the test's own definition is found only once the executable exports it.
zolbrena_test(test_guasti_ambiente SOURCES test_guasti_ambiente.cpp test_guasti_comune.h
    LIBS zolbrena_ui zolbrena_cups_prova)
set_target_properties(test_guasti_ambiente PROPERTIES ENABLE_EXPORTS ON)
target_include_directories(test_guasti_ambiente PRIVATE ${CUPS_INCLUDE_DIR})
