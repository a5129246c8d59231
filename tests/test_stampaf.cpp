#include "lettura_negata.h"
#include "stamfile.h"
#include "stampaf.h"
#include "test_report_comune.h"

#include <QDir>
#include <QTest>
#include <memory>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

// Keeps every document it is given; can be told to fail at one step.
class StampanteInMemoria : public StampanteRighe {
public:
    enum class Guasto { nessuno, inizio, riga, chiusura };

    explicit StampanteInMemoria(Guasto guasto = Guasto::nessuno, int rigaGuasta = 0)
        : guasto_(guasto), rigaGuasta_(rigaGuasta) {}

    bool iniziaDocumento() override {
        ++inizi;
        if (aperto || guasto_ == Guasto::inizio) {
            return false;
        }
        aperto = true;
        inCorso.clear();
        return true;
    }
    bool stampaRiga(const QString& riga) override {
        if (!aperto || (guasto_ == Guasto::riga && inCorso.size() + 1 == rigaGuasta_)) {
            return false;
        }
        inCorso.append(riga);
        return true;
    }
    bool chiudiDocumento() override {
        if (!aperto || guasto_ == Guasto::chiusura) {
            return false;
        }
        aperto = false;
        documenti.append(inCorso);
        return true;
    }
    void abbandonaDocumento() override {
        ++abbandoni;
        aperto = false;
    }
    QString errore() const override { return QStringLiteral("guasto di prova"); }

    int inizi = 0;
    int abbandoni = 0;
    bool aperto = false;
    QStringList inCorso;
    QList<QStringList> documenti;

private:
    Guasto guasto_;
    int rigaGuasta_;
};

QStringList righeTesto(const QByteArray& report) {
    QStringList righe;
    for (const QByteArray& riga : righeDi(report)) {
        righe.append(QString::fromLatin1(riga));
    }
    return righe;
}

} // namespace

Q_DECLARE_METATYPE(StampanteInMemoria::Guasto)

class TestStampaf : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stampaLeRigheDelFile_data();
    void stampaLeRigheDelFile();
    void unDocumentoPerPressione();
    void soloDopoUnCalcolo_data();
    void soloDopoUnCalcolo();
    void reportNonScritto();
    void reportNonRiletto();
    void stampaFallita_data();
    void stampaFallita();

private:
    std::unique_ptr<CartellaDiLavoro> cartella;
};

void TestStampaf::init() {
    cartella = std::make_unique<CartellaDiLavoro>();
    QVERIFY(cartella->valida());
}

void TestStampaf::cleanup() {
    cartella.reset();
}

void TestStampaf::stampaLeRigheDelFile_data() {
    righeConESenzaCarichi();
}

void TestStampaf::stampaLeRigheDelFile() {
    QFETCH(bool, conCarichi);
    StampanteInMemoria stampante;
    const RisultatoStampa r = STAMPAF(statoEsempio(conCarichi), stampante, '.');
    QCOMPARE(r.esito, EsitoStampa::stampato);
    QCOMPARE(stampante.inizi, 1);
    QCOMPARE(stampante.abbandoni, 0);
    QVERIFY(!stampante.aperto);
    QCOMPARE(stampante.documenti.size(), 1);

    const QStringList stampate = stampante.documenti.first();
    QCOMPARE(stampate, righeTesto(contenuto(nomeReport)));
    QCOMPARE(stampate, righeTesto(reportDoro(conCarichi)));
    QCOMPARE(stampate.size(), conCarichi ? 133 : 131);
    QCOMPARE(stampate.count(QString()), 60); // the table's empty lines, loads or not
    QVERIFY(stampate[1].isEmpty());
    QVERIFY(stampate[75].contains(QChar(0x00F8)));
}

void TestStampaf::unDocumentoPerPressione() {
    StampanteInMemoria stampante;
    QCOMPARE(STAMPAF(statoEsempio(true), stampante, '.').esito, EsitoStampa::stampato);
    QCOMPARE(STAMPAF(statoEsempio(false), stampante, '.').esito, EsitoStampa::stampato);
    QCOMPARE(stampante.documenti.size(), 2);
    QCOMPARE(stampante.documenti[0], righeTesto(reportDoro(true)));
    QCOMPARE(stampante.documenti[1], righeTesto(reportDoro(false)));
}

void TestStampaf::soloDopoUnCalcolo_data() {
    QTest::addColumn<bool>("tentato");
    QTest::newRow("no calculation since loading") << false;
    QTest::newRow("after a failed calculation") << true;
}

void TestStampaf::soloDopoUnCalcolo() {
    QFETCH(bool, tentato);
    StatoCalcolo stato;
    if (tentato) {
        // phi = 0 makes the calculation fail
        calcolo({"2", "3", "1", "1800", "0", "0", "0", "0", "0", "0", "0", "0", "3"}, stato, '.');
        QVERIFY(!stato.calcolato);
    }
    StampanteInMemoria stampante;
    const RisultatoStampa r = STAMPAF(stato, stampante, '.');
    QCOMPARE(r.esito, EsitoStampa::nonCalcolato);
    QCOMPARE(stampante.inizi, 0);
    QVERIFY(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestStampaf::reportNonScritto() {
    if (const QString motivo = Tmpfs::impossibile(); !motivo.isEmpty()) {
        QSKIP(qPrintable(motivo));
    }
    Tmpfs tmpfs(cartella->percorso("ro"), "64k");
    QVERIFY(tmpfs.montato());
    QVERIFY(scriviFile(cartella->percorso("ro/zolbren.lst"), reportDoro(true)));
    QVERIFY(tmpfs.rendiSolaLettura());
    QVERIFY(QDir::setCurrent(cartella->percorso("ro")));

    StampanteInMemoria stampante;
    const RisultatoStampa r = STAMPAF(statoEsempio(false), stampante, '.');
    QDir::setCurrent(cartella->percorso("."));
    QCOMPARE(r.esito, EsitoStampa::reportNonScritto);
    QCOMPARE(r.scrittura.file, QStringLiteral("zolbren.lst"));
    QCOMPARE(r.scrittura.fase, FaseScrittura::creazione);
    QCOMPARE(stampante.inizi, 0);
    QCOMPARE(contenuto(cartella->percorso("ro/zolbren.lst")), reportDoro(true));
}

// Written, but not read back: nothing is printed and the system says why.
void TestStampaf::reportNonRiletto() {
#ifdef Q_OS_WIN
    QSKIP("the failing read is made through the C library's open64 on Linux");
#endif
    StampanteInMemoria stampante;
    letturaNegata = nomeReport;
    const RisultatoStampa r = STAMPAF(statoEsempio(true), stampante, '.');
    letturaNegata = nullptr;
    QCOMPARE(r.esito, EsitoStampa::reportNonRiletto);
    QCOMPARE(r.motivo, QStringLiteral("Input/output error"));
    QCOMPARE(stampante.inizi, 0);
    QCOMPARE(contenuto(nomeReport), reportDoro(true));
}

void TestStampaf::stampaFallita_data() {
    QTest::addColumn<StampanteInMemoria::Guasto>("guasto");
    QTest::addColumn<int>("rigaGuasta");
    QTest::addColumn<int>("stampate");  // lines handed over before the failure
    QTest::addColumn<int>("abbandoni"); // a document that was started is abandoned
    QTest::newRow("begin document") << StampanteInMemoria::Guasto::inizio << 0 << 0 << 0;
    QTest::newRow("first line") << StampanteInMemoria::Guasto::riga << 1 << 0 << 1;
    QTest::newRow("line 70") << StampanteInMemoria::Guasto::riga << 70 << 69 << 1;
    QTest::newRow("end document") << StampanteInMemoria::Guasto::chiusura << 0 << 131 << 1;
}

void TestStampaf::stampaFallita() {
    QFETCH(StampanteInMemoria::Guasto, guasto);
    QFETCH(int, rigaGuasta);
    QFETCH(int, stampate);
    QFETCH(int, abbandoni);
    StampanteInMemoria stampante(guasto, rigaGuasta);
    const RisultatoStampa r = STAMPAF(statoEsempio(false), stampante, '.');
    QCOMPARE(r.esito, EsitoStampa::stampaFallita);
    QCOMPARE(r.motivo, QStringLiteral("guasto di prova"));
    QCOMPARE(stampante.abbandoni, abbandoni);
    QVERIFY(!stampante.aperto);
    QVERIFY(stampante.documenti.isEmpty());
    QCOMPARE(stampante.inCorso.size(), stampate);
    QCOMPARE(contenuto(nomeReport), reportDoro(false));
}

QTEST_GUILESS_MAIN(TestStampaf)
#include "test_stampaf.moc"
