#include "esercizio.h"
#include "verifica_esempio.h"

#include <QTest>
#include <cmath>
#include <vector>

using namespace zolbrena;
using zolbrena::prova::terrenoEsempio;

namespace {

using C = CombinazioneEsercizio;
using Esito = EsitoConfronto;

Strato strato(double h, std::optional<double> E, std::optional<double> nu,
              std::optional<double> Eed) {
    return {h, E, nu, Eed};
}

// The profile of test_cedimenti: h 1, 2.32, 3; E 80, 150, 300; nu 0.25, 0.35, 0.2;
// Eed 60, 120, 250.
std::vector<Strato> treStrati() {
    return {strato(1, 80, 0.25, 60), strato(2.32, 150, 0.35, 120), strato(3, 300, 0.2, 250)};
}

// The worked example's footing, B 2 x L 3 x D 1, gamma 1800, with the given actions.
struct Caso {
    StatoCalcolo dati = terrenoEsempio();
    DatiVerifica d;
    std::vector<Strato> strati{strato(4, 100, 0.3, 150)};
    double sAmm = 15;
};

DatiVerifica azioni(double G1k, double G2k, double Qk) {
    DatiVerifica d;
    d.azioni.G1k = G1k;
    d.azioni.G2k = G2k;
    d.azioni.Qk = Qk;
    return d;
}

RisultatoEsercizio esegui(const Caso& c) {
    return esercizio(c.dati, c.d, verifica(c.dati, c.d), c.strati, c.sAmm);
}

// Expected shares and totals with bc -l (scale=40), q the combination's q_net, b = B/2,
// M = L/B, E and Eed in daN/cm2 (x 10^4):
//   elastic: 4 q b (1 - nu^2)/(E 10^4) (Is(z2/b) - Is(z1/b)), Is = I1 + (1-2nu)/(1-nu) I2;
//   oedometric: sum over n = ceil(h/0.1) slices of 4 corner(q, L/2, B/2, zmid) dz/(Eed 10^4),
//   corner(q, a, b, z) = q/(2 pi) (a(a b/(z R3)) + a b z/R3 (1/(a^2+z^2) + 1/(b^2+z^2))).
// (The formulas of test_cedimenti; at q_net 10000 and 15000 they give its figures.)
//   one layer, h 4, E 100, nu 0.3, Eed 150 under 2 x 3:
//     q 10000:            elastic .0176776010889196226884, oedometric .0135711537483041449800
//     q 8833.333...:      elastic .0156152142952123333748, oedometric .0119878524776686613990
//     q 9333.333...:      elastic .0164990943496583145092, oedometric .0126664101650838686480
//   three layers under 2.5 x 4:
//     q 15000: elastic .0282894619186272034082, oedometric .0429413356211813965409
//     q 12200: elastic .0230087623604834587720, oedometric .0349256196385608691866
//              elastic shares .0113498431237578655539, .0093704320200298293818,
//                             .0022884872166957638363
//              oedometric shares .0194807653631310932944, .0127683993713610908464,
//                                .0026764549040686850459

} // namespace

class TestEsercizio : public QObject {
    Q_OBJECT

private slots:
    void combinazioni_data();
    void combinazioni();
    void treStratiPerStrato();
    void nessunIncremento();
    void moduloMancante();
    void profondita_data();
    void profondita();
    void rifiuti_data();
    void rifiuti();
};

void TestEsercizio::combinazioni_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<double>("peso");
    QTest::addColumn<double>("U");
    QTest::addColumn<double>("q");
    QTest::addColumn<QList<double>>("V");
    QTest::addColumn<QList<double>>("qNetta");
    QTest::addColumn<QList<double>>("elastico"); // m
    QTest::addColumn<QList<double>>("edometrico");
    QTest::addColumn<QList<int>>("esiti"); // elastic rara, oedometric rara, then quasi-permanent

    // W = 2*3*1*2000 = 12000, q' = 1800*1 = 1800;
    // rara V = 40000 + 12000 + 8800 + 10000 = 70800, q_net = 70800/6 - 1800 = 10000;
    // quasi-permanent V = 40000 + 12000 + 8800 + 0.3*10000 = 63800, q_net = 63800/6 - 1800.
    // Against 15 mm: 17.68, 13.57; 15.62, 11.99 mm.
    const QList<int> unoEsiti{int(Esito::nonVerificato), int(Esito::verificato),
                              int(Esito::nonVerificato), int(Esito::verificato)};
    QTest::newRow("one layer") << 0 << 12000.0 << 0.0 << 1800.0 << QList<double>{70800, 63800}
                               << QList<double>{10000, 63800.0 / 6 - 1800}
                               << QList<double>{0.0176776010889196226884, 0.0156152142952123333748}
                               << QList<double>{0.0135711537483041449800, 0.0119878524776686613990}
                               << unoEsiti;
    // The same with eccentricities: the load is taken as centred.
    QTest::newRow("one layer, eccentric")
        << 1 << 12000.0 << 0.0 << 1800.0 << QList<double>{70800, 63800}
        << QList<double>{10000, 63800.0 / 6 - 1800}
        << QList<double>{0.0176776010889196226884, 0.0156152142952123333748}
        << QList<double>{0.0135711537483041449800, 0.0119878524776686613990} << unoEsiti;
    // Typed 4 x 2.5, W typed 20000, q' 1800: rara V = 100000 + 20000 + 8000 + 40000 = 168000,
    // q_net = 168000/10 - 1800 = 15000; quasi-permanent V = 128000 + 0.3*40000 = 140000,
    // q_net = 14000 - 1800 = 12200. Against 30 mm: 28.29, 42.94; 23.01, 34.93 mm.
    QTest::newRow("three layers") << 2 << 20000.0 << 0.0 << 1800.0 << QList<double>{168000, 140000}
                                  << QList<double>{15000, 12200}
                                  << QList<double>{0.0282894619186272034082,
                                                   0.0230087623604834587720}
                                  << QList<double>{0.0429413356211813965409,
                                                   0.0349256196385608691866}
                                  << QList<int>{int(Esito::verificato), int(Esito::nonVerificato),
                                                int(Esito::verificato), int(Esito::nonVerificato)};
    // zw 0.5, gammaSat 2000: U = 981*0.5*6 = 2943, q' = 1800*0.5 + (2000-981)*0.5 = 1409.5;
    // rara V = 40000 + 12000 + 9400 + 10000 = 71400, q_net = (71400-2943)/6 - 1409.5 = 10000;
    // psi2 0.6: V = 67400, q_net = (67400-2943)/6 - 1409.5 = 9333.333...
    // Against 15 mm: 17.68, 13.57; 16.50, 12.67 mm.
    QTest::newRow("water table") << 3 << 12000.0 << 2943.0 << 1409.5 << QList<double>{71400, 67400}
                                 << QList<double>{10000, (67400.0 - 2943) / 6 - 1409.5}
                                 << QList<double>{0.0176776010889196226884,
                                                  0.0164990943496583145092}
                                 << QList<double>{0.0135711537483041449800,
                                                  0.0126664101650838686480}
                                 << unoEsiti;
}

Caso casoDellaTavola(int i) {
    Caso c;
    switch (i) {
    case 0:
        c.d = azioni(40000, 8800, 10000);
        break;
    case 1:
        c.dati = terrenoEsempio(0.3, 0.2);
        c.d = azioni(40000, 8800, 10000);
        break;
    case 2:
        c.dati.B = 4;
        c.dati.L = 2.5;
        c.d = azioni(100000, 8000, 40000);
        c.d.pesoDaGeometria = false;
        c.d.pesoFondazione = 20000;
        c.strati = treStrati();
        c.sAmm = 30;
        break;
    default:
        c.d = azioni(40000, 9400, 10000);
        c.d.faldaPresente = true;
        c.d.falda = {.zw = 0.5, .gammaSat = 2000};
        c.d.psi2 = 0.6;
    }
    return c;
}

void TestEsercizio::combinazioni() {
    QFETCH(int, caso);
    QFETCH(double, peso);
    QFETCH(double, U);
    QFETCH(double, q);
    QFETCH(QList<double>, V);
    QFETCH(QList<double>, qNetta);
    QFETCH(QList<double>, elastico);
    QFETCH(QList<double>, edometrico);
    QFETCH(QList<int>, esiti);

    const Caso c = casoDellaTavola(caso);
    const RisultatoEsercizio r = esegui(c);
    QCOMPARE(r.rifiuto, RifiutoEsercizio::nessuno);
    QVERIFY(r.calcolato());
    QCOMPARE(r.peso, peso);
    QCOMPARE(r.U, U);
    QCOMPARE(r.q, q);
    QCOMPARE(r.psi2, c.d.psi2);
    for (std::size_t k = 0; k < numeroCombinazioniEsercizio; ++k) {
        const auto i = static_cast<qsizetype>(k);
        const EsitoEsercizio& e = r.combinazioni[k];
        QCOMPARE(e.V, V[i]);
        QCOMPARE(e.qNetta, qNetta[i]);
        QVERIFY(!e.cedimenti.nessunIncremento);
        QVERIFY(!e.cedimenti.profonditaInsufficiente);
        QCOMPARE(e.cedimenti.elastico.totale, elastico[i]);
        QCOMPARE(e.cedimenti.edometrico.totale, edometrico[i]);
        QCOMPARE(int(e.elastico.esito), esiti[2 * i]);
        QCOMPARE(int(e.edometrico.esito), esiti[2 * i + 1]);
        // s/s_amm, s in mm.
        QCOMPARE(e.elastico.rapporto, elastico[i] * 1000 / c.sAmm);
        QCOMPARE(e.edometrico.rapporto, edometrico[i] * 1000 / c.sAmm);
    }
    QVERIFY(r.nonVerificato());
    QVERIFY(!r.verificato());
    QCOMPARE(&r[C::quasiPermanente], &r.combinazioni[1]);
}

// Each layer's share goes through as the settlements give it, at the combination's q_net.
void TestEsercizio::treStratiPerStrato() {
    const RisultatoEsercizio r = esegui(casoDellaTavola(2));
    const CedimentoMetodo& el = r[C::quasiPermanente].cedimenti.elastico;
    const CedimentoMetodo& ed = r[C::quasiPermanente].cedimenti.edometrico;
    const std::array<double, 3> elastico{0.0113498431237578655539, 0.0093704320200298293818,
                                         0.0022884872166957638363};
    const std::array<double, 3> edometrico{0.0194807653631310932944, 0.0127683993713610908464,
                                           0.0026764549040686850459};
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(el.perStrato[i], elastico[i]);
        QCOMPARE(ed.perStrato[i], edometrico[i]);
    }
}

// Weight typed 0, G1k 9000, Qk 1800: rara V = 10800, q_net = 10800/6 - 1800 = 0;
// quasi-permanent V = 9000 + 0.3*1800 = 9540, q_net = 9540/6 - 1800 = -210. Nothing settles
// whatever the moduli: the first layer has no E, so no elastic settlement on a real load.
void TestEsercizio::nessunIncremento() {
    Caso c;
    c.d = azioni(9000, 0, 1800);
    c.d.pesoDaGeometria = false;
    c.d.pesoFondazione = 0;
    c.strati = {strato(4, std::nullopt, 0.3, 150)};
    const RisultatoEsercizio r = esegui(c);
    QCOMPARE(r[C::rara].qNetta, 0.0);
    QCOMPARE(r[C::quasiPermanente].qNetta, -210.0);
    for (const EsitoEsercizio& e : r.combinazioni) {
        QVERIFY(e.cedimenti.nessunIncremento);
        QCOMPARE(e.cedimenti.elastico.totale, 0.0);
        QCOMPARE(e.cedimenti.edometrico.totale, 0.0);
        QCOMPARE(e.elastico.esito, Esito::verificato);
        QCOMPARE(e.edometrico.esito, Esito::verificato);
        QCOMPARE(e.elastico.rapporto, 0.0);
    }
    QVERIFY(r.verificato());
    QVERIFY(!r.nonVerificato());
}

// The three layers without Eed in the second: the oedometric method is computed for neither
// combination, and says which layer lacks it; the elastic one is as before.
void TestEsercizio::moduloMancante() {
    Caso c = casoDellaTavola(2);
    c.strati[1].Eed.reset();
    const RisultatoEsercizio r = esegui(c);
    QVERIFY(r.calcolato());
    const std::array<double, 2> elastico{0.0282894619186272034082, 0.0230087623604834587720};
    for (std::size_t k = 0; k < numeroCombinazioniEsercizio; ++k) {
        const EsitoEsercizio& e = r.combinazioni[k];
        QVERIFY(!e.cedimenti.edometrico.calcolato);
        QCOMPARE(e.cedimenti.edometrico.mancante, CampoCedimenti::Eed);
        QCOMPARE(e.cedimenti.edometrico.stratoMancante, std::size_t{1});
        QCOMPARE(e.edometrico.esito, Esito::cedimentoNonCalcolato);
        QCOMPARE(e.cedimenti.elastico.totale, elastico[k]);
        QCOMPARE(e.elastico.esito, Esito::verificato);
    }
    // What was compared passes: 28.29 and 23.01 mm against 30.
    QVERIFY(r.verificato());
}

void TestEsercizio::profondita_data() {
    QTest::addColumn<double>("h");
    QTest::addColumn<bool>("nota");
    QTest::addColumn<double>("elastico"); // rara, q_net 10000
    // bc as above, h 3.9 (39 slices): elastic .0175174222267536835736, oedometric .0134668...
    QTest::newRow("3.9 m under B 2") << 3.9 << true << 0.0175174222267536835736;
    QTest::newRow("4 m under B 2") << 4.0 << false << 0.0176776010889196226884;
}

// The layers reach less than 2B = 4 m below the base: the note, in both combinations.
void TestEsercizio::profondita() {
    QFETCH(double, h);
    QFETCH(bool, nota);
    QFETCH(double, elastico);
    Caso c = casoDellaTavola(0);
    c.strati[0].h = h;
    const RisultatoEsercizio r = esegui(c);
    QCOMPARE(r[C::rara].cedimenti.profonditaInsufficiente, nota);
    QCOMPARE(r[C::quasiPermanente].cedimenti.profonditaInsufficiente, nota);
    QCOMPARE(r[C::rara].cedimenti.elastico.totale, elastico);
}

void TestEsercizio::rifiuti_data() {
    QTest::addColumn<int>("guasto");
    QTest::addColumn<int>("rifiuto");
    QTest::newRow("negative action") << 0 << int(RifiutoEsercizio::verifica);
    QTest::newRow("psi2 above 1") << 1 << int(RifiutoEsercizio::psi2NonValido);
    QTest::newRow("psi2 NaN") << 2 << int(RifiutoEsercizio::psi2NonValido);
    QTest::newRow("s_amm 0") << 3 << int(RifiutoEsercizio::ammissibileNonValido);
    QTest::newRow("s_amm infinite") << 4 << int(RifiutoEsercizio::ammissibileNonValido);
    QTest::newRow("no layer") << 5 << int(RifiutoEsercizio::nessuno);
}

// A refusal computes nothing; no layer leaves the settlements' own refusal.
void TestEsercizio::rifiuti() {
    QFETCH(int, guasto);
    QFETCH(int, rifiuto);
    Caso c = casoDellaTavola(0);
    switch (guasto) {
    case 0:
        c.d.azioni.Qk = -1;
        break;
    case 1:
        c.d.psi2 = 1.01;
        break;
    case 2:
        c.d.psi2 = qQNaN();
        break;
    case 3:
        c.sAmm = 0;
        break;
    case 4:
        c.sAmm = qInf();
        break;
    default:
        c.strati.clear();
    }
    const RisultatoEsercizio r = esegui(c);
    QCOMPARE(int(r.rifiuto), rifiuto);
    QVERIFY(!r.calcolato());
    QVERIFY(!r.verificato());
    QVERIFY(!r.nonVerificato());
    for (const EsitoEsercizio& e : r.combinazioni) {
        QVERIFY(!e.cedimenti.elastico.calcolato);
        QCOMPARE(e.elastico.esito, Esito::cedimentoNonCalcolato);
    }
    if (guasto == 5) {
        QCOMPARE(r[C::rara].cedimenti.errore.difetto, DifettoDato::nessunoStrato);
    }
}

QTEST_APPLESS_MAIN(TestEsercizio)
#include "test_esercizio.moc"
