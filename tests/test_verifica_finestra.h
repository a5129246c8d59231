#pragma once

// What the tests of the verification window share: the data files of the worked example,
// the actions worked with bc in test_verifica, reading the results table.
#include "test_ui_comune.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>

namespace zolbrena::prova {

// The worked example's footing and soil without cohesion, eccentric.
inline void mettiDati(const QByteArray& terreno = "1800\r\n30\r\n0\r\n",
                      const QByteArray& carichi = "0.1\r\n0.2\r\n2000\r\n20000\r\n0\r\n0\r\n") {
    QVERIFY(scriviFile("fondaz.dat", "2\r\n3\r\n1\r\n"));
    QVERIFY(scriviFile("carichi.dat", carichi));
    QVERIFY(scriviFile("terreno.dat", terreno));
}

// The actions of the checks worked with bc in test_verifica ("weight from the geometry,
// eccentric, adhesion"), typed as a user types them.
inline void digitaAzioni(QWidget* f) {
    for (const auto& [nome, valore] : {std::pair{"G1k", "20000"},
                                       {"G2k", "5000"},
                                       {"Qk", "10000"},
                                       {"HG1k", "1000"},
                                       {"HG2k", "500"},
                                       {"HQk", "1500"},
                                       {"adesione", "300"}}) {
        QVERIFY2(digita(f, QString::fromLatin1(nome), QString::fromLatin1(valore)), nome);
    }
    controllo<QCheckBox>(f, "attritoDelTerreno")->setChecked(false);
    QVERIFY(digita(f, "attritoBase", "25"));
}

inline QString cella(const QWidget* f, int riga, int colonna) {
    const auto* t = controllo<QTableWidget>(f, "tabella");
    return t && t->item(riga, colonna) ? t->item(riga, colonna)->text() : QString();
}

inline QString testoCome(const QWidget* f, const char* etichetta) {
    const auto* l = controllo<QLabel>(f, QString::fromLatin1(etichetta));
    return l ? l->text() : QString();
}

} // namespace zolbrena::prova
