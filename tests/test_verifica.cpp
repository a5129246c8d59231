#include "calcolo.h"
#include "stato_uguale.h"
#include "verifica.h"
#include "verifica_esempio.h"

#include <QTest>
#include <algorithm>

using namespace zolbrena;
using zolbrena::prova::stessoStato;
using zolbrena::prova::terrenoEsempio;

namespace {

// The worked example's footing and soil: B 2, L 3, D 1, gamma 1800, phi 30, c 0, no
// inclinations, with the given eccentricities.

// G1k 30000, horizontal HG1k, no weight, base friction 30 degrees: Vd 39000, 30000, 30000.
DatiVerifica trentamila(double HG1k = 0) {
    DatiVerifica d;
    d.azioni.G1k = 30000;
    d.azioni.HG1k = HG1k;
    d.pesoDaGeometria = false;
    d.attritoBase = 30;
    return d;
}

DatiVerifica conAzioni(QList<double> a, double peso, double delta, double adesione) {
    DatiVerifica d;
    d.azioni = {a[0], a[1], a[2], a[3], a[4], a[5]};
    d.pesoDaGeometria = qIsNaN(peso); // NaN: from B, L, D and the default unit weight
    d.pesoFondazione = d.pesoDaGeometria ? 0 : peso;
    d.attritoBase = delta;
    d.adesione = adesione;
    return d;
}

} // namespace

class TestVerifica : public QObject {
    Q_OBJECT

private slots:
    void combinazioni_data();
    void combinazioni();
    void pesoDellaFondazione();
    void terzoMedio_data();
    void terzoMedio();
    void nocciolo_data();
    void nocciolo();
    void rifiutoDelCalcolo();
    void caricoTroppoInclinatoInUnaCombinazione();
    void rifiutiDeiDati_data();
    void rifiutiDeiDati();
    void scorrimentoSenzaAzioni();
    void momenti_data();
    void momenti();
    void risultanteFuoriDallaBase_data();
    void risultanteFuoriDallaBase();
    void falda_data();
    void falda();
    void sottospintaPariAlCarico();
    void nonDrenata_data();
    void nonDrenata();
    void nonDrenataSuTerrenoInclinato();
    void nonDrenataConMomenti();
    void phiNulloConCu();
    void rifiutiDeiNuoviDati_data();
    void rifiutiDeiNuoviDati();
    void resistenzaNonFinita();
};

// Expected values computed apart with bc -l (scale=40) from the method's formulas, E =
// 2.7182818, on B' = B - 2eB, L' = L - 2eL:
//   Vd = gG1*(G1k + W) + gG2*G2k + gQ*Qk, Hd = gG1*HG1k + gG2*HG2k + gQ*HQk, with
//   (gG1, gG2, gQ) = (1.3, 1.5, 1.5) unfavourable, (1.0, 0.8, 0) favourable; horizontal
//   always unfavourable; vertical unfavourable in the first combination only;
//   Qlim from the limit-load formula with Qv = Vd, Qh = Hd (inclination factors with
//   tan d = Hd/Vd), Rd = Qlim*B'*L'/2.3, Ed = Vd;
//   sliding: Rd = (Vd*tan(delta) + ca*B'*L')/1.1, Ed = Hd; ratio Ed/Rd.
// Case by case (no eccentricity: B'L' = 6; Qlim without horizontal load 80925.5119534409):
//   fails bearing: Rd = 80925.5119534409*6/2.3 = 211110.031182889; 220000/Rd, 116000/Rd;
//     sliding 116000*tan(30)/1.1 = 60884.2102054514.
//   fails sliding: Qlim(39000, 12000) = 31778.2527260585 -> Rd 82899.7897201525;
//     Qlim(30000, 12000) = 22515.8508125817 -> Rd 58737.0021197782;
//     sliding 30000*tan(20)/1.1 = 9926.46093453279, 12000/that = 1.20889006456003.
//   favourable governs: the same with delta 30, ca 2000: (30000*tan(30) + 2000*6)/1.1
//     = 26655.0073415352.
//   weight from geometry, eB 0.1, eL 0.2: W = 2*3*1*2000 = 12000, B'L' = 1.8*2.6;
//     Qlim(64100, 4300) = 65428.7764099327 -> Rd 133133.336347167;
//     Qlim(36000, 4300) = 56540.8590861215 -> Rd 115048.356749152;
//     sliding (36000*tan(25) + 300*1.8*2.6)/1.1 = 16537.3415396181.
void TestVerifica::combinazioni_data() {
    QTest::addColumn<QList<double>>("azioni"); // G1k, G2k, Qk, HG1k, HG2k, HQk
    QTest::addColumn<double>("peso");          // typed weight, or NaN for B*L*D*2000
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("adesione");
    QTest::addColumn<double>("eB");
    QTest::addColumn<double>("eL");
    QTest::addColumn<QList<double>>("Vd");
    QTest::addColumn<QList<double>>("Hd");
    QTest::addColumn<QList<double>>("Rd");
    QTest::addColumn<QList<double>>("rapporto");
    QTest::addColumn<QString>("esiti"); // V verified, N not, per combination
    QTest::addColumn<int>("governante");

    QTest::newRow("fails bearing")
        << QList<double>{100000, 20000, 40000, 0, 0, 0} << 0.0 << 30.0 << 0.0 << 0.0 << 0.0
        << QList<double>{220000, 116000, 116000} << QList<double>{0, 0, 0}
        << QList<double>{211110.031182889200588, 211110.031182889200588, 60884.2102054514442573}
        << QList<double>{1.04211059402198290869, 0.549476495029772806401, 0} << "NVV" << 0;
    QTest::newRow("fails sliding, favourable bearing above unfavourable")
        << QList<double>{30000, 0, 0, 0, 0, 8000} << 0.0 << 20.0 << 0.0 << 0.0 << 0.0
        << QList<double>{39000, 30000, 30000} << QList<double>{12000, 12000, 12000}
        << QList<double>{82899.7897201525004048, 58737.0021197782387706, 9926.46093453279167321}
        << QList<double>{0.470447514181321334281, 0.510751296751970916481, 1.20889006456003380266}
        << "VVN" << 2;
    QTest::newRow("governed by the favourable combination")
        << QList<double>{30000, 0, 0, 0, 0, 8000} << 0.0 << 30.0 << 2000.0 << 0.0 << 0.0
        << QList<double>{39000, 30000, 30000} << QList<double>{12000, 12000, 12000}
        << QList<double>{82899.7897201525004048, 58737.0021197782387706, 26655.0073415352481230}
        << QList<double>{0.470447514181321334281, 0.510751296751970916481, 0.450196837173665402216}
        << "VVV" << 1;
    QTest::newRow("weight from the geometry, eccentric, adhesion")
        << QList<double>{20000, 5000, 10000, 1000, 500, 1500} << qQNaN() << 25.0 << 300.0 << 0.1
        << 0.2 << QList<double>{64100, 36000, 36000} << QList<double>{4300, 4300, 4300}
        << QList<double>{133133.336347167436756, 115048.356749151575768, 16537.3415396181357653}
        << QList<double>{0.481472197413039596295, 0.312911900849600635772, 0.260017608616114831383}
        << "VVV" << 0;
}

void TestVerifica::combinazioni() {
    QFETCH(QList<double>, azioni);
    QFETCH(double, peso);
    QFETCH(double, delta);
    QFETCH(double, adesione);
    QFETCH(double, eB);
    QFETCH(double, eL);
    QFETCH(QList<double>, Vd);
    QFETCH(QList<double>, Hd);
    QFETCH(QList<double>, Rd);
    QFETCH(QList<double>, rapporto);
    QFETCH(QString, esiti);
    QFETCH(int, governante);

    const RisultatoVerifica r =
        verifica(terrenoEsempio(eB, eL), conAzioni(azioni, peso, delta, adesione));
    QVERIFY(r.calcolata());
    for (qsizetype i = 0; i < 3; ++i) {
        const EsitoCombinazione& c = r.combinazioni[static_cast<std::size_t>(i)];
        QCOMPARE(c.Vd, Vd[i]);
        QCOMPARE(c.Hd, Hd[i]);
        QCOMPARE(c.Ed, i == 2 ? Hd[i] : Vd[i]);
        QCOMPARE(c.Rd, Rd[i]);
        QCOMPARE(c.rapporto, rapporto[i]);
        QCOMPARE(c.verificata(), esiti[i] == 'V');
        QCOMPARE(c.Bp, 2 - 2 * eB);
        QCOMPARE(c.Lp, 3 - 2 * eL);
    }
    QCOMPARE(r.governante, static_cast<std::size_t>(governante));
    QCOMPARE(r.verificata(), !esiti.contains('N'));
}

// The footing's weight enters as a G1 action: 1.3 times in the first combination, once in
// the others.
void TestVerifica::pesoDellaFondazione() {
    DatiVerifica d;
    d.azioni.G1k = 10000;
    d.pesoUnitario = 2500;
    RisultatoVerifica r = verifica(terrenoEsempio(), d);
    QCOMPARE(r.peso, 15000.0);                                  // 2*3*1*2500
    QCOMPARE(r[Combinazione::portanzaSfavorevole].Vd, 32500.0); // 1.3*(10000 + 15000)
    QCOMPARE(r[Combinazione::portanzaFavorevole].Vd, 25000.0);
    d.pesoDaGeometria = false;
    d.pesoFondazione = 4000;
    r = verifica(terrenoEsempio(), d);
    QCOMPARE(r.peso, 4000.0);
    QCOMPARE(r[Combinazione::portanzaSfavorevole].Vd, 18200.0); // 1.3*(10000 + 4000)
    QCOMPARE(r[Combinazione::scorrimento].Vd, 14000.0);
}

void TestVerifica::terzoMedio_data() {
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("eB");
    QTest::addColumn<double>("eL");
    QTest::addColumn<int>("lungoB");
    QTest::addColumn<int>("lungoL");
    using P = PosizioneRisultante;
    QTest::newRow("centred") << 2.0 << 0.0 << 0.0 << int(P::terzoMedio) << int(P::terzoMedio);
    QTest::newRow("eB = B/6 exactly is inside")
        << 3.0 << 0.5 << 0.0 << int(P::terzoMedio) << int(P::terzoMedio);
    QTest::newRow("eB beyond B/6")
        << 2.0 << 0.4 << 0.0 << int(P::fuoriTerzoMedio) << int(P::terzoMedio);
    QTest::newRow("eB = B/3 exactly is not beyond a third")
        << 3.0 << 1.0 << 0.0 << int(P::fuoriTerzoMedio) << int(P::terzoMedio);
    QTest::newRow("eB beyond B/3")
        << 2.0 << 0.7 << 0.0 << int(P::oltreUnTerzo) << int(P::terzoMedio);
    QTest::newRow("eL beyond L/6 (L 3)")
        << 2.0 << 0.0 << 0.6 << int(P::terzoMedio) << int(P::fuoriTerzoMedio);
    QTest::newRow("eL beyond L/3 (L 3)")
        << 2.0 << 0.1 << 1.1 << int(P::terzoMedio) << int(P::oltreUnTerzo);
}

void TestVerifica::terzoMedio() {
    QFETCH(double, B);
    QFETCH(double, eB);
    QFETCH(double, eL);
    QFETCH(int, lungoB);
    QFETCH(int, lungoL);
    StatoCalcolo s = terrenoEsempio(eB, eL);
    s.B = B;
    DatiVerifica d;
    d.azioni.G1k = 10000;
    const RisultatoVerifica r = verifica(s, d);
    QCOMPARE(int(r.lungoB), lungoB);
    QCOMPARE(int(r.lungoL), lungoL);
}

// With both eccentricities the base is all in compression only inside the rhombus with
// vertices at B/6 and L/6 (B 3, L 6 below: eB/3 + eL/6 <= 1/6, i.e. 2 eB + eL <= 1), even
// when each lies in its own middle third.
void TestVerifica::nocciolo_data() {
    QTest::addColumn<double>("eB");
    QTest::addColumn<double>("eL");
    QTest::addColumn<bool>("dentro");
    QTest::newRow("centred") << 0.0 << 0.0 << true;
    QTest::newRow("eB = B/6 alone is on the kern") << 0.5 << 0.0 << true;
    QTest::newRow("eL = L/6 alone is on the kern") << 0.0 << 1.0 << true;
    QTest::newRow("on the rhombus's side exactly") << 0.25 << 0.5 << true;
    QTest::newRow("just past the side") << 0.25 << 0.5078125 << false;
    QTest::newRow("each in its middle third, together outside") << 0.375 << 0.75 << false;
}

void TestVerifica::nocciolo() {
    QFETCH(double, eB);
    QFETCH(double, eL);
    QFETCH(bool, dentro);
    StatoCalcolo s = terrenoEsempio(eB, eL);
    s.B = 3;
    s.L = 6;
    DatiVerifica d;
    d.azioni.G1k = 10000;
    const RisultatoVerifica r = verifica(s, d);
    QCOMPARE(r.nelNocciolo, dentro);
    QCOMPARE(int(r.lungoB), int(PosizioneRisultante::terzoMedio));
    QCOMPARE(int(r.lungoL), int(PosizioneRisultante::terzoMedio));
}

// A refusal of the calculation reaches every combination as the calculation window tells it.
void TestVerifica::rifiutoDelCalcolo() {
    StatoCalcolo s = terrenoEsempio();
    s.phi = 0;
    DatiVerifica d;
    d.azioni.G1k = 10000;
    const RisultatoVerifica r = verifica(s, d);
    StatoCalcolo finestra;
    const auto atteso = calcolo(
        {"2", "3", "1", "1800", "0", "0", "0", "0", "0", "13000", "0", "0", "3"}, finestra, '.');
    QVERIFY(!atteso.riuscito());
    for (const EsitoCombinazione& c : r.combinazioni) {
        QVERIFY(!c.calcolata());
        QCOMPARE(c.rifiutoCalcolo, atteso.rifiuto);
        QVERIFY(!c.verificata());
    }
    QVERIFY(!r.calcolata());
    QVERIFY(!r.verificata());
    QCOMPARE(r.governante, numeroCombinazioni);
}

// Horizontal 18000 on the favourable 30000 is steeper than tan 30: the soil cannot carry that
// bearing check's load, a failed check that governs; 18000/39000 still computes, and sliding
// needs no inclination.
void TestVerifica::caricoTroppoInclinatoInUnaCombinazione() {
    const RisultatoVerifica r =
        verifica(terrenoEsempio(), conAzioni({30000, 0, 0, 0, 0, 12000}, 0, 30, 0));
    StatoCalcolo finestra;
    const auto atteso =
        calcolo({"2", "3", "1", "1800", "30", "0", "0", "0", "18000", "30000", "0", "0", "3"},
                finestra, '.');
    QVERIFY(!atteso.riuscito());
    QVERIFY(r[Combinazione::portanzaSfavorevole].calcolata());
    QCOMPARE(r[Combinazione::portanzaFavorevole].rifiutoCalcolo, atteso.rifiuto);
    QVERIFY(r[Combinazione::portanzaFavorevole].nonSostenuta());
    QVERIFY(!r[Combinazione::portanzaFavorevole].verificata());
    QVERIFY(r[Combinazione::scorrimento].calcolata());
    QVERIFY(r.calcolata());
    QVERIFY(r.nonVerificata());
    QVERIFY(!r.verificata());
    // Sliding: 18000 against 30000*tan(30)/1.1 = 15745.9164324443: 1.14315353299546; the
    // bearing check on 39000 gives 0.859678440833472 (Qlim(39000, 18000) = 17390.2232391750).
    QCOMPARE(r[Combinazione::scorrimento].rapporto, 1.14315353299545901373);
    QCOMPARE(r[Combinazione::portanzaSfavorevole].rapporto, 0.859678440833472448623);
    // The load the soil cannot carry governs, though sliding's ratio is larger.
    QCOMPARE(r.governante, std::size_t(1));
}

void TestVerifica::rifiutiDeiDati_data() {
    QTest::addColumn<QList<double>>("azioni");
    QTest::addColumn<double>("peso");
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("adesione");
    QTest::addColumn<int>("rifiuto");
    using R = RifiutoVerifica;
    QTest::newRow("negative G2k") << QList<double>{1000, -1, 0, 0, 0, 0} << 0.0 << 30.0 << 0.0
                                  << int(R::azioneNegativa);
    QTest::newRow("negative HQk") << QList<double>{1000, 0, 0, 0, 0, -5} << 0.0 << 30.0 << 0.0
                                  << int(R::azioneNegativa);
    QTest::newRow("negative typed weight")
        << QList<double>{1000, 0, 0, 0, 0, 0} << -0.5 << 30.0 << 0.0 << int(R::pesoNegativo);
    QTest::newRow("base friction 90") << QList<double>{1000, 0, 0, 0, 0, 0} << 0.0 << 90.0 << 0.0
                                      << int(R::attritoBaseFuoriCampo);
    QTest::newRow("negative base friction") << QList<double>{1000, 0, 0, 0, 0, 0} << 0.0 << -1.0
                                            << 0.0 << int(R::attritoBaseFuoriCampo);
    // The worked example's soil has phi 30 degrees.
    QTest::newRow("base friction 45 on phi 30")
        << QList<double>{1000, 0, 0, 0, 0, 0} << 0.0 << 45.0 << 0.0 << int(R::attritoBaseOltrePhi);
    QTest::newRow("base friction just above phi") << QList<double>{1000, 0, 0, 0, 0, 0} << 0.0
                                                  << 30.001 << 0.0 << int(R::attritoBaseOltrePhi);
    QTest::newRow("base friction equal to phi")
        << QList<double>{1000, 0, 0, 0, 0, 0} << 0.0 << 30.0 << 0.0 << int(R::nessuno);
    QTest::newRow("negative adhesion")
        << QList<double>{1000, 0, 0, 0, 0, 0} << 0.0 << 30.0 << -1.0 << int(R::adesioneNegativa);
    QTest::newRow("not a number") << QList<double>{qQNaN(), 0, 0, 0, 0, 0} << 0.0 << 30.0 << 0.0
                                  << int(R::azioneNegativa);
}

void TestVerifica::rifiutiDeiDati() {
    QFETCH(QList<double>, azioni);
    QFETCH(double, peso);
    QFETCH(double, delta);
    QFETCH(double, adesione);
    QFETCH(int, rifiuto);
    const RisultatoVerifica r =
        verifica(terrenoEsempio(), conAzioni(azioni, peso, delta, adesione));
    QCOMPARE(int(r.rifiuto), rifiuto);
    QCOMPARE(r.calcolata(), rifiuto == int(RifiutoVerifica::nessuno));
}

// No horizontal action against a base with neither friction nor adhesion: nothing to resist.
void TestVerifica::scorrimentoSenzaAzioni() {
    const RisultatoVerifica r =
        verifica(terrenoEsempio(), conAzioni({1000, 0, 0, 0, 0, 0}, 0, 0, 0));
    QCOMPARE(r[Combinazione::scorrimento].rapporto, 0.0);
    QVERIFY(r[Combinazione::scorrimento].verificata());
    const RisultatoVerifica spinto =
        verifica(terrenoEsempio(), conAzioni({1000, 0, 0, 0, 0, 10}, 0, 0, 0));
    QVERIFY(!spinto[Combinazione::scorrimento].verificata());
}

// Expected values with bc -l (scale=40) and the limit-load formula as above, the sides given
// to it shorter first: on G1k 30000 (Vd 39000, 30000, 30000), B 2, L 3,
//   MBd = 1.3*MG1B + 1.5*MG2B + 1.5*MQB, MLd likewise, in every combination;
//   eB,d = MBd/Vd, eL,d = MLd/Vd; B' = 2 - 2eB,d, L' = 3 - 2eL,d;
//   Rd = Qlim(min(B', L'), max(B', L'), Qv = Vd)*B'*L'/2.3; sliding 30000*tan(30)/1.1.
// Along B only: MG1B 3000, MQB 1000, MBd 5400: eB,d = 5400/39000 = 0.138461538461538, 0.18;
//   Rd 170926.478751981, 159578.638713448, 15745.9164324443.
// Also MG1L 30000, MLd 39000: eL,d 1 and 1.3, L' 1 and 0.4, shorter than B' 1.72307692 and
//   1.64: Rd on Qlim(1, 1.72307692...) 49278.4042632877, on Qlim(0.4, 1.64) 16711.6767450341.
void TestVerifica::momenti_data() {
    QTest::addColumn<double>("MG1L");
    QTest::addColumn<QList<double>>("eL");
    QTest::addColumn<QList<double>>("Bp");
    QTest::addColumn<QList<double>>("Lp");
    QTest::addColumn<QList<double>>("Rd");
    QTest::addColumn<QList<double>>("rapporto");
    QTest::addColumn<QList<int>>("lungoL");
    using P = PosizioneRisultante;
    const double b1 = 2 - 2 * (5400.0 / 39000);
    QTest::newRow("along B") << 0.0 << QList<double>{0, 0, 0} << QList<double>{b1, 1.64, 1.64}
                             << QList<double>{3, 3, 3}
                             << QList<double>{170926.478751981136190720, 159578.638713447872677237,
                                              15745.9164324443390320677}
                             << QList<double>{0.228168276119407084963, 0.187995086572146990071, 0}
                             << QList<int>{int(P::terzoMedio), int(P::terzoMedio),
                                           int(P::terzoMedio)};
    QTest::newRow("along L too, L' shorter than B'")
        << 30000.0 << QList<double>{1, 1.3, 1.3} << QList<double>{1, 0.4, 0.4}
        << QList<double>{b1, 1.64, 1.64}
        << QList<double>{49278.4042632876707330463, 16711.6767450341031887966,
                         15745.9164324443390320677}
        << QList<double>{0.791421730939752348582, 1.79515200405695614072, 0}
        << QList<int>{int(P::fuoriTerzoMedio), int(P::oltreUnTerzo), int(P::oltreUnTerzo)};
}

void TestVerifica::momenti() {
    QFETCH(double, MG1L);
    QFETCH(QList<double>, eL);
    QFETCH(QList<double>, Bp);
    QFETCH(QList<double>, Lp);
    QFETCH(QList<double>, Rd);
    QFETCH(QList<double>, rapporto);
    QFETCH(QList<int>, lungoL);
    DatiVerifica d = trentamila();
    d.azioni.MG1Bk = 3000;
    d.azioni.MQBk = 1000;
    d.azioni.MG1Lk = MG1L;
    const RisultatoVerifica r = verifica(terrenoEsempio(), d);
    QVERIFY(r.calcolata());
    const QList<double> eB{5400.0 / 39000, 0.18, 0.18};
    for (qsizetype i = 0; i < 3; ++i) {
        const EsitoCombinazione& c = r.combinazioni[static_cast<std::size_t>(i)];
        QCOMPARE(c.eB, eB[i]);
        QCOMPARE(c.eL, eL[i]);
        QCOMPARE(c.Bp, Bp[i]);
        QCOMPARE(c.Lp, Lp[i]);
        QCOMPARE(c.latiScambiati, MG1L != 0);
        QCOMPARE(c.Rd, Rd[i]);
        QCOMPARE(c.rapporto, rapporto[i]);
        QCOMPARE(int(c.lungoB), int(PosizioneRisultante::terzoMedio));
        QCOMPARE(int(c.lungoL), lungoL[i]);
        // 6(eB L + eL B) <= B L: 6*(0.18*3) = 3.24 alone is inside, with eL 1 or more not.
        QCOMPARE(c.nelNocciolo, MG1L == 0);
    }
    // The verification's notes take the farthest of the combinations.
    QCOMPARE(r.nelNocciolo, MG1L == 0);
    QCOMPARE(int(r.lungoL), *std::max_element(lungoL.begin(), lungoL.end()));
    QCOMPARE(int(r.lungoB), int(PosizioneRisultante::terzoMedio));
}

// MQB alone: MBd = 1.5*MQB against Vd 39000 (bearing, unfavourable) and 30000: B - 2eB,d
// is not positive from MBd = 30000 on, in the second and third combinations.
void TestVerifica::risultanteFuoriDallaBase_data() {
    QTest::addColumn<double>("MQB");
    QTest::addColumn<double>("eB");     // entered
    QTest::addColumn<QString>("esiti"); // C calculated, F outside the base, R refused
    QTest::newRow("just inside: 1.5*19999 = 29998.5") << 19999.0 << 0.0 << "CCC";
    QTest::newRow("on the edge: 1.5*20000 = 30000") << 20000.0 << 0.0 << "CFF";
    QTest::newRow("just outside: 1.5*20001 = 30001.5") << 20001.0 << 0.0 << "CFF";
    QTest::newRow("outside in all: 1.5*30000 = 45000 > 39000") << 30000.0 << 0.0 << "FFF";
    // carichi.dat's own eB of B/2 is the calculation's refusal, as its window tells it.
    QTest::newRow("the entered eB alone") << 0.0 << 1.0 << "RRR";
}

void TestVerifica::risultanteFuoriDallaBase() {
    QFETCH(double, MQB);
    QFETCH(double, eB);
    QFETCH(QString, esiti);
    DatiVerifica d = trentamila();
    d.azioni.MQBk = MQB;
    const RisultatoVerifica r = verifica(terrenoEsempio(eB), d);
    for (qsizetype i = 0; i < 3; ++i) {
        const EsitoCombinazione& c = r.combinazioni[static_cast<std::size_t>(i)];
        QCOMPARE(c.calcolata(), esiti[i] == 'C');
        QCOMPARE(c.causa == CausaEsito::fuoriDallaBase, esiti[i] == 'F');
        QCOMPARE(c.nonSostenuta(), esiti[i] == 'F');
        QCOMPARE(c.rifiutoCalcolo.motivo == MotivoRifiuto::larghezzaEfficace, esiti[i] == 'R');
        QVERIFY(esiti[i] == 'C' || !c.verificata());
        QCOMPARE(qIsNaN(c.Rd), esiti[i] != 'C');
    }
    QCOMPARE(r.calcolata(), !esiti.contains('R'));
    if (esiti.contains('F')) {
        QVERIFY(r.nonVerificata());
        QCOMPARE(r.governante, std::size_t(esiti.indexOf('F')));
    }
}

// A water table under the worked example (gamma 1800, gammaSat 2000, gamma' 2000 - 981 =
// 1019), G1k 30000, HG1k 2000 (Hd 2600), base friction 30 degrees, B' 2, L' 3:
//   U = 981*max(0, 1 - zw)*6; q' = 1800*min(zw, 1) + 1019*max(0, 1 - zw);
//   width term 1019 for zw <= 1, 1800 from zw = 1 + 2 on, 1019 + (zw - 1)/2*781 between;
//   V = Vd - U; Rd = Qlim(2, 3, q', gamma', Qh 2600, Qv V)*6/2.3, Ed = V;
//   sliding Rd = (30000 - U)*tan(30)/1.1, Ed 2600.
void TestVerifica::falda_data() {
    QTest::addColumn<double>("zw");
    QTest::addColumn<double>("U");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("gammaLarghezza");
    QTest::addColumn<QList<double>>("Rd");
    QTest::addColumn<QList<double>>("rapporto");
    QTest::newRow("zw = 0, at the surface")
        << 0.0 << 5886.0 << 1019.0 << 1019.0
        << QList<double>{96942.7591105308069621482, 89178.3245767378257757691,
                         12656.5676283987597139760}
        << QList<double>{0.341583015625174786271, 0.270402030027486512491, 0.205426943254830764680};
    QTest::newRow("zw = 0.5, above the base")
        << 0.5 << 2943.0 << 1409.5 << 1019.0
        << QList<double>{120392.975651716069267087, 112931.996762060597729609,
                         14201.2420304215493730219}
        << QList<double>{0.299494217206733249958, 0.239586660784959880406, 0.183082577878071813560};
    QTest::newRow("zw = D, at the base")
        << 1.0 << 0.0 << 1800.0 << 1019.0
        << QList<double>{144053.837355455417986714, 136920.413096133419595811,
                         15745.9164324443390320677}
        << QList<double>{0.270732114575794347297, 0.219105386272364296519, 0.165122176988232968650};
    QTest::newRow("zw = D + B'/2")
        << 2.0 << 0.0 << 1800.0 << 1409.5
        << QList<double>{160516.757997160881006746, 152140.593443898683956174,
                         15745.9164324443390320677}
        << QList<double>{0.242965285909212092098, 0.197186032477666099860, 0.165122176988232968650};
    QTest::newRow("zw = D + B', no effect")
        << 3.0 << 0.0 << 1800.0 << 1800.0
        << QList<double>{176979.678638866344026779, 167360.773791663948316538,
                         15745.9164324443390320677}
        << QList<double>{0.220364283063147375177, 0.179253473321920469144, 0.165122176988232968650};
}

void TestVerifica::falda() {
    QFETCH(double, zw);
    QFETCH(double, U);
    QFETCH(double, q);
    QFETCH(double, gammaLarghezza);
    QFETCH(QList<double>, Rd);
    QFETCH(QList<double>, rapporto);
    DatiVerifica d = trentamila(2000);
    d.faldaPresente = true;
    d.falda = {.zw = zw, .gammaSat = 2000};
    const RisultatoVerifica r = verifica(terrenoEsempio(), d);
    QVERIFY(r.calcolata());
    const QList<double> V{39000 - U, 30000 - U, 30000 - U};
    for (qsizetype i = 0; i < 3; ++i) {
        const EsitoCombinazione& c = r.combinazioni[static_cast<std::size_t>(i)];
        QCOMPARE(c.U, U);
        QCOMPARE(c.Rd, Rd[i]);
        QCOMPARE(c.Ed, i == 2 ? 2600 : V[i]);
        QCOMPARE(c.rapporto, rapporto[i]);
        if (i < 2) {
            QCOMPARE(c.q, q);
            QCOMPARE(c.gammaLarghezza, gammaLarghezza);
            QCOMPARE(c.stato.Qv, V[i]); // the load inclination is H/(V - U)
        }
    }
    // A water table a width or more below the base is no water table at all.
    if (zw >= 3) {
        const RisultatoVerifica asciutto = verifica(terrenoEsempio(), trentamila(2000));
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(r.combinazioni[i].Rd, asciutto.combinazioni[i].Rd);
            QVERIFY(stessoStato(r.combinazioni[i].stato, asciutto.combinazioni[i].stato));
        }
    }
}

// Water at the surface: U = 981*1*6 = 5886 against G1k 5886, favourable 1.0: V - U = 0 in the
// second and third combinations, 1.3*5886 - 5886 = 1765.8 in the first.
void TestVerifica::sottospintaPariAlCarico() {
    DatiVerifica d;
    d.azioni.G1k = 5886;
    d.pesoDaGeometria = false;
    d.faldaPresente = true;
    d.falda = {.zw = 0, .gammaSat = 2000};
    const RisultatoVerifica r = verifica(terrenoEsempio(), d);
    QVERIFY(r[Combinazione::portanzaSfavorevole].calcolata());
    QCOMPARE(r[Combinazione::portanzaSfavorevole].Ed, 1765.8);
    for (Combinazione c : {Combinazione::portanzaFavorevole, Combinazione::scorrimento}) {
        QCOMPARE(r[c].causa, CausaEsito::sottospinta);
        QVERIFY(r[c].nonSostenuta());
        QVERIFY(!r[c].verificata());
    }
    QVERIFY(r.calcolata());
    QVERIFY(r.nonVerificata());
    QCOMPARE(r.governante, std::size_t(1));
}

// EN 1997-1 Annex D.3 on the worked example, cu 2000, G1k 30000 (Vd 39000, 30000), B' 2, L' 3,
// A' 6: sc = 1 + 0.2*2/3, ic = (1 + sqrt(1 - Hd/12000))/2,
//   qlim = (pi + 2)*2000*sc*ic + q, q = 1800 dry, 1800*0.5 + 2000*0.5 = 1900 with zw 0.5;
//   Rd = qlim*6/2.3, Ed = Vd (no uplift); sliding Rd = 2000*6/1.1 = 10909.0909090909, Ed Hd.
//   Hd 2600: ic 0.942530601578392, qlim 12784.5124115471 (1900: 12884.5124115471);
//   Hd 12000 = A' cu: ic 0.5, qlim 7627.13834073510.
void TestVerifica::nonDrenata_data() {
    QTest::addColumn<double>("HQk");
    QTest::addColumn<double>("zw"); // NaN: no water table
    QTest::addColumn<double>("ic");
    QTest::addColumn<double>("qlim");
    QTest::addColumn<QList<double>>("rapporto");
    QTest::newRow("Hd 2600") << 2600 / 1.5 << qQNaN() << 0.942530601578391788999
                             << 12784.5124115471292305885
                             << QList<double>{1.16938366663846919036, 0.899525897414207069508,
                                              0.238333333333333333333};
    QTest::newRow("Hd 2600, water 0.5 deep")
        << 2600 / 1.5 << 0.5 << 0.942530601578391788999 << 12884.5124115471292305885
        << QList<double>{1.16030778057241623753, 0.892544446594166336565, 0.238333333333333333333};
    QTest::newRow("Hd = A' cu") << 8000.0 << qQNaN() << 0.5 << 7627.13834073509900359100
                                << QList<double>{1.96010604923145107085, 1.50777388402419313142,
                                                 1.1};
    QTest::newRow("Hd just above A' cu") << 8000.001 << qQNaN() << qQNaN() << qQNaN()
                                         << QList<double>{qQNaN(), qQNaN(), 1.1000001375};
}

void TestVerifica::nonDrenata() {
    QFETCH(double, HQk);
    QFETCH(double, zw);
    QFETCH(double, ic);
    QFETCH(double, qlim);
    QFETCH(QList<double>, rapporto);
    DatiVerifica d = trentamila();
    d.azioni.HQk = HQk;
    d.nonDrenata = true;
    d.cu = 2000;
    d.faldaPresente = !qIsNaN(zw);
    d.falda = {.zw = qIsNaN(zw) ? 0 : zw, .gammaSat = 2000};
    const RisultatoVerifica r = verifica(terrenoEsempio(), d);
    QVERIFY(r.drenateEseguite);
    QVERIFY(r.nonDrenateEseguite);
    QVERIFY(r.calcolata());
    const bool oltre = qIsNaN(qlim);
    for (std::size_t i = 0; i < 3; ++i) {
        const EsitoCombinazione& c = r.nonDrenate[i];
        QCOMPARE(c.Bp, 2.0);
        QCOMPARE(c.Lp, 3.0);
        QCOMPARE(c.U, 0.0);
        if (i == 2) {
            QCOMPARE(c.Rd, 2000 * 6 / 1.1);
            QCOMPARE(c.rapporto, rapporto[2]);
            continue;
        }
        QCOMPARE(c.causa == CausaEsito::orizzontaleOltreResistenza, oltre);
        QCOMPARE(c.nonSostenuta(), oltre);
        if (!oltre) {
            QCOMPARE(c.nonDrenato.ic, ic);
            QCOMPARE(c.Qlim, qlim);
            QCOMPARE(c.Ed, c.Vd);
            QCOMPARE(c.rapporto, rapporto[qsizetype(i)]);
        }
    }
    // The short-term bearing check governs over the drained ones, all below 1.
    QVERIFY((r.regimeGovernante() == Regime::nonDrenato));
    QCOMPARE(r.esitoGovernante(), &r.nonDrenate[0]);
    QVERIFY(r.nonVerificata());
    QVERIFY(!r.verificata());
}

// Annex D.3 has no factor for a sloping ground: the short-term bearing checks have no verdict,
// sliding and the drained checks still run.
void TestVerifica::nonDrenataSuTerrenoInclinato() {
    StatoCalcolo s = terrenoEsempio();
    s.omega = 0.1f;
    DatiVerifica d = trentamila(2000);
    d.nonDrenata = true;
    d.cu = 2000;
    const RisultatoVerifica r = verifica(s, d);
    for (std::size_t i = 0; i < 2; ++i) {
        QCOMPARE(r.nonDrenate[i].causa, CausaEsito::inclinazioneTerreno);
        QVERIFY(!r.nonDrenate[i].determinata());
        QVERIFY(r.combinazioni[i].calcolata());
    }
    QVERIFY(r.nonDrenate[2].calcolata());
    QVERIFY(r.combinazioni[2].calcolata());
    QVERIFY(!r.calcolata());
    QVERIFY(!r.verificata());
}

// The short-term checks on the combination's effective area: MQB 2000, MBd 3000, eB,d
// 3000/39000 and 0.1, B' = 2 - 2eB,d, L' 3, A' = 3B', Hd 2600:
//   qlim = (pi + 2)*2000*(1 + 0.2*B'/3)*(1 + sqrt(1 - 2600/(A'*2000)))/2 + 1800;
//   B' 1.84615384615385: qlim 12625.8617620587, Rd = qlim*A'/2.3 = 30403.4129387366;
//   B' 1.8: qlim 12576.3536201491, Rd 29527.0911081761; sliding 2000*5.4/1.1 = 9818.18181818.
// A moment that puts the resultant outside the base fails them as it fails the drained ones.
void TestVerifica::nonDrenataConMomenti() {
    DatiVerifica d = trentamila(2000);
    d.azioni.MQBk = 2000;
    d.nonDrenata = true;
    d.cu = 2000;
    const RisultatoVerifica r = verifica(terrenoEsempio(), d);
    QCOMPARE(r.nonDrenate[0].Bp, 2 - 2 * (3000.0 / 39000));
    QCOMPARE(r.nonDrenate[0].Qlim, 12625.8617620586765710653);
    QCOMPARE(r.nonDrenate[0].Rd, 30403.4129387366124788193);
    QCOMPARE(r.nonDrenate[1].Bp, 1.8);
    QCOMPARE(r.nonDrenate[1].Rd, 29527.0911081760677223282);
    QCOMPARE(r.nonDrenate[1].rapporto, 1.01601610162312885424);
    QCOMPARE(r.nonDrenate[2].Rd, 9818.18181818181818181818);
    QCOMPARE(r.nonDrenate[2].rapporto, 0.264814814814814814815);
    d.azioni.MQBk = 20000; // MBd 30000 = Vd of the favourable combinations: e = B/2
    const RisultatoVerifica fuori = verifica(terrenoEsempio(), d);
    QVERIFY(fuori.nonDrenate[0].calcolata());
    QCOMPARE(fuori.nonDrenate[1].causa, CausaEsito::fuoriDallaBase);
    QCOMPARE(fuori.nonDrenate[2].causa, CausaEsito::fuoriDallaBase);
    QVERIFY(fuori.nonDrenate[2].nonSostenuta());
}

// phi = 0 with the short-term check: the drained checks are not run (nor is the base
// friction, 30 degrees above phi, refused), the undrained ones decide: Hd 2600 on cu 2000,
// ratios 1.16938366663847, 0.899525897414207, 0.238333333333333 as above.
void TestVerifica::phiNulloConCu() {
    StatoCalcolo s = terrenoEsempio();
    s.phi = 0;
    DatiVerifica d = trentamila(2000);
    d.nonDrenata = true;
    d.cu = 2000;
    const RisultatoVerifica r = verifica(s, d);
    QCOMPARE(r.rifiuto, RifiutoVerifica::nessuno);
    QVERIFY(!r.drenateEseguite);
    QVERIFY(r.calcolata());
    QCOMPARE(r.nonDrenate[0].rapporto, 1.16938366663846919036);
    QCOMPARE(r.nonDrenate[1].rapporto, 0.899525897414207069508);
    QCOMPARE(r.governante, numeroCombinazioni);
    QCOMPARE(r.esitoGovernante(), &r.nonDrenate[0]);
    QVERIFY(r.nonVerificata());
    // A larger cu: 2.5 times: qlim (pi + 2)*5000*sc*ic + 1800 with ic on 2600/30000.
    d.cu = 5000;
    QVERIFY(verifica(s, d).verificata());
}

void TestVerifica::rifiutiDeiNuoviDati_data() {
    QTest::addColumn<double>("momento"); // MQLk
    QTest::addColumn<bool>("faldaPresente");
    QTest::addColumn<double>("zw");
    QTest::addColumn<double>("gammaSat");
    QTest::addColumn<bool>("nonDrenata");
    QTest::addColumn<double>("cu");
    QTest::addColumn<int>("rifiuto");
    using R = RifiutoVerifica;
    QTest::newRow("negative moment")
        << -1.0 << false << 0.0 << 0.0 << false << 0.0 << int(R::momentoNegativo);
    QTest::newRow("moment not a number")
        << qQNaN() << false << 0.0 << 0.0 << false << 0.0 << int(R::momentoNegativo);
    QTest::newRow("zw negative") << 0.0 << true << -0.01 << 2000.0 << false << 0.0
                                 << int(R::profonditaFaldaNonValida);
    QTest::newRow("zw negative, no water table")
        << 0.0 << false << -0.01 << 0.0 << false << 0.0 << int(R::nessuno);
    QTest::newRow("gammaSat = gammaW")
        << 0.0 << true << 1.0 << 981.0 << false << 0.0 << int(R::pesoSaturoNonValido);
    QTest::newRow("gammaSat just above gammaW")
        << 0.0 << true << 1.0 << 981.5 << false << 0.0 << int(R::nessuno);
    QTest::newRow("cu zero") << 0.0 << false << 0.0 << 0.0 << true << 0.0
                             << int(R::coesioneNonDrenataNonValida);
    QTest::newRow("cu zero, no short-term check")
        << 0.0 << false << 0.0 << 0.0 << false << 0.0 << int(R::nessuno);
    QTest::newRow("cu not a number")
        << 0.0 << false << 0.0 << 0.0 << true << qQNaN() << int(R::coesioneNonDrenataNonValida);
}

void TestVerifica::rifiutiDeiNuoviDati() {
    QFETCH(double, momento);
    QFETCH(bool, faldaPresente);
    QFETCH(double, zw);
    QFETCH(double, gammaSat);
    QFETCH(bool, nonDrenata);
    QFETCH(double, cu);
    QFETCH(int, rifiuto);
    DatiVerifica d = trentamila();
    d.azioni.MQLk = momento;
    d.faldaPresente = faldaPresente;
    d.falda = {.zw = zw, .gammaSat = gammaSat};
    d.nonDrenata = nonDrenata;
    d.cu = cu;
    const RisultatoVerifica r = verifica(terrenoEsempio(), d);
    QCOMPARE(int(r.rifiuto), rifiuto);
    QCOMPARE(r.calcolata(), rifiuto == int(RifiutoVerifica::nessuno));
}

// An adhesion far beyond any base makes sliding's Rd = (V tan 30 + 1e308*6)/1.1 infinite, and
// an infinite Rd no VERIFICATA: that check has no verdict, the others theirs.
void TestVerifica::resistenzaNonFinita() {
    DatiVerifica d = trentamila(1000);
    d.adesione = 1e308;
    const RisultatoVerifica r = verifica(terrenoEsempio(), d);
    const EsitoCombinazione& s = r[Combinazione::scorrimento];
    QCOMPARE(s.causa, CausaEsito::resistenzaNonFinita);
    QVERIFY(!s.determinata());
    QVERIFY(!r.calcolata());
    QVERIFY(!r.verificata());
    QVERIFY(r[Combinazione::portanzaSfavorevole].verificata());
}

QTEST_APPLESS_MAIN(TestVerifica)
#include "test_verifica.moc"
