#!/usr/bin/env bash
# Runs test_orca.py with the real screen reader: an X display and a D-Bus session of its own
# (which starts the accessibility bus on demand), Orca speaking through speech-dispatcher
# and espeak-ng into a null sound device, all of it with a HOME of its own, so neither the
# user's settings nor the user's sound card are touched. Skips (77) where a piece is missing.
# Usage: test_orca.sh PROGRAM [--trascrivi]
set -euo pipefail

programma=$(realpath "$1")
shift
python=/usr/bin/python3 # Debian's, which has Orca's modules and pyatspi
cartella=$(cd "$(dirname "$0")" && pwd)

for comando in dbus-run-session xvfb-run xdotool speech-dispatcher /usr/libexec/at-spi-bus-launcher \
    /usr/lib/speech-dispatcher-modules/sd_espeak-ng "$python"; do
    if ! command -v "$comando" >/dev/null; then
        echo "SKIP: $comando is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done
if ! "$python" -c 'import orca.debug, pyatspi, speechd' 2>/dev/null; then
    echo "SKIP: Orca is not installed (scripts/install-deps installs it)"
    exit 77
fi
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
    echo "SKIP: no it_IT.UTF-8 locale for Orca's Italian (scripts/install-deps generates it)"
    exit 77
fi

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
mkdir -p "$lavoro"/casa/.config/speech-dispatcher "$lavoro"/run "$lavoro"/log "$lavoro"/cartella
chmod 700 "$lavoro"/run
# Without a sound card speech-dispatcher would wait for one for ever.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$lavoro"/casa/.asoundrc
cat >"$lavoro"/casa/.config/speech-dispatcher/speechd.conf <<EOF
LogLevel 4
LogDir "$lavoro/log"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "it"
AudioOutputMethod "alsa"
Include "/etc/speech-dispatcher/clients/*.conf"
EOF

export HOME="$lavoro"/casa XDG_RUNTIME_DIR="$lavoro"/run
export XDG_CONFIG_HOME="$HOME"/.config XDG_DATA_HOME="$HOME"/.local/share XDG_CACHE_HOME="$HOME"/.cache
# Orca, its voice and the program speak Italian, as for the program's users.
export LC_ALL=it_IT.UTF-8 LANG=it_IT.UTF-8 LANGUAGE=it
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS SPEECHD_ADDRESS
# The tests leave nothing in the source tree, compiled modules included.
export PYTHONDONTWRITEBYTECODE=1
cd "$lavoro"/cartella
status=0
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$python" "$cartella/test_orca.py" "$programma" "$lavoro" "$@" || status=$?
if ((status != 0 && status != 77)); then
    echo "--- what Orca said, and why (the end of its log) ---"
    tail -n 400 "$lavoro"/orca.log 2>/dev/null | grep -E 'SPEECH OUTPUT|PROCESS ATSPI_KEY|OBJECT EVENT' || true
fi
exit "$status"
