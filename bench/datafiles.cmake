# Benchmarks of the datafiles unit.
