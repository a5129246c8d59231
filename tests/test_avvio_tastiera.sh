#!/usr/bin/env bash
# The main window takes the keyboard at start under a window manager, with no click: F10
# opens the menu's first drop-down, Down and Return show "Dati geometrici fondazione"; Alt then
# reaches the menu bar again from the main window. Runs under Xvfb with openbox.
# Usage: test_avvio_tastiera.sh ZOLBRENA
set -euo pipefail
programma=$1
for comando in xvfb-run openbox xdotool xprop; do
    command -v "$comando" >/dev/null || { echo "SKIP: $comando is not installed"; exit 77; }
done
# Always a display of its own, even where the user's is set: openbox and the keys go there.
if [[ -z ${ZOLBRENA_XVFB_PROPRIO:-} ]]; then
    ZOLBRENA_XVFB_PROPRIO=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
# shellcheck source=../scripts/finestre-x11.sh
. "$(dirname "$0")/../scripts/finestre-x11.sh"
lavoro=$(mktemp -d)
export HOME=$lavoro QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$lavoro"' EXIT

errore() {
    echo "FAIL: $*" >&2
    exit 1
}

openbox --sm-disable &
attendi gestore || errore "openbox did not start"
(cd "$lavoro" && exec "$programma") &

form1=$(finestra Zolbrena) || errore "the main window did not appear"
attiva() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
attendi attiva "$form1" || errore "the main window is not active at start"
xdotool key F10 Down Return
dialogo=$(finestra 'Dati geometrici fondazione') || errore "F10, Down and Return did not open the dialog"
# Shown is not yet focused: an Esc reaching the main window first would be lost to the modal.
attendi attiva "$dialogo" || errore "the dialog did not take the keyboard"
xdotool key Escape
attendi chiusa 'Dati geometrici fondazione' || errore "Esc did not close the dialog"
attendi attiva "$form1" || errore "the main window did not take the keyboard back"
voce 1 0
finestra 'CALCOLO ZOLBRENA' >/dev/null || errore "Alt, Right and Return did not reach \"Elaborazione\""
echo "the keyboard at start: all checks passed"
