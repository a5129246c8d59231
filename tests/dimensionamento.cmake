# The smallest footing that passes the verification, and the margin against the width.
zolbrena_test(test_dimensionamento SOURCES test_dimensionamento.cpp LIBS zolbrena_core)
set_tests_properties(test_dimensionamento PROPERTIES TIMEOUT 120)
