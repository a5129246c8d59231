#!/usr/bin/env bash
# The Windows installer end to end under Wine's desktop, on the X display in DISPLAY
# (xvfb-run): silent install into a fresh prefix, the exe's version information and icon;
# the program started from its Start-menu entry, with the keyboard from the first key and
# no click, working in the user's Documents folder where the shell says it is (moved, as
# OneDrive moves it); uninstalling or upgrading while it runs refused, leaving everything;
# the worked example typed into its windows, the report compared with the golden file; a
# silent uninstall that leaves nothing behind. Then the installer's own pages by keyboard,
# ending on "Avvia Zolbrena", with no Documents folder at all: the launcher says where the
# files go. Last, the portable folder from the zip, working in the folder it is started in.
# Usage: test_pacchetto.sh BUILD_DIR VERSION SOURCE_DIR
set -euo pipefail

build=$1
versione=$2
sorgenti=$3
installatore=$build/zolbrena-$versione-win64-setup.exe
lavoro=$(mktemp -d)

export WINEPREFIX=$lavoro/prefisso WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# No printer of the host is listed.
export HOME=$lavoro/casa CUPS_SERVER=$lavoro/nessun-servizio.sock LC_ALL=C.UTF-8
mkdir -p "$HOME"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$lavoro"' EXIT

errore() {
    echo "FAIL: $*" >&2
    # What the screen showed, for whoever reads the failure.
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$build/windows-packaging-errore.png" &&
        echo "the screen at the failure: $build/windows-packaging-errore.png" >&2
    echo "the keyboard was on $(tastiera_su)" >&2
    exit 1
}
[[ -f $installatore ]] || errore "$installatore is missing (build the target pacchetti)"

# shellcheck source=../../scripts/finestre-x11.sh
. "$sorgenti/scripts/finestre-x11.sh"
altra() { # a window of that title other than the one given, shown and drawn
    local id
    id=$(finestre "$1" | grep -vx "$2" | head -1) && [[ -n $id ]] && disegnata "$id" && echo "$id"
}
uguale() { cmp -s "$1" "$2"; }

wineboot -i </dev/null >/dev/null 2>&1
# Wine's desktop: one window of Wine's own holds the program's windows, and Wine alone says
# which of them has the keyboard, as Windows does.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Zolbrena /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Zolbrena /d 1280x1024 /f >/dev/null 2>&1
# The caption's colour of the window Wine has activated (finestre-x11.sh's tastiera).
titolo_attivo=$(wine reg query 'HKCU\Control Panel\Colors' /v ActiveTitle 2>/dev/null |
    tr -d '\r' | sed -n 's/.*REG_SZ *//p')
[[ $titolo_attivo =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] || errore "no ActiveTitle colour in the prefix: \"$titolo_attivo\""
programmi=$WINEPREFIX/drive_c/Program\ Files/Zolbrena
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Zolbrena.lnk
chiave='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zolbrena'
cartelle='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
utente=$WINEPREFIX/drive_c/users/$(id -un)
installati=(zolbrena.exe zolbrena-avvio.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
    Qt6PrintSupport.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll
    platforms/qwindows.dll styles/qwindowsvistastyle.dll caratteri/LiberationMono-Regular.ttf
    translations/qtbase_it.qm LICENSE.txt LiberationMono-LICENSE.txt disinstalla.exe disinstalla-nsis.exe)
tutti_installati() {
    local file
    for file in "${installati[@]}"; do
        [[ -f $programmi/$file ]] || errore "$1: $file is not installed"
    done
}

echo "== silent install"
wine "$installatore" /S
tutti_installati "after installing"
[[ -f $menu ]] || errore "no Start-menu entry"
voce=$(wine reg query "$chiave" 2>/dev/null | tr -d '\r')
for atteso in "DisplayName    REG_SZ    Zolbrena" "DisplayVersion    REG_SZ    $versione" \
    'DisplayIcon    REG_SZ    C:\Program Files\Zolbrena\zolbrena.exe,0' \
    'UninstallString    REG_SZ    "C:\Program Files\Zolbrena\disinstalla.exe"' \
    'QuietUninstallString    REG_SZ    "C:\Program Files\Zolbrena\disinstalla.exe" /S'; do
    grep -qF "$atteso" <<<"$voce" || errore "the uninstall entry lacks: $atteso"
done
# The size in the installed programs, in kilobytes: the files installed, give or take
# the uninstaller and rounding.
stimata=$(sed -n 's/.*EstimatedSize    REG_DWORD    0x\([0-9a-f]*\).*/\1/p' <<<"$voce")
[[ -n $stimata ]] || errore "the uninstall entry has no EstimatedSize"
occupati=$(du -sk --apparent-size "$programmi" | cut -f1)
((occupati - 300 < 16#$stimata && 16#$stimata <= occupati)) ||
    errore "EstimatedSize is $((16#$stimata)) KB for $occupati KB installed"
# The folder's page says that size in megabytes with one decimal, cut, not rounded; the
# README quotes the page.
decimi=$((16#$stimata * 10 / 1024))
spazio="Spazio richiesto: $((decimi / 10)),$((decimi % 10)) MB"
tr -s ' \n' '  ' <"$sorgenti/README.md" | grep -qF "$spazio" ||
    errore "README does not say \"$spazio\": $(tr -s ' \n' '  ' <"$sorgenti/README.md" |
        grep -o 'Spazio richiesto: [0-9,]* MB')"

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

echo "== the program, from the Start menu, in a Documents folder moved elsewhere"
documenti=$utente/OneDrive/Documenti
mkdir -p "$documenti"
wine reg add "$cartelle" /v Personal /t REG_EXPAND_SZ /d '%USERPROFILE%\OneDrive\Documenti' /f \
    >/dev/null 2>&1
cd "$lavoro"
wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Zolbrena.lnk'
form1=$(finestra Zolbrena) || errore "the main window did not appear"

scrivi() { # TITLE FILE VALUES...: the dialog's boxes, then O K, which writes FILE and gives
    # the keyboard back to the main window
    local titolo=$1 file=$2 testo
    shift 2
    for testo in "$@"; do
        xdotool type "$testo"
        xdotool key Tab
    done
    xdotool key Return
    attendi chiusa "$titolo" || errore "O K did not close \"$titolo\""
    attendi uguale "$documenti/$file" "$sorgenti/tests/data/ui/esempio/$file" ||
        errore "$file in Documents is not the worked example's"
    attendi tastiera "$form1" || errore "the main window did not take the keyboard back from \"$titolo\""
}
# The keyboard at start, with no click: the first keys open "Geometria fondazioni".
attendi tastiera "$form1" || errore "the main window did not take the keyboard at start"
voce 0 0
pronta 'Dati geometrici fondazione' >/dev/null ||
    errore "the first keys did not open \"Geometria fondazioni\""
scrivi 'Dati geometrici fondazione' fondaz.dat 2 3 1

echo "== uninstalling and upgrading while the program runs"
# The silent uninstall as a deployment tool runs it, the entry's QuietUninstallString as it
# stands: a batch file, since Wine quotes an argument with blanks.
silenziosa=$(sed -n 's/^ *QuietUninstallString    REG_SZ    //p' <<<"$voce")
printf '@%s\r\n' "$silenziosa" >"$WINEPREFIX/drive_c/disinstalla.bat"
esito=0
wine cmd /c 'C:\disinstalla.bat' || esito=$?
((esito == 2)) || errore "uninstalling the running program gave exit code $esito, not 2"
tutti_installati "after uninstalling the running program"
wine reg query "$chiave" >/dev/null 2>&1 || errore "uninstalling the running program removed its entry"
esito=0
wine "$installatore" /S || esito=$?
((esito == 2)) || errore "upgrading the running program gave exit code $esito, not 2"
tutti_installati "after upgrading the running program"
attendi tastiera "$form1" || errore "the main window did not keep the keyboard through the refusals"

echo "== the worked example"
voce 0 1
pronta Form3 >/dev/null || errore "\"Carichi agenti\" did not open Form3"
scrivi Form3 carichi.dat 0 0 0 0
voce 0 2
pronta Form4 >/dev/null || errore "\"Caratteristiche terreno\" did not open Form4"
scrivi Form4 terreno.dat 1800 30 0

voce 1 0
calcolo=$(pronta 'CALCOLO ZOLBRENA') || errore "the calculation window did not appear"
# The window opens with the focus on C A L C O L O; Tab goes on to S T A M P A.
xdotool key space Tab space
attendi uguale "$documenti/zolbren.lst" "$sorgenti/tests/data/report/esempio.lst" ||
    errore "zolbren.lst differs from the golden report"
# No printer: the message says so, and the report stays. Then E X I T, and "Fine".
messaggio=$(attendi altra Zolbrena "$form1") || errore "no message after S T A M P A"
attendi tastiera "$messaggio" || errore "the message after S T A M P A did not take the keyboard"
xdotool key Return
attendi sparita "$messaggio" || errore "Return did not close the message"
attendi tastiera "$calcolo" || errore "the calculation window did not take the keyboard back"
xdotool key Tab space
attendi chiusa 'CALCOLO ZOLBRENA' || errore "E X I T did not close the calculation window"
attendi tastiera "$form1" || errore "the main window did not take the keyboard back from the calculation"
fine
# The program in this prefix (other Wine sessions may run one too); a process that has ended
# may stay a zombie until Wine reaps it, with no environment left.
vivo() {
    local p
    for p in $(pgrep -f 'Zolbrena.zolbrena\.exe'); do
        tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}
finito() { ! vivo; }
attendi finito || { ps -eo pid,stat,args | grep -i '[z]olbrena' >&2; errore "\"Fine\" did not end the program"; }

echo "== silent uninstall"
# The uninstaller goes on from a copy of its own in the temporary folder.
esito=0
wine cmd /c 'C:\disinstalla.bat' || esito=$?
((esito == 0)) || errore "uninstalling the closed program gave exit code $esito, not 0"
tolto() { [[ ! -e $programmi ]]; }
attendi tolto || errore "left in Program Files: $(ls -A "$programmi")"
[[ ! -e $menu ]] || errore "the Start-menu entry is left"
wine reg query "$chiave" >/dev/null 2>&1 && errore "the uninstall entry is left"
[[ -f $documenti/zolbren.lst ]] || errore "uninstalling removed the user's report"

echo "== the installer's pages by keyboard, then Avvia Zolbrena with no Documents folder"
wine reg add "$cartelle" /v Personal /t REG_EXPAND_SZ /d 'C:\nessuna\cartella' /f >/dev/null 2>&1
titolo="Installazione di Zolbrena $versione"
wine "$installatore" &
pronta "$titolo" >/dev/null || errore "the installer's window did not appear"
# Avanti on the welcome page, Installa on the folder's page.
xdotool key Return Return
pronta "${titolo% ?}: completata" >/dev/null || errore "the installer did not reach its last page"
tutti_installati "after installing by its pages"
# Chiudi, with "Avvia Zolbrena" ticked: the launcher says where the files go, then the
# program starts there.
xdotool key Return
# The launcher's message and the program's main window have the same title.
avviso=$(pronta Zolbrena) || errore "no word about the missing Documents folder"
xdotool key Return
attendi sparita "$avviso" || errore "Return did not close the launcher's message"
form1=$(finestra Zolbrena) || errore "Avvia Zolbrena did not start the program"
attendi tastiera "$form1" || errore "the started program has no keyboard"
voce 0 0
pronta 'Dati geometrici fondazione' >/dev/null ||
    errore "the started program's first keys did not open \"Geometria fondazioni\""
documenti=$utente
scrivi 'Dati geometrici fondazione' fondaz.dat 2 3 1

echo "== the uninstaller's pages, while the program runs"
titolo="Disinstallazione di Zolbrena $versione ?" # a page may add a blank
wine "$programmi/disinstalla.exe" &
pagina=$(pronta "$titolo") || errore "the uninstaller's window did not appear"
# Disinstalla: the program is open, a message asks to close it.
xdotool key Return
domanda=$(attendi altra "$titolo" "$pagina") || errore "the uninstaller did not ask to close the program"
[[ -f $programmi/zolbrena.exe ]] || errore "the uninstaller removed the running program"
# "Fine" in the program (the message has the keyboard: a click gives it back), then
# Riprova in the message, which has the keyboard again.
attendi tastiera "$domanda" || errore "the uninstaller's question did not take the keyboard"
xdotool mousemove --window "$form1" 240 300 click 1
attendi tastiera "$form1" || errore "a click did not give the program the keyboard"
fine
attendi finito || errore "\"Fine\" did not end the program"
attendi tastiera "$domanda" || errore "the uninstaller's question did not take the keyboard back"
xdotool key Return
pronta "${titolo% ?}: completata" >/dev/null || errore "the uninstaller did not reach its last page"
xdotool key Return
attendi tolto || errore "left in Program Files: $(ls -A "$programmi")"

echo "== the portable folder, started in a folder of its own"
(cd "$lavoro" && cmake -E tar xf "$build/zolbrena-$versione-win64.zip")
portatile=$lavoro/zolbrena-$versione-win64
for file in zolbrena.exe Qt6Core.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    caratteri/LiberationMono-Regular.ttf translations/qtbase_it.qm; do
    [[ -f $portatile/$file ]] || errore "the zip lacks $file"
done
# It would delete zolbrena.exe and find no NSIS uninstaller to go on with.
[[ ! -e $portatile/disinstalla.exe ]] || errore "the zip has an uninstaller"
documenti=$lavoro/lavoro-portatile
mkdir -p "$documenti"
(cd "$documenti" && wine "$portatile/zolbrena.exe" &)
form1=$(finestra Zolbrena) || errore "the portable program's main window did not appear"
attendi tastiera "$form1" || errore "the portable program has no keyboard"
voce 0 0
pronta 'Dati geometrici fondazione' >/dev/null ||
    errore "the portable program's first keys did not open \"Geometria fondazioni\""
scrivi 'Dati geometrici fondazione' fondaz.dat 2 3 1
fine
attendi finito || errore "\"Fine\" did not end the portable program"
echo "windows packaging: all checks passed"
