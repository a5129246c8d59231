# Sourced by the scripts and tests that drive the program's windows on an X display with
# xdotool (scripts/screenshots, tests/windows/test_pacchetto.sh,
# tests/test_avvio_tastiera.sh): waiting for windows and conditions, and the menu by keyboard.

attendi() { # up to 30 s for a condition given as a command
    local i
    for ((i = 0; i < 300; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
finestre() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
finestra() { # waits for a visible window of that exact title, and says its id
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -1
}
chiusa() { [[ -z $(finestre "$1") ]]; }
gestore() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; } # a WM runs
sparita() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }
# The menu by keyboard from the main window: Alt reaches the menu bar, Right moves on it,
# Return opens a drop-down on its first item or chooses an item of the bar.
voce() { # Right presses on the menu bar, then Down presses in the drop-down
    local tasti=(alt) i
    for ((i = 0; i < $1; i++)); do tasti+=(Right); done
    tasti+=(Return)
    if (($1 == 0)); then
        for ((i = 0; i < $2; i++)); do tasti+=(Down); done
        tasti+=(Return)
    fi
    xdotool key "${tasti[@]}"
}
fine() { xdotool key alt+f; } # "Fine", by its mnemonic wherever it stands on the bar
