// A report held open by another program, as a viewer or a spreadsheet holds a file on
// Windows (no sharing): S T A M P A cannot replace it, the previous report stays, and the
// sentence says to close the other program, with the system's words in brackets once,
// without their own full stop.
#include "frasi.h"
#include "prova_cartella.h"
#include "stampaf.h"
#include "stampante.h"
#include "test_report_comune.h"

#include <QTest>
#include <windows.h>

using namespace zolbrena;
using namespace zolbrena::prova;

class TestReportAperto : public QObject {
    Q_OBJECT

private slots:
    void reportTenutoAperto();
};

void TestReportAperto::reportTenutoAperto() {
    const CartellaDiLavoro cartella;
    QVERIFY(cartella.valida());
    const QByteArray precedente("un report di prima\r\n");
    QVERIFY(scriviFile(QStringLiteral("zolbren.lst"), precedente));
    HANDLE aperto = CreateFileW(L"zolbren.lst", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(aperto != INVALID_HANDLE_VALUE);
    StampanteQt stampante;
    const RisultatoStampa r = STAMPAF(statoEsempio(false), stampante, '.');
    CloseHandle(aperto);
    QCOMPARE(r.esito, EsitoStampa::reportNonScritto);
    const QString frase = fraseStampa(r);
    QVERIFY2(frase.contains(QStringLiteral("se è aperto in un altro programma, chiuderlo e "
                                           "riprovare")),
             qPrintable(frase));
    QVERIFY2(!frase.contains(QStringLiteral(".)")) && !frase.contains(QStringLiteral("..")),
             qPrintable(frase));
    QVERIFY2(frase.contains(QStringLiteral("Non è stato stampato nulla.")), qPrintable(frase));
    QCOMPARE(contenuto(QStringLiteral("zolbren.lst")), precedente);
}

QTEST_MAIN(TestReportAperto)
#include "test_report_aperto.moc"
