#include "cedimenti.h"

#include <QTest>
#include <cmath>
#include <vector>

using namespace zolbrena;

namespace {

// A layer from the test tables: NaN stands for a modulus not given.
Strato strato(double h, double E, double nu, double Eed) {
    Strato s;
    s.h = h;
    for (auto [campo, v] : {std::pair{&s.E, E}, std::pair{&s.nu, nu}, std::pair{&s.Eed, Eed}}) {
        if (!std::isnan(v)) {
            *campo = v;
        }
    }
    return s;
}

// Layers from parallel lists of h, E, nu and Eed.
std::vector<Strato> strati(const QList<double>& h, const QList<double>& E, const QList<double>& nu,
                           const QList<double>& Eed) {
    std::vector<Strato> s;
    for (qsizetype i = 0; i < h.size(); ++i) {
        s.push_back(strato(h[i], E[i], nu[i], Eed[i]));
    }
    return s;
}

// Within half a unit of the last of `decimali` decimals, as a table prints it.
bool comeStampato(double valore, double stampato, int decimali) {
    return std::fabs(valore - stampato) <= 0.5 * std::pow(10.0, -decimali) + 1e-12;
}

// The three-layer profile of the tables, on a footing typed 4 x 2.5 (so B 2.5, L 4).
std::vector<Strato> treStrati() {
    return strati({1, 2.32, 3}, {80, 150, 300}, {0.25, 0.35, 0.2}, {60, 120, 250});
}

} // namespace

class TestCedimenti : public QObject {
    Q_OBJECT

private slots:
    void fattoriSteinbrenner_data();
    void fattoriSteinbrenner();
    void fattoriAllaBase();
    void tensioneNewmark();
    void profili_data();
    void profili();
    void nessunIncremento_data();
    void nessunIncremento();
    void moduloMancante_data();
    void moduloMancante();
    void profondita_data();
    void profondita();
    void datiNonValidi_data();
    void datiNonValidi();
    void ventiStrati();
    void confronto_data();
    void confronto();
};

// Published: Bowles, "Foundation Analysis and Design", Table 5-2, M = 1 (three decimals,
// as reproduced). Closed form with bc -l (scale=40, pi = 4*a(1)):
//   I1 = (M l((1 + sqrt(M^2+1)) sqrt(M^2+N^2)/(M (1 + sqrt(M^2+N^2+1))))
//        + l((M + sqrt(M^2+1)) sqrt(1+N^2)/(M + sqrt(M^2+N^2+1))))/pi
//   I2 = N/(2 pi) a(M/(N sqrt(M^2+N^2+1)))
void TestCedimenti::fattoriSteinbrenner_data() {
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("I1");
    QTest::addColumn<double>("I2");
    QTest::addColumn<double>("I1stampato"); // NaN: not in the table
    QTest::addColumn<double>("I2stampato");
    QTest::newRow("M 1, N 0.5") << 1.0 << 0.5 << 0.0487998536124039796594
                                << 0.0737918088252166370877 << 0.049 << 0.074;
    QTest::newRow("M 1, N 1") << 1.0 << 1.0 << 0.141899134060197393780 << 0.0833333333333333333333
                              << 0.142 << 0.083;
    QTest::newRow("M 1, N 2") << 1.0 << 2.0 << 0.285120493430297950007 << 0.0640942168489749316119
                              << 0.285 << 0.064;
    QTest::newRow("M 1, N 5") << 1.0 << 5.0 << 0.437035229768063013198 << 0.0306142708885004245446
                              << 0.437 << 0.031;
    QTest::newRow("M 1, N 10") << 1.0 << 10.0 << 0.497857885789526253369 << 0.0157581726260042790170
                               << 0.498 << 0.016;
    QTest::newRow("M 2, N 1") << 2.0 << 1.0 << 0.125041215505132780244 << 0.108976445787756267097
                              << qQNaN() << qQNaN();
    QTest::newRow("M 1.5, N 4") << 1.5 << 4.0 << 0.454631097129204509308 << 0.0542802477604124302709
                                << qQNaN() << qQNaN();
}

void TestCedimenti::fattoriSteinbrenner() {
    QFETCH(double, M);
    QFETCH(double, N);
    QFETCH(double, I1);
    QFETCH(double, I2);
    QFETCH(double, I1stampato);
    QFETCH(double, I2stampato);
    QCOMPARE(steinbrennerI1(M, N), I1);
    QCOMPARE(steinbrennerI2(M, N), I2);
    if (!qIsNaN(I1stampato)) {
        QVERIFY(comeStampato(steinbrennerI1(M, N), I1stampato, 3));
        QVERIFY(comeStampato(steinbrennerI2(M, N), I2stampato, 3));
    }
}

// At the base both factors are zero exactly, for any shape.
void TestCedimenti::fattoriAllaBase() {
    for (double M : {1.0, 1.5, 10.0}) {
        QCOMPARE(steinbrennerI1(M, 0), 0.0);
        QCOMPARE(steinbrennerI2(M, 0), 0.0);
    }
}

// Newmark's chart (and Fadum's corner factor 0.084 four times): under the centre of a square
// of side B, at z = B, about 0.336 q. Holl with bc -l: 4 q/(2 pi) (a(a b/(z R3))
// + a b z/R3 (1/R1^2 + 1/R2^2)), a = b = 1, z = 2, q = 1: 0.336107580693596825332.
void TestCedimenti::tensioneNewmark() {
    const double sigma = tensioneVerticaleCentro(1, 2, 2, 2);
    QVERIFY(comeStampato(sigma, 0.336, 3));
    QCOMPARE(sigma, 0.336107580693596825332);
    // The same ratio for any size and pressure.
    QCOMPARE(tensioneVerticaleCentro(15000, 5, 5, 5), 15000 * 0.336107580693596825332);
    // Just under the base the whole pressure.
    QVERIFY(std::fabs(tensioneVerticaleCentro(15000, 2, 3, 1e-7) - 15000) < 1e-2);
}

// Expected shares with bc -l (scale=40), b = B/2, M = L/B, E and Eed in daN/cm2 (x 10^4):
//   elastic: 4 q b (1 - nu^2)/(E 10^4) (Is(z2/b) - Is(z1/b)), Is = I1 + (1-2nu)/(1-nu) I2,
//     each layer with its own nu at both of its ends;
//   oedometric: sum over n = ceil(h/0.1) slices of 4 corner(q, L/2, B/2, zmid) dz/(Eed 10^4).
// One layer: B 2, L 3, q 10000, h 4, E 100, nu 0.3, Eed 150 (40 slices).
// Three layers: typed B 4, L 2.5, so B 2.5, L 4; q 15000; h 1, 2.32, 3 (10, 24 and 30
// slices: 2.32/0.1 is 23.2); E 80, 150, 300; nu 0.25, 0.35, 0.2; Eed 60, 120, 250.
void TestCedimenti::profili_data() {
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("q");
    QTest::addColumn<QList<double>>("h");
    QTest::addColumn<QList<double>>("E");
    QTest::addColumn<QList<double>>("nu");
    QTest::addColumn<QList<double>>("Eed");
    QTest::addColumn<QList<double>>("elastico");
    QTest::addColumn<QList<double>>("edometrico");
    QTest::addColumn<double>("totaleElastico");
    QTest::addColumn<double>("totaleEdometrico");

    QTest::newRow("one layer") << 2.0 << 3.0 << 10000.0 << QList<double>{4} << QList<double>{100}
                               << QList<double>{0.3} << QList<double>{150}
                               << QList<double>{0.0176776010889196226884}
                               << QList<double>{0.0135711537483041449800}
                               << 0.0176776010889196226884 << 0.0135711537483041449800;
    QTest::newRow("three layers, sides typed long first")
        << 4.0 << 2.5 << 15000.0 << QList<double>{1, 2.32, 3} << QList<double>{80, 150, 300}
        << QList<double>{0.25, 0.35, 0.2} << QList<double>{60, 120, 250}
        << QList<double>{0.0139547251521613101072, 0.0115210229754465115351,
                         0.00281371379101938176589}
        << QList<double>{0.0239517606923742950340, 0.0156988516860997018603,
                         0.00329072324270739964654}
        << 0.0282894619186272034082 << 0.0429413356211813965409;
}

void TestCedimenti::profili() {
    QFETCH(double, B);
    QFETCH(double, L);
    QFETCH(double, q);
    QFETCH(QList<double>, h);
    QFETCH(QList<double>, E);
    QFETCH(QList<double>, nu);
    QFETCH(QList<double>, Eed);
    QFETCH(QList<double>, elastico);
    QFETCH(QList<double>, edometrico);
    QFETCH(double, totaleElastico);
    QFETCH(double, totaleEdometrico);

    const std::vector<Strato> s = strati(h, E, nu, Eed);
    const RisultatoCedimenti r = cedimenti({B, L, q, s});
    QVERIFY(!r.errore.presente());
    QCOMPARE(r.B, std::min(B, L));
    QCOMPARE(r.L, std::max(B, L));
    QCOMPARE(r.numeroStrati, s.size());
    QVERIFY(!r.nessunIncremento);
    QVERIFY(!r.profonditaInsufficiente);
    QVERIFY(r.elastico.calcolato);
    QVERIFY(r.edometrico.calcolato);
    for (qsizetype i = 0; i < h.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        QCOMPARE(r.elastico.perStrato[k], elastico[i]);
        QCOMPARE(r.edometrico.perStrato[k], edometrico[i]);
    }
    QCOMPARE(r.elastico.totale, totaleElastico);
    QCOMPARE(r.edometrico.totale, totaleEdometrico);
}

// No net pressure, no settlement: both methods give 0, even with moduli missing.
void TestCedimenti::nessunIncremento_data() {
    QTest::addColumn<double>("q");
    QTest::newRow("q net zero") << 0.0;
    QTest::newRow("q net below zero") << -500.0;
}

void TestCedimenti::nessunIncremento() {
    QFETCH(double, q);
    const std::vector<Strato> s{strato(1, qQNaN(), 0.3, 60), strato(3, 100, 0.3, qQNaN())};
    const RisultatoCedimenti r = cedimenti({2, 3, q, s});
    QVERIFY(!r.errore.presente());
    QVERIFY(r.nessunIncremento);
    for (const CedimentoMetodo* m : {&r.elastico, &r.edometrico}) {
        QVERIFY(m->calcolato);
        QCOMPARE(m->totale, 0.0);
        QCOMPARE(m->perStrato[0], 0.0);
        QCOMPARE(m->perStrato[1], 0.0);
    }
}

// A value missing in one layer leaves that method out for the whole profile, and names the
// first such layer; the other method is as in the full three-layer profile.
void TestCedimenti::moduloMancante_data() {
    QTest::addColumn<int>("strato");
    QTest::addColumn<int>("campo");
    QTest::addColumn<bool>("elastico"); // the method left out
    QTest::newRow("no E in the second layer") << 1 << int(CampoCedimenti::E) << true;
    QTest::newRow("no nu in the first layer") << 0 << int(CampoCedimenti::nu) << true;
    QTest::newRow("no Eed in the third layer") << 2 << int(CampoCedimenti::Eed) << false;
}

void TestCedimenti::moduloMancante() {
    QFETCH(int, strato);
    QFETCH(int, campo);
    QFETCH(bool, elastico);
    std::vector<Strato> s = treStrati();
    Strato& senza = s[static_cast<std::size_t>(strato)];
    switch (CampoCedimenti(campo)) {
    case CampoCedimenti::E:
        senza.E.reset();
        break;
    case CampoCedimenti::nu:
        senza.nu.reset();
        break;
    default:
        senza.Eed.reset();
    }
    // Missing the same value in a deeper layer too: the first is named.
    if (strato < 2) {
        Strato& ultimo = s[2];
        (elastico ? ultimo.E : ultimo.Eed).reset();
    }
    const RisultatoCedimenti r = cedimenti({4, 2.5, 15000, s});
    QVERIFY(!r.errore.presente());
    const CedimentoMetodo& fuori = elastico ? r.elastico : r.edometrico;
    const CedimentoMetodo& dentro = elastico ? r.edometrico : r.elastico;
    QVERIFY(!fuori.calcolato);
    QVERIFY(qIsNaN(fuori.totale));
    QCOMPARE(int(fuori.mancante), campo);
    QCOMPARE(fuori.stratoMancante, static_cast<std::size_t>(strato));
    QVERIFY(dentro.calcolato);
    QCOMPARE(int(dentro.mancante), int(CampoCedimenti::nessuno));
    QCOMPARE(dentro.totale, elastico ? 0.0429413356211813965409 : 0.0282894619186272034082);
}

// The note when the layers end less than 2B below the base, B the shorter side.
void TestCedimenti::profondita_data() {
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("L");
    QTest::addColumn<QList<double>>("h");
    QTest::addColumn<bool>("nota");
    QTest::newRow("3.9 m under B 2") << 2.0 << 3.0 << QList<double>{3.9} << true;
    QTest::newRow("4 m under B 2 reach 2B") << 2.0 << 3.0 << QList<double>{4} << false;
    QTest::newRow("two layers reaching 2B") << 2.0 << 3.0 << QList<double>{1.5, 2.5} << false;
    QTest::newRow("two layers short of 2B") << 2.0 << 3.0 << QList<double>{1.5, 2.4} << true;
    QTest::newRow("sides typed long first: 2B of the shorter")
        << 5.0 << 2.0 << QList<double>{4} << false;
}

void TestCedimenti::profondita() {
    QFETCH(double, B);
    QFETCH(double, L);
    QFETCH(QList<double>, h);
    QFETCH(bool, nota);
    std::vector<Strato> s;
    for (double spessore : h) {
        s.push_back(strato(spessore, 100, 0.3, 150));
    }
    const RisultatoCedimenti r = cedimenti({B, L, 10000, s});
    QVERIFY(!r.errore.presente());
    QCOMPARE(r.profonditaInsufficiente, nota);
    QVERIFY(r.elastico.calcolato && r.edometrico.calcolato);
}

// Each unusable value is named by field, layer and fault, and nothing is computed.
void TestCedimenti::datiNonValidi_data() {
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("strati");           // how many copies of the valid layer
    QTest::addColumn<int>("guasto");           // the layer changed
    QTest::addColumn<QList<double>>("valori"); // its h, E, nu, Eed
    QTest::addColumn<int>("campo");
    QTest::addColumn<int>("difetto");

    using C = CampoCedimenti;
    using D = DifettoDato;
    const double inf = qInf();
    const double nan = qQNaN();
    const QList<double> buono{1, 100, 0.3, 150};
    auto riga = [&](const char* nome, double B, double L, double q, int n, int guasto,
                    QList<double> valori, C campo, D difetto) {
        QTest::newRow(nome) << B << L << q << n << guasto << valori << int(campo) << int(difetto);
    };
    riga("no layers", 2, 3, 1e4, 0, 0, buono, C::strati, D::nessunoStrato);
    riga("21 layers", 2, 3, 1e4, 21, 0, buono, C::strati, D::troppiStrati);
    riga("B zero", 0, 3, 1e4, 3, 0, buono, C::B, D::nonPositivo);
    riga("B NaN", nan, 3, 1e4, 3, 0, buono, C::B, D::nonFinito);
    riga("L below zero", 2, -3, 1e4, 3, 0, buono, C::L, D::nonPositivo);
    riga("L infinite", 2, inf, 1e4, 3, 0, buono, C::L, D::nonFinito);
    riga("q NaN", 2, 3, nan, 3, 0, buono, C::qNetta, D::nonFinito);
    riga("q infinite", 2, 3, -inf, 3, 0, buono, C::qNetta, D::nonFinito);
    riga("h zero in layer 1", 2, 3, 1e4, 3, 0, {0, 100, 0.3, 150}, C::h, D::nonPositivo);
    riga("h below zero in layer 3", 2, 3, 1e4, 3, 2, {-1, 100, 0.3, 150}, C::h, D::nonPositivo);
    riga("h infinite in layer 2", 2, 3, 1e4, 3, 1, {inf, 100, 0.3, 150}, C::h, D::nonFinito);
    riga("h NaN in layer 2", 2, 3, 1e4, 3, 1, {nan, 100, 0.3, 150}, C::h, D::nonFinito);
    // A layer of 1e12 m would be 1e13 slices.
    riga("h 1e12 in layer 2", 2, 3, 1e4, 3, 1, {1e12, 100, 0.3, 150}, C::h, D::troppoSpesso);
    riga("h just over 1000 m", 2, 3, 1e4, 3, 1, {1000.001, 100, 0.3, 150}, C::h, D::troppoSpesso);
    riga("E zero in layer 2", 2, 3, 1e4, 3, 1, {1, 0, 0.3, 150}, C::E, D::nonPositivo);
    riga("E below zero in layer 3", 2, 3, 1e4, 3, 2, {1, -5, 0.3, 150}, C::E, D::nonPositivo);
    riga("E infinite in layer 1", 2, 3, 1e4, 3, 0, {1, inf, 0.3, 150}, C::E, D::nonFinito);
    riga("nu below zero in layer 2", 2, 3, 1e4, 3, 1, {1, 100, -0.1, 150}, C::nu, D::fuoriCampo);
    riga("nu 0.5 in layer 2", 2, 3, 1e4, 3, 1, {1, 100, 0.5, 150}, C::nu, D::fuoriCampo);
    riga("nu infinite in layer 3", 2, 3, 1e4, 3, 2, {1, 100, inf, 150}, C::nu, D::nonFinito);
    riga("Eed zero in layer 3", 2, 3, 1e4, 3, 2, {1, 100, 0.3, 0}, C::Eed, D::nonPositivo);
    riga("Eed infinite in layer 1", 2, 3, 1e4, 3, 0, {1, 100, 0.3, inf}, C::Eed, D::nonFinito);
    riga("bad values with no pressure", 2, 3, 0, 3, 1, {1, -5, 0.3, 150}, C::E, D::nonPositivo);
}

void TestCedimenti::datiNonValidi() {
    QFETCH(double, B);
    QFETCH(double, L);
    QFETCH(double, q);
    QFETCH(int, strati);
    QFETCH(int, guasto);
    QFETCH(QList<double>, valori);
    QFETCH(int, campo);
    QFETCH(int, difetto);

    std::vector<Strato> s(static_cast<std::size_t>(strati), strato(1, 100, 0.3, 150));
    if (strati > 0) {
        Strato& g = s[static_cast<std::size_t>(guasto)];
        g.h = valori[0];
        g.E = valori[1];
        g.nu = valori[2];
        g.Eed = valori[3];
        // A later fault is not the one told.
        if (guasto + 1 < strati) {
            s[static_cast<std::size_t>(guasto) + 1].h = -1;
        }
    }
    const RisultatoCedimenti r = cedimenti({B, L, q, s});
    QVERIFY(r.errore.presente());
    QCOMPARE(int(r.errore.campo), campo);
    QCOMPARE(int(r.errore.difetto), difetto);
    QCOMPARE(r.errore.strato, static_cast<std::size_t>(guasto));
    QVERIFY(!r.nessunIncremento);
    QVERIFY(!r.profonditaInsufficiente);
    for (const CedimentoMetodo* m : {&r.elastico, &r.edometrico}) {
        QVERIFY(!m->calcolato);
        QVERIFY(qIsNaN(m->totale));
    }
}

// Twenty layers are the most there can be; each takes its share. Twenty copies of the
// one-layer case's soil, 0.2 m each, add up to that case (h 4 under B 2, L 3): the elastic
// shares telescope to the same Is difference, and each 0.2 m cuts into the same two slices
// as 0.1 m steps of the single 4 m layer. The elastic shares grow before they shrink (near
// the base the horizontal stresses hold the vertical strain back); with bc -l, the first
// three 0.2 m: 0.00115605666765486488956, 0.00135227882292693453434,
// 0.00146313184741072110517. Holl's stress only decreases with depth.
void TestCedimenti::ventiStrati() {
    const std::vector<Strato> s(stratiMassimi, strato(0.2, 100, 0.3, 150));
    const RisultatoCedimenti r = cedimenti({2, 3, 10000, s});
    QVERIFY(!r.errore.presente());
    QCOMPARE(r.numeroStrati, stratiMassimi);
    QCOMPARE(r.elastico.totale, 0.0176776010889196226884);
    QCOMPARE(r.edometrico.totale, 0.0135711537483041449800);
    QCOMPARE(r.elastico.perStrato[0], 0.00115605666765486488956);
    QCOMPARE(r.elastico.perStrato[1], 0.00135227882292693453434);
    QCOMPARE(r.elastico.perStrato[2], 0.00146313184741072110517);
    for (std::size_t i = 0; i + 1 < stratiMassimi; ++i) {
        QVERIFY(r.edometrico.perStrato[i] > r.edometrico.perStrato[i + 1]);
    }
}

// s (m) against s_amm (mm): s/s_amm, verified up to 1 included.
void TestCedimenti::confronto_data() {
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("sAmm");
    QTest::addColumn<int>("esito");
    QTest::addColumn<double>("rapporto");
    using E = EsitoConfronto;
    QTest::newRow("25 mm against 25 mm") << 0.025 << 25.0 << int(E::verificato) << 1.0;
    QTest::newRow("17.7 mm against 25 mm") << 0.0177 << 25.0 << int(E::verificato) << 0.708;
    QTest::newRow("25.1 mm against 25 mm") << 0.0251 << 25.0 << int(E::nonVerificato) << 1.004;
    QTest::newRow("no settlement") << 0.0 << 25.0 << int(E::verificato) << 0.0;
    QTest::newRow("settlement not computed")
        << qQNaN() << 25.0 << int(E::cedimentoNonCalcolato) << qQNaN();
    QTest::newRow("admissible zero") << 0.01 << 0.0 << int(E::ammissibileNonValido) << qQNaN();
    QTest::newRow("admissible infinite")
        << 0.01 << qInf() << int(E::ammissibileNonValido) << qQNaN();
}

void TestCedimenti::confronto() {
    QFETCH(double, s);
    QFETCH(double, sAmm);
    QFETCH(int, esito);
    QFETCH(double, rapporto);
    const ConfrontoCedimento c = confrontaCedimento(s, sAmm);
    QCOMPARE(int(c.esito), esito);
    if (qIsNaN(rapporto)) {
        QVERIFY(qIsNaN(c.rapporto));
    } else {
        QCOMPARE(c.rapporto, rapporto);
    }
}

QTEST_APPLESS_MAIN(TestCedimenti)
#include "test_cedimenti.moc"
