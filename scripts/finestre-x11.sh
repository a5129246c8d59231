# Sourced by the scripts and tests that drive the program's windows on an X display with
# xdotool (scripts/screenshots, tests/windows/test_pacchetto.sh,
# tests/test_avvio_tastiera.sh): waiting for windows and conditions, and the menu by keyboard.
# A window is ready for keys once it is shown, drawn and has X's input focus: a key sent
# before goes to the window that had the keyboard. Under Wine's desktop that focus is
# Wine's own choice: Wine moves it to the window it gives the keyboard, a moment after.

attendi() { # up to 30 s for a condition given as a command
    local i
    for ((i = 0; i < 300; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
# xdotool's search stops on an X error when a window it walks past goes away meanwhile
# (Wine makes and drops hidden windows all the time), having said only part of the list:
# such a search fails here, and the waits make it again.
elenco() { # the visible windows whose title matches the pattern
    local uscita
    uscita=$(xdotool search --onlyvisible --name "$1" 2>&1) || true
    ! grep -qvx '[0-9]*' <<<"$uscita" || return 1
    [[ -z $uscita ]] || echo "$uscita"
}
finestre() { elenco "^$1\$"; } # the visible windows of that exact title
disegnata() { # more than one colour in the window: drawn, not its bare background
    local colori
    colori=$(xwd -id "$1" -silent 2>/dev/null | xwdtopnm 2>/dev/null | ppmhist -noheader |
        wc -l) || true
    ((colori > 1))
}
# Under Wine's desktop X's focus only says where keys arrive: Wine sends each on to the window
# it has activated, and drops those that arrive at its desktop window. Wine gives X's focus
# to the window it activates with the time of that thread's last message, and X refuses it
# if the focus fell back to the desktop window since (a window closed meanwhile): under load
# it now and then stays there. A window that Wine shows active, its caption in the colour
# $titolo_attivo ("R G B", the prefix's ActiveTitle; unset outside Wine), then gets the
# focus Wine meant for it; X's focus does not change Wine's choice (Wine's UseTakeFocus).
tastiera() { # the window has the keyboard
    local fuoco
    fuoco=$(xdotool getwindowfocus -f 2>/dev/null) || return 1
    [[ $fuoco == "$1" ]] && return 0
    if [[ -n ${titolo_attivo:-} ]] && di_nessuno "$fuoco" && attivata "$1"; then
        xdotool windowfocus "$1" 2>/dev/null
    fi
    return 1
}
di_nessuno() { # X's focus on no program's window: none (0), the pointer's (1) or Wine's desktop
    (($1 <= 1)) || [[ $(xdotool getwindowname "$1" 2>/dev/null) == *' - Wine desktop' ]]
}
attivata() { # a third of the window's top strip, its caption, in Wine's active colour
    local r g b
    read -r r g b <<<"$titolo_attivo"
    xwd -id "$1" -silent 2>/dev/null | xwdtopnm 2>/dev/null | pamcut -height 24 2>/dev/null |
        ppmhist -noheader 2>/dev/null | awk -v r="$r" -v g="$g" -v b="$b" '
            { tutti += $5 } $1 == r && $2 == g && $3 == b { attivi = $5 }
            END { exit !(tutti > 0 && 3 * attivi >= tutti) }'
}
tastiera_su() { # the window that has the keyboard, its id and title
    local id
    id=$(xdotool getwindowfocus -f 2>/dev/null) || { echo "no window"; return; }
    echo "$id \"$(xdotool getwindowname "$id" 2>/dev/null)\""
}
trovata() { # a window of that title shown and drawn, its id in $trovata
    trovata=$(finestre "$1") && trovata=${trovata%%$'\n'*} && [[ -n $trovata ]] &&
        disegnata "$trovata"
}
finestra() { # waits for a window of that exact title, shown and drawn, and says its id
    if ! attendi trovata "$1"; then
        if [[ -n $(finestre "$1") ]]; then
            echo "\"$1\" is shown but was not drawn" >&2
        else
            echo "no window \"$1\" was shown" >&2
        fi
        return 1
    fi
    echo "$trovata"
}
pronta() { # waits for a window of that exact title, shown, drawn and with the keyboard; says its id
    local id
    id=$(finestra "$1") || return 1
    attendi tastiera "$id" || {
        echo "\"$1\" is shown and drawn, but the keyboard stayed on $(tastiera_su)" >&2
        return 1
    }
    echo "$id"
}
chiusa() { local aperte && aperte=$(finestre "$1") && [[ -z $aperte ]]; }
gestore() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; } # a WM runs
sparita() { local tutte && tutte=$(elenco .) && ! grep -qx "$1" <<<"$tutte"; }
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
