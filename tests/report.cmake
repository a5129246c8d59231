# Tests of the report unit.
zolbrena_test(test_report SOURCES test_report.cpp LIBS zolbrena_report)
zolbrena_test(test_report_italiano SOURCES test_report_italiano.cpp LIBS zolbrena_report)
zolbrena_test(test_stampaf SOURCES test_stampaf.cpp LIBS zolbrena_report)
