// The windows against their tables: captions, positions and sizes in twips, texts with
// their blanks, fonts, colours, read-only boxes, the menu. The expected rows are typed
// from the tables, not taken from the program.
#include "form1.h"
#include "test_ui_comune.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

QRect twip(int left, int top, int width, int height) {
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0),
                 qRound(height / 15.0));
}

QString testoDi(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        return l->text();
    }
    if (const auto* c = qobject_cast<const QLineEdit*>(w)) {
        return c->text();
    }
    if (const auto* p = qobject_cast<const QPushButton*>(w)) {
        return p->text();
    }
    return {};
}

// The room the control leaves for one line of text, without its frame and margins.
double spazioDi(const QWidget* w) {
    if (const auto* c = qobject_cast<const QLineEdit*>(w)) {
        return spazioTesto(c);
    }
    return qobject_cast<const QLabel*>(w) ? w->width() : w->width() - 8;
}

} // namespace

class TestUiTavole : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void finestre_data();
    void finestre();
    void controlli_data();
    void controlli();
    void menu_data();
    void menu();
    void istantanee();

private:
    QWidget* finestra(const QString& nome) const;

    std::optional<CartellaDiLavoro> cartella_;
    std::optional<RegistroMessaggi> registro_;
    std::unique_ptr<Form1> form1_;
};

void TestUiTavole::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    registro_.emplace();
    form1_ = std::make_unique<Form1>();
    form1_->show();
    // Without data files: the calculation window shows its design texts, and 3.
    for (const char* voce : {"mnugeometria", "mnucarichiù", "mnuterreno", "mnucalcolo"}) {
        QVERIFY(scegli(form1_.get(), QString::fromUtf8(voce)));
    }
}

void TestUiTavole::cleanup() {
    form1_.reset();
    eseguiEliminazioni();
    registro_.reset();
    cartella_.reset();
}

QWidget* TestUiTavole::finestra(const QString& nome) const {
    if (nome == "Form1") {
        return form1_.get();
    }
    if (nome == "Form2") {
        return form1_->form2();
    }
    if (nome == "Form3") {
        return form1_->form3();
    }
    if (nome == "Form4") {
        return form1_->form4();
    }
    return form1_->form23();
}

void TestUiTavole::finestre_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QRect>("geometria"); // null: changed by Load
    QTest::addColumn<QColor>("sfondo");
    QTest::addColumn<bool>("fissa");

    QTest::newRow("Form1") << "Form1"
                           << "Zolbrena" << twip(1605, 1785, 7065, 6300) << QColor(0, 192, 0)
                           << true;
    QTest::newRow("Form2") << "Form2"
                           << "Dati geometrici fondazione" << twip(2775, 2700, 5010, 4230)
                           << QColor(0, 128, 128) << true;
    QTest::newRow("Form3") << "Form3"
                           << "Form3" << twip(2160, 2400, 6270, 5400) << QColor(0, 128, 128)
                           << true;
    QTest::newRow("Form4") << "Form4"
                           << "Form4" << twip(2715, 2985, 4485, 4380) << QColor(0, 128, 128)
                           << true;
    QTest::newRow("Form23") << "Form23"
                            << "CALCOLO ZOLBRENA" << QRect() << QColor(0, 128, 0) << false;
}

void TestUiTavole::finestre() {
    QFETCH(QString, nome);
    QFETCH(QString, titolo);
    QFETCH(QRect, geometria);
    QFETCH(QColor, sfondo);
    QFETCH(bool, fissa);

    QWidget* f = finestra(nome);
    QVERIFY(f);
    QCOMPARE(f->objectName(), nome);
    QCOMPARE(f->windowTitle(), titolo);
    // The controls lie on the window itself, or for Form1 on the part under its menu bar.
    auto* principale = qobject_cast<QMainWindow*>(f);
    QWidget* area = principale ? principale->centralWidget() : f;
    QCOMPARE(area->palette().color(QPalette::Window), sfondo);
    QVERIFY(area->autoFillBackground());
    if (!geometria.isNull()) {
        QCOMPARE(f->pos(), geometria.topLeft());
        QCOMPARE(area->size(), geometria.size());
    }
    QCOMPARE(f->minimumSize() == f->maximumSize(), fissa);
}

void TestUiTavole::controlli_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QRect>("geometria");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("punti");
    QTest::addColumn<bool>("grassetto");
    QTest::addColumn<bool>("corsivo");
    QTest::addColumn<bool>("modificabile");
    QTest::addColumn<QColor>("colore"); // invalid: transparent label, default box or button

    const QColor giallo(192, 192, 0);
    const QColor rosso(192, 0, 0);
    const QColor bianco(255, 255, 255);
    const auto riga = [&](const char* f, const char* n, const char* tipo, QRect g, const QString& t,
                          double punti = 8, bool grassetto = false, bool corsivo = false,
                          bool modificabile = true, QColor colore = QColor()) {
        QTest::addRow("%s %s", f, n)
            << f << n << tipo << g << t << punti << grassetto << corsivo << modificabile << colore;
    };
    const auto etichetta = [&](const char* f, const char* n, QRect g, const QString& t) {
        riga(f, n, "QLabel", g, t);
    };
    const auto casella = [&](const char* f, const char* n, int left, int top, const QString& t,
                             bool modificabile = true, QColor colore = QColor()) {
        riga(f, n, "QLineEdit", twip(left, top, 612, 288), t, 8, false, false, modificabile,
             colore);
    };
    const auto pulsante = [&](const char* f, const char* n, QRect g, const QString& t,
                              QColor colore = QColor()) {
        riga(f, n, "QPushButton", g, t, 8, false, false, true, colore);
    };

    // Form1
    riga("Form1", "Picture1", "QWidget", twip(720, 600, 5895, 4695), "", 8, false, false, true,
         giallo);
    etichetta("Form1", "Label1", twip(1080, 5640, 5415, 255),
              QString::fromUtf8("Zolbrena: capacità portante delle fondazioni superficiali"));
    etichetta("Form1", "Label2", twip(1320, 6000, 4935, 255),
              "Versione " ZOLBRENA_VERSIONE " - metodo di Brinch-Hansen");

    // Form23, input column
    etichetta("Form23", "Label1", twip(120, 240, 1932, 252), "Lato minore            B= [mt]");
    casella("Form23", "Text1", 2280, 240, " ", false);
    etichetta("Form23", "Label2", twip(120, 720, 1932, 252), "Lato Maggiore         L= [mt]");
    casella("Form23", "Text2", 2280, 720, " ", false);
    etichetta("Form23", "Label3", twip(120, 1200, 1932, 252), "Affondamento        D= [mt]");
    casella("Form23", "Text3", 2280, 1200, " ", false);
    etichetta("Form23", "Label4", twip(120, 1680, 1932, 252), "Peso Specifico  [daN/mc]");
    casella("Form23", "Text4", 2280, 1680, " ", false);
    etichetta("Form23", "Label5", twip(120, 2160, 1932, 252), "Angolo di attrito          [deg]");
    casella("Form23", "Text5", 2280, 2160, " ", false);
    etichetta("Form23", "Label6", twip(120, 2640, 1932, 252), "Coesione        c=[daN/mq]");
    casella("Form23", "Text6", 2280, 2640, " ", false);
    riga("Form23", "Label7", "QLabel", twip(120, 3120, 2532, 372), "C  A  R  I  C  H  I", 13.5,
         true, true);
    etichetta("Form23", "Label9", twip(120, 3720, 1932, 252), "Ecc. carico lato B[mt]");
    casella("Form23", "Text7", 2280, 3720, " ", false);
    etichetta("Form23", "Label10", twip(120, 4200, 1932, 252), "Ecc. carico lato L  [mt]");
    casella("Form23", "Text8", 2280, 4200, " ", false);
    etichetta("Form23", "Label11", twip(120, 4680, 1932, 252), "Carico Orizzontale");
    casella("Form23", "Text9", 2280, 4680, " ", false);
    etichetta("Form23", "Label12", twip(120, 5160, 1932, 252), "Carico Verticale");
    casella("Form23", "Text10", 2280, 5160, " ", false);
    etichetta("Form23", "Label14", twip(120, 5640, 1932, 252), "Incl. piano fondazione");
    casella("Form23", "Text11", 2280, 5640, " ", false);
    etichetta("Form23", "Label8", twip(120, 6120, 1932, 252), "Incl. piano di campagna");
    casella("Form23", "Text12", 2280, 6120, " ", false);
    // Form23, result column
    riga("Form23", "Label15", "QLabel", twip(3240, 960, 1695, 255), "Carico limite  [daN/mq]", 8,
         false, false, true, giallo);
    casella("Form23", "Text14", 5160, 960, " ", false, bianco);
    riga("Form23", "Label13", "QLabel", twip(3240, 1440, 1695, 255), "Coeff. di sicurezza", 8,
         false, false, true, giallo);
    casella("Form23", "Text13", 5160, 1440, "3", false, bianco); // set by Load
    riga("Form23", "Label16", "QLabel", twip(3240, 1920, 1692, 252), "Qamm  =    [daN/cmq]", 8,
         false, false, true, rosso);
    casella("Form23", "Text15", 5160, 1920, " ", false, bianco);
    // Form23, buttons
    pulsante("Form23", "Command1", twip(3720, 3000, 1575, 495), "C A L C O L O", rosso);
    pulsante("Form23", "Command3", twip(3720, 3720, 1575, 495), "S T A M P A");
    pulsante("Form23", "Command2", twip(3720, 4320, 1575, 495), "E  X  I  T");

    // Form2
    riga("Form2", "Label4", "QLabel", twip(720, 360, 3495, 375), "DATI GEOMETRICI", 18, true);
    etichetta("Form2", "Label1", twip(240, 1440, 1935, 255), "Lato minore            B= [mt]");
    casella("Form2", "Text1", 2400, 1440, " ");
    etichetta("Form2", "Label2", twip(240, 1920, 1935, 255), "Lato Maggiore         L= [mt]");
    casella("Form2", "Text2", 2400, 1920, " ");
    etichetta("Form2", "Label3", twip(240, 2400, 1935, 255), "Affondamento        D= [mt]");
    casella("Form2", "Text3", 2400, 2400, " ");
    pulsante("Form2", "Command1", twip(960, 3240, 1575, 375), "O K");
    pulsante("Form2", "Command2", twip(2880, 3240, 1455, 375), "Annulla");

    // Form3
    riga("Form3", "Label7", "QLabel", twip(1920, 240, 2535, 375), "C  A  R  I  C  H  I", 13.5, true,
         true);
    etichetta("Form3", "Label9", twip(1920, 1080, 1935, 255), "Ecc. carico lato B[mt]");
    casella("Form3", "Text7", 4080, 1080, " ");
    etichetta("Form3", "Label10", twip(1920, 1560, 1935, 255), "Ecc. carico lato L  [mt]");
    casella("Form3", "Text8", 4080, 1560, " ");
    etichetta("Form3", "Label11", twip(1920, 2040, 1935, 255), "Carico Orizzontale");
    casella("Form3", "Text9", 4080, 2040, " ");
    etichetta("Form3", "Label12", twip(1920, 2520, 1935, 255), "Carico Verticale");
    casella("Form3", "Text10", 4080, 2520, " ");
    etichetta("Form3", "Label14", twip(1920, 3000, 1935, 255), "Incl. piano fondazione");
    casella("Form3", "Text11", 4080, 3000, "0");
    etichetta("Form3", "Label8", twip(1920, 3480, 1935, 255), "Incl. piano di campagna");
    casella("Form3", "Text12", 4080, 3480, "0");
    pulsante("Form3", "Command1", twip(1320, 4440, 1575, 375), "O K");
    pulsante("Form3", "Command2", twip(3480, 4440, 1575, 375), "Annulla");

    // Form4
    riga("Form4", "Label1", "QLabel", twip(840, 480, 2775, 495), "DATI TERRENO", 18);
    etichetta("Form4", "Label4", twip(720, 1320, 1935, 255), "Peso Specifico  [daN/mc]");
    casella("Form4", "Text4", 2880, 1320, " ");
    etichetta("Form4", "Label5", twip(720, 1800, 1935, 255), "Angolo di attrito          [deg]");
    casella("Form4", "Text5", 2880, 1800, " ");
    etichetta("Form4", "Label6", twip(720, 2280, 1935, 255), "Coesione        c=[daN/mq]");
    casella("Form4", "Text6", 2880, 2280, " ");
    pulsante("Form4", "Command1", twip(600, 3240, 1335, 375), "O K");
    pulsante("Form4", "Command2", twip(2520, 3240, 1215, 375), "A n n u l l a");
}

void TestUiTavole::controlli() {
    QFETCH(QString, finestra);
    QFETCH(QString, nome);
    QFETCH(QString, tipo);
    QFETCH(QRect, geometria);
    QFETCH(QString, testo);
    QFETCH(double, punti);
    QFETCH(bool, grassetto);
    QFETCH(bool, corsivo);
    QFETCH(bool, modificabile);
    QFETCH(QColor, colore);

    QWidget* f = this->finestra(finestra);
    QVERIFY(f);
    // The main window owns the other windows: only its own controls count here.
    QList<QWidget*> trovati = f->findChildren<QWidget*>(nome);
    trovati.removeIf([f](const QWidget* w) { return w->window() != f; });
    QCOMPARE(trovati.size(), 1);
    const QWidget* c = trovati.first();
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), tipo);
    QCOMPARE(c->geometry(), geometria);
    QVERIFY2(c->parentWidget()->rect().contains(c->geometry()), "cut by its window's edge");
    QCOMPARE(testoDi(c), testo);
    QVERIFY(c->isEnabled());
    if (const auto* casella = qobject_cast<const QLineEdit*>(c)) {
        QCOMPARE(!casella->isReadOnly(), modificabile);
        // A read-only box looks as a disabled one; an editable one has darker text.
        bool comeDisabilitata = true;
        for (const QPalette::ColorRole ruolo :
             {QPalette::Text, QPalette::Base, QPalette::Window, QPalette::Button, QPalette::Light,
              QPalette::Dark, QPalette::Mid, QPalette::Shadow}) {
            const QColor disabilitato = c->palette().color(QPalette::Disabled, ruolo);
            comeDisabilitata = comeDisabilitata &&
                               c->palette().color(QPalette::Active, ruolo) == disabilitato &&
                               c->palette().color(QPalette::Inactive, ruolo) == disabilitato;
        }
        QCOMPARE(comeDisabilitata, !modificabile);
    }

    if (tipo != "QWidget") {
        // Asked for by name; where the platform lacks it, a stand-in of similar width.
        QCOMPARE(c->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(c->font().bold(), grassetto);
        QCOMPARE(c->font().italic(), corsivo);
        // The design font, condensed or smaller only where the stand-in would clip the
        // text at the design size.
        QFont design = c->font();
        design.setPointSizeF(punti);
        design.setStretch(QFont::AnyStretch);
        const bool adattato =
            c->font().pointSizeF() != punti ||
            (c->font().stretch() != QFont::AnyStretch && c->font().stretch() != 100);
        QVERIFY(c->font().pointSizeF() <= punti);
        QVERIFY2(!adattato || QFontMetricsF(design).horizontalAdvance(testo) > spazioDi(c) ||
                     QFontMetricsF(design).height() > c->height(),
                 qPrintable(QString::number(c->font().pointSizeF())));
        // Nothing clipped.
        QVERIFY2(QFontMetricsF(c->font()).horizontalAdvance(testo) <= spazioDi(c),
                 qPrintable(QString::number(QFontMetricsF(c->font()).horizontalAdvance(testo))));
    }

    const auto* etichetta = qobject_cast<const QLabel*>(c);
    if (tipo == "QLabel" || tipo == "QWidget") {
        QCOMPARE(c->autoFillBackground(), colore.isValid()); // opaque or transparent
    }
    if (colore.isValid()) {
        const QPalette::ColorRole ruolo = etichetta || tipo == "QWidget" ? QPalette::Window
                                          : tipo == "QLineEdit"          ? QPalette::Base
                                                                         : QPalette::Button;
        QCOMPARE(c->palette().color(QPalette::Disabled, ruolo), colore);
        QCOMPARE(c->palette().color(QPalette::Active, ruolo), colore);
    }
}

void TestUiTavole::menu_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("padre"); // empty: the menu bar
    QTest::addColumn<QChar>("lettera"); // underlined where the platform shows mnemonics
    QTest::newRow("mnudati") << "mnudati"
                             << "Dati"
                             << "" << QChar(u'D');
    QTest::newRow("mnugeometria") << "mnugeometria"
                                  << "Geometria fondazioni"
                                  << "mnudati" << QChar(u'G');
    QTest::newRow("mnucarichiù") << QString::fromUtf8("mnucarichiù") << "Carichi agenti"
                                 << "mnudati" << QChar(u'C');
    QTest::newRow("mnuterreno") << "mnuterreno"
                                << "Caratteristiche terreno"
                                << "mnudati" << QChar(u'T');
    QTest::newRow("mnucalcolo") << "mnucalcolo"
                                << "Elaborazione"
                                << "" << QChar(u'E');
    QTest::newRow("mnufine") << "mnufine"
                             << "Fine"
                             << "" << QChar(u'F');
}

void TestUiTavole::menu() {
    QFETCH(QString, nome);
    QFETCH(QString, titolo);
    QFETCH(QString, padre);
    QFETCH(QChar, lettera);
    const auto* azione = form1_->findChild<QAction*>(nome);
    QVERIFY(azione);
    // The caption as before, with one letter marked as its mnemonic.
    QString mostrato = azione->text();
    QCOMPARE(mostrato.count(u'&'), 1);
    QCOMPARE(mostrato.remove(u'&'), titolo);
    QCOMPARE(QKeySequence::mnemonic(azione->text()),
             QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(lettera.unicode()))));
    const QWidget* contenitore = padre.isEmpty()
                                     ? static_cast<QWidget*>(form1_->menuBar())
                                     : static_cast<QWidget*>(form1_->findChild<QMenu*>(padre));
    QVERIFY(contenitore);
    QVERIFY(contenitore->actions().contains(azione));
}

// Not a check: with ZOLBRENA_ISTANTANEE naming a folder, saves a picture of each window
// there (form1.png ... form23.png), with example data typed and calculated.
void TestUiTavole::istantanee() {
    const QString cartella = qEnvironmentVariable("ZOLBRENA_ISTANTANEE");
    if (cartella.isEmpty()) {
        QSKIP("set ZOLBRENA_ISTANTANEE to a folder to save the screenshots");
    }
    const QList<QPair<const char*, QStringList>> dati = {
        {"Form2", {"Text1", "2", "Text2", "3", "Text3", "1"}},
        {"Form3",
         {"Text7", "0.1", "Text8", "0.2", "Text9", "2000", "Text10", "20000", "Text11", "0",
          "Text12", "0"}},
        {"Form4", {"Text4", "1800", "Text5", "30", "Text6", "500"}},
    };
    for (const auto& [nomeFinestra, coppie] : dati) {
        QWidget* f = finestra(nomeFinestra);
        for (int i = 0; i < coppie.size(); i += 2) {
            QVERIFY(digita(f, coppie[i], coppie[i + 1]));
        }
        QVERIFY(premi(f, "Command1"));
        QVERIFY(scegli(form1_.get(),
                       QStringLiteral("mnu") + (nomeFinestra == QString("Form2") ? "geometria"
                                                : nomeFinestra == QString("Form3")
                                                    ? QString::fromUtf8("carichiù")
                                                    : "terreno")));
    }
    QVERIFY(premi(form1_->form23(), "Command2"));
    eseguiEliminazioni();
    QVERIFY(scegli(form1_.get(), "mnucalcolo"));
    QVERIFY(premi(form1_->form23(), "Command1"));
    QCOMPARE(testo(form1_->form23(), "Text14"), QStringLiteral("76463.87"));
    for (const char* nome : {"Form1", "Form2", "Form3", "Form4", "Form23"}) {
        QWidget* f = finestra(nome);
        QVERIFY(f->isVisible());
        QVERIFY(f->grab().save(cartella + "/" + QString::fromLatin1(nome).toLower() + ".png"));
    }
}

ZOLBRENA_TEST_MAIN(TestUiTavole)
#include "test_ui_tavole.moc"
