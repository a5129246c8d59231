// The window toolkit on its own: twips, the screen, fonts, building from a table, and
// Load, Show, Hide, Unload, End.
#include "accessibilita.h"
#include "finestre.h"
#include "test_ui_comune.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

using namespace zolbrena;
using namespace zolbrena::prova;

class TestUiFinestre : public QObject {
    Q_OBJECT

private slots:
    void pixel_data();
    void pixel();
    void schermo();
    void carattereDelDisegno();
    void costruisciDaTavola();
    void testoCheNonEntraSiRestringe();
    void nomeLeggibile_data();
    void nomeLeggibile();
    void ciclo();
    void fine();
};

void TestUiFinestre::pixel_data() {
    QTest::addColumn<int>("twip");
    QTest::addColumn<int>("pixel");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("7 rounds down") << 7 << 0;
    QTest::newRow("8 rounds up") << 8 << 1;
    QTest::newRow("15") << 15 << 1;
    QTest::newRow("box width 612") << 612 << 41;
    QTest::newRow("box height 288") << 288 << 19;
    QTest::newRow("label 1932") << 1932 << 129;
    QTest::newRow("label 252") << 252 << 17;
    QTest::newRow("Form1 7065") << 7065 << 471;
}

void TestUiFinestre::pixel() {
    QFETCH(int, twip);
    QFETCH(int, pixel);
    QCOMPARE(zolbrena::pixel(twip), pixel);
}

// On the 1920 x 1080 screen that test_ui_finestre_schermo configures.
void TestUiFinestre::schermo() {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1920, 1080)) {
        QSKIP("needs the 1920 x 1080 screen of test_ui_finestre_schermo");
    }
    QCOMPARE(dimensioniSchermo(), QSize(28800, 16200));
}

void TestUiFinestre::carattereDelDisegno() {
    const QFont f = carattere({13.5, true, true});
    QCOMPARE(f.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(f.pointSizeF(), 13.5);
    QVERIFY(f.bold());
    QVERIFY(f.italic());
    QVERIFY(!carattere({}).bold());
    QCOMPARE(carattere({}).pointSizeF(), 8.0);
}

void TestUiFinestre::costruisciDaTavola() {
    static constexpr Controllo controlli[] = {
        etichetta("Label1", 150, 300, 1500, 255, "Testo").conSfondo({10, 20, 30}),
        casella("Text1", 1800, 300).soloLettura().conSfondo({255, 255, 255}),
        pulsante("Command1", 150, 900, 1200, 375, "O K").conSfondo({192, 0, 0}),
    };
    static constexpr DisegnoFinestra disegno{"Prova", "Titolo della prova", 1500,     3000, 4500,
                                             3000,    {0, 128, 128},        controlli};
    QWidget w;
    costruisci(w, w, disegno);
    QCOMPARE(w.objectName(), QStringLiteral("Prova"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Titolo della prova"));
    QCOMPARE(w.pos(), QPoint(100, 200));
    QCOMPARE(w.size(), QSize(300, 200));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 128, 128));

    const auto* etichetta = controllo<QLabel>(&w, "Label1");
    QVERIFY(etichetta);
    QCOMPARE(etichetta->geometry(), QRect(10, 20, 100, 17));
    QVERIFY(etichetta->autoFillBackground());
    QCOMPARE(etichetta->palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(etichetta->font().pointSizeF(), 8.0); // it fits: the design size

    const auto* box = controllo<QLineEdit>(&w, "Text1");
    QVERIFY(box && box->isEnabled() && box->isReadOnly());
    QCOMPARE(box->text(), QStringLiteral(" "));
    QCOMPARE(box->geometry(), QRect(120, 20, 41, 19));
    QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 255));

    const auto* ok = controllo<QPushButton>(&w, "Command1");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("O K"));
    QCOMPARE(ok->palette().color(QPalette::Button), QColor(192, 0, 0));
}

void TestUiFinestre::testoCheNonEntraSiRestringe() {
    static constexpr Controllo controlli[] = {
        etichetta("Label1", 0, 0, 1200, 255, "Un testo troppo lungo"),
        casella("Text1", 0, 600).soloLettura(),
    };
    static constexpr DisegnoFinestra disegno{"Prova", "", 0, 0, 3000, 1500, {}, controlli};
    QWidget w;
    costruisci(w, w, disegno);

    const auto* etichetta = controllo<QLabel>(&w, "Label1");
    const QFontMetricsF metriche(etichetta->font());
    QVERIFY(metriche.horizontalAdvance(etichetta->text()) <= etichetta->width());
    QVERIFY(
        etichetta->font().pointSizeF() < 8 ||
        (etichetta->font().stretch() != QFont::AnyStretch && etichetta->font().stretch() < 100));

    // A read-only box fits each new text; a short one gets the design font back.
    auto* box = controllo<QLineEdit>(&w, "Text1");
    box->setText("80925.51");
    QVERIFY(QFontMetricsF(box->font()).horizontalAdvance(box->text()) <= spazioTesto(box));
    box->setText("3");
    QCOMPARE(box->font().pointSizeF(), 8.0);
}

void TestUiFinestre::nomeLeggibile_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("nome");
    QTest::newRow("spaced capitals") << "C A L C O L O"
                                     << "Calcolo";
    QTest::newRow("wider spacing") << "E  X  I  T"
                                   << "Exit";
    QTest::newRow("two capitals stay") << "O K"
                                       << "OK";
    QTest::newRow("spaced small letters") << "A n n u l l a"
                                          << "Annulla";
    QTest::newRow("a word") << "Annulla"
                            << "Annulla";
    QTest::newRow("words in capitals") << "DATI GEOMETRICI"
                                       << "DATI GEOMETRICI";
    QTest::newRow("runs of blanks") << "Lato minore            B= [mt]"
                                    << "Lato minore B= [mt]";
    QTest::newRow("single signs are not letters") << "Qamm  =    [daN/cmq]"
                                                  << "Qamm = [daN/cmq]";
    QTest::newRow("a digit") << "A 1"
                             << "A 1";
    QTest::newRow("one letter") << " B "
                                << "B";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUiFinestre::nomeLeggibile() {
    QFETCH(QString, testo);
    QFETCH(QString, nome);
    QCOMPARE(zolbrena::nomeLeggibile(testo), nome);
}

void TestUiFinestre::ciclo() {
    QPointer<QWidget> f;
    QVERIFY(!caricata(f));
    QWidget* prima = mostra(f, nullptr); // Load, then Show
    QVERIFY(prima && prima->isVisible() && caricata(f));
    auto* casella = new QLineEdit(QStringLiteral("testo"), prima);

    nascondi(*prima); // Hide keeps it loaded with its texts
    QVERIFY(!prima->isVisible() && caricata(f));
    QCOMPARE(mostra(f, nullptr), prima);
    QVERIFY(prima->isVisible());
    QCOMPARE(casella->text(), QStringLiteral("testo"));
    QCOMPARE(mostra(f, nullptr), prima); // a visible window is only brought to the front

    scarica(*prima); // Unload: gone at once for Show, deleted by the event loop
    QVERIFY(!prima->isVisible() && !caricata(f));
    QPointer<QWidget> vecchia = prima;
    QWidget* nuova = mostra(f, nullptr);
    QVERIFY(nuova != prima && nuova->isVisible());
    QVERIFY(!nuova->findChild<QLineEdit*>());
    eseguiEliminazioni();
    QVERIFY(vecchia.isNull());
    delete nuova;
}

void TestUiFinestre::fine() {
    QWidget principale;
    principale.show();
    QPointer<QWidget> a;
    QPointer<QLabel> b;
    mostra(a, nullptr);
    mostra(b, nullptr);
    termina(principale, a, b);
    QVERIFY(a.isNull() && b.isNull());
    QVERIFY(!principale.isVisible());
}

ZOLBRENA_TEST_MAIN(TestUiFinestre)
#include "test_ui_finestre.moc"
