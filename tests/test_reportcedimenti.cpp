#include "reportcedimenti.h"
#include "reportverifica.h"
#include "verifica_esempio.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <vector>

using namespace zolbrena;
using zolbrena::prova::terrenoEsempio;

namespace {

struct Caso {
    StatoCalcolo dati = terrenoEsempio();
    DatiVerifica d;
    std::vector<Strato> strati;
    double sAmm = 30;
};

// The three layers of test_esercizio under the footing typed 4 x 2.5, W typed 20000:
// q_net 15000 and 12200 daN/m2 (rara V 168000, quasi-permanent V 140000, q' 1800).
Caso treStrati() {
    Caso c;
    c.dati.B = 4;
    c.dati.L = 2.5;
    c.d.azioni.G1k = 100000;
    c.d.azioni.G2k = 8000;
    c.d.azioni.Qk = 40000;
    c.d.pesoDaGeometria = false;
    c.d.pesoFondazione = 20000;
    c.strati = {{1, 80, 0.25, 60}, {2.32, 150, 0.35, 120}, {3, 300, 0.2, 250}};
    return c;
}

QStringList righe(const Caso& c, char separatore) {
    const RisultatoEsercizio r = esercizio(c.dati, c.d, verifica(c.dati, c.d), c.strati, c.sAmm);
    QStringList tutte;
    for (const QStringList& b : bloccoCedimenti(c.strati, r, c.d.faldaPresente, separatore)) {
        tutte += b;
    }
    return tutte;
}

QByteArray comeFile(const QStringList& righe) {
    QByteArray testo;
    for (const QString& r : righe) {
        testo += r.toUtf8() + "\r\n";
    }
    return testo;
}

} // namespace

class TestReportCedimenti : public QObject {
    Q_OBJECT

private slots:
    void golden();
    void virgola();
    void casi_data();
    void casi();
    void ventiStrati();
};

// The three layers' block against a file whose figures were checked by hand (bc -l, as in
// test_esercizio): shares in mm of the rara 13.95, 11.52, 2.81 (28.29) and 23.95, 15.70, 3.29
// (42.94); of the quasi-permanent 11.35, 9.37, 2.29 (23.01) and 19.48, 12.77, 2.68 (34.93);
// s/s_amm 28.289/30 = 0.943, 42.941/30 = 1.431, 23.009/30 = 0.767, 34.926/30 = 1.164.
// On a difference the new bytes are left in the temporary folder to compare.
void TestReportCedimenti::golden() {
    const QByteArray testo = comeFile(righe(treStrati(), '.'));
    QFile f(QStringLiteral(ZOLBRENA_TEST_DATA "/verifica/cedimenti.lst"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray atteso = f.readAll();
    const QString nuovo = QDir::temp().filePath(QStringLiteral("cedimenti.lst"));
    if (testo != atteso) {
        QFile n(nuovo);
        QVERIFY(n.open(QIODevice::WriteOnly));
        n.write(testo);
    }
    QVERIFY2(testo == atteso, qPrintable(nuovo));
}

// The user's separator in every figure, the same lines otherwise.
void TestReportCedimenti::virgola() {
    const QStringList punto = righe(treStrati(), '.');
    const QStringList virgola = righe(treStrati(), ',');
    QCOMPARE(virgola.size(), punto.size());
    QVERIFY(virgola.contains(QStringLiteral("         3      3,00    300,00     30,00    0,200    "
                                            "250,00     25,00")));
    for (qsizetype i = 0; i < punto.size(); ++i) {
        // Only the figures differ (the sentences have commas of their own).
        QCOMPARE(QString(virgola[i]).replace(u',', u'.'), QString(punto[i]).replace(u',', u'.'));
    }
}

void TestReportCedimenti::casi_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QStringList>("presenti"); // lines the block must hold
    QTest::addColumn<QStringList>("assenti");

    const QString depth1 =
        QStringLiteral("  Gli strati arrivano a 3.90 m sotto la base, meno di 2·B = 4.00 m:");
    const QString depth2 =
        QStringLiteral("  i cedimenti degli strati più profondi non sono compresi.");
    const QString nessuno =
        QStringLiteral("    Nessun incremento di pressione netta: nessun cedimento.");
    // No Eed in the second layer: that method is "-" throughout, the elastic as before.
    QTest::newRow("missing modulus")
        << 0
        << QStringList{"  Metodo edometrico non calcolato: lo strato 2 non ha il modulo "
                       "edometrico Eed.",
                       "    Cedimento totale s                  mm                 28.29"
                       "               -",
                       "    Esito                                             VERIFICATA"
                       "   non calcolato",
                       "         2      2.32    150.00     15.00    0.350         -         -"}
        << QStringList{depth1};
    // One layer 3.9 m under B 2: the note. Elastic s with bc -l at q_net 10000 (W 12000,
    // G1k 40000, G2k 8800, Qk 10000): 17.52 mm.
    QTest::newRow("depth note")
        << 1
        << QStringList{depth1, depth2,
                       "    Cedimento totale s                  mm                 17.52"
                       "           13.47"}
        << QStringList{nessuno};
    // rara q_net = 10800/6 - 1800 = 0, quasi-permanent (9000 + 0.3*1800)/6 - 1800 = -210:
    // nothing settles, though the layer has no E.
    QTest::newRow("no net pressure")
        << 2
        << QStringList{nessuno,
                       "    q_net = V/(B·L) - q'                daN/m²          0.00   "
                       "kPa          0.00",
                       "    q_net = V/(B·L) - q'                daN/m²       -210.00   "
                       "kPa         -2.10",
                       "    Cedimento totale s                  mm                  0.00"
                       "            0.00",
                       "    Rapporto s/s_amm                                       0.000"
                       "           0.000",
                       "    Esito                                             VERIFICATA"
                       "      VERIFICATA"}
        << QStringList{"  Metodo elastico non calcolato: lo strato 1 non ha il modulo "
                       "elastico E."};
    // zw 0.5, gammaSat 2000: U = 981*0.5*6 = 2943, q' = 1800*0.5 + (2000-981)*0.5 = 1409.5;
    // rara q_net = (71400 - 2943)/6 - 1409.5 = 10000.
    QTest::newRow("water table")
        << 3
        << QStringList{"    Sottospinta U = γw·(D - zw)·B·L     daN          2943.00   "
                       "kN          29.43",
                       "    Sovraccarico efficace q' a quota D  daN/m²       1409.50   "
                       "kPa         14.10",
                       "    q_net = (V - U)/(B·L) - q'          daN/m²      10000.00   "
                       "kPa        100.00"}
        << QStringList{"    Sovraccarico q' = γ·D               daN/m²       1800.00   "
                       "kPa         18.00"};
}

void TestReportCedimenti::casi() {
    QFETCH(int, caso);
    QFETCH(QStringList, presenti);
    QFETCH(QStringList, assenti);
    Caso c;
    c.sAmm = 15;
    switch (caso) {
    case 0:
        c = treStrati();
        c.strati[1].Eed.reset();
        break;
    case 1:
        c.d.azioni = {.G1k = 40000, .G2k = 8800, .Qk = 10000};
        c.strati = {{3.9, 100, 0.3, 150}};
        break;
    case 2:
        c.d.azioni = {.G1k = 9000, .Qk = 1800};
        c.d.pesoDaGeometria = false;
        c.strati = {{4, std::nullopt, 0.3, 150}};
        break;
    default:
        c.d.azioni = {.G1k = 40000, .G2k = 9400, .Qk = 10000};
        c.d.faldaPresente = true;
        c.d.falda = {.zw = 0.5, .gammaSat = 2000};
        c.strati = {{4, 100, 0.3, 150}};
    }
    const QStringList r = righe(c, '.');
    for (const QString& p : presenti) {
        QVERIFY2(r.contains(p), qPrintable(p));
    }
    for (const QString& a : assenti) {
        QVERIFY2(!r.contains(a), qPrintable(a));
    }
    if (caso == 2) {
        QCOMPARE(r.count(presenti[0]), qsizetype{2});
    }
    for (const QString& riga : r) {
        QVERIFY2(riga.size() <= colonneReport, qPrintable(riga));
    }
}

// Twenty layers: each block fits a page and every line the report's width.
void TestReportCedimenti::ventiStrati() {
    Caso c = treStrati();
    c.strati.clear();
    for (int i = 0; i < 20; ++i) {
        c.strati.push_back({1 + 0.1 * i, 80.0 + 20 * i, 0.2 + 0.01 * i, 60.0 + 15 * i});
    }
    const RisultatoEsercizio r = esercizio(c.dati, c.d, verifica(c.dati, c.d), c.strati, c.sAmm);
    const QList<QStringList> blocchi = bloccoCedimenti(c.strati, r, false, '.');
    QCOMPARE(blocchi.size(), qsizetype{4});
    for (const QStringList& b : blocchi) {
        // A page holds its heading of three lines and the block.
        QVERIFY(b.size() <= righePerPagina - 3);
        for (const QString& riga : b) {
            QVERIFY2(riga.size() <= colonneReport, qPrintable(riga));
        }
    }
    QVERIFY(blocchi[1].contains(QStringLiteral("    Cedimenti") + QString(43, u' ') +
                                QStringLiteral("elastico      edometrico")));
    QCOMPARE(blocchi[1].filter(QStringLiteral("  strato ")).size(), qsizetype{20});
}

QTEST_APPLESS_MAIN(TestReportCedimenti)
#include "test_reportcedimenti.moc"
