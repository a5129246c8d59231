#pragma once

#include "stato.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace zolbrena {

// The calculation window: the input values read from the data files, the calculation on
// request, its two results. It owns the StatoCalcolo while it is loaded.
class Form23 : public QWidget {
    Q_OBJECT

public:
    Form23();

    // The state "S T A M P A" reports from.
    const StatoCalcolo& stato() const { return stato_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QLineEdit* casella(int numero) const; // Text1 ... Text15
    void carica();                        // Load
    void calcola();                       // "C A L C O L O"
    void esci();                          // "E  X  I  T"

    StatoCalcolo stato_;
};

} // namespace zolbrena
