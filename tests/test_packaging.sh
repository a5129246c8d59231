#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the AppStream
# metadata, tries the launcher, builds the Debian package and inspects it.
# Usage: test_packaging.sh BUILD_DIR
set -euo pipefail

build=$1
id=io.github.zolbrena.Zolbrena
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
cd "$lavoro"

errore() {
    echo "FAIL: $*" >&2
    exit 1
}

# Installed under a root/usr tree, so appstreamcli validate-tree can check it as a system.
radice=$lavoro/radice
prefisso=$radice/usr
cmake --install "$build" --prefix "$prefisso" >/dev/null

for file in bin/zolbrena bin/zolbrena-avvio; do
    [[ -x $prefisso/$file ]] || errore "$file is not installed as an executable"
done
for file in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg; do
    [[ -s $prefisso/$file ]] || errore "$file is not installed"
done
for lato in 16 24 32 48 64 128 256; do
    icona=$prefisso/share/icons/hicolor/${lato}x$lato/apps/$id.png
    # Captured first: grep -q may close the pipe early, which pipefail would count as a failure.
    tipo=$(file -b "$icona")
    [[ $tipo == "PNG image data, $lato x $lato,"* ]] || errore "$icona is not a $lato x $lato PNG"
done

desktop-file-validate "$prefisso/share/applications/$id.desktop"
grep -qx 'Name\[it\]=Zolbrena' "$prefisso/share/applications/$id.desktop" ||
    errore "the desktop entry has no Italian name"
grep -qx 'Comment\[it\]=.*' "$prefisso/share/applications/$id.desktop" ||
    errore "the desktop entry has no Italian comment"
grep -qx 'Categories=Science;Engineering;' "$prefisso/share/applications/$id.desktop" ||
    errore "the desktop entry is not in Science and Engineering"
appstreamcli validate --no-net "$prefisso/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net "$radice"

# The launcher starts the program in the documents folder, or at home when there is none.
# A stand-in program beside a copy of the launcher reports where it was started.
mkdir -p prova/bin casa/.config
cp "$prefisso/bin/zolbrena-avvio" prova/bin/
printf '#!/bin/sh\npwd\nprintf "%%s\\n" "$@"\n' >prova/bin/zolbrena
chmod +x prova/bin/zolbrena
avvia() { (cd / && env -u XDG_CONFIG_HOME HOME="$lavoro/casa" "$lavoro/prova/bin/zolbrena-avvio" "$@"); }

[[ $(avvia) == "$lavoro/casa" ]] ||
    errore "with no user-dirs.dirs the launcher did not start at home: $(avvia)"
# shellcheck disable=SC2016 # $HOME is expanded when the file is read, as in a real one
echo 'XDG_DOCUMENTS_DIR="$HOME/Documenti"' >casa/.config/user-dirs.dirs
[[ $(avvia) == "$lavoro/casa" ]] ||
    errore "with no documents folder the launcher did not start at home: $(avvia)"
mkdir casa/Documenti
[[ $(avvia "un argomento") == "$lavoro/casa/Documenti"$'\n'"un argomento" ]] ||
    errore "the launcher did not start in the documents folder: $(avvia)"

# The installed program, started by its launcher under Xvfb, runs in the documents folder
# and shows its main window.
command -v xwininfo >/dev/null || errore "xwininfo is missing (x11-utils, scripts/install-deps)"
# shellcheck disable=SC2016 # expanded by the inner shell
env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME HOME="$lavoro/casa" \
    xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$1/bin/zolbrena-avvio" &
    programma=$!
    for _ in $(seq 150); do
        xwininfo -name Zolbrena 2>/dev/null | grep -q "Map State: IsViewable" && break
        kill -0 $programma 2>/dev/null || break
        sleep 0.2
    done
    mostrata=$(xwininfo -name Zolbrena 2>/dev/null | grep -c "Map State: IsViewable")
    cartella=$(readlink "/proc/$programma/cwd")
    kill $programma
    [[ $mostrata == 1 ]] || { echo "FAIL: the main window \"Zolbrena\" was not shown" >&2; exit 1; }
    [[ $cartella == "$HOME/Documenti" ]] ||
        { echo "FAIL: the program runs in $cartella, not $HOME/Documenti" >&2; exit 1; }
' avvio "$prefisso" || errore "the installed program did not start as it should"

# The Debian package.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$lavoro/pacchetto" >/dev/null
pacchetti=("$lavoro"/pacchetto/*.deb)
((${#pacchetti[@]} == 1)) || errore "expected one package, got: ${pacchetti[*]}"
deb=${pacchetti[0]}
elenco=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/zolbrena ./usr/bin/zolbrena-avvio ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/48x48/apps/$id.png; do
    grep -qx "$file" <<<"$elenco" || errore "the package does not contain $file"
done
# Every Qt 6 library the program links is a dependency, by the package that holds it.
dipendenze=$(dpkg-deb -f "$deb" Depends)
qt=$(readelf -d "$prefisso/bin/zolbrena" | sed -n 's/.*Shared library: \[\(libQt6[^]]*\)\]/\1/p')
for modulo in Core Gui Widgets; do
    grep -qx "libQt6$modulo.so.6" <<<"$qt" || errore "the program does not link Qt 6 $modulo"
done
for libreria in $qt; do
    percorso=$(ldd "$prefisso/bin/zolbrena" | awk -v l="$libreria" '$1 == l {print $3}')
    pacchetto=$(dpkg -S "$(readlink -f "$percorso")" | cut -d: -f1)
    grep -q "\b$pacchetto\b" <<<"$dipendenze" ||
        errore "the package does not depend on $pacchetto ($libreria): $dipendenze"
done
# The windows' font is a dependency too.
grep -q '\bfonts-liberation2\b' <<<"$dipendenze" || errore "the package does not depend on its font"
[[ $(dpkg-deb -f "$deb" Package) == zolbrena ]] || errore "the package is not named zolbrena"
[[ $(dpkg-deb -f "$deb" Maintainer) == "Zolbrena developers" ]] || errore "wrong maintainer"
echo "PASS: $(basename "$deb"), Depends: $dipendenze"
