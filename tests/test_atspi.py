"""Reads the program's windows through the accessibility bus (AT-SPI), as a screen reader
does: switches accessibility on for the session, starts the program, opens the four other
windows with the menu items' own actions, and checks the names, roles, labels and states
a reader announces, then the results of a calculation as a reader reads them out; last the
verification window, its boxes and its outcome.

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
# The verification window: the three files' values read-only, then what the user enters.
VERIFICA = "Verifica SLU — NTC 2018"
CASELLE_VERIFICA_FILE = [
    "Lato minore B (m)", "Lato maggiore L (m)", "Affondamento D (m)",
    "Eccentricità lato B (m)", "Eccentricità lato L (m)",
    "Inclinazione del piano di posa α (rad)", "Inclinazione del piano campagna ω (rad)",
    "Peso di volume γ (daN/m³)", "Angolo di attrito φ (°)", "Coesione c (daN/m²)",
]
CASELLE_VERIFICA = [
    "Progetto", "Sito", "Committente", "Progettista",
    "G1k permanenti strutturali, verticali (daN)",
    "G2k permanenti non strutturali, verticali (daN)", "Qk variabili, verticali (daN)",
    "HG1k permanenti strutturali, orizzontali (daN)",
    "HG2k permanenti non strutturali, orizzontali (daN)", "HQk variabili, orizzontali (daN)",
    "MG1Bk momento di G1 lungo B (daN·m)", "MG2Bk momento di G2 lungo B (daN·m)",
    "MQBk momento di Q lungo B (daN·m)", "MG1Lk momento di G1 lungo L (daN·m)",
    "MG2Lk momento di G2 lungo L (daN·m)", "MQLk momento di Q lungo L (daN·m)",
    "Peso di volume di fondazione e rinterro (daN/m³)",
    "Peso W di fondazione e terreno sopra (daN)", "Attrito alla base δ (°)",
    "Adesione alla base ca (daN/m²)", "Profondità della falda zw (m)",
    "Peso di volume saturo γsat (daN/m³)", "Coesione non drenata cu (daN/m²)",
    "VE azione sismica verticale (daN)", "HE azione sismica orizzontale (daN)",
    "MEB momento sismico lungo B (daN·m)", "MEL momento sismico lungo L (daN·m)",
    "Coefficiente sismico orizzontale khk", "Coefficiente di combinazione ψ2 per Qk",
    "Cedimento ammissibile s_amm (mm)",
]
PESO = "Peso W di fondazione e terreno sopra (daN)"
# What the window computes or does not use by default, read-only: the weight from the
# geometry, the base friction as φ, and the water table's, the short term's and the seismic
# combination's boxes, whose check boxes are off (ψ2 is always typed in).
CALCOLATE_VERIFICA = [PESO, "Attrito alla base δ (°)", "Profondità della falda zw (m)",
                      "Peso di volume saturo γsat (daN/m³)", "Coesione non drenata cu (daN/m²)",
                      "VE azione sismica verticale (daN)", "HE azione sismica orizzontale (daN)",
                      "MEB momento sismico lungo B (daN·m)", "MEL momento sismico lungo L (daN·m)",
                      "Coefficiente sismico orizzontale khk"]
DOCUMENTO = "Relazione"
VOCI_MENU = ["Dati", "Geometria fondazioni", "Carichi agenti", "Caratteristiche terreno",
             "Elaborazione", "Verifiche", "Fine"]

errori = []


def controlla(condizione, messaggio):
    if not condizione:
        errori.append(messaggio)
    return condizione


def aspetta(funzione):
    from gi.repository import GLib
    fine = time.monotonic() + ATTESA
    while time.monotonic() < fine:
        # An object may go while the window rebuilds a table: look again.
        try:
            risultato = funzione()
        except GLib.GError:
            risultato = None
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


def controlla_caselle(pyatspi, titolo, trovate, nomi, sola_lettura):
    """The boxes as a reader finds them: `nomi` in reading order, each named by its label,
    focusable, read-only where sola_lettura(name) says."""
    controlla([o.name for o in trovate] == nomi,
              f"{titolo}: boxes named {[o.name for o in trovate]}")
    for casella in trovate:
        etichetta = etichetta_di(pyatspi, casella)
        controlla(etichetta is not None and etichetta.getRoleName() == "label"
                  and etichetta.name == casella.name,
                  f"{titolo}: box {casella.name!r} not labelled by its label")
        controlla(casella.description, f"{titolo}: box {casella.name!r} has no description")
        stato = casella.getState()
        controlla(stato.contains(pyatspi.STATE_FOCUSABLE), f"{casella.name!r} not focusable")
        controlla(stato.contains(pyatspi.STATE_READ_ONLY) == sola_lettura(casella.name),
                  f"{titolo}: box {casella.name!r} read-only is not "
                  f"{sola_lettura(casella.name)}")


def controlla_finestra(pyatspi, app, titolo):
    ruolo, caselle, pulsanti, sola_lettura = FINESTRE[titolo]
    f = aspetta(lambda: finestra(app, titolo))
    if not controlla(f is not None, f"window {titolo!r} did not appear"):
        return None
    controlla(f.getRoleName() == ruolo, f"{titolo}: a {f.getRoleName()}, not a {ruolo}")
    trovate = [o for o in discendenti(f) if o.getRoleName() == "text"]
    controlla_caselle(pyatspi, titolo, trovate, caselle, lambda nome: sola_lettura)
    nomi = [o.name for o in discendenti(f) if o.getRoleName() == "push button"]
    controlla(nomi == pulsanti, f"{titolo}: buttons named {nomi}")
    return f


def controlla_verifica(pyatspi, app):
    f = aspetta(lambda: finestra(app, VERIFICA))
    if not controlla(f is not None, f"window {VERIFICA!r} did not appear"):
        return
    controlla(f.getRoleName() == "frame", f"{VERIFICA}: a {f.getRoleName()}, not a frame")
    testi = {o.name: o for o in discendenti(f) if o.getRoleName() == "text"}
    documento = testi.pop(DOCUMENTO, None)
    controlla(documento is not None and documento.getState().contains(pyatspi.STATE_READ_ONLY),
              f"{VERIFICA}: no read-only {DOCUMENTO!r}")
    trovate = list(testi.values())
    controlla_caselle(pyatspi, VERIFICA, trovate, CASELLE_VERIFICA_FILE + CASELLE_VERIFICA,
                      lambda nome: nome in CASELLE_VERIFICA_FILE + CALCOLATE_VERIFICA)
    for casella in trovate:
        controlla(casella.description != "", f"{VERIFICA}: box {casella.name!r} not described")
    caselle = {o.name: o for o in trovate}
    # The weight from B·L·D (2·3·1 m at 2000 daN/m³) is read out, not a 0.
    if PESO in caselle:
        controlla(testo(caselle[PESO]) == "12000", f"{PESO!r} reads {testo(caselle[PESO])!r}")
        # Computed, it is read-only, not disabled: Tab reaches it and a screen reader reads it.
        stato = caselle[PESO].getState()
        controlla(stato.contains(pyatspi.STATE_READ_ONLY) and stato.contains(pyatspi.STATE_ENABLED)
                  and not stato.contains(pyatspi.STATE_EDITABLE),
                  f"{PESO!r} is not read-only with the weight from the geometry")
    # The tab bar's scroll buttons exist, hidden, while its two tabs fit.
    pulsanti = {o.name: o for o in discendenti(f) if o.getRoleName() == "push button"
                and o.getState().contains(pyatspi.STATE_SHOWING)}
    controlla(list(pulsanti) == ["Aggiungi strato", "Rimuovi strato", "Verifica", "Stampa",
                                 "Salva PDF…", "Salva documento…", "Chiudi"],
              f"{VERIFICA}: buttons named {list(pulsanti)}")
    # A layer added from the bus: each cell named by its layer, quantity and unit; removed
    # again, so that closing asks nothing.
    if "Aggiungi strato" in pulsanti and "Rimuovi strato" in pulsanti:
        premi(pulsanti["Aggiungi strato"])
        celle = aspetta(lambda: [o.name for o in discendenti(f) if o.getRoleName() == "table cell"
                                 and o.name.startswith("strato")])
        attese = ["strato 1, spessore, m", "strato 1, modulo elastico, daN/cm²",
                  "strato 1, coefficiente di Poisson", "strato 1, modulo edometrico, daN/cm²"]
        controlla(celle == attese, f"{VERIFICA}: the new layer's cells read {celle}")
        premi(pulsanti["Rimuovi strato"])
        controlla(aspetta(lambda: not any(o.getRoleName() == "table cell"
                                          and o.name.startswith("strato")
                                          for o in discendenti(f))),
                  f"{VERIFICA}: the layer is still there after \"Rimuovi strato\"")
    azione = "G1k permanenti strutturali, verticali (daN)"
    if azione in caselle and "Verifica" in pulsanti:
        caselle[azione].queryEditableText().setTextContents("20000")
        premi(pulsanti["Verifica"])
        esito = aspetta(lambda: next((o for o in discendenti(f) if o.getRoleName() == "label"
                                      and "combinazione più gravosa" in o.name), None))
        controlla(esito is not None, f"{VERIFICA}: no outcome read out after \"Verifica\"")
        controlla(documento is not None and "VERIFICA AGLI STATI LIMITE ULTIMI" in testo(documento),
                  f"{VERIFICA}: the report cannot be read in {DOCUMENTO!r}")
    if "Chiudi" in pulsanti:
        premi(pulsanti["Chiudi"])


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

        premi(voci["Verifiche"])
        controlla_verifica(pyatspi, app)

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
