// The verification window on a 1280 x 720 laptop screen after any verification, in whatever
// theme the platform gives (see tests/ui.cmake): the whole window on the screen, the results
// table and the chart in view, nothing scrolled off to the right.
#include "test_verifica_finestra.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

class TestSchermoVerifica : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tuttoInVista_data();
    void tuttoInVista();

private:
    std::optional<CartellaDiLavoro> cartella_;
    std::optional<RegistroMessaggi> registro_;
};

void TestSchermoVerifica::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    registro_.emplace();
}

void TestSchermoVerifica::cleanup() {
    registro_.reset();
    cartella_.reset();
}

void TestSchermoVerifica::tuttoInVista_data() {
    QTest::addColumn<QByteArray>("terreno");
    QTest::addColumn<bool>("rifiutata");
    QTest::addColumn<bool>("attritoDelTerreno");
    QTest::newRow("verificata") << QByteArray("1800\r\n30\r\n0\r\n") << false << false;
    // No friction and no cohesion: the base's friction of 25 degrees exceeds the soil's, and
    // the verification refuses, its long reason above the empty table.
    QTest::newRow("calcolo rifiutato") << QByteArray("1800\r\n0\r\n0\r\n") << true << false;
    // The base's friction is the soil's: each combination goes to the calculation, which
    // refuses, its long reason in each row's Esito and beside the chart.
    QTest::newRow("calcolo rifiutato in ogni combinazione")
        << QByteArray("1800\r\n0\r\n0\r\n") << true << true;
}

void TestSchermoVerifica::tuttoInVista() {
    QFETCH(QByteArray, terreno);
    QFETCH(bool, rifiutata);
    QFETCH(bool, attritoDelTerreno);
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1280, 720)) {
        QSKIP("needs a 1280 x 720 screen");
    }
    mettiDati(terreno);
    FormVerifica f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    digitaAzioni(&f);
    controllo<QCheckBox>(&f, "attritoDelTerreno")->setChecked(attritoDelTerreno);
    QVERIFY(premi(&f, "Verifica"));
    QCoreApplication::processEvents();
    // Again, in the window the first verification sized.
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().isEmpty(), !rifiutata);
    // The table refits on the event loop's next turn, its scroll bars on the turn after.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QRect schermo = f.screen()->availableGeometry();
    QVERIFY2(schermo.contains(f.frameGeometry()),
             qPrintable(QStringLiteral("frame %1 x %2 at %3, %4 on %5 x %6")
                            .arg(f.frameGeometry().width())
                            .arg(f.frameGeometry().height())
                            .arg(f.frameGeometry().x())
                            .arg(f.frameGeometry().y())
                            .arg(schermo.width())
                            .arg(schermo.height())));
    const auto* scorrimento = controllo<QScrollArea>(&f, "scorrimento");
    QVERIFY(scorrimento && !scorrimento->horizontalScrollBar()->isVisible());
    const QWidget* vista = scorrimento->viewport();
    // The long sentences wrap within the view.
    for (const char* nome : {"tabella", "graficoMargine", "esito", "larghezzaMinima"}) {
        const auto* w = f.findChild<QWidget*>(QString::fromLatin1(nome));
        QVERIFY2(w && w->isVisible(), nome);
        const QRect inVista(w->mapTo(vista, QPoint(0, 0)), w->size());
        QVERIFY2(vista->rect().contains(inVista),
                 qPrintable(QStringLiteral("%1 from x %2 to %3, the view %4 wide")
                                .arg(QLatin1String(nome))
                                .arg(inVista.left())
                                .arg(inVista.right())
                                .arg(vista->width())));
    }
    const auto* t = controllo<QTableWidget>(&f, "tabella");
    QVERIFY(!t->horizontalScrollBar()->isVisible());
    for (int c = 0; c < t->columnCount(); ++c) {
        const int inizio = t->columnViewportPosition(c);
        QVERIFY2(inizio >= 0 && inizio + t->columnWidth(c) <= t->viewport()->width(),
                 qPrintable(t->horizontalHeaderItem(c)->text()));
    }
    // Each row as high as its Esito wrapped in the column's width, less the room a cell keeps
    // around its text.
    const int esito = t->columnCount() - 1;
    const int margine =
        2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 1;
    for (int r = 0; r < t->rowCount(); ++r) {
        const QString testo = t->item(r, esito)->text();
        const int alta = t->fontMetrics()
                             .boundingRect(QRect(0, 0, t->columnWidth(esito) - margine, 10000),
                                           Qt::TextWordWrap, testo)
                             .height();
        QVERIFY2(alta <= t->rowHeight(r),
                 qPrintable(QStringLiteral("row %1: %2 px of \"%3\" in %4 px")
                                .arg(r)
                                .arg(alta)
                                .arg(testo)
                                .arg(t->rowHeight(r))));
    }
}

ZOLBRENA_TEST_MAIN(TestSchermoVerifica)
#include "test_schermo_verifica.moc"
