# Tests of the report unit.
zolbrena_test(test_report SOURCES test_report.cpp LIBS zolbrena_report)
zolbrena_test(test_report_italiano SOURCES test_report_italiano.cpp LIBS zolbrena_report)
zolbrena_test(test_stampaf SOURCES test_stampaf.cpp lettura_negata.h LIBS zolbrena_report)
# ENABLE_EXPORTS: the test's own open64 must be found by Qt before the C library's.
if(NOT WIN32)
    set_target_properties(test_stampaf PROPERTIES ENABLE_EXPORTS ON)
endif()

if(WIN32)
    zolbrena_solo_linux(test_stampa "the private CUPS print scheduler runs on Linux only")
    zolbrena_solo_linux(test_stampa_form23 "the private CUPS print scheduler runs on Linux only")
    zolbrena_solo_linux(test_stampa_sospesa "the private CUPS print scheduler runs on Linux only")
    return()
endif()

zolbrena_test(test_stampa SOURCES test_stampa.cpp LIBS zolbrena_ui zolbrena_cups_prova)
zolbrena_test(test_stampa_form23 SOURCES test_stampa_form23.cpp LIBS zolbrena_ui zolbrena_cups_prova)
# The scheduler stopped at each request of a press, through the real windows: every row
# waits a few seconds for the program to give up.
zolbrena_test(test_stampa_sospesa SOURCES test_stampa_sospesa.cpp test_guasti_comune.h
    LIBS zolbrena_ui zolbrena_cups_prova)
set_tests_properties(test_stampa_sospesa PROPERTIES TIMEOUT 300)
