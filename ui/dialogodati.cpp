#include "dialogodati.h"

#include "frasi.h"
#include "messaggio.h"
#include "numeri.h"
#include "stato.h"

#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zolbrena {
namespace {

// A box whose text is not stored as one usable number, with the value as the file keeps it
// (`singola`: in single precision). A blank box stores 0 by design and is not told.
std::optional<TestoNonNumerico> nonNumerico(const QLineEdit& casella, std::string_view testo,
                                            double valore, bool singola) {
    const FormaNumero forma = formaNumero(testo);
    const float ridotto = inclinazioneSingola(valore);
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
    for (const RigaDati& riga : righeDati(disegno.file)) {
        caselle_.append(findChild<QLineEdit*>(QStringLiteral("Text%1").arg(riga.casella)));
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
    const std::span<const RigaDati> righe = righeDati(disegno_.file);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const QLineEdit& casella = *caselle_[static_cast<qsizetype>(i)];
        const std::string testo = casella.text().toStdString();
        valori.push_back(legginum(testo));
        const bool singola = righe[i].modo == ModoRiga::NumeroSingolo;
        if (std::optional<TestoNonNumerico> t =
                nonNumerico(casella, testo, valori.back(), singola)) {
            nonNumerici.append(*t);
        }
    }
    const EsitoScrittura esito = scriviDati(disegno_.file, valori);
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
