# Benchmarks of the ui unit.
