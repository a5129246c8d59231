#include "formverifica.h"
#include "reportverifica.h"
#include "schedulatore.h"
#include "test_verifica_finestra.h"

#include <QTest>
#include <memory>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

// The verification's report on paper, through a scheduler of the test's own: the pages read
// back as printed.
class TestStampaVerifica : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stampa();
    void schedulatoreFermo();

private:
    SchedulatoreCups cups_;
    std::optional<CartellaDiLavoro> cartella_;
    std::optional<RegistroMessaggi> registro_;
    std::unique_ptr<FormVerifica> finestra_;
};

void TestStampaVerifica::initTestCase() {
    QVERIFY2(cups_.avvia(), qPrintable(cups_.errore()));
}

// Each test starts from a verification of the worked example.
void TestStampaVerifica::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    registro_.emplace();
    verificaEsempio(finestra_);
    QVERIFY(registro_->messaggi().isEmpty());
}

void TestStampaVerifica::cleanup() {
    finestra_.reset();
    registro_.reset();
    cartella_.reset();
}

void TestStampaVerifica::stampa() {
    const qsizetype prima = cups_.lavori().size();
    QVERIFY(premi(finestra_.get(), "Stampa"));
    QCOMPARE(registro_->messaggi(),
             QStringList{QStringLiteral("Il documento \"verifica.lst\" è stato stampato.")});
    QVERIFY(contenuto(nomeReportVerifica).contains("ESITO COMPLESSIVO: VERIFICATA"));
    const QStringList lavori = cups_.lavori();
    QCOMPARE(lavori.size(), prima + 1);
    QString errore;
    const QString stampato = SchedulatoreCups::testoPdf(lavori.last(), &errore);
    QVERIFY2(!stampato.isEmpty(), qPrintable(errore));
    comeIlReport(stampato);
}

// No print service: the report is still written, and the user learns why nothing printed.
void TestStampaVerifica::schedulatoreFermo() {
    cups_.ferma();
    QVERIFY(premi(finestra_.get(), "Stampa"));
    const bool riavviato = cups_.avvia();
    // A default printer is configured: the cause is the scheduler.
    QCOMPARE(registro_->messaggi(),
             QStringList{QStringLiteral("Il documento \"verifica.lst\" è stato scritto ma non "
                                        "stampato: il servizio di stampa non è attivo (nessuna "
                                        "risposta da %1).")
                             .arg(cups_.percorso("cups.sock"))});
    QVERIFY(QFile::exists(nomeReportVerifica));
    QVERIFY2(riavviato, qPrintable(cups_.errore()));
}

ZOLBRENA_TEST_MAIN(TestStampaVerifica)
#include "test_stampaverifica.moc"
