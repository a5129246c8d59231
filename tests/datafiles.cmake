# Tests of the datafiles unit.
zolbrena_test(test_datafiles SOURCES test_datafiles.cpp LIBS zolbrena_datafiles)
