# Benchmarks of the datafiles unit.
zolbrena_bench(bench_datafiles SOURCES bench_datafiles.cpp LIBS zolbrena_datafiles)
