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
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
lavoro=$(mktemp -d)
export HOME=$lavoro QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$lavoro"' EXIT

errore() {
    echo "FAIL: $*" >&2
    exit 1
}

openbox --sm-disable &
# The window manager is ready once it names itself on the root window.
for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
(cd "$lavoro" && exec "$programma") &

finestra() { # waits for a visible window of that exact title
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1
}
form1=$(finestra Zolbrena) || errore "the main window did not appear"
attiva() { # waits until the window manager gives that window the keyboard
    for ((i = 0; i < 50; i++)); do
        [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}
attiva "$form1" || errore "the main window is not active at start"
xdotool key F10 Down Return
form2=$(finestra 'Dati geometrici fondazione') || errore "F10, Down and Return did not open the dialog"
xdotool key Escape
timeout 10 bash -c "while xdotool search --onlyvisible --name '^Dati geometrici fondazione\$' >/dev/null; do sleep 0.1; done" ||
    errore "Esc did not close the dialog"
attiva "$form1" || errore "the main window did not take the keyboard back"
xdotool key alt Right Return
finestra 'CALCOLO ZOLBRENA' >/dev/null || errore "Alt, Right and Return did not reach \"Elaborazione\""
echo "the keyboard at start: all checks passed"
