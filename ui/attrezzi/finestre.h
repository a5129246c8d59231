#pragma once

#include "tavola.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

// The window toolkit the five windows share: controls built from their tables, and the
// Load, Show, Hide, Unload and End operations.
namespace zolbrena {

// Gives `finestra` its name, caption and design position, and builds the table's controls
// on `area` (the window itself, or the part under a menu bar), which takes the design size.
// The controls take the keyboard focus in the order of the table, and are named for screen
// readers (nomina).
void costruisci(QWidget& finestra, QWidget& area, const DisegnoFinestra& disegno);

// Unload defers the deletion to the event loop, because a window unloads itself from its
// own button's click handler; until then it counts as not loaded.
bool caricata(const QWidget* finestra);

// Keeps the top-level `finestra` within the available geometry of its screen, its frame
// included: no larger than that room (a window of fixed size keeps its size), and moved
// wholly into it where it would stand out of it.
void entroLoSchermo(QWidget& finestra);

// Show: loads the window when it is not loaded, owned by `proprietario`, makes it visible
// within the screen, brings it to the front. Never blocks.
template <typename F> F* mostra(QPointer<F>& finestra, QWidget* proprietario) {
    if (!caricata(finestra)) {
        finestra = new F(proprietario);
    }
    finestra->show();
    entroLoSchermo(*finestra);
    finestra->raise();
    finestra->activateWindow();
    return finestra;
}

// Hide: invisible, still loaded with all its texts.
void nascondi(QWidget& finestra);

// Unload: removes the window and everything it holds; the next Show loads it afresh.
void scarica(QWidget& finestra);

// End: discards every window at once, without running its handlers, and leaves the event
// loop.
template <typename... F> void termina(QWidget& principale, QPointer<F>&... finestre) {
    (delete finestre.data(), ...);
    principale.hide();
    QCoreApplication::exit(0);
}

} // namespace zolbrena
