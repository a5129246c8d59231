# The serviceability settlements and the undrained limit load: pure functions of the core.
zolbrena_test(test_cedimenti SOURCES test_cedimenti.cpp LIBS zolbrena_core)
zolbrena_test(test_nondrenato SOURCES test_nondrenato.cpp LIBS zolbrena_core)
# The serviceability check: the two combinations' loads, q_net and the settlements' verdicts.
zolbrena_test(test_esercizio SOURCES test_esercizio.cpp LIBS zolbrena_core)
# The table of layers without its widgets: each cell's value or its fault, its file lines.
zolbrena_test(test_modellostrati SOURCES test_modellostrati.cpp LIBS zolbrena_ui_modello)
# The serviceability block of the verification's document.
zolbrena_test(test_reportcedimenti SOURCES test_reportcedimenti.cpp LIBS zolbrena_report)
# The table of layers, by keys and as a screen reader reads it.
zolbrena_test(test_tabellastrati SOURCES test_tabellastrati.cpp LIBS zolbrena_prova)
# The layers in the verification's model: its file, what stops "Verifica", the settlements.
zolbrena_test(test_modello_cedimenti SOURCES test_modello_cedimenti.cpp LIBS zolbrena_ui_modello)
# The settlements through the real verification window, by keys.
zolbrena_test(test_cedimenti_finestra SOURCES test_cedimenti_finestra.cpp test_verifica_finestra.h
    LIBS zolbrena_prova)
