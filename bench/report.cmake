# Benchmarks of the report unit.
zolbrena_bench(bench_report SOURCES bench_report.cpp LIBS zolbrena_ui zolbrena_cups_prova)
