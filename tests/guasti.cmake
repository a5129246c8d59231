# Fault tests through the real windows: damaged data files, a read-only or full working
# directory, a print scheduler that stops or refuses.
zolbrena_test(test_guasti_dati SOURCES test_guasti_dati.cpp test_guasti_comune.h LIBS zolbrena_ui)
