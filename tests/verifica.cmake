# The ultimate limit state verification: its arithmetic, its data file, its report, its window.
zolbrena_test(test_verifica SOURCES test_verifica.cpp LIBS zolbrena_core)
set_tests_properties(test_verifica PROPERTIES TIMEOUT 60)
zolbrena_test(test_fileverifica SOURCES test_fileverifica.cpp LIBS zolbrena_datafiles)
set_tests_properties(test_fileverifica PROPERTIES TIMEOUT 60)
zolbrena_test(test_reportverifica SOURCES test_reportverifica.cpp LIBS zolbrena_report)
set_tests_properties(test_reportverifica PROPERTIES TIMEOUT 60)
zolbrena_test(test_formverifica SOURCES test_formverifica.cpp test_ui_comune.h LIBS zolbrena_ui)
set_tests_properties(test_formverifica PROPERTIES TIMEOUT 120)
