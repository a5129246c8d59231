// The windows under Windows's own style, as the program shows them there: a button given a
// colour keeps it (the style draws a native face that ignores the palette).
#include "form23.h"
#include "messaggio.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

using namespace zolbrena;

class TestStileWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void calcoloResta();
};

void TestStileWindows::initTestCase() {
    QStyle* stile = QStyleFactory::create(QStringLiteral("windowsvista"));
    QVERIFY2(stile, qPrintable(QStyleFactory::keys().join(u' ')));
    QApplication::setStyle(stile);
}

// Most of "C A L C O L O" is red, as on Linux.
void TestStileWindows::calcoloResta() {
    const RegistroMessaggi registro; // the data files are missing: no box waits
    Form23 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto* calcolo = f.findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(calcolo);
    const QImage immagine = calcolo->grab().toImage();
    qsizetype rossi = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            rossi += c.red() > 120 && c.green() < 90 && c.blue() < 90;
        }
    }
    const qsizetype tutti = qsizetype(immagine.width()) * immagine.height();
    QVERIFY2(rossi * 2 > tutti,
             qPrintable(QStringLiteral("%1 red pixels of %2").arg(rossi).arg(tutti)));
}

QTEST_MAIN(TestStileWindows)
#include "test_stile_windows.moc"
