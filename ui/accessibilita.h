#pragma once

#include "finestre.h"

#include <QString>

// What screen readers say of the windows built from tables.
namespace zolbrena {

// Tells Qt's accessibility what it cannot tell of a plain QWidget; only registered, it
// runs when a screen reader first asks.
void registraAccessibilita();

// The names screen readers say: a box takes the text of its label (etichettaDella), which
// becomes its buddy, a spaced-out caption its word. Other controls keep what Qt derives
// from their text.
void nomina(QWidget& controllo, const Controllo& c, const DisegnoFinestra& disegno, QWidget& area);

// A caption's text as a screen reader should say it: a spaced-out caption ("C A L C O L O",
// "A n n u l l a") as its word, a word in capitals as a word ("Calcolo") unless it is a
// two-letter abbreviation ("OK"); any other text with its runs of blanks collapsed.
QString nomeLeggibile(const QString& testo);

} // namespace zolbrena
