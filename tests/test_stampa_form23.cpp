#include "form23.h"
#include "stamfile.h"
#include "test_stampa_comune.h"
#include "test_ui_comune.h"

#include <QFile>
#include <QTest>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

// "S T A M P A" of the calculation window, through a scheduler of the test's own.
class TestStampaForm23 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stampaDopoIlCalcolo_data();
    void stampaDopoIlCalcolo();
    void primaDelCalcolo();
    void schedulatoreFermo();
    void codaSospesa();

private:
    SchedulatoreCups cups;
    std::optional<CartellaDiLavoro> cartella;
    std::optional<RegistroMessaggi> registro;
};

void TestStampaForm23::initTestCase() {
    QVERIFY2(cups.avvia(), qPrintable(cups.errore()));
}

void TestStampaForm23::init() {
    cartella.emplace();
    QVERIFY(cartella->valida());
    registro.emplace();
}

void TestStampaForm23::cleanup() {
    registro.reset();
    cartella.reset();
}

void TestStampaForm23::stampaDopoIlCalcolo_data() {
    QTest::addColumn<QString>("esempio");
    QTest::addColumn<bool>("conCarichi");
    QTest::newRow("131 lines") << QStringLiteral("esempio") << false;
    QTest::newRow("133 lines") << QStringLiteral("caricato") << true;
}

void TestStampaForm23::stampaDopoIlCalcolo() {
    QFETCH(QString, esempio);
    QFETCH(bool, conCarichi);
    QVERIFY(copiaDati(esempio));
    Form23 finestra;
    finestra.show();
    const qsizetype prima = cups.lavori().size();
    QVERIFY(premi(&finestra, "Command1"));
    QVERIFY(premi(&finestra, "Command3"));

    QCOMPARE(registro->messaggi(),
             QStringList{QStringLiteral("Report \"zolbren.lst\" inviato alla stampante.")});
    const QByteArray report = contenuto(nomeReport);
    QCOMPARE(report, reportDoro(conCarichi));
    const QStringList lavori = cups.lavori();
    QCOMPARE(lavori.size(), prima + 1);
    int pagine = 0;
    const QString differenza = confrontaStampa(lavori.last(), report, pagine);
    QVERIFY2(differenza.isEmpty(), qPrintable(differenza));
    QVERIFY2(pagine >= 2, qPrintable(QString::number(pagine)));
}

void TestStampaForm23::primaDelCalcolo() {
    QVERIFY(copiaDati("esempio"));
    Form23 finestra;
    finestra.show();
    const qsizetype prima = cups.lavori().size();
    QVERIFY(premi(&finestra, "Command3"));
    QCOMPARE(registro->messaggi().size(), 1);
    // Quoted with non-breaking blanks, so that the caption stays on one line.
    QVERIFY2(registro->messaggi().first().contains(citazione("C A L C O L O")),
             qPrintable(registro->messaggi().first()));
    QVERIFY(!QFile::exists(nomeReport));
    QCOMPARE(cups.lavori().size(), prima);
}

void TestStampaForm23::schedulatoreFermo() {
    QVERIFY(copiaDati("esempio"));
    Form23 finestra;
    finestra.show();
    QVERIFY(premi(&finestra, "Command1"));
    cups.ferma();
    QVERIFY(premi(&finestra, "Command3"));
    const bool riavviato = cups.avvia();
    // A default printer is configured: the cause is the scheduler.
    QCOMPARE(registro->messaggi(),
             QStringList{QStringLiteral("Stampa non riuscita: il servizio di stampa non è attivo "
                                        "(nessuna risposta da %1). Il report è salvato in "
                                        "\"zolbren.lst\".")
                             .arg(cups.percorso("cups.sock"))});
    QCOMPARE(contenuto(nomeReport), reportDoro(false));
    QVERIFY2(riavviato, qPrintable(cups.errore()));
}

// A paused queue takes the job: it is sent, and the user learns that it waits.
void TestStampaForm23::codaSospesa() {
    QVERIFY(copiaDati("esempio"));
    Form23 finestra;
    finestra.show();
    QVERIFY(premi(&finestra, "Command1"));
    QVERIFY2(cups.comando(QStringLiteral("cupsdisable"), {SchedulatoreCups::coda}),
             qPrintable(cups.errore()));
    const qsizetype prima = cups.lavori().size();
    QVERIFY(premi(&finestra, "Command3"));
    QVERIFY2(cups.comando(QStringLiteral("cupsenable"), {SchedulatoreCups::coda}),
             qPrintable(cups.errore()));
    QCOMPARE(registro->messaggi(),
             QStringList{QStringLiteral("Report \"zolbren.lst\" inviato alla stampante. La coda "
                                        "\"zolbrena\" è sospesa: il report vi attende e sarà "
                                        "stampato quando la coda verrà riattivata.")});
    QCOMPARE(cups.lavori().size(), prima + 1);
}

ZOLBRENA_TEST_MAIN(TestStampaForm23)
#include "test_stampa_form23.moc"
