#include "calcolo.h"
#include "dimensionamento.h"
#include "verifica_esempio.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(zolbrena::StatoCalcolo)
Q_DECLARE_METATYPE(zolbrena::DatiVerifica)

using namespace zolbrena;
using zolbrena::prova::terrenoEsempio;

namespace {

constexpr auto comeInserita = LunghezzaL::comeInserita;
constexpr auto inProporzione = LunghezzaL::inProporzione;

// A soil of little friction under a deep footing: the depth factor falls as B grows, so the
// footing's own weight (computed from B, L and D) outgrows the resistance and the margin
// turns back. L 6 as entered, D 3, gamma 1800, phi 2 degrees, cohesion as given.
StatoCalcolo argillaProfonda(double c) {
    StatoCalcolo s = terrenoEsempio();
    s.L = 6;
    s.D = 3;
    s.phi = 2;
    s.c = c;
    return s;
}

// The worked example's footing and soil with the entered sides.
StatoCalcolo conLati(double B0, double L0) {
    StatoCalcolo s = terrenoEsempio();
    s.B = B0;
    s.L = L0;
    return s;
}

DatiVerifica conG1(double G1k) {
    DatiVerifica d;
    d.azioni.G1k = G1k;
    return d;
}

struct Scansione {
    int primo = 0;              // the first passing width in mm; 0 if none
    double minimo = qInf();     // the least governing Ed/Rd of the calculated widths
    bool passaAlLimite = false; // the widest width passes
};

// Every millimetre from 1 mm to the limit, by brute force. A width passes when every check
// passes and each eccentricity is at most a third of its side.
Scansione alMillimetro(const StatoCalcolo& dati, const DatiVerifica& d, LunghezzaL modo,
                       int limiteMm) {
    Scansione s;
    StatoCalcolo prova = dati;
    for (int mm = 1; mm <= limiteMm; ++mm) {
        const Lati lati = latiPer(dati, modo, mm / 1000.0);
        prova.B = lati.B;
        prova.L = lati.L;
        const RisultatoVerifica r = verifica(prova, d);
        const bool passa = r.verificata() && 3 * dati.eB <= lati.B && 3 * dati.eL <= lati.L;
        if (passa && s.primo == 0) {
            s.primo = mm;
        }
        if (r.calcolata()) {
            s.minimo = std::min(s.minimo, r.combinazioni[r.governante].rapporto);
        }
        s.passaAlLimite = passa;
    }
    return s;
}

} // namespace

class TestDimensionamento : public QObject {
    Q_OBJECT

private slots:
    void latiProvati_data();
    void latiProvati();
    void limite_data();
    void limite();
    void controScansioneAlMillimetro_data();
    void controScansioneAlMillimetro();
    void entroUnTerzo();
    void nessunaNelTerzo();
    void rifiutoDelCalcoloAOgniLarghezza();
    void terrenoCheNonSostiene();
    void rifiutoDeiDati();
    void breveTermineAPhiNullo();
    void terzoConIMomenti();
    void serieSuDueRegimi_data();
    void serieSuDueRegimi();
    void latiNonValidi_data();
    void latiNonValidi();
    void intervallo_data();
    void intervallo();
    void serie();
    void serieVuota();
};

void TestDimensionamento::latiProvati_data() {
    QTest::addColumn<double>("B0");
    QTest::addColumn<double>("L0");
    QTest::addColumn<int>("modo");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("L");
    QTest::newRow("as entered, not whole centimetres")
        << 2.0 << 3.333 << int(comeInserita) << 1.23 << 3.333;
    // 1.23 * 3 / 2 = 1.845, rounded up.
    QTest::newRow("in proportion, rounded up") << 2.0 << 3.0 << int(inProporzione) << 1.23 << 1.85;
    // 0.7 * 3 / 2 = 1.05 exactly in decimals, 1.0500000000000000444 in binary.
    QTest::newRow("in proportion, a whole centimetre stays")
        << 2.0 << 3.0 << int(inProporzione) << 0.7 << 1.05;
    QTest::newRow("in proportion, the entered width")
        << 2.0 << 3.0 << int(inProporzione) << 2.0 << 3.0;
    // 2.1 * 1.1 / 0.7 = 3.3
    QTest::newRow("in proportion, 1.1 to 0.7") << 0.7 << 1.1 << int(inProporzione) << 2.1 << 3.3;
}

void TestDimensionamento::latiProvati() {
    QFETCH(double, B0);
    QFETCH(double, L0);
    QFETCH(int, modo);
    QFETCH(double, B);
    QFETCH(double, L);
    const Lati lati = latiPer(conLati(B0, L0), static_cast<LunghezzaL>(modo), B);
    QCOMPARE(lati.B, B);
    QCOMPARE(lati.L, L);
}

void TestDimensionamento::limite_data() {
    QTest::addColumn<double>("B0");
    QTest::addColumn<double>("L0");
    QTest::addColumn<int>("modo");
    QTest::addColumn<double>("limite");
    QTest::newRow("L as entered: up to L") << 2.0 << 3.0 << int(comeInserita) << 3.0;
    QTest::newRow("L as entered, a long one: up to 20 m")
        << 2.0 << 45.0 << int(comeInserita) << 20.0;
    QTest::newRow("L as entered, one centimetre") << 2.0 << 0.01 << int(comeInserita) << 0.01;
    QTest::newRow("in proportion: up to 20 m") << 2.0 << 3.0 << int(inProporzione) << 20.0;
    QTest::newRow("in proportion, the entered B above 20 m")
        << 30.0 << 30.0 << int(inProporzione) << 20.0;
}

void TestDimensionamento::limite() {
    QFETCH(double, B0);
    QFETCH(double, L0);
    QFETCH(int, modo);
    QFETCH(double, limite);
    QCOMPARE(larghezzaLimite(conLati(B0, L0), static_cast<LunghezzaL>(modo)), limite);
}

// The search finds what a brute-force scan at 1 mm finds, rounded up to the centimetre; where
// nothing passes, it names the check that fails at the width closest to passing.
void TestDimensionamento::controScansioneAlMillimetro_data() {
    QTest::addColumn<StatoCalcolo>("dati");
    QTest::addColumn<DatiVerifica>("azioni");
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("limiteMm");   // by hand: L as entered, or 20 m
    QTest::addColumn<bool>("torna");     // the widest width fails though a narrower one passes
    QTest::addColumn<int>("governante"); // where nothing passes; -1 where a width passes

    // Actions G1k, G2k, Qk, HG1k, HG2k, HQk; the footing's weight from B, L, D and 2000
    // daN/m3 unless typed.
    const DatiVerifica pesante{
        .azioni = {100000, 20000, 40000, 0, 0, 0}, .pesoDaGeometria = false, .attritoBase = 30};
    QTest::newRow("worked example, fails bearing at B 2, L as entered")
        << terrenoEsempio() << pesante << int(comeInserita) << 3000 << false << -1;
    QTest::newRow("worked example, fails bearing at B 2, L in proportion")
        << terrenoEsempio() << pesante << int(inProporzione) << 20000 << false << -1;
    // No width up to 2 eB = 1.2 m has an effective width.
    const DatiVerifica eccentrico{
        .azioni = {20000, 5000, 10000, 1000, 500, 1500}, .attritoBase = 25, .adesione = 300};
    QTest::newRow("eccentric: nothing below 2 eB, L as entered")
        << terrenoEsempio(0.6, 0.2) << eccentrico << int(comeInserita) << 3000 << false << -1;
    QTest::newRow("eccentric: nothing below 2 eB, L in proportion")
        << terrenoEsempio(0.6, 0.2) << eccentrico << int(inProporzione) << 20000 << false << -1;
    // The checks pass from about 1.1 m, but the resultant keeps within B/3 only from
    // 3 eB = 1.50 m.
    const DatiVerifica leggero{.azioni = {8000, 2000, 4000, 0, 0, 0}, .attritoBase = 30};
    QTest::newRow("eB 0.5: within a third from 1.50 m, L as entered")
        << terrenoEsempio(0.5) << leggero << int(comeInserita) << 3000 << false << -1;
    // Hd 9700 against Vd 5000 + 6000 B: too inclined for phi 30 below B = 1.97 m; sliding
    // passes from 2.25 m.
    const DatiVerifica spinta{.azioni = {5000, 0, 0, 4000, 0, 3000}, .attritoBase = 30};
    QTest::newRow("too inclined when narrow, then sliding governs")
        << terrenoEsempio() << spinta << int(comeInserita) << 3000 << false << -1;
    // Seismic sliding on S2's V = 10000 + 6000 B - 2000 resists V tan 30/1.1 against HE 8000:
    // from B = 1.207 m; the static checks, without a horizontal action, pass far sooner.
    const DatiVerifica sisma{.azioni = {10000, 0, 0, 0, 0, 0},
                             .attritoBase = 30,
                             .sismica = true,
                             .sisma = {.VE = 2000, .HE = 8000}};
    QTest::newRow("the seismic checks widen the footing")
        << terrenoEsempio() << sisma << int(comeInserita) << 3000 << false << -1;
    const DatiVerifica centrato{.azioni = {10000, 0, 0, 0, 0, 0}, .attritoBase = 2};
    QTest::newRow("the margin turns back: passes from about 1 m to about 4.4 m of 6")
        << argillaProfonda(2100) << centrato << int(comeInserita) << 6000 << true << -1;
    QTest::newRow("the margin turns back: a window of a few centimetres")
        << argillaProfonda(1989) << centrato << int(comeInserita) << 6000 << true << -1;
    QTest::newRow("nothing passes: bearing")
        << argillaProfonda(1000) << centrato << int(comeInserita) << 6000 << false
        << int(Combinazione::portanzaSfavorevole);
    // Typed weight, no adhesion: sliding resists 100000 tan 10 / 1.1 = 16030 against Hd
    // 30000 at every width.
    const DatiVerifica scivola{
        .azioni = {100000, 0, 0, 0, 0, 20000}, .pesoDaGeometria = false, .attritoBase = 10};
    QTest::newRow("nothing passes: sliding") << terrenoEsempio() << scivola << int(inProporzione)
                                             << 20000 << false << int(Combinazione::scorrimento);
}

void TestDimensionamento::controScansioneAlMillimetro() {
    QFETCH(StatoCalcolo, dati);
    QFETCH(DatiVerifica, azioni);
    QFETCH(int, modo);
    QFETCH(int, limiteMm);
    QFETCH(bool, torna);
    QFETCH(int, governante);
    const DatiVerifica& d = azioni;
    const auto m = static_cast<LunghezzaL>(modo);

    const RisultatoDimensionamento r = dimensiona(dati, d, m);
    const Scansione bruta = alMillimetro(dati, d, m, limiteMm);
    QCOMPARE(r.limite, limiteMm / 1000.0);
    QCOMPARE(bruta.passaAlLimite, !torna && governante < 0);
    if (governante < 0) {
        QVERIFY(bruta.primo > 0);
        QCOMPARE(r.esito, EsitoDimensionamento::trovata);
        QCOMPARE(r.lati.B, (bruta.primo + 9) / 10 / 100.0);
        QCOMPARE(r.lati.L, latiPer(dati, m, r.lati.B).L);
        QVERIFY(r.verifica.verificata());
        return;
    }
    QCOMPARE(bruta.primo, 0);
    QCOMPARE(r.esito, EsitoDimensionamento::nessunaVerificata);
    QCOMPARE(r.verifica.governante, static_cast<std::size_t>(governante));
    const double rapporto = r.verifica.combinazioni[r.verifica.governante].rapporto;
    QVERIFY(rapporto > 1);
    // Closest to passing: no millimetre does better by more than a trace.
    QVERIFY2(rapporto >= bruta.minimo && rapporto <= bruta.minimo * 1.001,
             qPrintable(QStringLiteral("%1 against %2").arg(rapporto).arg(bruta.minimo)));
}

// The checks alone would pass at 1.49 m; the resultant 0.5 m from the centre keeps within a
// third of B only from B = 3 * 0.5 = 1.50 m.
void TestDimensionamento::entroUnTerzo() {
    const DatiVerifica d{.azioni = {8000, 2000, 4000, 0, 0, 0}, .attritoBase = 30};
    const StatoCalcolo dati = terrenoEsempio(0.5);
    const RisultatoDimensionamento r = dimensiona(dati, d, comeInserita);
    QCOMPARE(r.esito, EsitoDimensionamento::trovata);
    QCOMPARE(r.lati.B, 1.5);
    QCOMPARE(r.verifica.lungoB, PosizioneRisultante::fuoriTerzoMedio);
    StatoCalcolo prima = dati;
    prima.B = 1.49;
    const RisultatoVerifica v = verifica(prima, d);
    QVERIFY(v.verificata());
    QCOMPARE(v.lungoB, PosizioneRisultante::oltreUnTerzo);
}

// eB 1.05 m keeps within B/3 only from B = 3 * 1.05 = 3.15 m, beyond the L = 3 m that
// bounds the widths with L kept as entered.
void TestDimensionamento::nessunaNelTerzo() {
    const DatiVerifica d{.azioni = {8000, 2000, 4000, 0, 0, 0}, .attritoBase = 30};
    const StatoCalcolo dati = terrenoEsempio(1.05);
    const RisultatoDimensionamento r = dimensiona(dati, d, comeInserita);
    QCOMPARE(r.esito, EsitoDimensionamento::nessunaNelTerzo);
    QVERIFY(r.verifica.verificata());
    QCOMPARE(r.verifica.lungoB, PosizioneRisultante::oltreUnTerzo);
    // The first width at which the checks pass.
    StatoCalcolo prima = dati;
    prima.B = r.lati.B - 0.01;
    QVERIFY(!verifica(prima, d).verificata());
    // In proportion the widths go on to 20 m.
    const RisultatoDimensionamento p = dimensiona(dati, d, inProporzione);
    QCOMPARE(p.esito, EsitoDimensionamento::trovata);
    QCOMPARE(p.lati.B, 3.15);
}

// phi 0 cannot be calculated at any width: the outcome carries the calculation's own refusal
// at the widest width, as the calculation window tells it.
void TestDimensionamento::rifiutoDelCalcoloAOgniLarghezza() {
    StatoCalcolo s = terrenoEsempio();
    s.phi = 0;
    const RisultatoDimensionamento r = dimensiona(s, conG1(10000), comeInserita);
    QCOMPARE(r.esito, EsitoDimensionamento::nessunaCalcolata);
    // The refusal told is the one at the entered sides, B 2 and L 3.
    QCOMPARE(r.lati.B, 2.0);
    QCOMPARE(r.lati.L, 3.0);
    StatoCalcolo finestra;
    const auto atteso = calcolo(
        {"2", "3", "1", "1800", "0", "0", "0", "0", "0", "13000", "0", "0", "3"}, finestra, '.');
    QVERIFY(!atteso.riuscito());
    QCOMPARE(r.verifica[Combinazione::portanzaSfavorevole].rifiutoCalcolo, atteso.rifiuto);
}

// Hd 1.5 * 12000 = 18000 on the favourable Vd 30000 (typed weight 0) is steeper than tan 30
// at every width: no ratio to come closest by, so the entered width says why.
void TestDimensionamento::terrenoCheNonSostiene() {
    const DatiVerifica d{
        .azioni = {30000, 0, 0, 0, 0, 12000}, .pesoDaGeometria = false, .attritoBase = 30};
    const RisultatoDimensionamento r = dimensiona(terrenoEsempio(), d, inProporzione);
    QCOMPARE(r.esito, EsitoDimensionamento::nessunaSostenuta);
    QCOMPARE(r.lati.B, 2.0);
    QCOMPARE(r.lati.L, 3.0);
    QCOMPARE(r.verifica.governante, std::size_t(Combinazione::portanzaFavorevole));
    QCOMPARE(r.verifica[Combinazione::portanzaFavorevole].rifiutoCalcolo.motivo,
             MotivoRifiuto::caricoInclinato);
}

void TestDimensionamento::rifiutoDeiDati() {
    DatiVerifica d = conG1(10000);
    d.azioni.HQk = -1;
    const RisultatoDimensionamento r = dimensiona(terrenoEsempio(), d, inProporzione);
    QCOMPARE(r.esito, EsitoDimensionamento::nessunaCalcolata);
    QCOMPARE(r.verifica.rifiuto, RifiutoVerifica::azioneNegativa);
}

void TestDimensionamento::latiNonValidi_data() {
    QTest::addColumn<double>("B0");
    QTest::addColumn<double>("L0");
    QTest::addColumn<int>("modo");
    QTest::newRow("L as entered below one centimetre") << 2.0 << 0.009 << int(comeInserita);
    QTest::newRow("L as entered not read") << 2.0 << qQNaN() << int(comeInserita);
    QTest::newRow("in proportion to a zero width") << 0.0 << 3.0 << int(inProporzione);
    QTest::newRow("in proportion to a negative length") << 2.0 << -3.0 << int(inProporzione);
    QTest::newRow("in proportion to an infinite width") << qInf() << 3.0 << int(inProporzione);
}

void TestDimensionamento::latiNonValidi() {
    QFETCH(double, B0);
    QFETCH(double, L0);
    QFETCH(int, modo);
    const StatoCalcolo s = conLati(B0, L0);
    const RisultatoDimensionamento r = dimensiona(s, conG1(10000), static_cast<LunghezzaL>(modo));
    QCOMPARE(r.esito, EsitoDimensionamento::latiNonValidi);
    QCOMPARE(r.limite, 0.0);
    QVERIFY(intervalloMargine(s, r).vuoto());
}

void TestDimensionamento::intervallo_data() {
    QTest::addColumn<int>("esito");
    QTest::addColumn<double>("trovata");
    QTest::addColumn<double>("inserita");
    QTest::addColumn<double>("limite");
    QTest::addColumn<double>("a");
    using E = EsitoDimensionamento;
    QTest::newRow("twice the smallest") << int(E::trovata) << 2.0 << 1.0 << 20.0 << 4.0;
    QTest::newRow("one and a half the entered") << int(E::trovata) << 1.2 << 2.0 << 20.0 << 3.0;
    QTest::newRow("within the limit") << int(E::trovata) << 2.0 << 2.0 << 3.0 << 3.0;
    QTest::newRow("entered width not read") << int(E::trovata) << 1.5 << qQNaN() << 20.0 << 3.0;
    QTest::newRow("none passes: to the limit")
        << int(E::nessunaVerificata) << 1.0 << 2.0 << 6.0 << 6.0;
    QTest::newRow("none calculated: to the limit")
        << int(E::nessunaCalcolata) << 3.0 << 2.0 << 3.0 << 3.0;
}

void TestDimensionamento::intervallo() {
    QFETCH(int, esito);
    QFETCH(double, trovata);
    QFETCH(double, inserita);
    QFETCH(double, limite);
    QFETCH(double, a);
    const StatoCalcolo s = conLati(inserita, 3);
    RisultatoDimensionamento r;
    r.esito = static_cast<EsitoDimensionamento>(esito);
    r.limite = limite;
    r.lati = {trovata, 3};
    const IntervalloLarghezze i = intervalloMargine(s, r);
    QCOMPARE(i.da, 0.0);
    QCOMPARE(i.a, a);
}

// Each point holds the verification's ratios at its width; a width the calculation refuses
// (here B <= 2 eB = 1.2 m) holds none.
void TestDimensionamento::serie() {
    const StatoCalcolo s = terrenoEsempio(0.6, 0.2);
    const DatiVerifica d{{20000, 5000, 10000, 1000, 500, 1500}, true, 2000, 0, 25, 300};
    const auto punti = serieMargine(s, d, inProporzione, {0.5, 2.5}, 8);
    // L = 1.5 B rounded up to the centimetre.
    const QList<double> B{0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5};
    const QList<double> L{1.13, 1.5, 1.88, 2.25, 2.63, 3.0, 3.38, 3.75};
    QCOMPARE(punti.size(), std::size_t{8});
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const auto j = static_cast<qsizetype>(i);
        QCOMPARE(punti[i].lati.B, B[j]);
        QCOMPARE(punti[i].lati.L, L[j]);
        StatoCalcolo prova = s;
        prova.B = punti[i].lati.B;
        prova.L = punti[i].lati.L;
        const RisultatoVerifica r = verifica(prova, d);
        for (std::size_t k = 0; k < numeroCombinazioni; ++k) {
            if (B[j] <= 1.2) {
                QVERIFY(qIsNaN(punti[i].rapporto[k]));
            } else {
                QVERIFY(r.combinazioni[k].calcolata());
                QCOMPARE(punti[i].rapporto[k], r.combinazioni[k].rapporto);
            }
        }
    }
}

void TestDimensionamento::serieVuota() {
    QVERIFY(serieMargine(terrenoEsempio(), conG1(10000), comeInserita, {0, 0}, 100).empty());
    QVERIFY(serieMargine(terrenoEsempio(), conG1(10000), comeInserita, {2, 1}, 100).empty());
}

// phi 0 with the short-term check: the drained checks are not run and the search runs on the
// undrained ones (at B 2, L 3 the first bearing check fails: ratio 1.169, test_verifica).
void TestDimensionamento::breveTermineAPhiNullo() {
    StatoCalcolo s = terrenoEsempio();
    s.phi = 0;
    DatiVerifica d{.azioni = {30000, 0, 0, 2000, 0, 0}, .pesoDaGeometria = false};
    d.nonDrenata = true;
    d.cu = 2000;
    const RisultatoDimensionamento r = dimensiona(s, d, inProporzione);
    QCOMPARE(r.esito, EsitoDimensionamento::trovata);
    QVERIFY(r.lati.B > 2);
    QVERIFY(!r.verifica.drenateEseguite);
    QVERIFY(r.verifica.verificata());
    StatoCalcolo prima = s;
    prima.B = r.lati.B - 0.01;
    prima.L = latiPer(s, inProporzione, prima.B).L;
    QVERIFY(!verifica(prima, d).verificata());
}

// A moment moves the resultant: MQB 10000, MBd 15000 on Vd 30000 in the favourable
// combinations puts it 0.5 m from the centre, within B/3 only from B = 1.5 m, whatever the
// checks say before.
void TestDimensionamento::terzoConIMomenti() {
    DatiVerifica d{.azioni = {30000, 0, 0, 0, 0, 0}, .pesoDaGeometria = false, .attritoBase = 30};
    d.azioni.MQBk = 10000;
    const RisultatoDimensionamento r = dimensiona(terrenoEsempio(), d, comeInserita);
    QCOMPARE(r.esito, EsitoDimensionamento::trovata);
    QVERIFY(r.lati.B >= 1.5);
    for (const EsitoCombinazione& c : r.verifica.combinazioni) {
        QVERIFY(c.lungoB != PosizioneRisultante::oltreUnTerzo);
    }
    QCOMPARE(r.verifica[Combinazione::portanzaFavorevole].eB, 0.5);
}

void TestDimensionamento::serieSuDueRegimi_data() {
    QTest::addColumn<double>("phi");
    QTest::newRow("both regimes") << 30.0;
    QTest::newRow("phi 0: the short term alone") << 0.0;
}

// The chart's line of a combination follows the larger of its drained and undrained ratios,
// the undrained alone where the drained checks are not run.
void TestDimensionamento::serieSuDueRegimi() {
    QFETCH(double, phi);
    StatoCalcolo s = terrenoEsempio();
    s.phi = phi;
    DatiVerifica d{.azioni = {30000, 0, 0, 2000, 0, 0}, .pesoDaGeometria = false};
    d.nonDrenata = true;
    d.cu = 2000;
    const auto punti = serieMargine(s, d, inProporzione, {1, 5}, 8);
    QCOMPARE(punti.size(), std::size_t{8});
    for (const PuntoMargine& p : punti) {
        StatoCalcolo prova = s;
        prova.B = p.lati.B;
        prova.L = p.lati.L;
        const RisultatoVerifica r = verifica(prova, d);
        for (std::size_t k = 0; k < numeroCombinazioni; ++k) {
            const double nonDrenato = r.nonDrenate[k].rapporto;
            QVERIFY(std::isfinite(nonDrenato));
            QCOMPARE(p.rapporto[k],
                     phi == 0 ? nonDrenato : std::max(r.combinazioni[k].rapporto, nonDrenato));
        }
    }
}

QTEST_APPLESS_MAIN(TestDimensionamento)
#include "test_dimensionamento.moc"
