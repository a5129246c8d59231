#include "separatore.h"
#include "stamfile.h"
#include "test_report_comune.h"

#include <QCoreApplication>
#include <QTest>

using namespace zolbrena;
using namespace zolbrena::prova;

// Runs under an Italian locale, set before the application reads it.
class TestReportItaliano : public QObject {
    Q_OBJECT

private slots:
    void separatoreDellUtente();
    void separatoreDi_data();
    void separatoreDi();
    void virgoleSoloNeiValori_data();
    void virgoleSoloNeiValori();
};

void TestReportItaliano::separatoreDellUtente() {
    QCOMPARE(zolbrena::separatoreDi(QLocale::system()), ',');
}

void TestReportItaliano::separatoreDi_data() {
    QTest::addColumn<QLocale>("impostazioni");
    QTest::addColumn<char>("separatore");
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << ',';
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("C") << QLocale::c() << '.';
    // Its decimal separator is not 8-bit text.
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
}

// The settings passed in decide, not the process's own.
void TestReportItaliano::separatoreDi() {
    QFETCH(QLocale, impostazioni);
    QFETCH(char, separatore);
    QCOMPARE(zolbrena::separatoreDi(impostazioni), separatore);
}

void TestReportItaliano::virgoleSoloNeiValori_data() {
    righeConESenzaCarichi();
}

void TestReportItaliano::virgoleSoloNeiValori() {
    QFETCH(bool, conCarichi);
    CartellaDiLavoro cartella;
    QVERIFY(cartella.valida());
    QVERIFY(
        stamfile(statoEsempio(conCarichi), zolbrena::separatoreDi(QLocale::system())).riuscita());
    const auto righe = righeDi(contenuto(nomeReport));
    const auto attese = righeDi(reportDoro(conCarichi, ','));
    QCOMPARE(righe.size(), conCarichi ? 133 : 131);
    for (qsizetype i = 0; i < std::min(righe.size(), attese.size()); ++i) {
        QVERIFY2(
            righe[i] == attese[i],
            qPrintable(
                QStringLiteral("line %1: \"%2\"").arg(i + 1).arg(QString::fromLatin1(righe[i]))));
    }
    QCOMPARE(contenuto(nomeReport), reportDoro(conCarichi, ','));
}

int main(int argc, char** argv) {
    qputenv("LC_ALL", "it_IT.UTF-8");
    QCoreApplication app(argc, argv);
    TestReportItaliano test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_report_italiano.moc"
