"""Reads the program's windows through the accessibility bus (AT-SPI), as a screen reader
does: switches accessibility on for the session, starts the program, opens the four other
windows with the menu items' own actions, and checks the names, roles, labels and states
a reader announces, then the results of a calculation as a reader reads them out.

Usage: test_atspi.py PROGRAM (run in a working directory holding the three data files,
inside a D-Bus session and an X display).
"""
import os
import subprocess
import sys
import time

from bus_accessibilita import applicazione, attiva_accessibilita, discendenti, figli, testo

ATTESA = 10  # seconds for anything to appear

CASELLE_GEOMETRIA = ["Lato minore B= [mt]", "Lato Maggiore L= [mt]", "Affondamento D= [mt]"]
CASELLE_TERRENO = ["Peso Specifico [daN/mc]", "Angolo di attrito [deg]", "Coesione c=[daN/mq]"]
CASELLE_CARICHI = [
    "Ecc. carico lato B[mt]",
    "Ecc. carico lato L [mt]",
    "Carico Orizzontale",
    "Carico Verticale",
    "Incl. piano fondazione",
    "Incl. piano di campagna",
]
CASELLE_RISULTATI = ["Carico limite [daN/mq]", "Coeff. di sicurezza", "Qamm = [daN/cmq]"]

# Name (the caption, or what a dialog holds): role, the boxes' names in reading order, the
# buttons' names, boxes read-only.
FINESTRE = {
    "Dati geometrici fondazione": ("dialog", CASELLE_GEOMETRIA, ["OK", "Annulla"], False),
    "Carichi agenti": ("dialog", CASELLE_CARICHI, ["OK", "Annulla"], False),
    "Caratteristiche terreno": ("dialog", CASELLE_TERRENO, ["OK", "Annulla"], False),
    "CALCOLO ZOLBRENA": (
        "frame",
        CASELLE_GEOMETRIA + CASELLE_TERRENO + CASELLE_CARICHI + CASELLE_RISULTATI,
        ["Calcolo", "Stampa", "Exit"],
        True,
    ),
}
VOCI_MENU = ["Dati", "Geometria fondazioni", "Carichi agenti", "Caratteristiche terreno",
             "Elaborazione", "Verifiche", "Fine"]

errori = []


def controlla(condizione, messaggio):
    if not condizione:
        errori.append(messaggio)
    return condizione


def aspetta(funzione):
    fine = time.monotonic() + ATTESA
    while time.monotonic() < fine:
        risultato = funzione()
        if risultato:
            return risultato
        time.sleep(0.1)
    return None


def finestra(app, titolo):
    for f in figli(app):
        if f.name == titolo:
            return f
    return None


def etichetta_di(pyatspi, oggetto):
    for relazione in oggetto.getRelationSet():
        if relazione.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relazione.getTarget(0)
    return None


def premi(oggetto):
    azione = oggetto.queryAction()
    nomi = [azione.getName(i) for i in range(azione.nActions)]
    if controlla("Press" in nomi, f"{oggetto.name!r} offers no Press action: {nomi}"):
        azione.doAction(nomi.index("Press"))


def controlla_principale(pyatspi, app):
    principale = finestra(app, "Zolbrena")
    if not controlla(principale is not None, "no window \"Zolbrena\""):
        return None
    controlla(principale.getRoleName() == "frame", f"Zolbrena is a {principale.getRoleName()}")
    immagini = [o for o in discendenti(principale) if o.getRoleName() == "image"]
    if controlla(len(immagini) == 1, f"{len(immagini)} pictures in the main window"):
        controlla(immagini[0].name == "Fondazione superficiale",
                  f"the picture is named {immagini[0].name!r}")
        descrizione = immagini[0].description
        controlla(all(p in descrizione for p in ("fondazione", "B", "D", "carico Q")),
                  f"the picture is described as {descrizione!r}")
    voci = [o.name for o in discendenti(principale) if o.getRoleName() == "menu item"]
    controlla(voci == VOCI_MENU, f"menu items {voci}")
    return principale


def controlla_finestra(pyatspi, app, titolo):
    ruolo, caselle, pulsanti, sola_lettura = FINESTRE[titolo]
    f = aspetta(lambda: finestra(app, titolo))
    if not controlla(f is not None, f"window {titolo!r} did not appear"):
        return None
    controlla(f.getRoleName() == ruolo, f"{titolo}: a {f.getRoleName()}, not a {ruolo}")
    trovate = [o for o in discendenti(f) if o.getRoleName() == "text"]
    controlla([o.name for o in trovate] == caselle,
              f"{titolo}: boxes named {[o.name for o in trovate]}")
    for casella in trovate:
        etichetta = etichetta_di(pyatspi, casella)
        controlla(etichetta is not None and etichetta.getRoleName() == "label"
                  and etichetta.name == casella.name,
                  f"{titolo}: box {casella.name!r} not labelled by its label")
        controlla(casella.description, f"{titolo}: box {casella.name!r} has no description")
        stato = casella.getState()
        controlla(stato.contains(pyatspi.STATE_FOCUSABLE), f"{casella.name!r} not focusable")
        controlla(stato.contains(pyatspi.STATE_READ_ONLY) == sola_lettura,
                  f"{titolo}: box {casella.name!r} read-only is not {sola_lettura}")
    nomi = [o.name for o in discendenti(f) if o.getRoleName() == "push button"]
    controlla(nomi == pulsanti, f"{titolo}: buttons named {nomi}")
    return f


def main():
    attiva_accessibilita()
    import pyatspi

    ambiente = dict(os.environ, QT_QPA_PLATFORM="xcb")
    programma = subprocess.Popen([sys.argv[1]], env=ambiente)
    try:
        app = aspetta(lambda: applicazione(pyatspi))
        if not controlla(app is not None, "the program did not show up on the bus"):
            return
        principale = aspetta(lambda: finestra(app, "Zolbrena"))
        principale = controlla_principale(pyatspi, app) if principale else None
        if principale is None:
            return
        voci = {o.name: o for o in discendenti(principale) if o.getRoleName() == "menu item"}
        if not controlla(all(v in voci for v in VOCI_MENU), "the menu cannot be used"):
            return
        for voce in ["Geometria fondazioni", "Carichi agenti", "Caratteristiche terreno",
                     "Elaborazione"]:
            premi(voci[voce])
        for titolo in FINESTRE:
            controlla_finestra(pyatspi, app, titolo)

        # "Calcolo", then the results as a reader reads them out.
        calcolo = finestra(app, "CALCOLO ZOLBRENA")
        if calcolo is not None:
            caselle = {o.name: o for o in discendenti(calcolo) if o.getRoleName() == "text"}
            pulsanti = {o.name: o for o in discendenti(calcolo)
                        if o.getRoleName() == "push button"}
            attesi = {"Carico limite [daN/mq]": "76463.87", "Qamm = [daN/cmq]": "2.549",
                      "Coeff. di sicurezza": "3"}
            if controlla("Calcolo" in pulsanti and all(n in caselle for n in attesi),
                         "the calculation window cannot be read to its results"):
                # What a reader announces as the window comes up.
                controlla(aspetta(lambda: pulsanti["Calcolo"].getState().contains(
                    pyatspi.STATE_FOCUSED)), "\"Calcolo\" does not have the focus")
                premi(pulsanti["Calcolo"])
                aspetta(lambda: all(testo(caselle[n]) == v for n, v in attesi.items()))
                for nome, valore in attesi.items():
                    controlla(testo(caselle[nome]) == valore,
                              f"{nome!r} reads {testo(caselle[nome])!r}, not {valore!r}")

        premi(voci["Fine"])
        controlla(programma.wait(ATTESA) == 0, "\"Fine\" did not end the program normally")
    finally:
        if programma.poll() is None:
            programma.kill()
            programma.wait()


if __name__ == "__main__":
    main()
    for errore in errori:
        print("FAIL:", errore, file=sys.stderr)
    sys.exit(1 if errori else 0)
