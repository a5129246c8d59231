#include "prova_cartella.h"
#include "reportverifica.h"
#include "verifica_esempio.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <cmath>
#include <limits>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

IntestazioneVerifica intestazione(const QString& progetto = QStringLiteral("Capannone Nembro")) {
    return {{progetto, QStringLiteral("Località Ca' Bianca, Nembro (BG)"),
             QStringLiteral("Società Agricola Però"), QStringLiteral("Ing. Zoë Rossi")},
            QDate(2026, 12, 20),
            QStringLiteral("1.0.0")};
}

// The two reports kept as golden files: the weight from the geometry, eccentric, with
// adhesion; and a load too inclined for the favourable combination, out of the middle third.
struct Caso {
    StatoCalcolo dati;
    DatiVerifica verifica;
    bool attritoDelTerreno = false;
    std::vector<Strato> strati = {};
    double sAmm = 0; // mm
};

Caso casoCompleto() {
    Caso c{terrenoEsempio(0.1, 0.2), {}};
    c.verifica.azioni = {20000, 5000, 10000, 1000, 500, 1500};
    c.verifica.attritoBase = 25;
    c.verifica.adesione = 300;
    return c;
}

// The base's friction the soil's: phi 30 degrees.
Caso casoRifiutato() {
    Caso c{terrenoEsempio(0.4, 0), {}, true};
    c.verifica.azioni = {30000, 0, 0, 0, 0, 12000};
    c.verifica.pesoDaGeometria = false;
    c.verifica.pesoFondazione = 0;
    c.verifica.attritoBase = c.dati.phi;
    return c;
}

// A real site: the complete case with moments along both sides, a water table 0.6 m deep,
// above the base, and the short-term check on cu 4000 daN/m2.
Caso casoSito() {
    Caso c = casoCompleto();
    AzioniCaratteristiche& a = c.verifica.azioni;
    a.MG1Bk = 2000;
    a.MG2Bk = 500;
    a.MQBk = 1000;
    a.MG1Lk = 1500;
    a.MQLk = 800;
    c.verifica.faldaPresente = true;
    c.verifica.falda = {.zw = 0.6, .gammaSat = 2000};
    c.verifica.nonDrenata = true;
    c.verifica.cu = 4000;
    return c;
}

// The real site in the seismic combination: VE 16000, HE 6000, MEB 3000, MEL 2000, psi2 0.3,
// khk 0.1. By hand with bc -l (scale=30; pi = 4*a(1), e = 2.7182818 as the method truncates it,
// the formulas of the calculation's report), W = 2*3*1*2000 = 12000, U = 981*0.4*2*3 = 2354.4,
// q' = 1800*0.6 + 1019*0.4 = 1487.6, gamma' = 1019, q = 1800*0.6 + 2000*0.4 = 1880:
//   V1 = 20000 + 12000 + 5000 + 0.3*10000 + 16000 = 56000, V2 = V1 - 2*16000 = 24000
//   H = 1000 + 500 + 0.3*1500 + 6000 = 7950
//   MBd = 2000 + 500 + 0.3*1000 + 3000 = 5800, MLd = 1500 + 0.3*800 + 2000 = 3740
//   zq = zgamma = e(0.35*l(1 - 0.1/tan(30 deg))) = 0.935598, zc = 1 - 0.32*0.1 = 0.968
//   S1: V - U = 53645.6, B' = 2 - 2(0.1 + 5800/53645.6) = 1.583766,
//       L' = 3 - 2(0.2 + 3740/53645.6) = 2.460566, Iq = 0.748493, Igamma = 0.560242,
//       Qlim = zgamma*0.5*1019*B'*Ngamma*Sgamma*Igamma + zq*1487.6*Nq*Sq*Dq*Iq = 34652.78,
//       Rd = Qlim*B'*L'/2.3 = 58713.28, Ed/Rd = 53645.6/Rd = 0.914
//   S2: V - U = 21645.6, B' = 1.264094, L' = 2.254433, Iq = 0.428174, Qlim = 17301.00,
//       Rd = 21436.82, Ed/Rd = 1.010: not satisfied
//   S3: Rd = (21645.6*tan(25 deg) + 300*B'*L')/1.1 = 9953.14, Ed/Rd = 7950/Rd = 0.799
//   S1 undrained: B' = 2 - 2(0.1 + 5800/56000) = 1.592857, L' = 2.466429,
//       qlim = (pi + 2)*4000*(1 + 0.2*B'/L')*(1 + sqrt(1 - 7950/(B'*L'*4000)))/2*0.968 + 1880
//       = 21020.58, Rd = qlim*B'*L'/2.3 = 35905.61, Ed/Rd = 56000/Rd = 1.560: above the
//       static 1.519 of combination 1 undrained, it governs
//   S2 undrained: B' = 1.316667, L' = 2.288333, qlim = 19455.09, Rd = 25485.93, Ed/Rd = 0.942
//   S3 undrained: Rd = 4000*B'*L'/1.1 = 10956.26, Ed/Rd = 0.726
Caso casoSismico() {
    Caso c = casoSito();
    c.verifica.sismica = true;
    c.verifica.sisma = {.VE = 16000, .HE = 6000, .MEB = 3000, .MEL = 2000};
    c.verifica.psi2 = 0.3;
    c.verifica.khk = 0.1;
    return c;
}

// The real site on three layers, s_amm 25 mm. The block's own figures are worked in
// test_reportcedimenti; here, where it stands in the document: q_net = (V - U)/(B L) - q' =
// (47000 - 2354.4)/6 - 1487.6 = 5953.33 for the characteristic combination, (40000 -
// 2354.4)/6 - 1487.6 = 4786.67 for the quasi-permanent one.
Caso casoSitoConStrati() {
    Caso c = casoSito();
    c.strati = {{.h = 1.5, .E = 120, .nu = 0.3, .Eed = 150},
                {.h = 3, .E = 250, .nu = 0.25, .Eed = 300},
                {.h = 4, .E = std::nullopt, .nu = std::nullopt, .Eed = 500}};
    c.sAmm = 25;
    return c;
}

QList<QStringList> pagine(const Caso& c, char separatore,
                          const IntestazioneVerifica& i = intestazione()) {
    const RisultatoVerifica r = verifica(c.dati, c.verifica);
    std::optional<RisultatoEsercizio> e;
    if (!c.strati.empty()) {
        e = esercizio(c.dati, c.verifica, r, c.strati, c.sAmm);
    }
    return pagineVerifica(i,
                          {c.dati, c.verifica, c.attritoDelTerreno, r, LunghezzaL::comeInserita,
                           c.strati, e ? &*e : nullptr},
                          separatore);
}

QByteArray leggiGolden(const QString& nome) {
    return contenuto(QStringLiteral(ZOLBRENA_TEST_DATA "/verifica/") + nome);
}

} // namespace

class TestReportVerifica : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void golden_data();
    void golden();
    void impaginazione_data();
    void impaginazione();
    void paginaPiena_data();
    void paginaPiena();
    void intestazioneLunga();
    void fuoriDalNocciolo();
    void latiEfficaciScambiati();
    void righeDelSito_data();
    void righeDelSito();
    void scritto();
    void numeroFissoDelimitato_data();
    void numeroFissoDelimitato();
    void numeroFissoOgniGrandezza();

private:
    std::optional<CartellaDiLavoro> cartella_;
};

void TestReportVerifica::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
}

void TestReportVerifica::cleanup() {
    cartella_.reset();
}

void TestReportVerifica::golden_data() {
    QTest::addColumn<int>("caso"); // complete, refused, the real site, seismic
    QTest::addColumn<char>("separatore");
    QTest::addColumn<QString>("file");
    QTest::newRow("complete, period") << 0 << '.' << "completo.lst";
    QTest::newRow("refused combination, comma") << 1 << ',' << "rifiutato.lst";
    QTest::newRow("real site, period") << 2 << '.' << "sito.lst";
    QTest::newRow("seismic combination, comma") << 3 << ',' << "sismica.lst";
    QTest::newRow("real site on three layers, comma") << 4 << ',' << "cedimenti_sito.lst";
}

// The report's bytes against files reviewed once by hand; on a difference the new bytes are
// left in the working directory to compare.
void TestReportVerifica::golden() {
    QFETCH(int, caso);
    QFETCH(char, separatore);
    QFETCH(QString, file);
    const Caso casi[] = {casoCompleto(), casoRifiutato(), casoSito(), casoSismico(),
                         casoSitoConStrati()};
    const QByteArray testo = testoVerifica(pagine(casi[caso], separatore));
    const QByteArray atteso = leggiGolden(file);
    if (testo != atteso) {
        scriviFile(QDir::temp().filePath(file), testo);
    }
    QVERIFY2(testo == atteso, qPrintable(QDir::temp().filePath(file)));
}

// eB 0.25 of B 2 and eL 0.4 of L 3 each lie in their middle third, but together
// 0.25/2 + 0.4/3 = 0.2583 > 1/6: a corner of the base lifts, and the report must not say the
// whole base is in compression.
void TestReportVerifica::fuoriDalNocciolo() {
    Caso c = casoCompleto();
    c.dati = terrenoEsempio(0.25, 0.4);
    QStringList righe;
    for (const QStringList& pagina : pagine(c, '.')) {
        righe += pagina;
    }
    const qsizetype i = righe.indexOf(QStringLiteral("POSIZIONE DELLA RISULTANTE"));
    QVERIFY(i >= 0);
    QCOMPARE(righe.mid(i + 1, 6),
             QStringList({QStringLiteral("  lato B: eB = 0.250 m, B/6 = 0.333 m, B/3 = 0.667 m"),
                          QStringLiteral("          nel terzo medio di questo lato"),
                          QStringLiteral("  lato L: eL = 0.400 m, L/6 = 0.500 m, L/3 = 1.000 m"),
                          QStringLiteral("          nel terzo medio di questo lato"),
                          QStringLiteral("  insieme: eB/B + eL/L = 0.258 > 1/6 = 0.167"),
                          QStringLiteral("          FUORI DAL NOCCIOLO CENTRALE: parte della "
                                         "base non è compressa")}));
}

void TestReportVerifica::impaginazione_data() {
    QTest::addColumn<bool>("completo");
    QTest::addColumn<QString>("progetto");
    QTest::addColumn<double>("verticale"); // G1k, G2k and Qk in place of the case's; 0 keeps them
    QTest::newRow("complete") << true << QStringLiteral("Capannone Nembro") << 0.0;
    QTest::newRow("refused") << false << QStringLiteral("Capannone Nembro") << 0.0;
    // Its heading alone is longer than a page.
    QTest::newRow("a project name of 80 lines")
        << true << QStringLiteral("parola ").repeated(80 * 11) << 0.0;
    // The largest actions the boxes take, on a 2 x 3 m footing: an Ed/Rd of thousands.
    QTest::newRow("a ratio of thousands") << true << QStringLiteral("Capannone Nembro") << 1e8;
}

// Every page fits a fixed-pitch page and says which of how many it is; the file is UTF-8
// with CR LF and a form feed between pages.
void TestReportVerifica::impaginazione() {
    QFETCH(bool, completo);
    QFETCH(QString, progetto);
    QFETCH(double, verticale);
    Caso caso = completo ? casoCompleto() : casoRifiutato();
    if (verticale > 0) {
        AzioniCaratteristiche& a = caso.verifica.azioni;
        a.G1k = a.G2k = a.Qk = verticale;
        QVERIFY(verifica(caso.dati, caso.verifica).combinazioni[0].rapporto > 1000);
    }
    const QList<QStringList> p = pagine(caso, '.', intestazione(progetto));
    QVERIFY(p.size() >= 2);
    for (qsizetype n = 0; n < p.size(); ++n) {
        QVERIFY(p[n].size() <= righePerPagina);
        QVERIFY2(p[n].first().endsWith(QStringLiteral("Pagina %1 di %2").arg(n + 1).arg(p.size())),
                 qPrintable(p[n].first()));
        QVERIFY(!p[n][3].isEmpty());
        for (const QString& riga : p[n]) {
            QVERIFY2(riga.size() <= colonneReport, qPrintable(riga));
        }
    }
    const QByteArray testo = testoVerifica(p);
    QCOMPARE(testo.count('\f'), p.size() - 1);
    QCOMPARE(testo.count('\n'), testo.count("\r\n"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString letto = utf8.decode(testo);
    QVERIFY(!utf8.hasError());
    QVERIFY(letto.contains(QStringLiteral("φ")) && letto.contains(QStringLiteral("δ")));
}

// A block that exactly fills what is left of a page stays on it; one line more in front of it
// and it starts the next page. Counted by hand: the first block is 35 lines (4 of heading, a
// blank, 4 of title, a blank, 25 of data), one more with the note that the base's friction is
// the soil's; combination 1, when it does not govern, is 22 (a blank, the title, 3 rows of
// factors, gammaR, Vd, Hd, B', L', 7 rows of the method's factors, Qlim, Rd, Ed, the ratio,
// the outcome). 35 + 22 is the 57 lines a page holds under its 3 of heading.
void TestReportVerifica::paginaPiena_data() {
    QTest::addColumn<bool>("attritoDelTerreno");
    QTest::addColumn<int>("righePagina1");
    QTest::addColumn<QString>("aperturaPagina2");
    QTest::newRow("exact fit") << false << 60 << QStringLiteral("COMBINAZIONE 2");
    QTest::newRow("one line more") << true << 39 << QStringLiteral("COMBINAZIONE 1");
}

void TestReportVerifica::paginaPiena() {
    QFETCH(bool, attritoDelTerreno);
    QFETCH(int, righePagina1);
    QFETCH(QString, aperturaPagina2);
    // Sliding governs (Ed/Rd 1.143 against 0.860 for combination 1, as in test_formverifica),
    // phi 30 degrees the base's friction either way.
    Caso c{terrenoEsempio(), {}, attritoDelTerreno};
    c.verifica.azioni = {30000, 0, 0, 0, 0, 12000};
    c.verifica.pesoDaGeometria = false;
    c.verifica.pesoFondazione = 0;
    c.verifica.attritoBase = c.dati.phi;
    const QList<QStringList> p = pagine(c, '.');
    QVERIFY(p.size() >= 2);
    QCOMPARE(p[0].size(), righePagina1);
    const bool piena = righePagina1 == righePerPagina;
    QVERIFY2(p[0].last().startsWith(piena ? QStringLiteral("    Esito")
                                          : QStringLiteral("    Adesione alla base ca")),
             qPrintable(p[0].last()));
    QVERIFY2(p[1][3].startsWith(aperturaPagina2), qPrintable(p[1][3]));
}

// A project name longer than a line is given whole on the first page and cut in the heading.
void TestReportVerifica::intestazioneLunga() {
    const QString lungo = QStringLiteral("Ampliamento ") + QString(30, u'x') +
                          QStringLiteral(" del capannone ") + QString(40, u'y') +
                          QStringLiteral(" fine");
    const QList<QStringList> p = pagine(casoCompleto(), '.', intestazione(lungo));
    QVERIFY(p[0][1].endsWith(QStringLiteral("...")));
    QCOMPARE(p[0][1].size(), colonneReport);
    QString ricomposto;
    for (qsizetype i = 3; i < p[0].size() && !p[0][i].startsWith(QStringLiteral("Sito:")); ++i) {
        ricomposto += p[0][i].mid(13) + u' ';
        QVERIFY(p[0][i].size() <= colonneReport);
    }
    QCOMPARE(ricomposto.trimmed(), lungo);
}

// eL 1.2 on L 3 leaves L - 2eL = 0.6, shorter than B - 2eB = 2: the formula's B' lies along L,
// and the report says so rather than call 0.6 "B - 2·eB".
void TestReportVerifica::latiEfficaciScambiati() {
    Caso c = casoCompleto();
    c.dati.eB = 0;
    c.dati.eL = 1.2;
    const QList<QStringList> p = pagine(c, '.');
    const auto riga = [&p](const QString& inizio) {
        for (const QStringList& pagina : p) {
            for (const QString& r : pagina) {
                if (r.startsWith(inizio)) {
                    return r;
                }
            }
        }
        return QString();
    };
    QVERIFY(riga(QStringLiteral("    Larghezza efficace B' = L - 2·eL"))
                .endsWith(QStringLiteral(" 0.60")));
    QVERIFY(riga(QStringLiteral("    Lunghezza efficace L' = B - 2·eB"))
                .endsWith(QStringLiteral(" 2.00")));
    QVERIFY(riga(QStringLiteral("    Larghezza efficace B' = B - 2·eB")).isEmpty());
}

void TestReportVerifica::righeDelSito_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QStringList>("presenti");
    QTest::addColumn<QStringList>("assenti");
    QTest::newRow("phi 0 with cu")
        << 0
        << QStringList{QStringLiteral("  φ = 0: verifica a lungo termine non eseguita"),
                       QStringLiteral("COMBINAZIONE 1 NON DRENATA: CAPACITA' PORTANTE, AZIONI "
                                      "VERTICALI SFAVOREVOLI"),
                       QStringLiteral("Breve termine (condizioni non drenate)")}
        << QStringList{QStringLiteral("COMBINAZIONE 1: CAPACITA' PORTANTE, AZIONI VERTICALI "
                                      "SFAVOREVOLI")};
    QTest::newRow("a moment outside the base")
        << 1 << QStringList{QStringLiteral("    Verifica non soddisfatta:")}
        << QStringList{QStringLiteral("Breve termine (condizioni non drenate)")};
    QTest::newRow("the uplift equal to the load")
        << 2 << QStringList{QStringLiteral("    Verifica non soddisfatta:")} << QStringList{};
    QTest::newRow("VE up lifting the whole load")
        << 3
        << QStringList{QStringLiteral("Combinazione sismica (SLV)"),
                       QStringLiteral("VERIFICA S2: CAPACITA' PORTANTE SISMICA, VE VERSO L'ALTO"),
                       QStringLiteral("    Verifica non soddisfatta:")}
        << QStringList{QStringLiteral("Breve termine (condizioni non drenate)")};
    QTest::newRow("phi 0 with cu, seismic")
        << 4
        << QStringList{QStringLiteral("Combinazione sismica (SLV)"),
                       QStringLiteral("  φ = 0: verifica sismica a lungo termine non eseguita"),
                       QStringLiteral("Combinazione sismica, breve termine (condizioni non "
                                      "drenate)"),
                       QStringLiteral("VERIFICA S1 NON DRENATA: CAPACITA' PORTANTE SISMICA, VE "
                                      "VERSO IL BASSO"),
                       QStringLiteral("VERIFICA S3 NON DRENATA: SCORRIMENTO SISMICO SUL PIANO DI "
                                      "POSA")}
        << QStringList{QStringLiteral("VERIFICA S1: CAPACITA' PORTANTE SISMICA, VE VERSO IL BASSO"),
                       QStringLiteral("VERIFICA S3: SCORRIMENTO SISMICO SUL PIANO DI POSA")};
    QTest::newRow("seismic sliding governing at every width")
        << 5 << QStringList{QStringLiteral("  (verifica più gravosa)")}
        << QStringList{QStringLiteral("  (combinazione più gravosa)")};
}

// Where the real site's inputs end a check, or a regime, the report says so on its own lines.
void TestReportVerifica::righeDelSito() {
    QFETCH(int, caso);
    QFETCH(QStringList, presenti);
    QFETCH(QStringList, assenti);
    Caso c{terrenoEsempio(), {}};
    c.verifica.azioni = {30000, 0, 0, 2000, 0, 0};
    c.verifica.pesoDaGeometria = false;
    c.verifica.attritoBase = 0;
    QStringList cause; // sentences the report must say
    if (caso == 0) {
        c.dati.phi = 0;
        c.verifica.nonDrenata = true;
        c.verifica.cu = 2000;
    } else if (caso == 1) {
        c.verifica.azioni.MQBk = 30000; // 45000 daN m on 39000 daN at most
        cause << QStringLiteral("la risultante cade fuori dalla base");
    } else if (caso == 2) {
        c.verifica.azioni.G1k = 5886; // 981*1*6 with the water at the surface
        c.verifica.faldaPresente = true;
        c.verifica.falda = {.zw = 0, .gammaSat = 2000};
        cause << QStringLiteral("la sottospinta supera i carichi verticali");
    } else if (caso == 3) {
        // V of S2 = 30000 - 30000 = 0.
        c.verifica.sismica = true;
        c.verifica.sisma.VE = 30000;
        cause << QStringLiteral("ESITO COMPLESSIVO: NON VERIFICATA (più gravosa la verifica S2) il "
                                "carico verticale sismico è nullo o di trazione.");
    } else if (caso == 4) {
        c.dati.phi = 0;
        c.verifica.nonDrenata = true;
        c.verifica.cu = 2000;
        c.verifica.sismica = true;
    } else {
        // S3 against a width-free resistance: Rd = 30000*tan(20 deg)/1.1 = 9926.57 (bc -l),
        // Ed = 2000 + 10000: Ed/Rd = 1.209 at every width; combination 3 has 2600/9926.57.
        c.verifica.attritoBase = 20;
        c.verifica.sismica = true;
        c.verifica.sisma.HE = 10000;
        cause << QStringLiteral("ESITO COMPLESSIVO: NON VERIFICATA (più gravosa la verifica S3, "
                                "Ed/Rd = 1.209) ")
              << QStringLiteral("non supera la verifica sismica S3 allo scorrimento sul piano di "
                                "posa (Ed/Rd = 1.209).");
    }
    const QString testo = QString::fromUtf8(testoVerifica(pagine(c, '.')));
    const QStringList righe = testo.split(QStringLiteral("\r\n"));
    // The sentences as read, across the lines they are broken into.
    const QString continuo = righe.join(u' ').simplified();
    for (const QString& r : presenti) {
        QVERIFY2(righe.contains(r), qPrintable(r));
    }
    for (const QString& r : assenti) {
        QVERIFY2(!righe.contains(r), qPrintable(r));
    }
    for (const QString& causa : cause) {
        QVERIFY2(continuo.contains(causa), qPrintable(causa));
    }
}

void TestReportVerifica::scritto() {
    const QList<QStringList> p = pagine(casoCompleto(), '.');
    QVERIFY(scriviReportVerifica(p).riuscita());
    QCOMPARE(contenuto("verifica.lst"), testoVerifica(p));
}

void TestReportVerifica::numeroFissoDelimitato_data() {
    QTest::addColumn<double>("valore");
    QTest::addColumn<int>("decimali");
    QTest::addColumn<char>("separatore");
    QTest::addColumn<QString>("testo");
    QTest::newRow("123456.789, 2") << 123456.789 << 2 << ',' << "123456,79";
    QTest::newRow("-0.004 rounds to an unsigned zero") << -0.004 << 2 << '.' << "0.00";
    QTest::newRow("the largest fixed, 999999999999999")
        << 999999999999999.0 << 0 << '.' << "999999999999999";
    QTest::newRow("1e15, scientific") << 1e15 << 2 << '.' << "1.00e+15";
    QTest::newRow("1e61, where the fixed text once overflowed") << 1e61 << 2 << ',' << "1,00e+61";
    QTest::newRow("-1e300") << -1e300 << 0 << '.' << "-1e+300";
    // DBL_MAX = 1.7976931348623157e308.
    QTest::newRow("the largest double")
        << std::numeric_limits<double>::max() << 3 << '.' << "1.798e+308";
    QTest::newRow("the smallest double")
        << std::numeric_limits<double>::denorm_min() << 3 << '.' << "0.000";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << '.' << "-";
}

void TestReportVerifica::numeroFissoDelimitato() {
    QFETCH(double, valore);
    QFETCH(int, decimali);
    QFETCH(char, separatore);
    QFETCH(QString, testo);
    QCOMPARE(numeroFisso(valore, decimali, separatore), testo);
}

// Every magnitude a double has, with each number of decimals the document and the chart use:
// a text of at most 21 characters (a sign, 16 digits, the separator, 3 decimals), only a
// number's characters, and no NUL.
void TestReportVerifica::numeroFissoOgniGrandezza() {
    const QRegularExpression numero(
        QStringLiteral("^-?[0-9]{1,16}(,[0-9]{1,3})?$|^-?[0-9](,[0-9]{1,3})?e[+-][0-9]{2,3}$"));
    for (int esponente = -324; esponente <= 308; ++esponente) {
        for (const double mantissa : {1.0, 9.999, -5.5}) {
            const double valore = mantissa * std::pow(10.0, esponente);
            if (!std::isfinite(valore)) {
                continue;
            }
            for (int decimali = 0; decimali <= 3; ++decimali) {
                const QString t = numeroFisso(valore, decimali, ',');
                QVERIFY2(t.size() <= 21 && numero.match(t).hasMatch(), qPrintable(t));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestReportVerifica)
#include "test_reportverifica.moc"
