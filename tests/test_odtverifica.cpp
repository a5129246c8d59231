#include "documentoverifica.h"
#include "formverifica.h"
#include "test_verifica_finestra.h"

#include <QAccessible>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <functional>
#include <memory>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

// What a word processor finds in content.xml: the paragraphs outside tables, whether each
// begins a page, and each table's rows of cell texts.
struct Contenuto {
    QStringList paragrafi;
    QList<bool> aCapoPagina;
    QList<QList<QStringList>> tabelle;
    qsizetype immagini = 0;
};

// A paragraph's text, its runs of blanks (text:s) and tabs as the writer stores them; the
// pictures in it are counted.
QString testoDi(QXmlStreamReader& xml, qsizetype& immagini) {
    QString testo;
    for (int dentro = 1; dentro > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++dentro;
            if (xml.name() == u"s") {
                const QStringView c = xml.attributes().value(QStringLiteral("text:c"));
                testo += QString(c.isEmpty() ? 1 : c.toInt(), u' ');
            } else if (xml.name() == u"tab") {
                testo += u'\t';
            } else if (xml.qualifiedName() == u"draw:image") {
                ++immagini;
            }
            break;
        case QXmlStreamReader::EndElement:
            --dentro;
            break;
        case QXmlStreamReader::Characters:
            testo += xml.text();
            break;
        default:
            break;
        }
    }
    return testo;
}

Contenuto leggiContenuto(const QByteArray& xmlOdf) {
    Contenuto c;
    QSet<QString> stiliAPagina;
    QString stile;
    QXmlStreamReader xml(xmlOdf);
    std::optional<QStringList> riga;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.isEndElement() && xml.qualifiedName() == u"table:table-row" && riga) {
                c.tabelle.last().append(*riga);
                riga.reset();
            }
            continue;
        }
        const QStringView nome = xml.qualifiedName();
        if (nome == u"style:style") {
            stile = xml.attributes().value(QStringLiteral("style:name")).toString();
        } else if (nome == u"style:paragraph-properties" &&
                   xml.attributes().value(QStringLiteral("fo:break-before")) == u"page") {
            stiliAPagina.insert(stile);
        } else if (nome == u"table:table") {
            c.tabelle.append(QList<QStringList>());
        } else if (nome == u"table:table-row") {
            riga.emplace();
        } else if (nome == u"text:p") {
            const bool aPagina = stiliAPagina.contains(
                xml.attributes().value(QStringLiteral("text:style-name")).toString());
            const QString testo = testoDi(xml, c.immagini);
            if (riga) {
                riga->append(testo);
            } else {
                c.paragrafi.append(testo);
                c.aCapoPagina.append(aPagina);
            }
        }
    }
    return c;
}

// One member of a zip, read by unzip.
std::optional<QByteArray> dalloZip(const QString& zip, const QString& membro, QString* errore) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, membro});
    if (unzip.waitForFinished() && unzip.exitStatus() == QProcess::NormalExit &&
        unzip.exitCode() == 0) {
        return unzip.readAllStandardOutput();
    }
    *errore = QStringLiteral("unzip -p %1 %2: %3 %4")
                  .arg(zip, membro, unzip.errorString(),
                       QString::fromLocal8Bit(unzip.readAllStandardError()));
    return std::nullopt;
}

// Rows of the worked example as the report writes them: the figures of test_verifica (bc),
// each beside its value in kN, a hundredth of it (1 kN = 100 daN).
const QList<QStringList> righeAttese = {
    {QStringLiteral("Rd = Qlim·B'·L'/γR"), QStringLiteral("daN"), QStringLiteral("133133.34"),
     QStringLiteral("kN"), QStringLiteral("1331.33")},
    {QStringLiteral("Rd = Qlim·B'·L'/γR"), QStringLiteral("daN"), QStringLiteral("115048.36"),
     QStringLiteral("kN"), QStringLiteral("1150.48")},
    {QStringLiteral("Rd = (Vd·tan δ + ca·B'·L')/γR"), QStringLiteral("daN"),
     QStringLiteral("16537.34"), QStringLiteral("kN"), QStringLiteral("165.37")},
    // The typed actions: 20000 daN = 200 kN.
    {QStringLiteral("G1k  permanenti strutturali, vert."), QStringLiteral("daN"),
     QStringLiteral("20000.00"), QStringLiteral("kN"), QStringLiteral("200.00")},
};

bool haRiga(const Contenuto& c, const QStringList& attesa) {
    for (const QList<QStringList>& t : c.tabelle) {
        if (t.contains(attesa)) {
            return true;
        }
    }
    return false;
}

// A folder the word processor keeps its profile in, away from the user's and root's own.
struct Profilo {
    QTemporaryDir cartella;
    QStringList argomenti() const {
        return {QStringLiteral("-env:UserInstallation=") +
                QUrl::fromLocalFile(cartella.filePath(QStringLiteral("profilo"))).toString()};
    }
};

constexpr int tempoDiConversione = 120'000; // ms: a first start makes its profile

} // namespace

// The verification's report as an OpenDocument text: the file replaced whole, its content
// read back from the zip, and opened by a real word processor where one is at hand.
class TestOdtVerifica : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabelle_data();
    void tabelle();
    void documento();
    void conLaTastiera();
    void dialogo();
    void estensioneAggiunta_data();
    void estensioneAggiunta();
    void documentoNonScrivibile();
    void documentoSenzaSpazio();
    void inUnWordProcessor();

private:
    std::optional<CartellaDiLavoro> cartella_;
    std::optional<RegistroMessaggi> registro_;
    std::unique_ptr<FormVerifica> finestra_;
};

void TestOdtVerifica::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    registro_.emplace();
    verificaEsempio(finestra_);
    QVERIFY(registro_->messaggi().isEmpty());
}

void TestOdtVerifica::cleanup() {
    finestra_.reset();
    registro_.reset();
    cartella_.reset();
}

void TestOdtVerifica::tabelle_data() {
    QTest::addColumn<QStringList>("righe");
    QTest::addColumn<QList<QList<QStringList>>>("attese"); // each table's rows

    const QString testata = QStringLiteral("Testata                    Pagina 1 di 1");
    const QString regola(20, u'-');
    QTest::newRow("heads over figures, a unit, a missing value")
        << QStringList{testata,
                       regola,
                       QStringLiteral("    Fattori                    q       c"),
                       QStringLiteral("      N  portante         18.401  30.140"),
                       QStringLiteral("      S  forma                 -   1,164"),
                       QStringLiteral(""),
                       QStringLiteral("Fine.")}
        << QList<QList<QStringList>>{{{"Fattori", "q", "c"},
                                      {"N  portante", "18.401", "30.140"},
                                      {"S  forma", "-", "1,164"}}};
    QTest::newRow("a figure across a column begins another table")
        << QStringList{QStringLiteral("    Lato minore B       m       2.00"),
                       QStringLiteral("    Lato maggiore L     m       3.00"),
                       QStringLiteral("    Azioni                    1.30      1.50")}
        << QList<QList<QStringList>>{
               {{"Lato minore B", "m", "2.00"}, {"Lato maggiore L", "m", "3.00"}},
               {{"Azioni", "1.30", "1.50"}}};
    QTest::newRow("a short word left of a longer label is part of its own")
        << QStringList{QStringLiteral("    Eccentricità B  eB        m        0.10"),
                       QStringLiteral("    Inclinazione della posa   rad    0.0000")}
        << QList<QList<QStringList>>{
               {{"Eccentricità B  eB", "m", "0.10"}, {"Inclinazione della posa", "rad", "0.0000"}}};
    QTest::newRow("a long word after two blanks is the label's")
        << QStringList{QStringLiteral("    HG1k  orizzontali    daN     1000.00")}
        << QList<QList<QStringList>>{{{"HG1k  orizzontali", "daN", "1000.00"}}};
    QTest::newRow("heads without figures, prose, lines at the margin: no table")
        << QStringList{QStringLiteral("Zolbrena 1.0.0  20/12/2026   Pagina 1 di 3"),
                       QStringLiteral("Progetto:  2026"),
                       regola,
                       QStringLiteral("ESITO:  1.000"),
                       QStringLiteral("    Esito                VERIFICATA"),
                       QStringLiteral("    Unità                daN      kN"),
                       QStringLiteral("    Tab. 6.2.I  coefficienti parziali per le azioni"),
                       QStringLiteral("  lato B: eB = 0.100 m, B/6 = 0.333 m")}
        << QList<QList<QStringList>>{};
}

// The report's columns of figures are found as tables, cell by cell as the report wrote
// them; the rest is not.
void TestOdtVerifica::tabelle() {
    QFETCH(QStringList, righe);
    QFETCH(QList<QList<QStringList>>, attese);
    QList<QList<QStringList>> trovate;
    for (const TabellaReport& t : tabelleDellaPagina(righe)) {
        trovate.append(t.righe);
    }
    QCOMPARE(trovate, attese);
}

// An earlier file of the same name is replaced by the whole document: the report's pages
// each after a page break, its figures in table cells, the outcome, the chart as a picture.
void TestOdtVerifica::documento() {
    const QString percorso = cartella_->percorso("uscita.odt");
    QVERIFY(scriviFile(percorso, "un documento di prima"));
    finestra_->sceltaDocumento = [&](QWidget*) { return percorso; };
    QVERIFY(premi(finestra_.get(), "Salva documento"));
    QCOMPARE(registro_->messaggi(),
             QStringList{QStringLiteral("Il documento \"%1\" è stato salvato.").arg(percorso)});
    const QByteArray odt = contenuto(percorso);
    // A zip whose first member, stored, names the type.
    QVERIFY(odt.startsWith("PK"));
    QVERIFY(odt.contains("mimetypeapplication/vnd.oasis.opendocument.text"));
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        QSKIP("no unzip on the PATH to read the zip back (on Debian, unzip, which install-deps "
              "installs)");
    }
    QString errore;
    const std::optional<QByteArray> xml =
        dalloZip(percorso, QStringLiteral("content.xml"), &errore);
    QVERIFY2(xml, qPrintable(errore));
    const Contenuto c = leggiContenuto(*xml);
    for (const QStringList& attesa : righeAttese) {
        QVERIFY2(haRiga(c, attesa), qPrintable(attesa.join(u'|')));
    }
    // A head over its column of figures, in one table.
    bool coefficienti = false;
    for (const QList<QStringList>& t : c.tabelle) {
        const qsizetype testa =
            t.indexOf(QStringList{"Coeff. parziali A1 (Tab. 6.2.I)", "γG1", "γG2", "γQ"});
        coefficienti = coefficienti ||
                       (testa >= 0 && testa + 1 < t.size() &&
                        t[testa + 1] == QStringList{"azioni verticali", "1.30", "1.50", "1.50"});
    }
    QVERIFY(coefficienti);
    QVERIFY(c.paragrafi.contains(
        QStringLiteral("ESITO COMPLESSIVO: VERIFICATA (più gravosa la combinazione 1, Ed/Rd = "
                       "0.481)")));
    // Each page of the report begins with its heading, the later ones after a page break;
    // the chart has a page of its own.
    for (int n = 1; n <= 3; ++n) {
        const qsizetype i =
            c.paragrafi.indexOf(QRegularExpression(QStringLiteral(".* Pagina %1 di 3$").arg(n)));
        QVERIFY2(i >= 0, qPrintable(QString::number(n)));
        QCOMPARE(c.aCapoPagina[i], n > 1);
    }
    QCOMPARE(c.aCapoPagina.count(true), 3);
    QVERIFY(c.aCapoPagina.last());
    QCOMPARE(c.immagini, 1);
}

// Alt+D is the button's own key: the document is saved, and the button is heard by its
// text.
void TestOdtVerifica::conLaTastiera() {
    const QString percorso = cartella_->percorso("uscita.odt");
    finestra_->sceltaDocumento = [&](QWidget*) { return percorso; };
    QTest::keyClick(finestra_->windowHandle(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(registro_->messaggi(),
                 QStringList{QStringLiteral("Il documento \"%1\" è stato salvato.").arg(percorso)});
    auto* pulsante = controllo<QPushButton>(finestra_.get(), "Salva documento");
    QVERIFY(pulsante);
    QCOMPARE(QAccessible::queryAccessibleInterface(pulsante)->text(QAccessible::Name),
             QStringLiteral("Salva documento…"));
}

// The file dialog the button opens offers "verifica.odt" among OpenDocument texts, and adds
// the extension itself, so that it asks before replacing a file of that name.
void TestOdtVerifica::dialogo() {
    struct Visto {
        QString titolo;
        QString nome;
        QStringList filtri;
        QString estensione;
        bool salva = false;
    };
    std::optional<Visto> visto;
    std::function<void()> osserva = [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(10, osserva);
            return;
        }
        const auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        visto = Visto{d->windowTitle(), nome ? nome->text() : QString(), d->nameFilters(),
                      d->defaultSuffix(), d->acceptMode() == QFileDialog::AcceptSave};
        d->reject();
    };
    QTimer::singleShot(10, osserva);
    QCOMPARE(finestra_->sceltaDocumento(finestra_.get()), QString());
    QVERIFY(visto);
    QCOMPARE(visto->titolo, QStringLiteral("Salva documento"));
    QCOMPARE(visto->nome, QStringLiteral("verifica.odt"));
    QCOMPARE(visto->filtri, QStringList{QStringLiteral("Documenti di testo OpenDocument (*.odt)")});
    QCOMPARE(visto->estensione, QStringLiteral("odt"));
    QVERIFY(visto->salva);
}

void TestOdtVerifica::estensioneAggiunta_data() {
    QTest::addColumn<QString>("scelto");
    QTest::addColumn<QString>("scritto");
    QTest::newRow("without it") << QStringLiteral("relazione") << QStringLiteral("relazione.odt");
    QTest::newRow("another one") << QStringLiteral("relazione.pdf")
                                 << QStringLiteral("relazione.pdf.odt");
    QTest::newRow("in capitals") << QStringLiteral("RELAZIONE.ODT")
                                 << QStringLiteral("RELAZIONE.ODT");
}

// A name chosen without ".odt" gets it, and the message names the file written.
void TestOdtVerifica::estensioneAggiunta() {
    QFETCH(QString, scelto);
    QFETCH(QString, scritto);
    finestra_->sceltaDocumento = [&](QWidget*) { return cartella_->percorso(scelto); };
    QVERIFY(premi(finestra_.get(), "Salva documento"));
    const QString percorso = cartella_->percorso(scritto);
    QCOMPARE(registro_->messaggi(),
             QStringList{QStringLiteral("Il documento \"%1\" è stato salvato.").arg(percorso)});
    QVERIFY(contenuto(percorso).startsWith("PK"));
    QCOMPARE(
        QDir(cartella_->percorso("."))
            .entryList({QStringLiteral("relazione*"), QStringLiteral("RELAZIONE*")}, QDir::Files),
        QStringList{scritto});
}

// A folder where the document cannot be written: told why, and nothing half-written is left.
void TestOdtVerifica::documentoNonScrivibile() {
    const QString percorso = cartella_->percorso("manca/uscita.odt");
    finestra_->sceltaDocumento = [&](QWidget*) { return percorso; };
    QVERIFY(premi(finestra_.get(), "Salva documento"));
    QCOMPARE(
        registro_->messaggi(),
        QStringList{QStringLiteral("Il documento \"%1\" non è stato salvato: la cartella \"%2\" "
                                   "non esiste.")
                        .arg(percorso, QDir::toNativeSeparators(cartella_->percorso("manca")))});
    QVERIFY(!QFile::exists(percorso));
}

// On a full disk of its own the earlier file stays byte for byte and the user is told so;
// once there is room, the same window saves the whole document.
void TestOdtVerifica::documentoSenzaSpazio() {
    if (!Tmpfs::possibile()) {
        QSKIP(qPrintable(Tmpfs::impossibile()));
    }
    const QString disco = cartella_->percorso("disco");
    Tmpfs tmpfs(disco, QStringLiteral("256k"));
    QVERIFY(tmpfs.montato());
    const QString percorso = disco + QStringLiteral("/uscita.odt");
    const QByteArray prima("PK un documento di prima");
    QVERIFY(scriviFile(percorso, prima));
    QVERIFY(tmpfs.lasciaBlocchi(0));
    finestra_->sceltaDocumento = [&](QWidget*) { return percorso; };
    QVERIFY(premi(finestra_.get(), "Salva documento"));
    QCOMPARE(registro_->messaggi(),
             QStringList{QStringLiteral("Il documento \"%1\" non è stato salvato: il disco è "
                                        "pieno. Il documento precedente è rimasto invariato.")
                             .arg(percorso)});
    QCOMPARE(contenuto(percorso), prima);
    QVERIFY(tmpfs.svuota());
    registro_->svuota();
    QVERIFY(premi(finestra_.get(), "Salva documento"));
    QCOMPARE(registro_->messaggi(),
             QStringList{QStringLiteral("Il documento \"%1\" è stato salvato.").arg(percorso)});
    QVERIFY(contenuto(percorso).startsWith("PK"));
}

// A word processor opens the document and prints it to a PDF: the report's three pages,
// each on its own sheet with its figures and outcome, then the chart's.
void TestOdtVerifica::inUnWordProcessor() {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        QSKIP("no soffice on the PATH (on Debian, libreoffice-writer-nogui, which "
              "install-deps installs)");
    }
    const QString percorso = cartella_->percorso("verifica.odt");
    finestra_->sceltaDocumento = [&](QWidget*) { return percorso; };
    QVERIFY(premi(finestra_.get(), "Salva documento"));
    QCOMPARE(registro_->messaggi().size(), 1);

    Profilo profilo;
    QVERIFY(profilo.cartella.isValid());
    QProcess conversione;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("HOME"), profilo.cartella.path());
    conversione.setProcessEnvironment(ambiente);
    conversione.setProcessChannelMode(QProcess::MergedChannels);
    conversione.start(soffice, profilo.argomenti() +
                                   QStringList{"--headless", "--norestore", "--convert-to", "pdf",
                                               "--outdir", cartella_->percorso("pdf"), percorso});
    if (!conversione.waitForFinished(tempoDiConversione)) {
        conversione.kill();
        conversione.waitForFinished();
        QFAIL("soffice did not convert the document in time");
    }
    const QString detto = QString::fromLocal8Bit(conversione.readAll());
    QVERIFY2(conversione.exitStatus() == QProcess::NormalExit && conversione.exitCode() == 0,
             qPrintable(detto));
    const QString pdf = cartella_->percorso("pdf/verifica.pdf");
    QVERIFY2(QFile::exists(pdf), qPrintable(detto));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {"-layout", "-enc", "UTF-8", pdf, "-"});
    QVERIFY(pdftotext.waitForFinished());
    QCOMPARE(pdftotext.exitCode(), 0);
    const QString letto = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Three pages of the report and the chart's, each ended by a form feed.
    QCOMPARE(letto.count(u'\f'), 4);
    comeIlReport(letto.left(letto.lastIndexOf(u'\f', -2) + 1));
    // A cell's runs of blanks come back as one.
    const QString piatto = letto.simplified();
    for (const QStringList& attesa : righeAttese) {
        for (const QString& cella : attesa) {
            QVERIFY2(piatto.contains(cella.simplified()), qPrintable(cella));
        }
    }
}

ZOLBRENA_TEST_MAIN(TestOdtVerifica)
#include "test_odtverifica.moc"
