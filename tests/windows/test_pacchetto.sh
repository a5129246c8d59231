#!/usr/bin/env bash
# The Windows installer end to end under Wine, on the X display in DISPLAY (xvfb-run):
# silent install into a fresh prefix, the exe's version information and icon, the program
# started from its Start-menu entry, the worked example typed into its windows, the report
# compared with the golden file, then a silent uninstall that leaves nothing behind; last,
# the portable folder from the zip, working in the folder it is started in.
# Usage: test_pacchetto.sh BUILD_DIR VERSION SOURCE_DIR
set -euo pipefail

build=$1
versione=$2
sorgenti=$3
installatore=$build/zolbrena-$versione-win64-setup.exe
lavoro=$(mktemp -d)

export WINEPREFIX=$lavoro/prefisso WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The prefix's Documents folder follows HOME; no printer of the host is listed.
export HOME=$lavoro/casa CUPS_SERVER=$lavoro/nessun-servizio.sock LC_ALL=C.UTF-8
mkdir -p "$HOME"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$lavoro"' EXIT

errore() {
    echo "FAIL: $*" >&2
    # What the screen showed, for whoever reads the failure.
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$build/windows-packaging-errore.png" &&
        echo "the screen at the failure: $build/windows-packaging-errore.png" >&2
    exit 1
}
[[ -f $installatore ]] || errore "$installatore is missing (build the target pacchetti)"

wineboot -i </dev/null >/dev/null 2>&1
programmi=$WINEPREFIX/drive_c/Program\ Files/Zolbrena
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Zolbrena.lnk
chiave='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zolbrena'

echo "== silent install"
wine "$installatore" /S
for file in zolbrena.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll disinstalla.exe; do
    [[ -f $programmi/$file ]] || errore "$file is not installed"
done
[[ -f $menu ]] || errore "no Start-menu entry"
voce=$(wine reg query "$chiave" 2>/dev/null | tr -d '\r')
for atteso in "DisplayName    REG_SZ    Zolbrena" "DisplayVersion    REG_SZ    $versione" \
    'DisplayIcon    REG_SZ    C:\Program Files\Zolbrena\zolbrena.exe,0' \
    'UninstallString    REG_SZ    "C:\Program Files\Zolbrena\disinstalla.exe"'; do
    grep -qF "$atteso" <<<"$voce" || errore "the uninstall entry lacks: $atteso"
done

echo "== version information and icon"
exe=$programmi/zolbrena.exe
risorse=$(wrestool -l "$exe")
grep -q -- '--type=14' <<<"$risorse" || errore "the exe has no icon"
# The version information's texts are UTF-16: compared as hexadecimal bytes.
esadecimale() { od -An -tx1 -v | tr -d ' \n'; }
informazioni=$(wrestool -x --raw --type=16 "$exe" | esadecimale)
for atteso in ProductName Zolbrena ProductVersion "$versione" FileDescription \
    "Zolbrena: capacità portante delle fondazioni superficiali"; do
    testo=$(printf '%s\0' "$atteso" | iconv -f UTF-8 -t UTF-16LE | esadecimale)
    [[ $informazioni == *"$testo"* ]] || errore "the version information lacks \"$atteso\""
done

echo "== the program, started from the Start menu"
documenti=$WINEPREFIX/drive_c/users/$(id -un)/Documents
cd "$lavoro"
wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Zolbrena.lnk'

finestra() { # waits for a visible window of that exact title
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -1
}
form1=$(finestra Zolbrena) || errore "the main window did not appear"
geometria=$(xwininfo -id "$form1")
grep -q 'Map State: IsViewable' <<<"$geometria" || errore "the main window is not shown"

# The menu through the keyboard, once a click on the picture has made the main window
# active: Alt reaches the menu bar, Return opens "Dati" on its first item.
voce() { # Right presses on the menu bar, then Down presses in the drop-down
    xdotool mousemove --window "$form1" 240 300 click 1
    sleep 0.8
    xdotool key alt
    sleep 0.5
    for ((i = 0; i < $1; i++)); do xdotool key Right; done
    xdotool key Return
    sleep 0.3
    for ((i = 0; i < $2; i++)); do xdotool key Down; done
    (($1 > 0)) || xdotool key Return
    sleep 1
}
scrivi() { # the boxes of the active dialog, then O K
    for testo in "$@"; do
        xdotool type "$testo"
        xdotool key Tab
    done
    xdotool key Return
    sleep 1
}
voce 0 0 && scrivi 2 3 1
voce 0 1 && scrivi 0 0 0 0
voce 0 2 && scrivi 1800 30 0
for nome in fondaz carichi terreno; do
    cmp -s "$documenti/$nome.dat" "$sorgenti/tests/data/ui/esempio/$nome.dat" ||
        errore "$nome.dat in Documents differs from the worked example"
done

voce 1 0
finestra 'CALCOLO ZOLBRENA' >/dev/null || errore "the calculation window did not appear"
# The result boxes are disabled: the buttons alone take the focus, C A L C O L O first.
xdotool key space
sleep 1
xdotool key Tab space
sleep 2
cmp "$documenti/zolbren.lst" "$sorgenti/tests/data/report/esempio.lst" ||
    errore "zolbren.lst differs from the golden report"
# No printer: the message says so, and the report stays. Then E X I T, and "Fine".
xdotool key Return
sleep 0.5
xdotool key Tab space
sleep 1
voce 2 0
# A process that has ended may stay a zombie until Wine reaps it.
vivo() { ps -eo stat=,args= | grep -v '^Z' | grep -q '[Z]olbrena.zolbrena\.exe'; }
# Wine's teardown of a process can take seconds on a loaded machine.
for ((i = 0; i < 150; i++)); do vivo && sleep 0.2; done
! vivo || { ps -eo pid,stat,args | grep -i '[z]olbrena' >&2; errore "\"Fine\" did not end the program"; }

echo "== silent uninstall"
# Everything of the session gone first, so that no file of the program is still held.
wineserver -w
wine "$programmi/disinstalla.exe" /S
wineserver -w
[[ ! -e $programmi ]] || errore "left in Program Files: $(ls -A "$programmi")"
[[ ! -e $menu ]] || errore "the Start-menu entry is left"
wine reg query "$chiave" >/dev/null 2>&1 && errore "the uninstall entry is left"
[[ -f $documenti/zolbren.lst ]] || errore "uninstalling removed the user's report"
echo "== the portable folder, started in a folder of its own"
(cd "$lavoro" && cmake -E tar xf "$build/zolbrena-$versione-win64.zip")
portatile=$lavoro/zolbrena-$versione-win64
for file in zolbrena.exe Qt6Core.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    [[ -f $portatile/$file ]] || errore "the zip lacks $file"
done
mkdir -p "$lavoro/lavoro-portatile"
(cd "$lavoro/lavoro-portatile" && wine "$portatile/zolbrena.exe" &)
form1=$(finestra Zolbrena) || errore "the portable program's main window did not appear"
voce 0 0 && scrivi 2 3 1
cmp -s "$lavoro/lavoro-portatile/fondaz.dat" "$sorgenti/tests/data/ui/esempio/fondaz.dat" ||
    errore "the portable program did not write fondaz.dat in the folder it was started in"
voce 2 0
echo "windows packaging: all checks passed"
