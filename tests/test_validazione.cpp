#include "test_report_comune.h"
#include "validazione.h"

#include <QTest>
#include <array>
#include <cmath>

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
    void rigaFallita_data();
    void rigaFallita();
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
        QVERIFY(pagina.contains(QString::fromUtf8(r.errore.data(), qsizetype(r.errore.size())) +
                                " |\n"));
    }
}

void TestValidazione::rigaFallita_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("detto"); // what the refusal must name
    QTest::newRow("friction angle zero") << 0 << "riga φ = 0°";
    QTest::newRow("published value far off") << 1 << "riga φ = 30°: Nq";
    QTest::newRow("failing worked example") << 2 << "esempio 2 (prova): La lunghezza efficace";
    QTest::newRow("refused case that computes") << 3 << "caso \"calcola\": il calcolo riesce";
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
    default:
        dati.rifiuti = calcolabile;
    }
    const Pagina pagina = componiPagina(dati);
    QVERIFY(pagina.testo.empty());
    QVERIFY2(QString::fromStdString(pagina.errore).startsWith(detto), pagina.errore.c_str());
}

QTEST_APPLESS_MAIN(TestValidazione)
#include "test_validazione.moc"
