#include "stamfile.h"
#include "stampaf.h"
#include "stampante.h"
#include "test_stampa_comune.h"

#include <QTest>
#include <memory>

using namespace zolbrena;
using namespace zolbrena::prova;

// The real printer through a scheduler of the test's own.
class TestStampa : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void stampaIlReport_data();
    void stampaIlReport();
    void unLavoroPerPressione();
    void codaCheRifiuta();
    void schedulatoreFermo();

private:
    QTemporaryDir cartellaCups;
    std::unique_ptr<SchedulatoreCups> cups;
    std::unique_ptr<CartellaDiLavoro> cartella;
};

void TestStampa::initTestCase() {
    QVERIFY(cartellaCups.isValid());
    cups = std::make_unique<SchedulatoreCups>(cartellaCups.path());
    QVERIFY2(cups->avvia(), qPrintable(cups->errore()));
}

void TestStampa::init() {
    cartella = std::make_unique<CartellaDiLavoro>();
    QVERIFY(cartella->valida());
}

void TestStampa::cleanup() {
    cartella.reset();
}

void TestStampa::cleanupTestCase() {
    cups.reset();
}

void TestStampa::stampaIlReport_data() {
    QTest::addColumn<bool>("conCarichi");
    QTest::newRow("131 lines") << false;
    QTest::newRow("133 lines") << true;
}

void TestStampa::stampaIlReport() {
    QFETCH(bool, conCarichi);
    const qsizetype prima = cups->lavori().size();
    StampanteQt stampante;
    const RisultatoStampa r = STAMPAF(statoEsempio(conCarichi), stampante, '.');
    QVERIFY2(r.esito == EsitoStampa::stampato, qPrintable(r.messaggio));
    const QStringList lavori = cups->lavori();
    QCOMPARE(lavori.size(), prima + 1);
    const QByteArray report = contenuto(nomeReport);
    QCOMPARE(report, reportDoro(conCarichi));
    int numeroPagine = 0;
    const QString differenza = confrontaStampa(lavori.last(), report, numeroPagine);
    QVERIFY2(differenza.isEmpty(), qPrintable(differenza));
    // 10 points a line: more than one page
    QVERIFY2(numeroPagine >= 2, qPrintable(QString::number(numeroPagine)));
    QCOMPARE(SchedulatoreCups::testoPdf(lavori.last()).count(QChar(0x00F8)), 3);
}

void TestStampa::unLavoroPerPressione() {
    const qsizetype prima = cups->lavori().size();
    StampanteQt stampante;
    QCOMPARE(STAMPAF(statoEsempio(false), stampante, '.').esito, EsitoStampa::stampato);
    QCOMPARE(STAMPAF(statoEsempio(true), stampante, '.').esito, EsitoStampa::stampato);
    const QStringList lavori = cups->lavori();
    QCOMPARE(lavori.size(), prima + 2);
    int pagine = 0;
    const QString primo = confrontaStampa(lavori[prima], reportDoro(false), pagine);
    QVERIFY2(primo.isEmpty(), qPrintable(primo));
    const QString secondo = confrontaStampa(lavori[prima + 1], reportDoro(true), pagine);
    QVERIFY2(secondo.isEmpty(), qPrintable(secondo));
}

void TestStampa::codaCheRifiuta() {
    QVERIFY2(cups->comando(QStringLiteral("cupsreject"), {SchedulatoreCups::coda}),
             qPrintable(cups->errore()));
    const qsizetype prima = cups->lavori().size();
    StampanteQt stampante;
    const RisultatoStampa r = STAMPAF(statoEsempio(false), stampante, '.');
    QVERIFY2(cups->comando(QStringLiteral("cupsaccept"), {SchedulatoreCups::coda}),
             qPrintable(cups->errore()));
    QCOMPARE(r.esito, EsitoStampa::stampaFallita);
    QVERIFY2(r.messaggio.startsWith("Stampa non riuscita: il servizio di stampa ha rifiutato"),
             qPrintable(r.messaggio));
    QVERIFY2(r.messaggio.endsWith("Il report è salvato in \"zolbren.lst\"."),
             qPrintable(r.messaggio));
    QCOMPARE(cups->lavori().size(), prima);
    QCOMPARE(contenuto(nomeReport), reportDoro(false));
}

void TestStampa::schedulatoreFermo() {
    cups->ferma();
    StampanteQt stampante;
    const RisultatoStampa r = STAMPAF(statoEsempio(true), stampante, '.');
    const bool riavviato = cups->avvia();
    QCOMPARE(r.esito, EsitoStampa::stampaFallita);
    QCOMPARE(r.messaggio, QStringLiteral("Stampa non riuscita: nessuna stampante predefinita. "
                                         "Il report è salvato in \"zolbren.lst\"."));
    QCOMPARE(contenuto(nomeReport), reportDoro(true));
    QVERIFY2(riavviato, qPrintable(cups->errore()));
}

QTEST_MAIN(TestStampa)
#include "test_stampa.moc"
