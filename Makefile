# The two set-up commands of README.md.
.PHONY: run test build bench windows

JOBS ?= $(shell nproc)

build:
	scripts/install-deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

run: build
	build/app/zolbrena

test: build
	scripts/test-all

bench: build
	scripts/bench

# Zolbrena for Windows, cross-built into build-windows/ (README, "Windows").
windows:
	scripts/windows
