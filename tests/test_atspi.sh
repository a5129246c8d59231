#!/usr/bin/env bash
# Runs test_atspi.py on the real accessibility bus: a D-Bus session of its own (which starts
# the AT-SPI bus on demand), an X display of its own, and a working directory holding the
# data files of a worked example. Skips (77) where the pieces are not installed.
# Usage: test_atspi.sh PROGRAM DATA_FOLDER
set -euo pipefail

programma=$(realpath "$1")
dati=$(realpath "$2")
python=/usr/bin/python3 # Debian's, which has pyatspi
cartella=$(cd "$(dirname "$0")" && pwd)

for comando in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher "$python"; do
    if ! command -v "$comando" >/dev/null; then
        echo "SKIP: $comando is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed (scripts/install-deps installs it)"
    exit 77
fi

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
cp "$dati"/fondaz.dat "$dati"/carichi.dat "$dati"/terreno.dat "$lavoro"
cd "$lavoro"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
# The tests leave nothing in the source tree, compiled modules included.
export PYTHONDONTWRITEBYTECODE=1
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$python" "$cartella/test_atspi.py" "$programma"
