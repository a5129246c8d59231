// The settlements through the real verification window: the layers typed by keys alone, the
// settlements beside the checks, a bad cell stopping "Verifica" with its sentence.
#include "formverifica.h"
#include "prova_finestre.h"
#include "test_ui_comune.h"
#include "test_verifica_finestra.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

// A layer added by Alt+A and its four cells typed, Tab after each.
void aggiungiStrato(const FormVerifica& f, const QStringList& celle) {
    const std::size_t prima = f.modello().strati().numeroStrati();
    // A button's mnemonic clicks it a moment later, as a click shows.
    tastoAllaFinestra(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(f.modello().strati().numeroStrati(), prima + 1);
    QTRY_COMPARE(QApplication::focusWidget(), controllo<QTableWidget>(&f, "strati"));
    for (const QString& c : celle) {
        scriviAllaFinestra(c);
        tastoAllaFinestra(Qt::Key_Tab);
    }
}

QString cellaCedimenti(const QWidget* f, int riga, int colonna) {
    const QTableWidgetItem* c = controllo<QTableWidget>(f, "tabellaCedimenti")->item(riga, colonna);
    return c ? c->text() : QString();
}

} // namespace

class TestCedimentiFinestra : public ProvaFinestre {
    Q_OBJECT

private slots:
    void cedimentiDaTastiera();
    void cellaGuasta();
    void senzaStrati();
};

// B 2, L 3, D 1, gamma 1800; G1k 20000 and W = 2*3*1*2000 = 12000, nothing variable: both
// combinations V = 32000, q_net = 32000/6 - 1800 = 3533.33 daN/m2. One layer 4 m, E 100
// daN/cm2, nu 0.3, Eed 150 daN/cm2, s_amm 25 mm. With bc -l (scale=30):
//   define i1(m,n) { auto r; r=sqrt(m^2+n^2+1); return (m*l(((1+sqrt(m^2+1))*sqrt(m^2+n^2))/
//     (m*(1+r))) + l(((m+sqrt(m^2+1))*sqrt(1+n^2))/(m+r)))/pi }
//   define i2(m,n) { return n/(2*pi)*a(m/(n*sqrt(m^2+n^2+1))) }
//   elastic, M = 1.5/1, N = 4/1: 4*q*1*(1-0.09)/1e6*(i1(1.5,4) + 0.4/0.7*i2(1.5,4)) = 6.246 mm
//   oedometric, 40 slices of 0.1 m, Holl's corner stress at each middle z (a 1.5, b 1):
//     sum 4*holl(q,1.5,1,z)*0.1/1.5e6 = 4.795 mm
//   ratios 6.246/25 = 0.250, 4.795/25 = 0.192.
void TestCedimentiFinestra::cedimentiDaTastiera() {
    mettiDati("1800\r\n30\r\n0\r\n", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    FormVerifica f;
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(digita(&f, "G1k", "20000"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(testoCome(&f, "cedimenti"),
             QStringLiteral("Nessuno strato sotto la base: cedimenti non calcolati."));

    aggiungiStrato(f, {QStringLiteral("4"), QStringLiteral("100"), QStringLiteral("0,3"),
                       QStringLiteral("150")});
    tastoAllaFinestra(Qt::Key_N, Qt::AltModifier);
    scriviAllaFinestra(QStringLiteral("25"));
    // A layer after "Verifica": its results are of other inputs.
    QVERIFY(!controllo<QTableWidget>(&f, "tabella")->isEnabled());
    tastoAllaFinestra(Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(controllo<QTableWidget>(&f, "tabella")->isEnabled());
    QCOMPARE(registro_->messaggi(), QStringList());

    const QList<QStringList> attese{
        {"caratteristica (rara)", "elastico", "3533.33", "6.25", "0.250", "VERIFICATA"},
        {"caratteristica (rara)", "edometrico", "3533.33", "4.80", "0.192", "VERIFICATA"},
        {"quasi permanente", "elastico", "3533.33", "6.25", "0.250", "VERIFICATA"},
        {"quasi permanente", "edometrico", "3533.33", "4.80", "0.192", "VERIFICATA"}};
    for (int r = 0; r < attese.size(); ++r) {
        for (int c = 0; c < attese[r].size(); ++c) {
            QCOMPARE(cellaCedimenti(&f, r, c), attese[r][c]);
        }
    }
    QVERIFY(controllo<QTableWidget>(&f, "tabellaCedimenti")->isVisible());
    // 4 m under a footing 2 m wide reach 2B: no note of deeper layers left out.
    QVERIFY(testoCome(&f, "cedimenti").startsWith(QStringLiteral("s_amm = 25.00 mm.")));
    QVERIFY(!testoCome(&f, "cedimenti").contains(QStringLiteral("più profondi")));
    // The document on screen has the block, and the file the layer.
    QVERIFY(controllo<QPlainTextEdit>(&f, "documento")
                ->toPlainText()
                .contains(QStringLiteral("STATI LIMITE DI ESERCIZIO — CEDIMENTI")));
    QVERIFY(contenuto("verifica.dat")
                .endsWith("sAmm=25\r\nstrati=1\r\nstrato1h=4\r\nstrato1E=100\r\nstrato1nu=0.3\r\n"
                          "strato1Eed=150\r\n"));
}

// "20.000" in a layer's cell: nothing saved or verified, and the sentence names the layer and
// the cell and gives both readings.
void TestCedimentiFinestra::cellaGuasta() {
    mettiDati();
    FormVerifica f;
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    aggiungiStrato(f, {QStringLiteral("2"), QString(), QString(), QStringLiteral("20.000")});
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    const QString detto = registro_->messaggi().first();
    QVERIFY2(detto.startsWith(QStringLiteral("Nulla è stato salvato né verificato")),
             qPrintable(detto));
    QVERIFY2(detto.contains(QStringLiteral("strato 1, modulo edometrico: \"20.000\" si può leggere "
                                           "20 o 20000")),
             qPrintable(detto));
    QVERIFY(!f.risultato());
    QVERIFY(!QFile::exists(QStringLiteral("verifica.dat")));
}

void TestCedimentiFinestra::senzaStrati() {
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(premi(&f, "Verifica"));
    QVERIFY(!controllo<QTableWidget>(&f, "tabellaCedimenti")->isVisible());
    QVERIFY(controllo<QPlainTextEdit>(&f, "documento")
                ->toPlainText()
                .contains(QStringLiteral("Nessuno strato sotto la base: cedimenti non calcolati")));
}

QTEST_MAIN(TestCedimentiFinestra)
#include "test_cedimenti_finestra.moc"
