#!/usr/bin/env bash
# The windows on a small Windows screen: a fresh Wine prefix of its own at the text size
# LOGPIXELS (96 is 100 %, 144 is 150 %), Wine's desktop 1280 x 720 on the X display in
# DISPLAY (xvfb-run), the program's own platform and frames; test_schermo_wine.exe checks
# each window.
# Usage: test_schermo_wine.sh LOGPIXELS TEST_EXE [PICTURES_FOLDER]
set -euo pipefail
punti=$1
prova=$2
lavoro=$(mktemp -d)
export WINEPREFIX=$lavoro/prefisso HOME=$lavoro/casa CUPS_SERVER=$lavoro/nessun-servizio.sock
# Windows's own platform and fonts, as the user has them.
unset WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR
mkdir -p "$HOME"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$lavoro"' EXIT
wineboot -i </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$punti" /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Zolbrena /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Zolbrena /d 1280x720 /f >/dev/null 2>&1
# The settings are read when Wine's session starts.
wineserver -w
if [[ -n ${3:-} ]]; then
    mkdir -p "$3"
    export ZOLBRENA_ISTANTANEE=Z:$(realpath "$3")
fi
wine "$prova"
# The PDF's chart page in the windows' sans, its report in the fixed-pitch face: no serif
# stand-in for the system's face.
if [[ -n ${3:-} ]]; then
    facce=$(pdffonts "$3/verifica.pdf" | tail -n +3 | awk '{print $1}' | sed 's/^[A-Z]*+//' | sort -u)
    echo "faces of the PDF: $(tr '\n' ' ' <<<"$facce")"
    altre=$(grep -v -e '^LiberationSans' -e '^LiberationMono' <<<"$facce" || true)
    [[ -z $altre ]] || { echo "FAIL: the PDF is set in $altre too" >&2; exit 1; }
fi
