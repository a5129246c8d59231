#include "calcolo.h"
#include "verifica.h"
#include "verifica_esempio.h"

#include <QTest>
#include <cmath>

using namespace zolbrena;
using zolbrena::prova::terrenoEsempio;

namespace {

// On the worked example's footing and soil (B 2, L 3, D 1, gamma 1800, phi 30, c 0): G1k
// 30000, Qk 10000, no weight, base friction 30 degrees, HE 3000.
DatiVerifica sismica(double VE, double psi2, double khk) {
    DatiVerifica d;
    d.azioni.G1k = 30000;
    d.azioni.Qk = 10000;
    d.pesoDaGeometria = false;
    d.attritoBase = 30;
    d.psi2 = psi2;
    d.sismica = true;
    d.sisma = {.VE = VE, .HE = 3000};
    d.khk = khk;
    return d;
}

void stessoEsito(const EsitoCombinazione& a, const EsitoCombinazione& b) {
    QCOMPARE(a.Vd, b.Vd);
    QCOMPARE(a.Hd, b.Hd);
    QCOMPARE(a.U, b.U);
    QCOMPARE(a.eB, b.eB);
    QCOMPARE(a.eL, b.eL);
    QCOMPARE(a.causa, b.causa);
    QCOMPARE(a.rifiutoCalcolo, b.rifiutoCalcolo);
    QCOMPARE(qIsNaN(a.Rd), qIsNaN(b.Rd));
    if (!qIsNaN(a.Rd)) {
        QCOMPARE(a.Qlim, b.Qlim);
        QCOMPARE(a.Rd, b.Rd);
        QCOMPARE(a.rapporto, b.rapporto);
    }
}

} // namespace

class TestVerificaSismica : public QObject {
    Q_OBJECT

private slots:
    void provePerCaso_data();
    void provePerCaso();
    void nonDrenate();
    void momenti();
    void rifiuti_data();
    void rifiuti();
    void staticheInvariate();
    void fattoriCinematiciAiLimiti();
};

// Expected values from bc -l (scale=40) with the limit-load formula of the static checks
// (the same one as tests/test_verifica.cpp), the width and overburden terms multiplied by
// zq = zgamma = (1 - khk/tan 30)^0.35 and the cohesion term by zc = 1 - 0.32 khk:
//   V = G1k + psi2*Qk +- VE, H = HE, factors 1; bearing Rd = Qlim*6/2.3, Ed = V; sliding on
//   S2's V, Rd = V*tan 30/1.1, Ed = H.
//   khk 0.1: zq = 0.9355978814058197289528; Qlim(38000, 3000) = 61341.66041805809529 ->
//     Rd 160021.72282971677033; Qlim(28000, 3000) = 56607.82593166959081 -> Rd
//     147672.58938696414995; sliding 28000 tan 30/1.1 = 14696.18867028138310.
//   khk 0.577, just under tan 30 = 0.57735: zq = 0.07482330678194820664.
//   water at the ground, gammaSat 2000: U = 981*1*6 = 5886, q' = gamma' = 1019.
// The letters: V verified, N failed with a ratio, X failed for a load the soil cannot carry.
void TestVerificaSismica::provePerCaso_data() {
    QTest::addColumn<double>("VE");
    QTest::addColumn<double>("HE");
    QTest::addColumn<double>("psi2");
    QTest::addColumn<double>("khk");
    QTest::addColumn<bool>("falda");
    QTest::addColumn<QList<double>>("V"); // before the uplift
    QTest::addColumn<QList<double>>("Rd");
    QTest::addColumn<QList<double>>("rapporto");
    QTest::addColumn<QString>("esiti");
    QTest::addColumn<int>("cause");   // CausaEsito of the checks marked X
    QTest::addColumn<int>("governa"); // the governing seismic check; -1: a static one
    const double nan = qQNaN();
    using C = CausaEsito;

    QTest::newRow("khk 0.1") << 5000.0 << 3000.0 << 0.3 << 0.1 << false
                             << QList<double>{38000, 28000, 28000}
                             << QList<double>{160021.722829716770329, 147672.589386964149949,
                                              14696.1886702813830966}
                             << QList<double>{0.237467759551850201233, 0.189608647862388670906,
                                              0.204134559463474823880}
                             << "VVV" << 0 << -1;
    // khk 0: no kinematic effect. Qlim(35000, 3000) = 64327.85813317019254, Qlim(25000, 3000)
    // = 58278.57818330390284, Qlim(45000, 3000) = 67842.21014489876521.
    QTest::newRow("psi2 0") << 5000.0 << 3000.0 << 0.0 << 0.0 << false
                            << QList<double>{35000, 25000, 25000}
                            << QList<double>{167811.803825661371846, 152031.073521662355229,
                                             13121.5970270369491934}
                            << QList<double>{0.208566973252735427331, 0.164440067552623318435,
                                             0.228630706599091802746}
                            << "VVV" << 0 << -1;
    QTest::newRow("psi2 1") << 5000.0 << 3000.0 << 1.0 << 0.0 << false
                            << QList<double>{45000, 35000, 35000}
                            << QList<double>{176979.678638866344027, 167811.803825661371846,
                                             18370.2358378517288707}
                            << QList<double>{0.254266480457477740589, 0.208566973252735427331,
                                             0.163307647570779859104}
                            << "VVV" << 0 << -1;
    // S2's V = 33000 - 33000 = 0: it and sliding on it fail, and S2, first, governs.
    QTest::newRow("VE makes V zero")
        << 33000.0 << 3000.0 << 0.3 << 0.0 << false << QList<double>{66000, 0, 0}
        << QList<double>{187509.006663568909571, nan, nan}
        << QList<double>{0.351983092302430333684, nan, nan} << "VXX"
        << int(C::caricoSismicoNonPositivo) << 1;
    // zc = 1 - 0.32*0.577 = 0.81536 (no cohesion here); Qlim(38000, 3000) =
    // 4905.72495640743138 -> Rd 12797.5433645411253452, Qlim(28000, 3000) -> Rd
    // 11809.9363824796673112: both fail, S1 governs with the larger ratio.
    QTest::newRow("khk just under tan phi")
        << 5000.0 << 3000.0 << 0.3 << 0.577 << false << QList<double>{38000, 28000, 28000}
        << QList<double>{12797.5433645411253452, 11809.9363824796673112, 14696.1886702813830966}
        << QList<double>{2.96931988566561467069, 2.37088491361720563147, 0.204134559463474823880}
        << "NNV" << 0 << 0;
    // HE 20000 on S2's 28000 is too inclined for phi 30; S1 fails by Qlim(38000, 20000) =
    // 12536.07449180219112: S2, which the soil cannot carry, governs over S1's ratio.
    QTest::newRow("too inclined") << 5000.0 << 20000.0 << 0.3 << 0.0 << false
                                  << QList<double>{38000, 28000, 28000}
                                  << QList<double>{32702.8030220926724909, nan,
                                                   14696.1886702813830966}
                                  << QList<double>{1.16197990656424033387, nan,
                                                   1.36089706308983215920}
                                  << "NXN" << int(C::nessuna) << 1;
    // V - U: 61000 - 5886 = 55114, Qlim(55114, 3000) on gamma' 1019 = 39715.39508981616 ->
    // Rd 103605.378495172600027; S2 and sliding: 5000 - 5886 is not positive.
    QTest::newRow("uplift over S2's V")
        << 28000.0 << 3000.0 << 0.3 << 0.0 << true << QList<double>{61000, 5000, 5000}
        << QList<double>{103605.378495172600027, nan, nan}
        << QList<double>{0.531960799724002625503, nan, nan} << "VXX" << int(C::sottospinta) << 1;
}

void TestVerificaSismica::provePerCaso() {
    QFETCH(double, VE);
    QFETCH(double, HE);
    QFETCH(double, psi2);
    QFETCH(double, khk);
    QFETCH(bool, falda);
    QFETCH(QList<double>, V);
    QFETCH(QList<double>, Rd);
    QFETCH(QList<double>, rapporto);
    QFETCH(QString, esiti);
    QFETCH(int, cause);
    QFETCH(int, governa);
    DatiVerifica d = sismica(VE, psi2, khk);
    d.sisma.HE = HE;
    d.faldaPresente = falda;
    d.falda = {.zw = 0, .gammaSat = 2000};

    const RisultatoVerifica r = verifica(terrenoEsempio(), d);
    QCOMPARE(r.rifiuto, RifiutoVerifica::nessuno);
    QVERIFY(r.sismicheEseguite);
    QVERIFY(!r.sismicheNonDrenateEseguite);
    QVERIFY(r.calcolata());
    for (qsizetype i = 0; i < 3; ++i) {
        const EsitoCombinazione& c = r.sismiche[static_cast<std::size_t>(i)];
        QCOMPARE(c.Vd, V[i]);
        QCOMPARE(c.VE, i == 0 ? VE : -VE);
        QCOMPARE(c.Hd, HE);
        QCOMPARE(c.gammaR, i == 2 ? 1.1 : 2.3);
        QCOMPARE(c.verticali.Q, psi2);
        QCOMPARE(c.U, falda ? 5886.0 : 0.0);
        if (i < 2) {
            const double zq = khk == 0 ? 1 : std::pow(1 - khk / std::tan(M_PI / 6), 0.35);
            QCOMPARE(c.cinematici.zq, zq);
            QCOMPARE(c.cinematici.zgamma, zq);
            QCOMPARE(c.cinematici.zc, 1 - 0.32 * khk);
        }
        const QChar atteso = esiti[i];
        QCOMPARE(c.nonSostenuta(), atteso == 'X');
        QCOMPARE(c.verificata(), atteso == 'V');
        if (atteso == 'X') {
            QCOMPARE(int(c.causa), cause);
            continue;
        }
        QCOMPARE(c.Rd, Rd[i]);
        QCOMPARE(c.Ed, i == 2 ? HE : V[i] - c.U);
        QCOMPARE(c.rapporto, rapporto[i]);
    }
    QCOMPARE(r.verificata(), !esiti.contains('N') && !esiti.contains('X'));
    if (governa < 0) {
        QCOMPARE(r.regimeGovernante(), Regime::drenato);
    } else {
        QCOMPARE(r.regimeGovernante(), Regime::sismico);
        QCOMPARE(r.esitoGovernante(), &r.sismiche[std::size_t(governa)]);
        QCOMPARE(r.combinazioneGovernante(), std::size_t(governa));
    }
    // The chart: seismic bearing is the larger of S1 and S2, then sliding.
    QCOMPARE(r.rapportoDellaLinea(3), std::fmax(r.sismiche[0].rapporto, r.sismiche[1].rapporto));
    QCOMPARE(qIsNaN(r.rapportoDellaLinea(4)), qIsNaN(rapporto[2]));
}

// EN 1997-1 Annex D.3 with zc on the cohesion term: sc = 1 + 0.2*2/3, ic = 0.5*(1 + sqrt(1 -
// 3000/(6*2000))), zc = 0.968; qlim = (pi + 2)*2000*sc*ic*zc + 1800 = 12325.63335357230105 ->
// Rd 32153.8261397538288171; sliding cu*A'/1.1 = 10909.0909...
void TestVerificaSismica::nonDrenate() {
    DatiVerifica d = sismica(5000, 0.3, 0.1);
    d.nonDrenata = true;
    d.cu = 2000;
    const RisultatoVerifica r = verifica(terrenoEsempio(), d);
    QVERIFY(r.sismicheEseguite);
    QVERIFY(r.sismicheNonDrenateEseguite);
    const auto& u = r.sismicheNonDrenate;
    QCOMPARE(u[0].Vd, 38000.0);
    QCOMPARE(u[0].cinematici.zc, 0.968);
    QVERIFY(qIsNaN(u[0].cinematici.zq));
    QCOMPARE(u[0].Qlim, 12325.6333535723010466);
    QCOMPARE(u[0].Rd, 32153.8261397538288171);
    QCOMPARE(u[0].rapporto, 1.18181891743882302900);
    QCOMPARE(u[1].rapporto, 0.870813939165448547688);
    QCOMPARE(u[2].Rd, 2000 * 6 / 1.1);
    QCOMPARE(u[2].rapporto, 0.275);
    QCOMPARE(r.governanteSismicaNonDrenata, std::size_t(0));
    QVERIFY(r.nonVerificata());
}

// The moments of the seismic combination: MG1 + MG2 + psi2 MQ + ME. MB = 1000 + 0.3*1000 +
// 2000 = 3300, ML = 1500: on S1's 38000, B' = 2 - 2*3300/38000 = 1.82631578947368421,
// L' = 2.92105263157894737, Rd = Qlim*B'*L'/2.3 = 137461.168549515422156; on S2's 28000,
// Rd 120047.583696051237552.
void TestVerificaSismica::momenti() {
    DatiVerifica d = sismica(5000, 0.3, 0.1);
    d.azioni.MG1Bk = 1000;
    d.azioni.MQBk = 1000;
    d.sisma.MEB = 2000;
    d.sisma.MEL = 1500;
    const RisultatoVerifica r = verifica(terrenoEsempio(), d);
    QVERIFY(r.calcolata());
    QCOMPARE(r.sismiche[0].eB, 3300 / 38000.0);
    QCOMPARE(r.sismiche[0].eL, 1500 / 38000.0);
    QCOMPARE(r.sismiche[0].Bp, 1.82631578947368421053);
    QCOMPARE(r.sismiche[0].Lp, 2.92105263157894736842);
    QCOMPARE(r.sismiche[0].Rd, 137461.168549515422156);
    QCOMPARE(r.sismiche[1].eB, 3300 / 28000.0);
    QCOMPARE(r.sismiche[1].Rd, 120047.583696051237552);
    // The static checks keep their own moments, 1.3*1000 + 1.5*1000 along B.
    QCOMPARE(r.combinazioni[0].eB, 2800 / r.combinazioni[0].Vd);
}

void TestVerificaSismica::rifiuti_data() {
    QTest::addColumn<DatiVerifica>("dati");
    QTest::addColumn<double>("phi");
    QTest::addColumn<int>("rifiuto");
    using R = RifiutoVerifica;
    const auto con = [](auto cambia) {
        DatiVerifica d = sismica(5000, 0.3, 0.1);
        cambia(d);
        return d;
    };
    QTest::newRow("psi2 below 0") << con([](DatiVerifica& d) { d.psi2 = -0.01; }) << 30.0
                                  << int(R::psi2FuoriCampo);
    QTest::newRow("psi2 above 1") << con([](DatiVerifica& d) { d.psi2 = 1.01; }) << 30.0
                                  << int(R::psi2FuoriCampo);
    // The quasi-permanent combination takes it too: refused without the seismic check.
    QTest::newRow("psi2 not a number, seismic check off") << con([](DatiVerifica& d) {
        d.psi2 = qQNaN();
        d.sismica = false;
    }) << 30.0 << int(R::psi2FuoriCampo);
    QTest::newRow("VE negative") << con([](DatiVerifica& d) { d.sisma.VE = -1; }) << 30.0
                                 << int(R::azioneSismicaNegativa);
    QTest::newRow("HE not a number") << con([](DatiVerifica& d) { d.sisma.HE = qQNaN(); }) << 30.0
                                     << int(R::azioneSismicaNegativa);
    QTest::newRow("MEB negative") << con([](DatiVerifica& d) { d.sisma.MEB = -1; }) << 30.0
                                  << int(R::momentoSismicoNegativo);
    QTest::newRow("MEL negative") << con([](DatiVerifica& d) { d.sisma.MEL = -1; }) << 30.0
                                  << int(R::momentoSismicoNegativo);
    QTest::newRow("khk negative") << con([](DatiVerifica& d) { d.khk = -0.01; }) << 30.0
                                  << int(R::khkNegativo);
    QTest::newRow("khk infinite") << con([](DatiVerifica& d) { d.khk = qInf(); }) << 30.0
                                  << int(R::khkNegativo);
    // tan 30 = 0.57735...
    QTest::newRow("khk just over tan phi")
        << con([](DatiVerifica& d) { d.khk = 0.5774; }) << 30.0 << int(R::khkOltreTanPhi);
    QTest::newRow("khk 0 at phi 0, short term") << con([](DatiVerifica& d) {
        d.khk = 0;
        d.nonDrenata = true;
        d.cu = 2000;
    }) << 0.0 << int(R::nessuno);
    // At phi 0 only the undrained checks run, and zc has no such bound.
    QTest::newRow("khk 0.6 at phi 0, short term") << con([](DatiVerifica& d) {
        d.khk = 0.6;
        d.nonDrenata = true;
        d.cu = 2000;
    }) << 0.0 << int(R::nessuno);
    QTest::newRow("negative VE, seismic check off") << con([](DatiVerifica& d) {
        d.sisma.VE = -1;
        d.khk = 5;
        d.sismica = false;
    }) << 30.0 << int(R::nessuno);
}

void TestVerificaSismica::rifiuti() {
    QFETCH(DatiVerifica, dati);
    QFETCH(double, phi);
    QFETCH(int, rifiuto);
    StatoCalcolo s = terrenoEsempio();
    s.phi = phi;
    const RisultatoVerifica r = verifica(s, dati);
    QCOMPARE(int(r.rifiuto), rifiuto);
    if (rifiuto != int(RifiutoVerifica::nessuno)) {
        // Nothing computed.
        QVERIFY(!r.drenateEseguite || qIsNaN(r.combinazioni[0].Rd));
        QVERIFY(!r.sismicheEseguite);
        QVERIFY(!r.calcolata());
    }
}

// With the check box off the seismic values change nothing; with it on the static checks stay
// as they are.
void TestVerificaSismica::staticheInvariate() {
    DatiVerifica spenta = sismica(5000, 0.3, 0.1);
    spenta.sismica = false;
    spenta.nonDrenata = true;
    spenta.cu = 2000;
    spenta.azioni.HQk = 1000;
    spenta.azioni.MG1Lk = 500;
    DatiVerifica senza;
    senza.azioni = spenta.azioni;
    senza.pesoDaGeometria = false;
    senza.attritoBase = 30;
    senza.nonDrenata = true;
    senza.cu = 2000;
    DatiVerifica accesa = spenta;
    accesa.sismica = true;

    const StatoCalcolo s = terrenoEsempio(0.1, 0.05);
    const RisultatoVerifica a = verifica(s, senza);
    const RisultatoVerifica off = verifica(s, spenta);
    const RisultatoVerifica on = verifica(s, accesa);
    QVERIFY(!off.sismicheEseguite);
    QVERIFY(on.sismicheEseguite);
    QVERIFY(qIsNaN(off.rapportoDellaLinea(3)) && qIsNaN(off.rapportoDellaLinea(4)));
    QVERIFY(!qIsNaN(on.rapportoDellaLinea(3)));
    for (const RisultatoVerifica* r : {&off, &on}) {
        for (std::size_t i = 0; i < numeroCombinazioni; ++i) {
            stessoEsito(r->combinazioni[i], a.combinazioni[i]);
            stessoEsito(r->nonDrenate[i], a.nonDrenate[i]);
            QCOMPARE(r->rapportoDellaLinea(i), a.rapportoDellaLinea(i));
        }
        QCOMPARE(r->governante, a.governante);
        QCOMPARE(r->governanteNonDrenata, a.governanteNonDrenata);
    }
    QCOMPARE(off.esitoGovernante(), &off.nonDrenate[off.governanteNonDrenata]);
    QCOMPARE(off.verificata(), a.verificata());
}

void TestVerificaSismica::fattoriCinematiciAiLimiti() {
    const FattoriCinematici nessuno = fattoriCinematici(0, 30);
    QCOMPARE(nessuno.zq, 1.0);
    QCOMPARE(nessuno.zgamma, 1.0);
    QCOMPARE(nessuno.zc, 1.0);
    // (1 - 0.2/tan 35)^0.35 by bc; zc 1 - 0.064.
    const FattoriCinematici f = fattoriCinematici(0.2, 35);
    QCOMPARE(f.zq, 0.888941553309941166855);
    QCOMPARE(f.zc, 0.936);
}

QTEST_APPLESS_MAIN(TestVerificaSismica)
#include "test_verifica_sismica.moc"
