#!/usr/bin/env bash
# Printing on Windows end to end under Wine: a private CUPS scheduler, which Wine's
# spooler lists as the default Windows printer, receives the worked example's report from
# the program's printer, and the printed pages read back give the report on disk, line by
# line and column by column; a queue that refuses jobs gives a refusal and no job; a
# machine without printers says so. The user's own printers and CUPS settings are never reached.
# Usage: test_stampa_wine.sh STAMPA_ESEMPIO_EXE
set -euo pipefail
stampa=$1
lavoro=$(mktemp -d)
cups=$lavoro/cups
export HOME=$lavoro/casa CUPS_SERVER=$cups/cups.sock CUPS_SERVERROOT=$cups/etc
unset PRINTER LPDEST
# The program's own platform and fonts, as the user has them: on the offscreen platform Qt
# draws through FreeType, and Windows's printer then gets outlines, not text.
unset WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR
mkdir -p "$HOME" "$cups"/{etc,spool,cache,state,log,tmp}
trap 'wineserver -k 2>/dev/null || true; [[ -n ${cupsd:-} ]] && kill "$cupsd"; rm -rf "$lavoro"' EXIT

errore() {
    echo "FAIL: $*" >&2
    exit 1
}

# The same scheduler as the Linux printing tests', from the same configuration.
for conf in cupsd.conf cups-files.conf; do
    sed "s|@CARTELLA@|$cups|g" "$(dirname "$0")/../cups/$conf" >"$cups/etc/$conf"
done
/usr/sbin/cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" &
cupsd=$!
for ((i = 0; i < 50; i++)); do
    lpstat -r 2>/dev/null | grep -q 'is running' && break
    sleep 0.2
done
lpadmin -p zolbrena -E -v file:///dev/null && lpadmin -d zolbrena

# A fresh Wine prefix, whose spooler lists the scheduler's printers.
prefisso() {
    export WINEPREFIX=$lavoro/$1
    wineserver -k 2>/dev/null || true
    wineboot -i </dev/null >/dev/null 2>&1
}
lavori() { find "$cups/spool" -name 'd*' | wc -l; }
esegui() { (cd "$lavoro" && wine "$stampa" 2>/dev/null | tr -d '\r'); }

prefisso con-stampante
echo "== a queue that takes the job"
risposta=$(esegui)
[[ $risposta == "stampato: " ]] || errore "printing said: $risposta"
[[ $(lavori) == 1 ]] || errore "the scheduler holds $(lavori) jobs, not 1"
documento=$(find "$cups/spool" -name 'd*')
grep -aq '^%%Title: zolbren.lst' "$documento" || errore "the job is not the report"
pagine=$(grep -ac '^%%Page: ' "$documento")
((pagine >= 2)) || errore "the report came as $pagine pages"
# Wine's printer sends PostScript, made a PDF to be read back. pdftotext drops the left
# margin, narrows some runs of blanks and does not keep every empty line: lines are compared
# with runs of blanks made one, empty lines left out. The columns line up when the one face
# of the pages is the fixed-pitch face shipped with the program.
pdf=$lavoro/stampato.pdf
ps2pdf "$documento" "$pdf"
facce=$(pdffonts "$pdf" | tail -n +3 | awk '{print $1}' | sed 's/^[A-Z]*+//' | sort -u)
[[ $facce == LiberationMono ]] || errore "the pages are set in: $facce"
righe() { sed 's/  */ /g; s/^ //; s/ $//' | grep -v '^$'; }
stampato=$(pdftotext -layout "$pdf" - | tr -d '\f' | righe)
atteso=$(iconv -f WINDOWS-1252 -t UTF-8 "$lavoro/zolbren.lst" | tr -d '\r' | righe)
[[ -n $atteso ]] || errore "no report on disk"
if [[ $stampato != "$atteso" ]]; then
    diff <(echo "$atteso") <(echo "$stampato") | head -20 >&2
    errore "the printed text is not the report (above: < the file, > the page)"
fi

echo "== a queue that refuses jobs"
cupsreject zolbrena
risposta=$(esegui)
[[ $risposta == "non stampato: il servizio di stampa ha rifiutato il lavoro ("*")" ]] ||
    errore "a refused job said: $risposta"
[[ $(lavori) == 1 ]] || errore "a refused job reached the scheduler"
cupsaccept zolbrena

echo "== no printer"
kill "$cupsd"
wait "$cupsd" || true
cupsd=
prefisso senza-stampante
risposta=$(esegui)
[[ $risposta == "non stampato: nessuna stampante predefinita" ]] ||
    errore "without printers printing said: $risposta"
echo "printing under Wine: all checks passed"
