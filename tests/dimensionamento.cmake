# The smallest footing that passes the verification, and the margin against the width.
zolbrena_test(test_dimensionamento SOURCES test_dimensionamento.cpp LIBS zolbrena_core)
set_tests_properties(test_dimensionamento PROPERTIES TIMEOUT 120)
# Its chart, painted into images and read by a screen reader's interface.
zolbrena_test(test_graficomargine SOURCES test_graficomargine.cpp LIBS zolbrena_ui)
set_tests_properties(test_graficomargine PROPERTIES TIMEOUT 60)
# In the verification window, driven through its real widgets.
zolbrena_test(test_dimensionamento_finestra SOURCES test_dimensionamento_finestra.cpp
    test_verifica_finestra.h LIBS zolbrena_ui)
set_tests_properties(test_dimensionamento_finestra PROPERTIES TIMEOUT 120)
