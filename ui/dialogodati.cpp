#include "dialogodati.h"

#include "controllo.h"
#include "frasi.h"
#include "messaggio.h"
#include "numeri.h"

#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <vector>

namespace zolbrena {

DialogoDati::DialogoDati(const DisegnoDialogo& disegno, QWidget* proprietario)
    : QDialog(proprietario), disegno_(disegno) {
    costruisci(*this, *this, disegno.finestra);
    setFixedSize(size());
    for (const Controllo& c : disegno.finestra.controlli) {
        if (c.tipo == TipoControllo::Casella) {
            caselle_.append(findChild<QLineEdit*>(QString::fromUtf8(c.nome)));
        }
    }
    auto* ok = findChild<QPushButton*>(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DialogoDati::conferma);
    connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &DialogoDati::reject);
}

void DialogoDati::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    caselle_.front()->setFocus(Qt::OtherFocusReason);
}

void DialogoDati::conferma() {
    std::vector<double> valori;
    QList<TestoNonNumerico> nonNumerici;
    for (const QLineEdit* casella : caselle_) {
        const std::string testo = casella->text().toStdString();
        valori.push_back(legginum(testo));
        // A blank box stores 0 by design; anything else not read whole is told.
        const FormaNumero forma = formaNumero(testo);
        if (forma != FormaNumero::vuota &&
            (forma != FormaNumero::numero || std::isinf(valori.back()))) {
            nonNumerici.append({casella->objectName(), casella->text(), valori.back()});
        }
    }
    const EsitoScrittura esito = disegno_.scrivi(valori);
    if (!esito.riuscita()) {
        // The dialog stays visible with its texts, so nothing typed is lost.
        messaggio(this, fraseSalvataggio(esito), Gravita::Errore);
        return;
    }
    nascondi(*this);
    if (!nonNumerici.isEmpty()) {
        messaggio(parentWidget(), fraseTestiNonNumerici(disegno_.finestra, nonNumerici));
    }
}

void DialogoDati::reject() {
    scarica(*this);
}

} // namespace zolbrena
