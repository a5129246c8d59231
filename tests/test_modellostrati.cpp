#include "modellostrati.h"

#include <QCoreApplication>
#include <QTest>

using namespace zolbrena;

namespace {

using G = CellaStrato;

// Layers from rows of four texts: h, E, nu, Eed.
ModelloStrati tavola(const QList<QStringList>& righe, const QString& sAmm) {
    ModelloStrati m;
    for (const QStringList& r : righe) {
        const std::size_t i = m.numeroStrati();
        m.aggiungi(i);
        for (std::size_t j = 0; j < colonneStrati; ++j) {
            m.digita(i, static_cast<G>(j), r[static_cast<qsizetype>(j)]);
        }
    }
    m.digitaAmmissibile(sAmm);
    return m;
}

const QStringList buono{"1,5", "80", "0.3", "60"};

} // namespace

class TestModelloStrati : public QObject {
    Q_OBJECT

private slots:
    void nomi();
    void aggiungiRimuovi();
    void celleSbagliate_data();
    void celleSbagliate();
    void valori();
    void senzaStrati();
    void andataRitorno();
    void fileVecchio();
    void fileGuasto_data();
    void fileGuasto();
};

// What a screen reader says of each cell, and the file's keys.
void TestModelloStrati::nomi() {
    QCOMPARE(nomeCella(1, G::Eed), QStringLiteral("strato 2, modulo edometrico, daN/cm²"));
    QCOMPARE(nomeCella(0, G::h), QStringLiteral("strato 1, spessore, m"));
    QCOMPARE(nomeCella(19, G::E), QStringLiteral("strato 20, modulo elastico, daN/cm²"));
    QCOMPARE(nomeCella(4, G::nu), QStringLiteral("strato 5, coefficiente di Poisson"));
    QCOMPARE(intestazioneColonna(G::Eed), QStringLiteral("Eed (daN/cm²)"));
    QCOMPARE(intestazioneColonna(G::nu), QStringLiteral("ν"));
    const QStringList attese{"sAmm",      "strati",     "strato1h", "strato1E",
                             "strato1nu", "strato1Eed", "strato2h"};
    for (qsizetype k = 0; k < attese.size(); ++k) {
        QCOMPARE(QString::fromLatin1(vociStrati[static_cast<std::size_t>(k)].nome), attese[k]);
    }
    QCOMPARE(QString::fromLatin1(vociStrati[numeroVociStrati - 1].nome),
             QStringLiteral("strato20Eed"));
    QCOMPARE(QString::fromLatin1(vociStrati[2 + 9 * 4 + 2].nome), QStringLiteral("strato10nu"));
    for (const VoceFile& v : vociStrati) {
        QVERIFY(v.aggiunta);
    }
}

void TestModelloStrati::aggiungiRimuovi() {
    ModelloStrati m = tavola({{"1", "", "", ""}, {"3", "", "", ""}}, "25");
    QVERIFY(m.aggiungi(1));
    m.digita(1, G::h, "2");
    QCOMPARE(m.numeroStrati(), std::size_t{3});
    QCOMPARE(m.testo(0, G::h), QStringLiteral("1"));
    QCOMPARE(m.testo(1, G::h), QStringLiteral("2"));
    QCOMPARE(m.testo(2, G::h), QStringLiteral("3"));
    QVERIFY(!m.aggiungi(4)); // beyond the end
    QVERIFY(m.rimuovi(0));
    QCOMPARE(m.testo(0, G::h), QStringLiteral("2"));
    QVERIFY(!m.rimuovi(2));
    QCOMPARE(m.numeroStrati(), std::size_t{2});
    while (m.numeroStrati() < stratiMassimi) {
        QVERIFY(m.aggiungi(m.numeroStrati()));
    }
    QVERIFY(!m.aggiungi(0));
    QCOMPARE(m.numeroStrati(), stratiMassimi);
}

void TestModelloStrati::celleSbagliate_data() {
    QTest::addColumn<int>("strato"); // the layer spoilt, from 0
    QTest::addColumn<int>("cella");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("frase");

    QTest::newRow("h empty") << 0 << int(G::h) << "  "
                             << "strato 1, spessore: manca il valore";
    QTest::newRow("h zero") << 1 << int(G::h) << "0"
                            << "strato 2, spessore: \"0\" non è maggiore di zero";
    QTest::newRow("h negative") << 2 << int(G::h) << "-1,5"
                                << "strato 3, spessore: \"-1,5\" non è maggiore di zero";
    QTest::newRow("h too large")
        << 0 << int(G::h) << "200.5"
        << "strato 1, spessore: \"200.5\" supera il massimo accettato, 200 m";
    QTest::newRow("h letters") << 1 << int(G::h) << "due"
                               << "strato 2, spessore: \"due\" non è un numero";
    QTest::newRow("E ambiguous")
        << 0 << int(G::E) << "20.000"
        << "strato 1, modulo elastico: \"20.000\" si può leggere 20 o 20000: scrivere 20000 "
           "oppure 20,0";
    QTest::newRow("E zero") << 2 << int(G::E) << "0"
                            << "strato 3, modulo elastico: \"0\" non è maggiore di zero";
    QTest::newRow("E inf") << 1 << int(G::E) << "inf"
                           << "strato 2, modulo elastico: \"inf\" non è un numero";
    QTest::newRow("nu 0.5") << 1 << int(G::nu) << "0,5"
                            << "strato 2, coefficiente di Poisson: \"0,5\" non è tra 0 "
                               "(compreso) e 0,5 (escluso)";
    QTest::newRow("nu negative") << 0 << int(G::nu) << "-0.1"
                                 << "strato 1, coefficiente di Poisson: \"-0.1\" non è tra 0 "
                                    "(compreso) e 0,5 (escluso)";
    QTest::newRow("nu two separators")
        << 2 << int(G::nu) << "0,3.1"
        << "strato 3, coefficiente di Poisson: \"0,3.1\" non è un numero";
    QTest::newRow("Eed blank inside")
        << 1 << int(G::Eed) << "12 0"
        << "strato 2, modulo edometrico: \"12 0\" ha uno spazio tra le cifre: scrivere il "
           "numero senza spazi";
    QTest::newRow("Eed beyond a double")
        << 2 << int(G::Eed) << "1e400"
        << "strato 3, modulo edometrico: \"1e400\" è un numero troppo grande (o troppo vicino "
           "a zero) per il calcolo";
    QTest::newRow("Eed too large")
        << 0 << int(G::Eed) << "2e7"
        << "strato 1, modulo edometrico: \"2e7\" supera il massimo accettato, 10000000 daN/cm²";
    QTest::newRow("s_amm empty") << 0 << int(G::sAmm) << ""
                                 << "cedimento ammissibile: manca il valore";
    QTest::newRow("s_amm zero") << 0 << int(G::sAmm) << "0"
                                << "cedimento ammissibile: \"0\" non è maggiore di zero";
    QTest::newRow("s_amm ambiguous")
        << 0 << int(G::sAmm) << "2,500"
        << "cedimento ammissibile: \"2,500\" si può leggere 2,5 o 2500: scrivere 2500 oppure "
           "2,5";
}

// One bad cell among three good layers: its sentence alone, and nothing computed or saved.
void TestModelloStrati::celleSbagliate() {
    QFETCH(int, strato);
    QFETCH(int, cella);
    QFETCH(QString, testo);
    QFETCH(QString, frase);
    ModelloStrati m = tavola({buono, buono, buono}, "25");
    const auto g = static_cast<G>(cella);
    if (g == G::sAmm) {
        m.digitaAmmissibile(testo);
    } else {
        m.digita(static_cast<std::size_t>(strato), g, testo);
    }
    const std::vector<ErroreStrato> e = m.errori();
    QCOMPARE(e.size(), std::size_t{1});
    QCOMPARE(e[0].cella, g);
    QCOMPARE(fraseStrato(e[0]), frase);
    QVERIFY(!m.strati());
    QVERIFY(!m.ammissibile());
    QVERIFY(!m.valoriFile());
}

// Comma or point, blanks around; an empty modulus is a modulus not given.
void TestModelloStrati::valori() {
    ModelloStrati m = tavola({{" 1,5 ", "80", "0.3", ""}, {"2.32", "", "", "1,2e2"}}, "25,5");
    QVERIFY(m.errori().empty());
    const std::vector<Strato> s = *m.strati();
    QCOMPARE(s.size(), std::size_t{2});
    QCOMPARE(s[0].h, 1.5);
    QCOMPARE(s[0].E, std::optional(80.0));
    QCOMPARE(s[0].nu, std::optional(0.3));
    QVERIFY(!s[0].Eed);
    QCOMPARE(s[1].h, 2.32);
    QVERIFY(!s[1].E);
    QVERIFY(!s[1].nu);
    QCOMPARE(s[1].Eed, std::optional(120.0));
    QCOMPARE(m.ammissibile(), std::optional(25.5));
}

// No layers: nothing to compute, and s_amm may stay empty; typed, it must be a number.
void TestModelloStrati::senzaStrati() {
    ModelloStrati m;
    QVERIFY(m.errori().empty());
    QVERIFY(!m.strati());
    QVERIFY(m.valoriFile());
    m.digitaAmmissibile("abc");
    QCOMPARE(m.errori().size(), std::size_t{1});
    QCOMPARE(fraseStrato(m.errori()[0]),
             QStringLiteral("cedimento ammissibile: \"abc\" non è un numero"));
}

// Saved and read back, the table is as typed, each value as a cell shows it.
void TestModelloStrati::andataRitorno() {
    const ModelloStrati m =
        tavola({{"1", "80", "0.25", "60"}, {"2,32", "", "", "120"}, {"3", "300", "0", ""}}, "30");
    const QByteArray contenuto = contenutoVerifica(vociStrati, *m.valoriFile());
    QVERIFY(contenuto.startsWith("sAmm=30\r\nstrati=3\r\nstrato1h=1\r\nstrato1E=80\r\n"
                                 "strato1nu=0.25\r\nstrato1Eed=60\r\nstrato2h=2.32\r\n"
                                 "strato2E=vuoto\r\nstrato2nu=vuoto\r\nstrato2Eed=120\r\n"));
    QVERIFY(contenuto.contains("\r\nstrato4h=vuoto\r\n"));
    QVERIFY(contenuto.endsWith("\r\nstrato20Eed=vuoto\r\n"));
    QCOMPARE(contenuto.count("\r\n"), qsizetype{numeroVociStrati});
    const LetturaVerifica letta = leggiContenutoVerifica(contenuto, vociStrati);
    QVERIFY(!letta.problema);
    ModelloStrati riletto;
    riletto.metti(letta.voci);
    const ModelloStrati atteso =
        tavola({{"1", "80", "0.25", "60"}, {"2.32", "", "", "120"}, {"3", "300", "0", ""}}, "30");
    QVERIFY(riletto == atteso);
    QCOMPARE(riletto.strati()->at(1).h, 2.32);
    QVERIFY(!riletto.strati()->at(1).E);
}

// A file written before the table: no layers, no s_amm, and no fault in the file.
void TestModelloStrati::fileVecchio() {
    const LetturaVerifica letta = leggiContenutoVerifica("", vociStrati);
    QVERIFY(!letta.problema);
    ModelloStrati m = tavola({buono}, "25");
    m.metti(letta.voci);
    QCOMPARE(m.numeroStrati(), std::size_t{0});
    QCOMPARE(m.testoAmmissibile(), QString());
    QVERIFY(m.errori().empty());
}

void TestModelloStrati::fileGuasto_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<int>("strati");
    QTest::addColumn<QStringList>("frasi");
    // A bad line shows in its cell and is named.
    QTest::newRow("bad modulus") << QByteArray("sAmm=25\r\nstrati=1\r\nstrato1h=2\r\n"
                                               "strato1E=abc\r\n")
                                 << 1
                                 << QStringList{"strato 1, modulo elastico: \"abc\" non è "
                                                "un numero"};
    // Lines beyond the number are not layers.
    QTest::newRow("beyond the number")
        << QByteArray("sAmm=25\r\nstrati=1\r\nstrato1h=2\r\nstrato2h=3\r\n") << 1 << QStringList{};
    // A number of layers that is not one keeps every layer the file holds.
    QTest::newRow("number not whole")
        << QByteArray("sAmm=25\r\nstrati=1.5\r\nstrato1h=2\r\nstrato3E=80\r\n") << 3
        << QStringList{"strato 2, spessore: manca il valore",
                       "strato 3, spessore: manca il valore"};
    QTest::newRow("number above 20") << QByteArray("sAmm=25\r\nstrati=21\r\nstrato2h=2\r\n") << 2
                                     << QStringList{"strato 1, spessore: manca il valore"};
    QTest::newRow("zero thickness")
        << QByteArray("sAmm=vuoto\r\nstrati=1\r\nstrato1h=0\r\n") << 1
        << QStringList{"strato 1, spessore: \"0\" non è maggiore di zero",
                       "cedimento ammissibile: manca il valore"};
}

void TestModelloStrati::fileGuasto() {
    QFETCH(QByteArray, contenuto);
    QFETCH(int, strati);
    QFETCH(QStringList, frasi);
    ModelloStrati m;
    m.metti(leggiContenutoVerifica(contenuto, vociStrati).voci);
    QCOMPARE(m.numeroStrati(), static_cast<std::size_t>(strati));
    QStringList dette;
    for (const ErroreStrato& e : m.errori()) {
        dette.append(fraseStrato(e));
    }
    QCOMPARE(dette, frasi);
}

QTEST_GUILESS_MAIN(TestModelloStrati)
#include "test_modellostrati.moc"
