// Each window on the screen, as Windows shows it with its own platform and frames, on a
// small screen that the test's script makes (a 1280 x 720 desktop at 100 % or 150 %): the
// main window, the calculation window after "C A L C O L O" and the verification window
// after "Verifica", each frame within the screen's available geometry and every button in
// view; the limit load in the design font, not condensed to fit its box. With
// ZOLBRENA_ISTANTANEE set, each screen is saved there as a picture, for looking at, and the
// verification's PDF beside them, for the script to read its faces.
#include "aspetto.h"
#include "form1.h"
#include "form23.h"
#include "formverifica.h"
#include "test_ui_comune.h"

#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

class TestSchermoWine : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sulloSchermo_data();
    void sulloSchermo();
    void carattereDelSistema();

private:
    std::optional<CartellaDiLavoro> cartella_;
    std::optional<RegistroMessaggi> registro_;
};

void TestSchermoWine::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    QVERIFY(copiaDati("caricato"));
    registro_.emplace();
}

void TestSchermoWine::cleanup() {
    registro_.reset();
    cartella_.reset();
    eseguiEliminazioni();
}

void TestSchermoWine::sulloSchermo_data() {
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("pulsante");
    QTest::newRow("principale") << QString() << QString();
    QTest::newRow("calcolo") << QStringLiteral("mnucalcolo") << QStringLiteral("Command1");
    QTest::newRow("verifica") << QStringLiteral("mnuverifiche") << QStringLiteral("Verifica");
}

void TestSchermoWine::sulloSchermo() {
    QFETCH(QString, voce);
    QFETCH(QString, pulsante);
    Form1 principale;
    principale.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principale));
    QWidget* finestra = &principale;
    if (!voce.isEmpty()) {
        QVERIFY(scegli(&principale, voce));
        finestra = voce == QLatin1String("mnucalcolo") ? static_cast<QWidget*>(principale.form23())
                                                       : principale.findChild<FormVerifica*>();
        QVERIFY(finestra);
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        QVERIFY(premi(finestra, pulsante));
    }
    // The frame as Windows drew it, once every move and resize has been handled.
    QTest::qWait(500);
    const QRect schermo = finestra->screen()->availableGeometry();
    const QRect telaio = finestra->frameGeometry();
    const auto dove = [&](const QRect& r) {
        return QStringLiteral("%1 x %2 at %3, %4 on %5 x %6 at %7, %8 (scale %9)")
            .arg(r.width())
            .arg(r.height())
            .arg(r.x())
            .arg(r.y())
            .arg(schermo.width())
            .arg(schermo.height())
            .arg(schermo.x())
            .arg(schermo.y())
            .arg(finestra->devicePixelRatioF());
    };
    if (const QString cartella = qEnvironmentVariable("ZOLBRENA_ISTANTANEE"); !cartella.isEmpty()) {
        const QString nome = cartella + u'/' + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY2(finestra->screen()->grabWindow(0).save(nome + ".png"), qPrintable(nome));
        // The document with its chart page, whose faces the script reads.
        if (auto* verifica = qobject_cast<FormVerifica*>(finestra)) {
            verifica->sceltaPdf = [nome](QWidget*) { return nome + ".pdf"; };
            QVERIFY(premi(verifica, QStringLiteral("Salva PDF")));
            QVERIFY(QFile::exists(nome + ".pdf"));
        }
    }
    QVERIFY2(schermo.contains(telaio), qPrintable(QStringLiteral("frame ") + dove(telaio)));
    if (auto* limite = finestra->findChild<QLineEdit*>(QStringLiteral("Text14"))) {
        QVERIFY(!limite->text().trimmed().isEmpty());
        QVERIFY2(limite->font() == carattere(Carattere{}),
                 qPrintable(QStringLiteral("\"%1\" in %2 pt, stretch %3, in a box %4 px wide")
                                .arg(limite->text())
                                .arg(limite->font().pointSizeF())
                                .arg(limite->font().stretch())
                                .arg(limite->width())));
    }
    // Every button reachable: none below the screen's edge. The layers' buttons scroll with
    // the verification's inputs: there the inputs' own scroll area must be on the screen.
    for (const QPushButton* b : finestra->findChildren<QPushButton*>()) {
        const QWidget* visto = b;
        for (const QWidget* w = b->parentWidget(); w && w != finestra; w = w->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(w) && w->objectName() == u"dati") {
                visto = w;
                break;
            }
        }
        const QRect r(visto->mapToGlobal(QPoint(0, 0)), visto->size());
        QVERIFY2(schermo.contains(r), qPrintable(b->objectName() + QStringLiteral(": ") + dove(r)));
    }
}

// The face the application's default font is drawn in, which Qt's own dialogs and the PDF's
// chart page take: the one it names, or else the windows' own sans, never a stand-in serif.
void TestSchermoWine::carattereDelSistema() {
    const QFont sistema = QGuiApplication::font();
    const QString disegnato = QFontInfo(sistema).family();
    QVERIFY2(disegnato == sistema.family() || disegnato == QFontInfo(carattere({})).family(),
             qPrintable(QStringLiteral("\"%1\" drawn in %2").arg(sistema.family(), disegnato)));
}

ZOLBRENA_TEST_MAIN(TestSchermoWine)
#include "test_schermo_wine.moc"
