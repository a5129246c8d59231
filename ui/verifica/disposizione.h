#pragma once

class QLayout;
class QTableWidget;
class QWidget;

namespace zolbrena {

struct RisultatiVerifica;

// Lays out the verification window: its boxes `caselle` with the `pulsanti` below them, beside
// the tabs of `risultati`. Returns the part the window sizes itself to.
QWidget* disponi(QWidget& finestra, QWidget* caselle, QLayout* pulsanti,
                 const RisultatiVerifica& risultati);

// Fits the results table to its width: every column as wide as its contents, but the last,
// Esito, no wider than the others leave, where a long reason wraps over more lines and the
// rows grow to it. The table asks for that much room and no more. The window's layout calls
// it again whenever the table's width changes.
void adattaTabella(QTableWidget& tabella);

} // namespace zolbrena
