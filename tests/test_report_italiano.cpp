#include "separatore.h"
#include "stamfile.h"
#include "test_report_comune.h"

#include <QCoreApplication>
#include <QTest>
#include <set>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

// Line numbers of the 133-line layout that carry a value from column 45.
const std::set<int> righeConValore = {70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,
                                      82,  83,  90,  91,  92,  96,  97,  98,  102, 103, 104, 108,
                                      109, 110, 114, 115, 116, 120, 121, 122, 128, 132, 133};

bool conValore(int riga, bool conCarichi) {
    // Without loads lines 78 and 79 are missing and the later lines move up by two.
    return righeConValore.count(!conCarichi && riga >= 78 ? riga + 2 : riga) > 0;
}

} // namespace

// Runs under an Italian locale, set before the application reads it.
class TestReportItaliano : public QObject {
    Q_OBJECT

private slots:
    void separatoreDellUtente();
    void virgoleSoloNeiValori_data();
    void virgoleSoloNeiValori();
};

void TestReportItaliano::separatoreDellUtente() {
    QCOMPARE(separatoreUtente(), ',');
}

void TestReportItaliano::virgoleSoloNeiValori_data() {
    QTest::addColumn<bool>("conCarichi");
    QTest::newRow("senza carichi") << false;
    QTest::newRow("con carichi") << true;
}

void TestReportItaliano::virgoleSoloNeiValori() {
    QFETCH(bool, conCarichi);
    CartellaDiLavoro cartella;
    QVERIFY(cartella.valida());
    QVERIFY(stamfile(statoEsempio(conCarichi), separatoreUtente()).riuscita());
    const QByteArray scritto = contenuto(nomeReport);
    const auto righe = righeDi(scritto);
    const auto attese = righeDi(reportDoro(conCarichi));
    QCOMPARE(scritto.count("\r\n"), conCarichi ? 133 : 131);
    QCOMPARE(righe.size(), attese.size());
    int virgole = 0;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        QByteArray attesa = attese[i];
        if (conValore(numero, conCarichi)) {
            attesa = attesa.left(44) + attesa.mid(44).replace('.', ',');
            virgole += static_cast<int>(righe[i].count(','));
            QCOMPARE(righe[i].count(','), 1); // every value writes its separator
        }
        QVERIFY2(
            righe[i] == attesa,
            qPrintable(
                QStringLiteral("line %1: \"%2\"").arg(numero).arg(QString::fromLatin1(righe[i]))));
    }
    QCOMPARE(virgole, conCarichi ? 35 : 33);
}

int main(int argc, char** argv) {
    qputenv("LC_ALL", "it_IT.UTF-8");
    QCoreApplication app(argc, argv);
    TestReportItaliano test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_report_italiano.moc"
