#include "test_guasti_comune.h"

#include <QRandomGenerator>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

Q_DECLARE_METATYPE(const Dialogo*)

namespace {

// The core's reasons, as the user reads them.
const QString attritoNullo = QStringLiteral("L'angolo di attrito deve essere diverso da zero.");
const QString latoMinoreNullo =
    QStringLiteral("Il lato minore B non è positivo: inserire un valore maggiore di zero.");
const QString larghezzaNonPositiva =
    QStringLiteral("La larghezza efficace non è positiva: ridurre "
                   "l'eccentricità lato B sotto metà del lato minore.");
const QString nonFinito =
    QStringLiteral("Il calcolo non dà un risultato finito: controllare i dati inseriti.");

// Bytes drawn from `ammessi`: first each of them once, in order, then at random.
QByteArray casuali(qsizetype quanti, const QByteArray& ammessi, quint32 seme) {
    QRandomGenerator caso(seme);
    QByteArray dati = ammessi.left(quanti);
    while (dati.size() < quanti) {
        dati.append(ammessi[caso.bounded(static_cast<int>(ammessi.size()))]);
    }
    return dati;
}

QByteArray tuttiIByteTranne(const QByteArray& esclusi) {
    QByteArray byte;
    for (int b = 0; b < 256; ++b) {
        if (!esclusi.contains(static_cast<char>(b))) {
            byte.append(static_cast<char>(b));
        }
    }
    return byte;
}

// Lines of random bytes, NUL and 0xFF among them, none of which can begin a number, so
// each reads as 0.
QByteArray righeCasuali(qsizetype righe) {
    const QByteArray ammessi = tuttiIByteTranne(QByteArray("0123456789+-. \t\n", 16));
    QByteArray dati;
    for (qsizetype i = 0; i < righe; ++i) {
        dati +=
            casuali(i == 0 ? ammessi.size() : 64, ammessi, static_cast<quint32>(i + 1)) + "\r\n";
    }
    return dati;
}

// The example file with its first line replaced by a line of 10 MB of digits.
QByteArray rigaEnorme(const QByteArray& esempio) {
    return QByteArray(10 * 1024 * 1024, '9') + esempio.mid(esempio.indexOf('\n') - 1);
}

// The process's resident memory now and at its peak, in KiB (Linux).
QPair<qint64, qint64> memoriaResidente() {
    QPair<qint64, qint64> kib{-1, -1};
    QFile stato(QStringLiteral("/proc/self/status"));
    if (stato.open(QIODevice::ReadOnly)) {
        for (const QByteArray& riga : stato.readAll().split('\n')) {
            const QList<QByteArray> campi = riga.simplified().split(' ');
            if (campi.size() >= 2 && campi[0] == "VmRSS:") {
                kib.first = campi[1].toLongLong();
            } else if (campi.size() >= 2 && campi[0] == "VmHWM:") {
                kib.second = campi[1].toLongLong();
            }
        }
    }
    return kib;
}

// Makes the peak resident memory the present one, so a later peak is that of what follows.
bool azzeraPicco() {
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    return azzera.open(QIODevice::WriteOnly) && azzera.write("5") == 1;
}

QString nonEsiste(const Dialogo& d) {
    return QStringLiteral("Il file \"%1\" non esiste: inserire i dati con \"%2\"")
        .arg(QString::fromLatin1(d.file), QString::fromUtf8(d.titolo));
}

QString incompleto(const Dialogo& d, int righe) {
    return QStringLiteral("Il file \"%1\" è incompleto (%2 %3 su %4)")
        .arg(QString::fromLatin1(d.file))
        .arg(righe)
        .arg(righe == 1 ? "riga" : "righe")
        .arg(d.caselle.size());
}

} // namespace

// Data files damaged between two openings of the calculation window.
class TestGuastiDati : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fileGuastoTraDueAperture_data();
    void fileGuastoTraDueAperture();
    void righeOltreIlRecord_data();
    void righeOltreIlRecord();

private:
    std::optional<CartellaDiLavoro> cartella_;
    std::optional<RegistroMessaggi> registro_;
    std::optional<Programma> programma_;
};

void TestGuastiDati::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    registro_.emplace();
    programma_.emplace();
}

void TestGuastiDati::cleanup() {
    programma_.reset();
    registro_.reset();
    cartella_.reset();
}

void TestGuastiDati::fileGuastoTraDueAperture_data() {
    QTest::addColumn<const Dialogo*>("dialogo");
    QTest::addColumn<bool>("cancella");
    QTest::addColumn<QByteArray>("guasto"); // the file's new content
    QTest::addColumn<QString>("avviso");    // what the window's opening tells; empty: nothing
    QTest::addColumn<QString>("ragione");   // what "C A L C O L O" tells; empty: it computes

    const QByteArray casualiSenzaFineRiga = casuali(4096, tuttiIByteTranne("\n"), 7);
    const QByteArray lettere = "abcdefghij\r\n";
    const auto riga = [](const Dialogo& d, const char* guasto) -> QTestData& {
        return QTest::addRow("%s: %s", d.file, guasto) << &d;
    };
    for (const Dialogo* d : dialoghi) {
        // Data missing: reading stops at the file, so its boxes and those after it are blank
        // and read as 0. A zero width is refused before a zero phi, so a missing geometry
        // is told by its width (once by phi).
        const QString mancanti = d == &geometria ? latoMinoreNullo : attritoNullo;
        const int n = static_cast<int>(d->caselle.size());
        riga(*d, "deleted") << true << QByteArray() << nonEsiste(*d) << mancanti;
        riga(*d, "last line missing")
            << false << d->fileEsempio.left(d->fileEsempio.lastIndexOf('\n', -3) + 1)
            << incompleto(*d, n - 1) << mancanti;
        riga(*d, "zero bytes") << false << QByteArray("") << incompleto(*d, 0) << mancanti;
        riga(*d, "random bytes, no line end")
            << false << casualiSenzaFineRiga << incompleto(*d, 1) << mancanti;
        riga(*d, "CR-only line ends") << false << QByteArray(d->fileEsempio).replace("\r\n", "\r")
                                      << incompleto(*d, 1) << mancanti;
        // Complete files: the calculation decides. An eccentricity of 10 MB of digits is
        // infinite, beyond half the width (once told as a result that is not finite).
        riga(*d, "cut inside the last line end")
            << false << d->fileEsempio.chopped(1) << QString() << QString();
        riga(*d, "a 10 MB line") << false << rigaEnorme(d->fileEsempio) << QString()
                                 << (d == &carichi ? larghezzaNonPositiva : nonFinito);
        // Lines that hold no number read as 0, as a box of letters does in the dialogs. A
        // geometry of zeros is told by its width (once by an eccentricity sentence that
        // did not hold: L itself was 0).
        const QString zeri = d == &geometria ? latoMinoreNullo
                             : d == &terreno ? attritoNullo
                                             : QString();
        riga(*d, "lines of random bytes") << false << righeCasuali(n) << QString() << zeri;
        riga(*d, "lines of letters") << false << lettere.repeated(n) << QString() << zeri;
    }
    // Cut in the middle of a line.
    riga(geometria, "cut between CR and LF")
        << false << QByteArray("2\r\n3\r") << incompleto(geometria, 2) << latoMinoreNullo;
    riga(carichi, "cut after a value")
        << false << QByteArray("0\r\n0\r\n0\r\n0") << incompleto(carichi, 4) << attritoNullo;
    riga(terreno, "cut inside a number")
        << false << QByteArray("1800\r\n3") << incompleto(terreno, 2) << attritoNullo;
}

void TestGuastiDati::fileGuastoTraDueAperture() {
    QFETCH(const Dialogo*, dialogo);
    QFETCH(bool, cancella);
    QFETCH(QByteArray, guasto);
    QFETCH(QString, avviso);
    QFETCH(QString, ragione);
    const QString nome = QString::fromLatin1(dialogo->file);

    // The typical road, once.
    QVERIFY(programma_->confermaEsempio());
    Form23* f = programma_->elaborazione();
    QVERIFY(f);
    QVERIFY(premi(f, "Command1"));
    QCOMPARE(testo(f, "Text14"), caricoLimiteEsempio);
    QVERIFY(programma_->esci());
    QCOMPARE(registro_->messaggi(), QStringList());

    if (cancella) {
        QVERIFY(QFile::remove(nome));
    } else {
        QVERIFY(scriviFile(nome, guasto));
    }

    // The window opens with what could be read and says what is missing.
    f = programma_->elaborazione();
    QVERIFY(f);
    if (avviso.isEmpty()) {
        QCOMPARE(registro_->messaggi(), QStringList());
    } else {
        QCOMPARE(registro_->messaggi().size(), 1);
        const QString& m = registro_->messaggi().first();
        QVERIFY2(m.contains(avviso) && !nonNumero(m), qPrintable(m));
        for (const Dialogo* altro : dialoghi) {
            QVERIFY2(altro == dialogo || !m.contains(QString::fromLatin1(altro->file)),
                     qPrintable(m));
        }
        // Reading stopped at the damaged file.
        bool prima = true;
        for (const Dialogo* d : dialoghi) {
            prima = prima && d != dialogo;
            QCOMPARE(testiDi(f, d->caselle),
                     prima ? d->esempio : QStringList(d->caselle.size(), QStringLiteral(" ")));
        }
    }
    QCOMPARE(testo(f, "Text13"), QStringLiteral("3"));
    QCOMPARE(testo(f, "Text14"), QStringLiteral(" "));
    registro_->svuota();

    QVERIFY(premi(f, "Command1"));
    if (ragione.isEmpty()) {
        QCOMPARE(registro_->messaggi(), QStringList());
        QCOMPARE(testo(f, "Text14"), caricoLimiteEsempio);
        QCOMPARE(testo(f, "Text15"), pressioneEsempio);
    } else {
        QCOMPARE(registro_->messaggi(), QStringList{ragione});
        QCOMPARE(testo(f, "Text14"), QStringLiteral(" "));
        QCOMPARE(testo(f, "Text15"), QStringLiteral(" "));
    }
    for (int i = 1; i <= 15; ++i) {
        const QString casella = testo(f, QStringLiteral("Text%1").arg(i));
        QVERIFY2(!nonNumero(casella), qPrintable(QStringLiteral("Text%1: ").arg(i) + casella));
    }
    QVERIFY(f->isVisible());
    for (const Dialogo* altro : dialoghi) {
        if (altro != dialogo) {
            QCOMPARE(contenuto(QString::fromLatin1(altro->file)), altro->fileEsempio);
        }
    }

    // Still usable: the dialog, hidden with what was typed, mends the file through the menu.
    registro_->svuota();
    QWidget* d = programma_->apri(*dialogo);
    QVERIFY(d);
    QCOMPARE(testiDi(d, dialogo->caselle), dialogo->esempio);
    QVERIFY(premi(d, "Command1"));
    QVERIFY(!d->isVisible());
    QCOMPARE(contenuto(nome), dialogo->fileEsempio);
    QVERIFY(programma_->esci());
    f = programma_->elaborazione();
    QVERIFY(f);
    QVERIFY(premi(f, "Command1"));
    QCOMPARE(testo(f, "Text14"), caricoLimiteEsempio);
    QCOMPARE(testo(f, "Text15"), pressioneEsempio);
    QCOMPARE(registro_->messaggi(), QStringList());
}

void TestGuastiDati::righeOltreIlRecord_data() {
    QTest::addColumn<const Dialogo*>("dialogo");
    for (const Dialogo* d : dialoghi) {
        QTest::newRow(d->file) << d;
    }
}

// Lines after the record's last value are not read: a file that goes on with ten million
// empty lines opens as the record alone, without taking more memory than its own size.
void TestGuastiDati::righeOltreIlRecord() {
    QFETCH(const Dialogo*, dialogo);
    QVERIFY(programma_->confermaEsempio());
    const qsizetype oltre = 10 * 1024 * 1024;
    QVERIFY(scriviFile(QString::fromLatin1(dialogo->file),
                       dialogo->fileEsempio + QByteArray("\r\n").repeated(oltre / 2)));

    QVERIFY(azzeraPicco());
    const qint64 prima = memoriaResidente().first;
    Form23* f = programma_->elaborazione();
    const qint64 picco = memoriaResidente().second;
    QVERIFY(f);
    QVERIFY(prima > 0 && picco >= prima);
    QVERIFY2((picco - prima) * 1024 < oltre,
             qPrintable(QStringLiteral("%1 KiB more at the peak").arg(picco - prima)));
    QCOMPARE(registro_->messaggi(), QStringList());
    QCOMPARE(testiDi(f, dialogo->caselle), dialogo->esempio);
    QVERIFY(premi(f, "Command1"));
    QCOMPARE(testo(f, "Text14"), caricoLimiteEsempio);
    QCOMPARE(testo(f, "Text15"), pressioneEsempio);
}

ZOLBRENA_TEST_MAIN(TestGuastiDati)
#include "test_guasti_dati.moc"
