# Tests of the datafiles unit.
