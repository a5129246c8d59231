#include "test_guasti_comune.h"

#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

// Where a real message box opened: the box's frame, and the frame of the window it opened
// over, read while the box is on screen; then the box is closed with its button.
struct Posto {
    QRect scatola;
    QRect finestra;
    QString nomeFinestra;
    QRect schermo;
};

// Watches for the next modal box, from the event loop the box runs.
void osserva(std::optional<Posto>& posto) {
    QTimer::singleShot(10, [&posto] {
        auto* scatola = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!scatola) {
            osserva(posto);
            return;
        }
        const QWidget* finestra = scatola->parentWidget()->window();
        posto = Posto{scatola->frameGeometry(), finestra->frameGeometry(), finestra->objectName(),
                      finestra->screen()->availableGeometry()};
        QTest::mouseClick(scatola->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

enum class Dove { form1, form23, dialogo, angolo };

} // namespace

Q_DECLARE_METATYPE(Dove)

// Message boxes open over the middle of the window they belong to, and stay on its screen.
class TestMessaggio : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void alCentro_data();
    void alCentro();

private:
    std::optional<CartellaDiLavoro> cartella_;
    std::optional<Programma> programma_;
};

void TestMessaggio::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    programma_.emplace();
}

void TestMessaggio::cleanup() {
    programma_.reset();
    cartella_.reset();
}

void TestMessaggio::alCentro_data() {
    QTest::addColumn<Dove>("dove");
    QTest::addColumn<QString>("finestra"); // the window the box opens over
    QTest::newRow("main window") << Dove::form1 << QStringLiteral("Form1");
    QTest::newRow("calculation window, its load-time message")
        << Dove::form23 << QStringLiteral("Form23");
    QTest::newRow("a dialog's O K, said over the main window once the dialog hid")
        << Dove::dialogo << QStringLiteral("Form1");
    QTest::newRow("main window at the screen's bottom-right corner")
        << Dove::angolo << QStringLiteral("Form1");
}

void TestMessaggio::alCentro() {
    QFETCH(Dove, dove);
    QFETCH(QString, finestra);
    std::optional<Posto> posto;
    Form1& principale = programma_->form1();
    QVERIFY(QTest::qWaitForWindowExposed(&principale));
    osserva(posto);
    switch (dove) {
    case Dove::form1:
        messaggio(&principale, QStringLiteral("Una prova."));
        break;
    case Dove::form23: // no data files: it says so once it is on screen
        QVERIFY(programma_->elaborazione());
        break;
    case Dove::dialogo:
        QVERIFY(programma_->conferma(geometria, {"2,5", "3", "1"}));
        break;
    case Dove::angolo: {
        const QRect schermo = principale.screen()->availableGeometry();
        principale.move(schermo.bottomRight() - QPoint(40, 40));
        QTRY_COMPARE(principale.frameGeometry().topLeft(), schermo.bottomRight() - QPoint(40, 40));
        messaggio(&principale, QStringLiteral("Una prova."));
        break;
    }
    }
    QTRY_VERIFY(posto);
    QCOMPARE(posto->nomeFinestra, finestra);
    qInfo("box %d,%d %dx%d over %d,%d %dx%d", posto->scatola.x(), posto->scatola.y(),
          posto->scatola.width(), posto->scatola.height(), posto->finestra.x(), posto->finestra.y(),
          posto->finestra.width(), posto->finestra.height());
    QVERIFY2(posto->schermo.contains(posto->scatola), "the box leaves the screen");
    if (dove == Dove::angolo) {
        // As near the window's middle as the screen allows: against its right and bottom edges.
        QCOMPARE(posto->scatola.right(), posto->schermo.right());
        QCOMPARE(posto->scatola.bottom(), posto->schermo.bottom());
    } else {
        const QPoint scarto = posto->scatola.center() - posto->finestra.center();
        QVERIFY2(qAbs(scarto.x()) <= 1 && qAbs(scarto.y()) <= 1,
                 qPrintable(QStringLiteral("%1 px off the middle across, %2 down")
                                .arg(scarto.x())
                                .arg(scarto.y())));
    }
}

ZOLBRENA_TEST_MAIN(TestMessaggio)
#include "test_messaggio.moc"
