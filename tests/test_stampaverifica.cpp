#include "formverifica.h"
#include "reportverifica.h"
#include "schedulatore.h"
#include "test_verifica_finestra.h"

#include <QTest>
#include <memory>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

// The verification's report on paper, through a scheduler of the test's own, and in a PDF:
// the pages read back as printed.
class TestStampaVerifica : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void stampa();
    void schedulatoreFermo();
    void pdf();
    void pdfNonScrivibile();

private:
    QTemporaryDir cartellaCups_;
    std::unique_ptr<SchedulatoreCups> cups_;
    std::optional<CartellaDiLavoro> cartella_;
    std::optional<RegistroMessaggi> registro_;
    std::unique_ptr<FormVerifica> finestra_;
};

void TestStampaVerifica::initTestCase() {
    QVERIFY(cartellaCups_.isValid());
    cups_ = std::make_unique<SchedulatoreCups>(cartellaCups_.path());
    QVERIFY2(cups_->avvia(), qPrintable(cups_->errore()));
}

// Each test starts from a verification of the worked example.
void TestStampaVerifica::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    registro_.emplace();
    mettiDati();
    finestra_ = std::make_unique<FormVerifica>();
    finestra_->show();
    digitaAzioni(finestra_.get());
    QVERIFY(premi(finestra_.get(), "Verifica"));
    QVERIFY(registro_->messaggi().isEmpty());
}

void TestStampaVerifica::cleanup() {
    finestra_.reset();
    registro_.reset();
    cartella_.reset();
}

void TestStampaVerifica::cleanupTestCase() {
    cups_.reset();
}

namespace {

// The printed text holds the report's pages, each on its own sheet.
void comeIlReport(const QString& stampato) {
    QCOMPARE(stampato.count(u'\f'), 3);
    const QList<QString> fogli = stampato.split(u'\f');
    for (int n = 1; n <= 3; ++n) {
        QVERIFY2(fogli[n - 1].contains(QStringLiteral("Pagina %1 di 3").arg(n)),
                 qPrintable(fogli[n - 1]));
    }
    for (const char* atteso : {"Progettista:", "133133.34", "115048.36", "16537.34",
                               "ESITO COMPLESSIVO: VERIFICATA", "Tab. 6.4.I", "γR"}) {
        QVERIFY2(stampato.contains(QString::fromUtf8(atteso)), atteso);
    }
}

} // namespace

void TestStampaVerifica::stampa() {
    const qsizetype prima = cups_->lavori().size();
    QVERIFY(premi(finestra_.get(), "Stampa"));
    QCOMPARE(registro_->messaggi(),
             QStringList{QStringLiteral("Il documento \"verifica.lst\" è stato stampato.")});
    QVERIFY(contenuto(nomeReportVerifica).contains("ESITO COMPLESSIVO: VERIFICATA"));
    const QStringList lavori = cups_->lavori();
    QCOMPARE(lavori.size(), prima + 1);
    QString errore;
    const QString stampato = SchedulatoreCups::testoPdf(lavori.last(), &errore);
    QVERIFY2(!stampato.isEmpty(), qPrintable(errore));
    comeIlReport(stampato);
}

// No print service: the report is still written, and the user learns why nothing printed.
void TestStampaVerifica::schedulatoreFermo() {
    cups_->ferma();
    QVERIFY(premi(finestra_.get(), "Stampa"));
    const bool riavviato = cups_->avvia();
    // A default printer is configured: the cause is the scheduler.
    QCOMPARE(registro_->messaggi(),
             QStringList{QStringLiteral("Il documento \"verifica.lst\" è stato scritto ma non "
                                        "stampato: il servizio di stampa non è attivo (nessuna "
                                        "risposta da %1).")
                             .arg(cartellaCups_.filePath("cups.sock"))});
    QVERIFY(QFile::exists(nomeReportVerifica));
    QVERIFY2(riavviato, qPrintable(cups_->errore()));
}

void TestStampaVerifica::pdf() {
    const QString percorso = cartella_->percorso("uscita.pdf");
    QVERIFY(scriviFile(percorso, "un PDF di prima"));
    finestra_->sceltaPdf = [&](QWidget*) { return percorso; };
    QVERIFY(premi(finestra_.get(), "Salva PDF"));
    QCOMPARE(registro_->messaggi(),
             QStringList{QStringLiteral("Il PDF \"%1\" è stato salvato.").arg(percorso)});
    QVERIFY(contenuto(percorso).startsWith("%PDF"));
    QString errore;
    const QString letto = SchedulatoreCups::testoPdf(percorso, &errore);
    QVERIFY2(!letto.isEmpty(), qPrintable(errore));
    comeIlReport(letto);
}

// A folder where the PDF cannot be written: told, and nothing half-written is left.
void TestStampaVerifica::pdfNonScrivibile() {
    const QString percorso = cartella_->percorso("manca/uscita.pdf");
    finestra_->sceltaPdf = [&](QWidget*) { return percorso; };
    QVERIFY(premi(finestra_.get(), "Salva PDF"));
    QCOMPARE(registro_->messaggi().size(), 1);
    QVERIFY2(registro_->messaggi().first().startsWith(
                 QStringLiteral("Il PDF \"%1\" non è stato salvato: ").arg(percorso)),
             qPrintable(registro_->messaggi().first()));
    QVERIFY(!QFile::exists(percorso));
}

ZOLBRENA_TEST_MAIN(TestStampaVerifica)
#include "test_stampaverifica.moc"
