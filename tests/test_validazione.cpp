#include "frasecalcolo.h"
#include "test_report_comune.h"
#include "validazione.h"
#include "validazione_sito.h"
#include "validazione_verifica.h"

#include <QTest>
#include <array>
#include <cmath>
#include <vector>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

QString paginaVera() {
    const Pagina pagina = componiPagina(datiValidazione());
    return QString::fromStdString(pagina.errore.empty() ? pagina.testo : pagina.errore);
}

// The page's table row for a friction angle.
QString rigaDellaTabella(const QString& pagina, int gradi) {
    const QString inizio = QStringLiteral("| %1° |").arg(gradi);
    for (const QString& riga : pagina.split(u'\n')) {
        if (riga.startsWith(inizio)) {
            return riga;
        }
    }
    return {};
}

// The page's table row that begins with `inizio`.
QString rigaCheInizia(const QString& pagina, const QString& inizio) {
    for (const QString& riga : pagina.split(u'\n')) {
        if (riga.startsWith(inizio)) {
            return riga;
        }
    }
    return {};
}

} // namespace

class TestValidazione : public QObject {
    Q_OBJECT

private slots:
    void accordoConVesic_data();
    void accordoConVesic();
    void fattoriDelCalcolo_data();
    void fattoriDelCalcolo();
    void esempiComeLiStampa_data();
    void esempiComeLiStampa();
    void rifiutiDelCalcolo();
    void bordiDelCampo_data();
    void bordiDelCampo();
    void significatoDiQlim();
    void esempiPubblicati_data();
    void esempiPubblicati();
    void rigaFallita_data();
    void rigaFallita();
    void nonDrenatoSmith_data();
    void nonDrenatoSmith();
    void faldaComeAMano_data();
    void faldaComeAMano();
    void faldaTransizione();
    void fattoriBowles_data();
    void fattoriBowles();
    void tensioneNewmark();
    void cedimentoAMano();
    void sitoFallito_data();
    void sitoFallito();
    void sismicaAMano();
    void sismicaFallita_data();
    void sismicaFallita();
};

void TestValidazione::accordoConVesic_data() {
    QTest::addColumn<int>("gradi");
    QTest::addColumn<double>("calcolato");
    QTest::addColumn<double>("pubblicato");
    for (const RigaPubblicata& r : tabellaVesic) {
        const FattoriPortanza n = fattoriInGradi(r.gradi);
        QTest::addRow("Nc %d", r.gradi) << r.gradi << n.Nc << r.Nc;
        QTest::addRow("Nq %d", r.gradi) << r.gradi << n.Nq << r.Nq;
        QTest::addRow("Ngamma %d", r.gradi) << r.gradi << n.Ngamma << r.Ngamma;
    }
}

// Within 0.2 %, or, where the published two decimals are coarser than that, within their
// rounding; and the page shows the value and its difference.
void TestValidazione::accordoConVesic() {
    QFETCH(int, gradi);
    QFETCH(double, calcolato);
    QFETCH(double, pubblicato);
    const double scarto = (calcolato - pubblicato) / pubblicato * 100;
    const bool entroScarto = std::fabs(scarto) <= 0.2;
    const bool entroArrotondamento =
        std::fabs(calcolato - pubblicato) <= 0.005 && 0.005 / pubblicato * 100 > 0.2;
    QVERIFY2(entroScarto || entroArrotondamento, qPrintable(QStringLiteral("%1 against %2: %3 %")
                                                                .arg(calcolato, 0, 'f', 4)
                                                                .arg(pubblicato)
                                                                .arg(scarto, 0, 'f', 3)));

    const QString riga = rigaDellaTabella(paginaVera(), gradi);
    QVERIFY2(!riga.isEmpty(), "the page has no row for this angle");
    const QString segno = scarto >= 0.0005 ? QStringLiteral("+") : QString();
    const QString mostrato = QStringLiteral(" %1 | %2 | %3%4 % |")
                                 .arg(calcolato, 0, 'f', 3)
                                 .arg(pubblicato, 0, 'f', 2)
                                 .arg(segno)
                                 .arg(std::fabs(scarto) < 0.0005 ? 0.0 : scarto, 0, 'f', 3);
    QVERIFY2(riga.contains(mostrato), qPrintable(riga + " lacks" + mostrato));
}

void TestValidazione::fattoriDelCalcolo_data() {
    QTest::addColumn<int>("gradi");
    for (const RigaPubblicata& r : tabellaVesic) {
        QTest::addRow("%d degrees", r.gradi) << r.gradi;
    }
}

// The table's factors are those the calculation takes for the typed angle, to the last bit.
void TestValidazione::fattoriDelCalcolo() {
    QFETCH(int, gradi);
    TestiCalcolo testi = datiValidazione().esempi[0].testi;
    const QByteArray attrito = QByteArray::number(gradi);
    testi[4] = attrito.constData();
    testi[1] = "10"; // long enough for Sγ to stay positive at 50 degrees
    StatoCalcolo s;
    QVERIFY(calcolo(testi, s, '.').riuscito());
    const FattoriPortanza n = fattoriInGradi(gradi);
    QCOMPARE((std::array{n.Nq, n.Nc, n.Ngamma}), (std::array{s.Nq, s.Nc, s.Ngamma}));
}

void TestValidazione::esempiComeLiStampa_data() {
    QTest::addColumn<bool>("conCarichi");
    QTest::addColumn<QString>("caricoLimite");
    QTest::addColumn<QString>("pressione");
    QTest::newRow("senza carichi") << false << "80925.51"
                                   << "2.698";
    QTest::newRow("con carichi") << true << "76463.87"
                                 << "2.549";
}

// Each worked example shows the window's result texts and the report's data section as the
// golden report files have it.
void TestValidazione::esempiComeLiStampa() {
    QFETCH(bool, conCarichi);
    QFETCH(QString, caricoLimite);
    QFETCH(QString, pressione);
    const QString pagina = paginaVera();
    QVERIFY(pagina.contains(QStringLiteral("\"Carico limite\" %1 e \"Qamm\" %2 (Kg/cmq)")
                                .arg(caricoLimite, pressione)));

    QStringList attese;
    bool dentro = false;
    for (const QByteArray& riga : righeDi(reportDoro(conCarichi))) {
        dentro = dentro || riga.contains("DATI DI CALCOLO");
        if (dentro) {
            attese << QString::fromLatin1(riga);
        }
    }
    QVERIFY(attese.size() > 60);
    const QString blocco = "```text\n" + attese.join(u'\n') + "\n```\n";
    QVERIFY2(pagina.contains(blocco), "the page does not show the report as it is printed");
}

// Every refused input is listed with the core's own message.
void TestValidazione::rifiutiDelCalcolo() {
    const QString pagina = paginaVera();
    const DatiPagina dati = datiValidazione();
    QVERIFY(!dati.rifiuti.empty());
    for (const CasoRifiutato& caso : dati.rifiuti) {
        TestiCalcolo testi = dati.esempi[caso.esempio].testi;
        testi[caso.casella] = caso.testo;
        StatoCalcolo s;
        const RisultatoCalcolo r = calcolo(testi, s, '.');
        QVERIFY(!r.riuscito());
        const QString riga =
            QString::fromUtf8(caso.descrizione.data(), qsizetype(caso.descrizione.size())) +
            " | esempio " + QString::number(caso.esempio + 1) + " con ";
        QVERIFY2(pagina.contains(riga), qPrintable(riga));
        QVERIFY(pagina.contains(fraseRifiutoCalcolo(r.rifiuto, '.') + " |\n"));
    }
}

void TestValidazione::bordiDelCampo_data() {
    QTest::addColumn<QString>("lunghezza");
    QTest::newRow("square") << "2";
    QTest::newRow("B/L 1/2") << "4";
    QTest::newRow("B/L 1/5") << "10";
}

// The friction angles the page gives as the range's edges compute, a hundredth of a degree
// beyond them does not.
void TestValidazione::bordiDelCampo() {
    QFETCH(QString, lunghezza);
    const QString pagina = paginaVera();
    const QString inizio = "| 2/" + lunghezza + " | ";
    QString riga;
    for (const QString& r : pagina.split(u'\n')) {
        riga = r.startsWith(inizio) ? r : riga;
    }
    const QStringList celle = riga.split(QStringLiteral(" | "));
    QVERIFY2(celle.size() == 3, qPrintable(riga));
    const double minimo = QString(celle[1]).remove(u'°').toDouble();
    const double massimo = QString(celle[2]).remove(u'°').remove(u'|').trimmed().toDouble();
    QVERIFY(minimo > 0 && massimo > minimo);
    const QByteArray L = lunghezza.toLatin1();
    const auto riesce = [&](double gradi) {
        TestiCalcolo testi = datiValidazione().esempi[0].testi;
        const QByteArray attrito = QByteArray::number(gradi, 'f', 4);
        testi[1] = L.constData();
        testi[4] = attrito.constData();
        StatoCalcolo s;
        return calcolo(testi, s, '.').riuscito();
    };
    QVERIFY(riesce(minimo + 0.005));
    QVERIFY(!riesce(minimo - 0.01));
    QVERIFY(riesce(massimo - 0.005));
    QVERIFY(!riesce(massimo + 0.01));
}

// The second worked example's figures, by hand: B' = 2 - 0.2, L' = 3 - 0.4, Qv/(B'L') =
// 20000/4.68, Qlim·B'L' = 76463.87 x 4.68.
void TestValidazione::significatoDiQlim() {
    const QString pagina = paginaVera();
    QVERIFY(pagina.contains(QStringLiteral("B′·L′ = 1.800 × 2.600 = 4.680 mq")));
    QVERIFY(pagina.contains(QStringLiteral("Qlim·B′·L′ = 357851 Kg")));
    QVERIFY(pagina.contains(QStringLiteral("Qv/(B′·L′) = 4273.50 Kg/mq, contro Qamm = 25487.96")));
}

void TestValidazione::esempiPubblicati_data() {
    QTest::addColumn<QString>("esempio");
    QTest::addColumn<QString>("zolbrena"); // the program's limit load and ratio
    // As measured when the figures were gathered: 135,558.5 Kg/mq (27.76 ksf) for B-3, ratios
    // 1.074 and 0.864; 23.14 ksf for B-7, 1.072 and 0.908; 11.45 ksf, 1.080 and 0.983.
    QTest::newRow("B-3 FHWA") << "esempio B-3, metodo FHWA"
                              << "| 25.86 ksf (126260 Kg/mq) | 27.76 ksf (135559 Kg/mq) | 1.074 |";
    QTest::newRow("B-3 USACE") << "esempio B-3, metodo USACE"
                               << "| 32.15 ksf (156970 Kg/mq) | 27.76 ksf (135559 Kg/mq) | 0.864 |";
    QTest::newRow("B-7 FHWA") << "esempio B-7, metodo FHWA"
                              << "| 23.14 ksf (113003 Kg/mq) | 1.072 |";
    QTest::newRow("B-7 USACE") << "esempio B-7, metodo USACE"
                               << "| 23.14 ksf (113003 Kg/mq) | 0.908 |";
    QTest::newRow("B-1 refused")
        << "esempio B-1"
        << "| rifiutato: L'angolo di attrito deve essere diverso da zero. | — |";
    QTest::newRow("Hansen") << "metodo di Hansen (1970)"
                            << "| 10.594 ksf (51724 Kg/mq) | 11.45 ksf (55884 Kg/mq) | 1.080 |";
    QTest::newRow("Meyerhof") << "metodo di Meyerhof"
                              << "| 11.45 ksf (55884 Kg/mq) | 0.983 |";
}

void TestValidazione::esempiPubblicati() {
    QFETCH(QString, esempio);
    QFETCH(QString, zolbrena);
    QString riga;
    for (const QString& r : paginaVera().split(u'\n')) {
        riga = r.contains(esempio) ? r : riga;
    }
    QVERIFY2(riga.contains(zolbrena), qPrintable(riga));
}

void TestValidazione::rigaFallita_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("detto"); // what the refusal must name
    QTest::newRow("friction angle zero") << 0 << "riga φ = 0°";
    QTest::newRow("published value far off") << 1 << "riga φ = 30°: Nq";
    QTest::newRow("failing worked example") << 2 << "esempio 2 (prova): La lunghezza efficace";
    QTest::newRow("refused case that computes") << 3 << "caso \"calcola\": il calcolo riesce";
    QTest::newRow("published example outside the method that computes")
        << 4 << "esempio pubblicato \"prova\": il calcolo riesce";
    QTest::newRow("published example that does not compute")
        << 5 << "esempio pubblicato \"prova\": L'angolo di attrito deve essere diverso da zero.";
}

// A page is never written from a failing calculation; the refusal names the row.
void TestValidazione::rigaFallita() {
    QFETCH(int, caso);
    QFETCH(QString, detto);
    const DatiPagina veri = datiValidazione();
    const RigaPubblicata conAttritoNullo[] = {tabellaVesic[0], {0, 5.14, 1.0, 0.0}};
    const RigaPubblicata lontana[] = {{30, 30.14, 20.0, 22.40}};
    TestiCalcolo senzaLunghezza = veri.esempi[1].testi;
    senzaLunghezza[7] = "1.5";
    const Esempio esempi[] = {veri.esempi[0], {"prova", senzaLunghezza}};
    const CasoRifiutato calcolabile[] = {{"calcola", 0, 4, "35"}};
    const DatiPubblicati sabbia = {"prova", 7, 7, 2, 135, 34, 0};
    const DatiPubblicati argilla = {"prova", 7, 7, 0, 0, 0, 500};
    const ConfrontoPubblicato calcolaFuori[] = {{"fonte", &sabbia, "prova", 25, {}, "", true}};
    const ConfrontoPubblicato rifiutaDentro[] = {{"fonte", &argilla, "prova", 3, {}, "", false}};

    DatiPagina dati = veri;
    switch (caso) {
    case 0:
        dati.tabella = conAttritoNullo;
        break;
    case 1:
        dati.tabella = lontana;
        break;
    case 2:
        dati.esempi = esempi;
        break;
    case 3:
        dati.rifiuti = calcolabile;
        break;
    case 4:
        dati.pubblicati = calcolaFuori;
        break;
    default:
        dati.pubblicati = rifiutaDentro;
    }
    const Pagina pagina = componiPagina(dati);
    QVERIFY(pagina.testo.empty());
    QVERIFY2(QString::fromStdString(pagina.errore).startsWith(detto), pagina.errore.c_str());
}

void TestValidazione::nonDrenatoSmith_data() {
    QTest::addColumn<QString>("mostrato");
    // bc -l, Nc = 4*a(1) + 2 = 5.14159265..., sc = 1 + 0.2*2/4 = 1.1, Smith's sc
    // 1 + (2/4)*1/5.14 = 1.09727626...:
    //   Nc/5.14 = 1.00030985; 1.1/1.09727626 = 1.00248227; 1/1.20 = 0.83333333
    QTest::newRow("Nc") << "| Nc | 5.1416 | 5.14 | 1.0003 |";
    QTest::newRow("sc") << "| sc | 1.1000 | 1.0973 (stampato 1.10) | 1.0025 |";
    QTest::newRow("dc") << "| dc | nessuno | 1.20 | 0.8333 |";
    QTest::newRow("bc, ic") << "| bc, ic | 1, 1 | 1, 1 | 1 |";
    QTest::newRow("q") << "| q (kPa) | 20.00 | 20 | 1.0000 |";
    //   cu term Nc*24*1.1 = 135.73804605, against 182.4 - 20 = 162.4: 0.83582541; the
    //   product of the three ratios 0.83566074
    QTest::newRow("cu term")
        << "| termine in cu (kPa) | 135.74 | 162.4 | 0.8358 | i fattori qui sopra: 1.0003 × "
           "1.0025 × 1/1.20 = 0.8357 |";
    //   qu = 135.73804605 + 20 = 155.73804605; 155.73804605/182.4 = 0.85382701
    QTest::newRow("qu") << "| qu (kPa) | 155.74 | 182.4 | 0.8538 |";
    //   135.73804605/0.83566074 = 162.432, within 0.05 of 162.4
    QTest::newRow("explained")
        << "dà 162.43 kPa contro 162.4 kPa di Smith, entro l'arrotondamento di qu stampato a "
           "un decimale (± 0.05 kPa)";
    //   Smith with sc 1.10 exactly: 5.14*24*1.1*1.2 + 20 = 182.8352
    QTest::newRow("sc as printed") << "con sc = 1.10 esatto sarebbe 182.8 kPa";
}

// Annex D.3 on Smith's footing, factor by factor; and the published qu is what Smith's own
// factors give: 5.14*24*1.09727626*1.20 + 20 = 182.432.
void TestValidazione::nonDrenatoSmith() {
    QFETCH(QString, mostrato);
    QVERIFY(std::fabs(5.14 * 24 * (1 + 0.5 / 5.14) * 1.20 + 20 - 182.4) <= 0.05);
    const QString pagina = paginaVera();
    QVERIFY2(pagina.contains(QStringLiteral("## Breve termine (condizioni non drenate)")),
             qPrintable(pagina.left(300)));
    QVERIFY2(pagina.contains(mostrato), qPrintable(mostrato));
}

void TestValidazione::faldaComeAMano_data() {
    QTest::addColumn<double>("zw");
    for (const RigaFalda& r : datiSito().falda.righe) {
        QTest::addRow("zw %g", r.zw) << r.zw;
    }
}

// Each of the program's four figures in a row is the one worked by hand beside it, within
// the page's stated 0.005.
void TestValidazione::faldaComeAMano() {
    QFETCH(double, zw);
    const QString pagina = paginaVera();
    QVERIFY(pagina.contains(QStringLiteral("coincidono con quelli a mano entro 0.005")));
    const QString riga = rigaCheInizia(pagina, "| " + QString::number(zw) + " | ");
    const QStringList celle = riga.mid(2, riga.size() - 4).split(QStringLiteral(" | "));
    QVERIFY2(celle.size() == 9, qPrintable(riga));
    for (qsizetype i = 1; i < celle.size(); i += 2) {
        bool ok1 = false;
        bool ok2 = false;
        const double programma = celle[i].toDouble(&ok1);
        const double aMano = celle[i + 1].toDouble(&ok2);
        QVERIFY2(ok1 && ok2, qPrintable(riga));
        QVERIFY2(std::fabs(programma - aMano) <= 0.005, qPrintable(riga));
    }
}

// Independently of the page's own hand column, by bc -l: buoyant 2000 - 981 = 1019; at
// zw 0 q' = 1019*1.5 = 1528.5, q = 2000*1.5 = 3000, U = 981*1.5*2*3 = 8829; at zw 2.3
// gamma' = 1019 + (2.3 - 1.5)/1.6*(1800 - 1019) = 1409.5; at zw 3.1 = D + B', 1800.
void TestValidazione::faldaTransizione() {
    const QString pagina = paginaVera();
    QVERIFY(pagina.contains(
        QStringLiteral("| 0 | 1528.50 | 1528.5 | 3000.00 | 3000 | 1019.00 | 1019 | 8829.00 |")));
    QVERIFY(pagina.contains(QStringLiteral("| 2.3 | 2700.00 | 2700 | 2700.00 | 2700 | 1409.50 |")));
    QVERIFY(pagina.contains(QStringLiteral("| 3.1 | 2700.00 | 2700 | 2700.00 | 2700 | 1800.00 |")));
    QVERIFY(pagina.contains(QStringLiteral("γw = 981 daN/m³")));
}

void TestValidazione::fattoriBowles_data() {
    QTest::addColumn<QString>("N");
    QTest::addColumn<double>("I1");
    QTest::addColumn<double>("I2");
    QTest::addColumn<double>("I1pubblicato");
    QTest::addColumn<double>("I2pubblicato");
    // bc -l (scale=40, pi = 4*a(1)), M = 1:
    //   I1 = (M l((1 + sqrt(M^2+1)) sqrt(M^2+N^2)/(M (1 + sqrt(M^2+N^2+1))))
    //        + l((M + sqrt(M^2+1)) sqrt(1+N^2)/(M + sqrt(M^2+N^2+1))))/pi
    //   I2 = N/(2 pi) a(M/(N sqrt(M^2+N^2+1)))
    QTest::newRow("N 0.5") << "0.5" << 0.048799853612 << 0.073791808825 << 0.049 << 0.074;
    QTest::newRow("N 1") << "1" << 0.141899134060 << 0.083333333333 << 0.142 << 0.083;
    QTest::newRow("N 2") << "2" << 0.285120493430 << 0.064094216849 << 0.285 << 0.064;
    QTest::newRow("N 5") << "5" << 0.437035229768 << 0.030614270889 << 0.437 << 0.031;
    QTest::newRow("N 10") << "10" << 0.497857885790 << 0.015758172626 << 0.498 << 0.016;
}

// Steinbrenner's factors on the page are the closed form's, and agree with Bowles's table
// within its three decimals, the tolerance the page states.
void TestValidazione::fattoriBowles() {
    QFETCH(QString, N);
    QFETCH(double, I1);
    QFETCH(double, I2);
    QFETCH(double, I1pubblicato);
    QFETCH(double, I2pubblicato);
    QVERIFY(std::fabs(I1 - I1pubblicato) <= 0.0005);
    QVERIFY(std::fabs(I2 - I2pubblicato) <= 0.0005);
    const QString pagina = paginaVera();
    QVERIFY(pagina.contains(QStringLiteral("(scarto entro ± 0.0005)")));
    const QString riga = QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
                             .arg(N)
                             .arg(I1, 0, 'f', 4)
                             .arg(I1pubblicato, 0, 'f', 3)
                             .arg(I2, 0, 'f', 4)
                             .arg(I2pubblicato, 0, 'f', 3);
    QVERIFY2(pagina.contains(riga + "\n"), qPrintable(riga));
}

// Holl under the centre of a square, z = B, by bc -l: 4/(2 pi) (a(1/(2 sqrt(3)))
// + 2/sqrt(3) (1/5 + 1/5)) = 0.33610758, against Newmark's 0.336.
void TestValidazione::tensioneNewmark() {
    const QString pagina = paginaVera();
    QVERIFY(pagina.contains(QStringLiteral("dà Δσz/q = 0.3361; la carta di Newmark")));
    QVERIFY(pagina.contains(QStringLiteral("(riproduzione secondaria), 0.336, con la stessa")));
}

// The one-layer case's settlements, by bc -l (scale=40) with I1, I2 as above and Holl's
// corner stress sv(q, a, b, z) = q/(2 pi) (a(a b/(z R3)) + a b z/R3 (1/(a^2+z^2) + 1/(b^2+z^2))):
//   elastic 4*10000*1*(1 - 0.3^2)/(150*10^4)*(i1(1.5, 6) + (1 - 0.6)/(1 - 0.3)*i2(1.5, 6))
//     = 0.0132487211 m
//   oedometric sum over k = 0..59 of 4*sv(10000, 1.5, 1, (k + 0.5)*0.1)*0.1/(200*10^4)
//     = 0.0112457736 m
void TestValidazione::cedimentoAMano() {
    const QString pagina = paginaVera();
    QVERIFY(pagina.contains(QStringLiteral("| elastico (Steinbrenner) | 13.2487 | 13.2487 |\n")));
    QVERIFY(pagina.contains(QStringLiteral("| edometrico (Holl) | 11.2458 | 11.2458 |\n")));
    QVERIFY(pagina.contains(QStringLiteral("coincidono con quelli a mano entro 0.001 mm")));
}

void TestValidazione::sitoFallito_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("detto"); // what the refusal must name
    QTest::newRow("published qu off")
        << 0
        << "breve termine, esempio 8.3 di Smith: il termine in cu del programma, riportato ai "
           "fattori di Smith, dà 182.43 kPa contro 182.5";
    QTest::newRow("undrained refused") << 1 << "breve termine, esempio 8.3 di Smith: il calcolo";
    QTest::newRow("hand value off") << 2 << "falda, zw = 2.3 m: γ′ = 1409.5000 contro 1409.51";
    QTest::newRow("published I1 off") << 3 << "cedimenti, N = 2: I1 = 0.2851 contro 0.286";
    QTest::newRow("published I2 off") << 4 << "cedimenti, N = 2: I2 = 0.0641 contro 0.065";
    QTest::newRow("Newmark off") << 5 << "cedimenti, Newmark: Δσz/q = 0.3361 contro 0.337";
    QTest::newRow("settlement by hand off")
        << 6 << "cedimenti, caso di prova, elastico (Steinbrenner): 13.2487 mm contro 13.2498";
    QTest::newRow("settlement not computed")
        << 7 << "cedimenti, caso di prova, elastico (Steinbrenner): non calcolato";
}

// No section is written from figures that do not agree as the page says, each case just
// beyond its tolerance (bc -l): Smith's cu term rebuilt is 162.432, 0.068 from 182.5 - 20;
// the program's 1409.5 is 0.01 from a hand value of 1409.51; 0.2851, 0.0641 and 0.3361 are
// 0.0009 from 0.286, 0.065 and 0.337; 13.24872 mm is 0.0011 from 13.2498. A Poisson's ratio
// of 0.5 computes no elastic settlement. The refusal names the row.
void TestValidazione::sitoFallito() {
    QFETCH(int, caso);
    QFETCH(QString, detto);
    DatiSito dati = datiSito();
    std::vector<RigaFalda> falda(dati.falda.righe.begin(), dati.falda.righe.end());
    std::vector<RigaSteinbrenner> bowles(dati.steinbrenner.begin(), dati.steinbrenner.end());
    switch (caso) {
    case 0:
        dati.nonDrenato.qu = 182.5;
        break;
    case 1:
        dati.nonDrenato.cu = 0;
        break;
    case 2:
        falda[3].gammaEfficace = 1409.51;
        break;
    case 3:
        bowles[2].I1 = 0.286;
        break;
    case 4:
        bowles[2].I2 = 0.065;
        break;
    case 5:
        dati.newmark = 0.337;
        break;
    case 6:
        dati.cedimento.sElastico = 13.2498;
        break;
    default:
        dati.cedimento.nu = 0.5;
    }
    dati.falda.righe = falda;
    dati.steinbrenner = bowles;
    std::string errore;
    const std::string sezione = sezioneSito(dati, errore);
    QVERIFY(sezione.empty());
    QVERIFY2(QString::fromStdString(errore).startsWith(detto), errore.c_str());
    std::string nessuno;
    QVERIFY(!sezioneSito(datiSito(), nessuno).empty() && nessuno.empty());
}

// The seismic case's rows, by bc -l (scale=30, pi = 4*a(1), e = 2.7182818; B 2, L 3, D 1,
// gamma 1800, phi 30, c 1000, G1k 30000, Qk 10000, psi2 0.3, VE 5000, HE 8000, khk 0.1):
//   zq = e(0.35*l(1 - 0.1/tan(30 deg))) = 0.9355979, zc = 1 - 0.032 = 0.968
//   S1, V = 38000: Qlim = 65711.7875, Rd = Qlim*6/2.3 = 171422.0543, Ed/Rd = 0.2216751
//   S2, V = 28000: Qlim = 51980.2464, Rd = 135600.6428, Ed/Rd = 0.2064887
//   S3: Rd = 28000*tan(30 deg)/1.1 = 14696.1887, Ed/Rd = 8000/Rd = 0.5443588
void TestValidazione::sismicaAMano() {
    const QString pagina = paginaVera();
    QVERIFY(pagina.contains(QStringLiteral("\n## Combinazione sismica\n")));
    QVERIFY(pagina.contains(QStringLiteral("con khk = 0.1: fondazione 2 × 3 m")));
    QVERIFY(pagina.contains(QStringLiteral("Non si è trovato un esempio pubblicato dei fattori di "
                                           "Paolucci e Pecker")));
    for (const char* riga : {
             "| V (daN) | 38000.00 | 38000.00 | 28000.00 | 28000.00 | 28000.00 | 28000.00 |\n",
             "| zq | 0.935598 | 0.935598 | 0.935598 | 0.935598 | - | - |\n",
             "| zγ | 0.935598 | 0.935598 | 0.935598 | 0.935598 | - | - |\n",
             "| zc | 0.968000 | 0.968000 | 0.968000 | 0.968000 | - | - |\n",
             "| Qlim (daN/m²) | 65711.79 | 65711.79 | 51980.25 | 51980.25 | - | - |\n",
             "| Rd (daN) | 171422.05 | 171422.05 | 135600.64 | 135600.64 | 14696.19 | 14696.19 |\n",
             "| Ed/Rd | 0.221675 | 0.221675 | 0.206489 | 0.206489 | 0.544359 | 0.544359 |\n",
         }) {
        QVERIFY2(pagina.contains(QString::fromUtf8(riga)), riga);
    }
    QVERIFY(!pagina.contains(QStringLiteral("le combinazioni sismiche (NTC 2018 §7.11.5.3.1)")));
    QVERIFY(pagina.contains(QStringLiteral("la liquefazione, NTC 2018 §7.11.3.4")));
}

void TestValidazione::sismicaFallita_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("detto"); // what the refusal must name; empty: no refusal
    // Qlim of S1 is 65711.7875 (bc -l): one part in a million is 0.0657.
    QTest::newRow("S1 Qlim by hand 0.0725 off")
        << 0 << "combinazione sismica, S1: Qlim (daN/m²) = 65711.787484 contro 65711.860000";
    QTest::newRow("S1 Qlim by hand 0.0425 off, within") << 1 << "";
    QTest::newRow("S2 zc by hand off") << 2 << "combinazione sismica, S2: zc = 0.9680000000 contro";
    // tan(30 deg) = 0.5774: khk 0.6 is past it.
    QTest::newRow("khk past tan phi") << 3 << "combinazione sismica: la verifica rifiuta i dati";
    // H/V = 30000/38000 = 0.79 > tan(30 deg): the formula has no inclination factor for it.
    QTest::newRow("a load too inclined") << 4 << "combinazione sismica, S1: Il carico è troppo";
}

// No section is written from figures that do not agree with those by hand, nor from a case
// the verification refuses; the refusal names the check and the figure.
void TestValidazione::sismicaFallita() {
    QFETCH(int, caso);
    QFETCH(QString, detto);
    CasoSismico k = casoSismico();
    switch (caso) {
    case 0:
        k.prove[0].Qlim = 65711.86;
        break;
    case 1:
        k.prove[0].Qlim = 65711.83;
        break;
    case 2:
        k.prove[1].zc = 0.969;
        break;
    case 3:
        k.khk = 0.6;
        break;
    default:
        k.HE = 30000;
    }
    std::string errore;
    const std::string sezione = sezioneSismica(k, errore);
    QCOMPARE(sezione.empty(), !detto.isEmpty());
    QVERIFY2(QString::fromStdString(errore).startsWith(detto), errore.c_str());
    QVERIFY(!detto.isEmpty() || errore.empty());
}

QTEST_APPLESS_MAIN(TestValidazione)
#include "test_validazione.moc"
