# The two set-up commands of README.md.
.PHONY: run test build bench windows

JOBS ?= $(shell nproc)

# Only the program and what it links, in a build of its own: no tests, no benchmarks,
# and nothing installed that only they need.
run:
	scripts/install-deps run
	cmake --preset programma >/dev/null
	cmake --build --preset programma -j $(JOBS)
	build-programma/app/zolbrena

build:
	scripts/install-deps test
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

test: build
	scripts/test-all

bench: build
	scripts/bench

# Zolbrena for Windows, cross-built into build-windows/ (docs/windows.md).
windows:
	scripts/windows
