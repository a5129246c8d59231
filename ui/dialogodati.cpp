#include "dialogodati.h"

#include "frasi.h"
#include "messaggio.h"
#include "numeri.h"

#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace zolbrena {
namespace {

// A box whose text is not stored as one usable number, with the value as the file keeps it
// (`singola`: in single precision). A blank box stores 0 by design and is not told.
std::optional<TestoNonNumerico> nonNumerico(const QLineEdit& casella, std::string_view testo,
                                            double valore, bool singola) {
    const FormaNumero forma = formaNumero(testo);
    const float ridotto = inSingolaPrecisione(valore);
    const bool infinito = singola ? std::isinf(ridotto) : std::isinf(valore);
    if (forma == FormaNumero::vuota || (forma == FormaNumero::numero && !infinito)) {
        return std::nullopt;
    }
    TestoNonNumerico t{casella.objectName(), casella.text(), std::nullopt};
    if (!infinito) {
        t.salvato = QString::fromStdString(singola ? testonum(ridotto) : testonum(valore));
    }
    return t;
}

} // namespace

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
        const bool singola = static_cast<int>(valori.size()) - 1 == disegno_.casellaSingola;
        if (std::optional<TestoNonNumerico> t =
                nonNumerico(*casella, testo, valori.back(), singola)) {
            nonNumerici.append(*t);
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
