# Tests of the report unit.
zolbrena_test(test_report SOURCES test_report.cpp LIBS zolbrena_report)
