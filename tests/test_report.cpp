#include "stamfile.h"
#include "test_report_comune.h"

#include <QDir>
#include <QTest>
#include <memory>

using namespace zolbrena;
using namespace zolbrena::prova;

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fileDoro_data();
    void fileDoro();
    void righeNotevoli_data();
    void righeNotevoli();
    void unSoloCarico_data();
    void unSoloCarico();
    void coefficienteDiSicurezza_data();
    void coefficienteDiSicurezza();
    void righeConIlValore_data();
    void righeConIlValore();
    void soloLaFinestraAscii();
    void dueScrittureUnReport();
    void cartellaDiSolaLettura();
    void discoPieno();

private:
    std::unique_ptr<CartellaDiLavoro> cartella;
};

void TestReport::init() {
    cartella = std::make_unique<CartellaDiLavoro>();
    QVERIFY(cartella->valida());
}

void TestReport::cleanup() {
    cartella.reset();
}

void TestReport::fileDoro_data() {
    QTest::addColumn<bool>("conCarichi");
    QTest::addColumn<int>("righe");
    QTest::newRow("senza carichi") << false << 131;
    QTest::newRow("con carichi") << true << 133;
}

void TestReport::fileDoro() {
    QFETCH(bool, conCarichi);
    QFETCH(int, righe);
    const QByteArray atteso = reportDoro(conCarichi);
    QCOMPARE(atteso.count("\r\n"), righe);

    QVERIFY(stamfile(statoEsempio(conCarichi), '.').riuscita());
    const QByteArray scritto = contenuto(nomeReport);
    const auto righeScritte = righeDi(scritto);
    const auto righeAttese = righeDi(atteso);
    for (qsizetype i = 0; i < std::min(righeScritte.size(), righeAttese.size()); ++i) {
        QVERIFY2(righeScritte[i] == righeAttese[i],
                 qPrintable(QStringLiteral("line %1: \"%2\" instead of \"%3\"")
                                .arg(i + 1)
                                .arg(QString::fromLatin1(righeScritte[i]),
                                     QString::fromLatin1(righeAttese[i]))));
    }
    QCOMPARE(scritto, atteso);
}

void TestReport::righeNotevoli_data() {
    QTest::addColumn<bool>("conCarichi");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QByteArray>("riga");
    QTest::addColumn<QByteArray>("valore"); // from column 45; empty for a line of text only
    QTest::newRow("46 without loads")
        << false << 46
        << QByteArray("         dove   = 0: carico verticale, fattori di inclinazione pari a 1 ")
        << QByteArray();
    QTest::newRow("46 with loads")
        << true << 46 << QByteArray("        dove = Qoriz./Qvert. ") << QByteArray();
    QTest::newRow("width, eccentricity 0.1")
        << true << 70 << QByteArray("     -Base della fondazione       B    m.   2.")
        << QByteArray("2.");
    QTest::newRow("length, eccentricity 0.2")
        << true << 71 << QByteArray("     -Lunghezza  fondazione       L    m.   3.")
        << QByteArray("3.");
    QTest::newRow("horizontal load")
        << true << 78 << QByteArray("     -Carico orizzontale          Qh  Kg    2000.")
        << QByteArray("2000.");
    QTest::newRow("vertical load")
        << true << 79 << QByteArray("     -Carico verticale            Qv  Kg    20000.")
        << QByteArray("20000.");
    QTest::newRow("overburden moves up without loads")
        << false << 78 << QByteArray("     -Carico sul p.p. fondaz.     Q   Kg/mq 1800.")
        << QByteArray("1800.");
    QTest::newRow("Fs without loads")
        << false << 79 << QByteArray("     -Coefficiente di sicurezza   Fs        3.")
        << QByteArray("3.");
    QTest::newRow("Fs with loads")
        << true << 81 << QByteArray("     -Coefficiente di sicurezza   Fs        3.")
        << QByteArray("3.");
    QTest::newRow("friction angle in degrees")
        << false << 76 << QByteArray("     -Angolo di attrito interno       \xF8     30.")
        << QByteArray("30.");
    QTest::newRow("Qlim without loads")
        << false << 126 << QByteArray("     Qlim=           Kg/mq                  80925.51")
        << QByteArray("80925.51");
    QTest::newRow("Qlim with loads")
        << true << 128 << QByteArray("     Qlim=           Kg/mq                  76463.87")
        << QByteArray("76463.87");
    QTest::newRow("Qamm in kg/cmq")
        << false << 131 << QByteArray("     Qamm=           Kg/cmq                 2.7")
        << QByteArray("2.7");
}

void TestReport::righeNotevoli() {
    QFETCH(bool, conCarichi);
    QFETCH(int, numero);
    QFETCH(QByteArray, riga);
    QFETCH(QByteArray, valore);
    QVERIFY(stamfile(statoEsempio(conCarichi), '.').riuscita());
    const auto righe = righeDi(contenuto(nomeReport));
    QCOMPARE(righe.size(), conCarichi ? 133 : 131);
    QCOMPARE(righe[numero - 1], riga);
    if (!valore.isEmpty()) {
        QCOMPARE(righe[numero - 1].mid(44), valore);
        QCOMPARE(righe[numero - 1][43], ' ');
    }
}

void TestReport::unSoloCarico_data() {
    QTest::addColumn<double>("Qh");
    QTest::addColumn<double>("Qv");
    QTest::newRow("vertical load only") << 0.0 << 20000.0;
    // Not a state a calculation leaves any more, but the report still follows the rule.
    QTest::newRow("horizontal load only") << 2000.0 << 0.0;
}

// One load alone is not an inclined load: the report is the one without loads.
void TestReport::unSoloCarico() {
    QFETCH(double, Qh);
    QFETCH(double, Qv);
    StatoCalcolo stato = statoEsempio(false);
    stato.Qh = Qh;
    stato.Qv = Qv;
    QCOMPARE(testoReport(stato, '.'), reportDoro(false));
}

void TestReport::coefficienteDiSicurezza_data() {
    QTest::addColumn<double>("Fs");
    QTest::addColumn<QByteArray>("valore");
    QTest::newRow("2.5") << 2.5 << QByteArray("2.5");
    QTest::newRow("1.25") << 1.25 << QByteArray("1.25");
    QTest::newRow("two decimals of 3.456") << 3.456 << QByteArray("3.46");
}

// The safety factor as shown, with its two decimals; it changes nothing else.
void TestReport::coefficienteDiSicurezza() {
    QFETCH(double, Fs);
    QFETCH(QByteArray, valore);
    StatoCalcolo stato = statoEsempio(true);
    stato.Fs = Fs;
    auto righe = righeDi(testoReport(stato, '.'));
    auto attese = righeDi(reportDoro(true));
    QCOMPARE(righe[80], QByteArray("     -Coefficiente di sicurezza   Fs        ") + valore);
    righe.removeAt(80);
    attese.removeAt(80);
    QCOMPARE(righe, attese);
}

void TestReport::righeConIlValore_data() {
    righeConESenzaCarichi();
}

// The lines that carry a value are those where the reports written with a period and with a
// comma differ, golden files both: every value writes its separator, no text has one.
void TestReport::righeConIlValore() {
    QFETCH(bool, conCarichi);
    const auto conPunto = righeDi(reportDoro(conCarichi));
    const auto conVirgola = righeDi(reportDoro(conCarichi, ','));
    QCOMPARE(conVirgola.size(), conPunto.size());
    std::vector<int> diverse;
    for (qsizetype i = 0; i < conPunto.size(); ++i) {
        if (conPunto[i] != conVirgola[i]) {
            diverse.push_back(static_cast<int>(i) + 1);
        }
    }
    QCOMPARE(righeConValore(conCarichi), diverse);
}

void TestReport::soloLaFinestraAscii() {
    QVERIFY(stamfile(statoEsempio(true), '.').riuscita());
    const QByteArray testo = contenuto(nomeReport);
    QCOMPARE(testo.count('\xF8'), 3);
    QCOMPARE(testo.count("\r\n"), testo.count('\n'));
    QCOMPARE(testo.count("\r\n"), testo.count('\r'));
    for (const char byte : testo) {
        const auto b = static_cast<unsigned char>(byte);
        QVERIFY2(b == 0xF8 || b == '\r' || b == '\n' || (b >= 0x20 && b < 0x7F),
                 qPrintable(QString::number(b, 16)));
    }
}

void TestReport::dueScrittureUnReport() {
    QVERIFY(stamfile(statoEsempio(true), '.').riuscita());
    QVERIFY(stamfile(statoEsempio(false), '.').riuscita());
    QCOMPARE(contenuto(nomeReport), reportDoro(false));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{nomeReport});
}

void TestReport::cartellaDiSolaLettura() {
    if (const QString motivo = Tmpfs::impossibile(); !motivo.isEmpty()) {
        QSKIP(qPrintable(motivo));
    }
    Tmpfs tmpfs(cartella->percorso("ro"), "64k");
    QVERIFY(tmpfs.montato());
    const QByteArray precedente = reportDoro(true);
    QVERIFY(scriviFile(cartella->percorso("ro/zolbren.lst"), precedente));
    QVERIFY(tmpfs.rendiSolaLettura());
    QVERIFY(QDir::setCurrent(cartella->percorso("ro")));

    const EsitoScrittura esito = stamfile(statoEsempio(false), '.');
    QDir::setCurrent(cartella->percorso("."));
    QCOMPARE(esito.file, QStringLiteral("zolbren.lst"));
    QCOMPARE(esito.fase, FaseScrittura::creazione);
    QCOMPARE(contenuto(cartella->percorso("ro/zolbren.lst")), precedente);
}

void TestReport::discoPieno() {
    if (const QString motivo = Tmpfs::impossibile(); !motivo.isEmpty()) {
        QSKIP(qPrintable(motivo));
    }
    // One page: room for a short earlier report, not for a whole new one.
    Tmpfs tmpfs(cartella->percorso("pieno"), "4k");
    QVERIFY(tmpfs.montato());
    const QByteArray precedente = "report precedente\r\n";
    QVERIFY(scriviFile(cartella->percorso("pieno/zolbren.lst"), precedente));
    QVERIFY(QDir::setCurrent(cartella->percorso("pieno")));

    const EsitoScrittura esito = stamfile(statoEsempio(true), '.');
    const QStringList rimasti = QDir().entryList(QDir::Files | QDir::Hidden);
    QDir::setCurrent(cartella->percorso("."));
    QCOMPARE(esito.file, QStringLiteral("zolbren.lst"));
    QCOMPARE(esito.fase, FaseScrittura::scrittura);
    QCOMPARE(contenuto(cartella->percorso("pieno/zolbren.lst")), precedente);
    QCOMPARE(rimasti, QStringList{nomeReport});
}

QTEST_GUILESS_MAIN(TestReport)
#include "test_report.moc"
