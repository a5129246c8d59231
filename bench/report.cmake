# Benchmarks of the report unit.
