"""Screenshots of the five windows as a theme draws them: starts the program, opens the
other windows one at a time with the menu items' own actions on the accessibility bus,
presses "C A L C O L O", and writes the five side by side as one PNG.

Usage: istantanee.py PROGRAM OUT.png SCALE (inside an X display and a D-Bus session, in a
working directory holding the three data files; the theme comes from the environment).
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from bus_accessibilita import (applicazione, attiva_accessibilita, discendenti,  # noqa: E402
                               figli, testo)

ATTESA = 20  # seconds for anything to appear


def aspetta(funzione, cosa):
    fine = time.monotonic() + ATTESA
    while time.monotonic() < fine:
        if risultato := funzione():
            return risultato
        time.sleep(0.1)
    sys.exit(f"not on the bus: {cosa}")


def premi(oggetto):
    azione = oggetto.queryAction()
    nomi = [azione.getName(i) for i in range(azione.nActions)]
    azione.doAction(nomi.index("Press"))


def immagine(titolo, nome, pyatspi, app, larghezza=None, altezza=None):
    """The window with caption `titolo` and accessible name `nome` as X holds it, once two
    captures a moment apart are the same (the window is drawn only when its expose events
    have been handled); cut to the given size from its top-left corner."""
    aspetta(lambda: any(f.name == nome and f.getState().contains(pyatspi.STATE_SHOWING)
                        for f in figli(app)), f"the window {nome!r}")
    finestra = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                               f"^{titolo}$"], check=True, capture_output=True,
                              text=True).stdout.split()[0]
    precedente = None
    while True:
        attuale = subprocess.run(["xwd", "-id", finestra, "-silent"], check=True,
                                 capture_output=True).stdout
        if attuale == precedente:
            break
        precedente = attuale
        time.sleep(0.3)
    pnm = subprocess.run(["xwdtopnm", "-quiet"], input=attuale, check=True,
                         capture_output=True).stdout
    if larghezza:
        pnm = subprocess.run(["pnmcut", "-left", "0", "-top", "0", "-width", str(larghezza),
                              "-height", str(altezza)], input=pnm, check=True,
                             capture_output=True).stdout
    return pnm


def main():
    programma, uscita, scala = sys.argv[1], sys.argv[2], float(sys.argv[3])
    attiva_accessibilita()
    import pyatspi

    processo = subprocess.Popen([programma], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    cartella = os.path.dirname(uscita)
    try:
        app = aspetta(lambda: applicazione(pyatspi), "the program")
        principale = aspetta(lambda: next((f for f in figli(app) if f.name == "Zolbrena"),
                                          None), "the main window")
        voci = {o.name: o for o in discendenti(principale) if o.getRoleName() == "menu item"}
        parti = [immagine("Zolbrena", "Zolbrena", pyatspi, app)]
        # Each dialog over the main window, then closed with its cancel button.
        geometria = "Dati geometrici fondazione"
        for voce, titolo, nome in [("Geometria fondazioni", geometria, geometria),
                                   ("Carichi agenti", "Form3", "Carichi agenti"),
                                   ("Caratteristiche terreno", "Form4", "Caratteristiche terreno")]:
            premi(voci[voce])
            parti.append(immagine(titolo, nome, pyatspi, app))
            dialogo = next(f for f in figli(app) if f.name == nome)
            annulla = next(o for o in discendenti(dialogo) if o.getRoleName() == "push button"
                           and o.name == "Annulla")
            premi(annulla)
        premi(voci["Elaborazione"])
        calcolo = aspetta(lambda: next((f for f in figli(app) if f.name == "CALCOLO ZOLBRENA"),
                                       None), "the calculation window")
        pulsanti = {o.name: o for o in discendenti(calcolo) if o.getRoleName() == "push button"}
        premi(pulsanti["Calcolo"])
        caselle = [o for o in discendenti(calcolo) if o.getRoleName() == "text"]
        aspetta(lambda: all(testo(c).strip() for c in caselle), "the results")
        # The window covers the screen; its controls keep their design places.
        parti.append(immagine("CALCOLO ZOLBRENA", "CALCOLO ZOLBRENA", pyatspi, app,
                              round(430 * scala),
                              round(480 * scala)))
        file = []
        for i, parte in enumerate(parti):
            file.append(os.path.join(cartella, f".parte{i}.pnm"))
            with open(file[-1], "wb") as f:
                f.write(parte)
        insieme = subprocess.run(["pnmcat", "-lr", "-jtop", "-white", *file], check=True,
                                 capture_output=True).stdout
        for nome in file:
            os.remove(nome)
        with open(uscita, "wb") as f:
            f.write(subprocess.run(["pnmtopng"], input=insieme, check=True,
                                   capture_output=True).stdout)
    finally:
        processo.kill()
        processo.wait()


if __name__ == "__main__":
    main()
