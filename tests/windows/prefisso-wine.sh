#!/usr/bin/env bash
# A fresh Wine prefix for one test run, with its server kept running until the prefix is
# removed, so every test of the run finds the same session.
# Usage: prefisso-wine.sh crea DIR LOCALE | prefisso-wine.sh togli DIR
set -euo pipefail
export WINEPREFIX=$2 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
if [[ $1 == crea ]]; then
    mkdir -p "$WINEPREFIX"
    # The regional settings come from the locale of the prefix's first process.
    export LC_ALL=$3
    # Wine's server and services outlive this script: they must not hold ctest's pipes.
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot -i </dev/null >/dev/null 2>&1
fi
