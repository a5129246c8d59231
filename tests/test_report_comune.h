#pragma once

// What the report tests share: the two worked examples and the golden files.
#include "calcolo.h"
#include "prova_cartella.h"

#include <QTest>

namespace zolbrena::prova {

// Text1..Text13 of the worked examples: B, L, D, gamma, phi, c, eB, eL, Qh, Qv, alpha,
// omega, Fs.
inline StatoCalcolo statoEsempio(bool conCarichi) {
    const TestiCalcolo senza = {"2", "3", "1", "1800", "30", "0", "0",
                                "0", "0", "0", "0",    "0",  "3"};
    const TestiCalcolo con = {"2",   "3",    "1",     "1800", "30", "500", "0.1",
                              "0.2", "2000", "20000", "0",    "0",  "3"};
    StatoCalcolo stato;
    calcolo(conCarichi ? con : senza, stato, '.');
    return stato;
}

// The golden report of a worked example, written with a period or with a comma.
inline QByteArray reportDoro(bool conCarichi, char separatore = '.') {
    return contenuto(QStringLiteral(ZOLBRENA_TEST_DATA "/report/") +
                     (conCarichi ? "esempio-carichi" : "esempio") +
                     (separatore == ',' ? "-virgola.lst" : ".lst"));
}

// The rows of a data-driven test over the two worked examples, as column "conCarichi".
inline void righeConESenzaCarichi() {
    QTest::addColumn<bool>("conCarichi");
    QTest::newRow("senza carichi") << false;
    QTest::newRow("con carichi") << true;
}

// The lines of a report without their CR LF.
inline QList<QByteArray> righeDi(const QByteArray& testo) {
    QList<QByteArray> righe = testo.split('\n');
    if (!righe.isEmpty() && righe.last().isEmpty()) {
        righe.removeLast(); // after the last line's end
    }
    for (QByteArray& riga : righe) {
        if (riga.endsWith('\r')) {
            riga.chop(1);
        }
    }
    return righe;
}

} // namespace zolbrena::prova
