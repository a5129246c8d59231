// Without a mouse and with a screen reader: the menu from the keyboard, the focus and the
// Tab order, the names screen readers say (asked in process, as the accessibility bridge
// asks), and the result boxes read, selected and copied. Keys go to the window that has
// the keyboard, as the platform sends them.
#include "form1.h"
#ifndef Q_OS_WIN
#include "schedulatore.h"
#endif
#include "stamfile.h"
#include "test_ui_comune.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

// Counts the mouse events that reach any object, to show that none was needed.
class ContaTopo : public QObject {
public:
    ContaTopo() { qApp->installEventFilter(this); }
    ~ContaTopo() override { qApp->removeEventFilter(this); }
    ContaTopo(const ContaTopo&) = delete;
    ContaTopo& operator=(const ContaTopo&) = delete;
    int eventi() const { return eventi_; }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            ++eventi_;
            break;
        default:
            break;
        }
        return false;
    }

private:
    int eventi_ = 0;
};

// One key as the user presses it, to the window the platform gives the keyboard to.
bool tasto(Qt::Key chiave, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    QWindow* finestra = QGuiApplication::focusWindow();
    if (!finestra) {
        return false;
    }
    QTest::keyClick(finestra, chiave, modificatori);
    return true;
}

// Alt pressed and released with no other key between.
bool soloAlt() {
    QWindow* finestra = QGuiApplication::focusWindow();
    if (!finestra) {
        return false;
    }
    QTest::keyPress(finestra, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(finestra, Qt::Key_Alt, Qt::NoModifier);
    return true;
}

bool scrivi(const QString& testo) {
    QWindow* finestra = QGuiApplication::focusWindow();
    if (!finestra) {
        return false;
    }
    for (const QChar lettera : testo) {
        QTest::keyClick(finestra, lettera.toLatin1());
    }
    return true;
}

QString conFuoco() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("<none>");
}

// Whether the platform gives the keyboard to `finestra` (a tool window such as the main
// window counts as active for Qt whenever it is visible, so that is not asked).
bool conTastiera(const QWidget* finestra) {
    return finestra && QTest::qWaitFor([finestra] {
               return QGuiApplication::focusWindow() == finestra->windowHandle();
           });
}

// Under a window manager the main window gets the keyboard back when the window in front
// closes; the offscreen platform has none, so the test does what it would.
bool tornaAllaPrincipale(QWidget* principale) {
    principale->activateWindow();
    return conTastiera(principale);
}

QAccessibleInterface* interfaccia(QWidget* w) {
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

} // namespace

class TestAccesso : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void altPortaAllaBarra();
    void f10ApreIlPrimoMenu();
    void mnemonici_data();
    void mnemonici();
    void nomiDelleCaselle_data();
    void nomiDelleCaselle();
    void nomiDeiPulsanti_data();
    void nomiDeiPulsanti();
    void titoloSpaziato_data();
    void titoloSpaziato();
    void immagine();
    void finestre_data();
    void finestre();
    void calcoloApreConFuocoSuCalcolo();
    void ordineDiTabulazione();
    void caselleDiSolaLettura_data();
    void caselleDiSolaLettura();
    void copiaDalMenuContestuale();
    void percorsoTipicoDaTastiera();

private:
    QWidget* finestra(const QString& nome);

    std::optional<CartellaDiLavoro> cartella_;
    std::optional<RegistroMessaggi> registro_;
    std::unique_ptr<Form1> form1_;
};

void TestAccesso::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    registro_.emplace();
    form1_ = std::make_unique<Form1>();
    form1_->show();
    QVERIFY(tornaAllaPrincipale(form1_.get()));
}

void TestAccesso::cleanup() {
    form1_.reset();
    eseguiEliminazioni();
    registro_.reset();
    cartella_.reset();
}

// Opens the named window from the menu, or gives the main window.
QWidget* TestAccesso::finestra(const QString& nome) {
    const QHash<QString, QString> voci = {{"Form2", "mnugeometria"},
                                          {"Form3", QString::fromUtf8("mnucarichiù")},
                                          {"Form4", "mnuterreno"},
                                          {"Form23", "mnucalcolo"}};
    if (voci.contains(nome) && !scegli(form1_.get(), voci[nome])) {
        return nullptr;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == nome && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

void TestAccesso::altPortaAllaBarra() {
    QMenuBar* barra = form1_->menuBar();
    QVERIFY(soloAlt());
    QVERIFY(barra->hasFocus());
    QCOMPARE(barra->activeAction()->objectName(), QStringLiteral("mnudati"));
    QVERIFY(!QApplication::activePopupWidget()); // highlighted, not opened
    // The arrows walk the bar, Enter chooses.
    QVERIFY(tasto(Qt::Key_Right));
    QCOMPARE(barra->activeAction()->objectName(), QStringLiteral("mnucalcolo"));
    QVERIFY(tasto(Qt::Key_Return));
    QVERIFY(form1_->form23() && form1_->form23()->isVisible());
}

void TestAccesso::f10ApreIlPrimoMenu() {
    QVERIFY(tasto(Qt::Key_F10));
    auto* tendina = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(tendina);
    QCOMPARE(tendina->objectName(), QStringLiteral("mnudati"));
    QCOMPARE(form1_->menuBar()->activeAction()->objectName(), QStringLiteral("mnudati"));
    QVERIFY(tasto(Qt::Key_Down));
    QCOMPARE(tendina->activeAction()->objectName(), QStringLiteral("mnugeometria"));
    QVERIFY(tasto(Qt::Key_Return));
    QVERIFY(form1_->form2() && form1_->form2()->isVisible());
}

void TestAccesso::mnemonici_data() {
    QTest::addColumn<Qt::Key>("menu");
    QTest::addColumn<Qt::Key>("voce"); // Qt::Key_unknown: an item of the bar itself
    QTest::addColumn<QString>("apre");
    QTest::newRow("Alt+D G") << Qt::Key_D << Qt::Key_G << "Form2";
    QTest::newRow("Alt+D C") << Qt::Key_D << Qt::Key_C << "Form3";
    QTest::newRow("Alt+D T") << Qt::Key_D << Qt::Key_T << "Form4";
    QTest::newRow("Alt+E") << Qt::Key_E << Qt::Key_unknown << "Form23";
}

void TestAccesso::mnemonici() {
    QFETCH(Qt::Key, menu);
    QFETCH(Qt::Key, voce);
    QFETCH(QString, apre);
    QVERIFY(copiaDati("esempio"));
    QVERIFY(tasto(menu, Qt::AltModifier));
    if (voce != Qt::Key_unknown) {
        QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QVERIFY(tasto(voce));
    }
    QVERIFY(!QApplication::activePopupWidget());
    int aperte = 0;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        aperte += w->isVisible() && w != form1_.get();
        if (w->isVisible() && w != form1_.get()) {
            QCOMPARE(w->objectName(), apre);
        }
    }
    QCOMPARE(aperte, 1);
}

void TestAccesso::nomiDelleCaselle_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("etichetta");
    QTest::addColumn<QString>("nome");
    const auto riga = [](const char* f, const char* c, const char* e, const char* n) {
        QTest::addRow("%s %s", f, c) << f << c << e << n;
    };
    const char* const geometria[][3] = {{"Text1", "Label1", "Lato minore B= [mt]"},
                                        {"Text2", "Label2", "Lato Maggiore L= [mt]"},
                                        {"Text3", "Label3", "Affondamento D= [mt]"}};
    const char* const terreno[][3] = {{"Text4", "Label4", "Peso Specifico [daN/mc]"},
                                      {"Text5", "Label5", "Angolo di attrito [deg]"},
                                      {"Text6", "Label6", "Coesione c=[daN/mq]"}};
    const char* const carichi[][3] = {{"Text7", "Label9", "Ecc. carico lato B[mt]"},
                                      {"Text8", "Label10", "Ecc. carico lato L [mt]"},
                                      {"Text9", "Label11", "Carico Orizzontale"},
                                      {"Text10", "Label12", "Carico Verticale"},
                                      {"Text11", "Label14", "Incl. piano fondazione"},
                                      {"Text12", "Label8", "Incl. piano di campagna"}};
    for (const auto& [c, e, n] : geometria) {
        riga("Form2", c, e, n);
        riga("Form23", c, e, n);
    }
    for (const auto& [c, e, n] : carichi) {
        riga("Form3", c, e, n);
        riga("Form23", c, e, n);
    }
    for (const auto& [c, e, n] : terreno) {
        riga("Form4", c, e, n);
        riga("Form23", c, e, n);
    }
    riga("Form23", "Text14", "Label15", "Carico limite [daN/mq]");
    riga("Form23", "Text13", "Label13", "Coeff. di sicurezza");
    riga("Form23", "Text15", "Label16", "Qamm = [daN/cmq]");
}

void TestAccesso::nomiDelleCaselle() {
    QFETCH(QString, finestra);
    QFETCH(QString, casella);
    QFETCH(QString, etichetta);
    QFETCH(QString, nome);
    QVERIFY(copiaDati("esempio"));
    QWidget* f = this->finestra(finestra);
    QVERIFY(f);
    auto* c = controllo<QLineEdit>(f, casella);
    auto* e = controllo<QLabel>(f, etichetta);
    QVERIFY(c && e);
    QCOMPARE(e->text().simplified(), nome); // the label's own text, blanks collapsed
    QAccessibleInterface* i = interfaccia(c);
    QVERIFY(i && i->isValid());
    QCOMPARE(i->role(), QAccessible::EditableText);
    QCOMPARE(i->text(QAccessible::Name), nome);
    // The label is announced as the box's label too.
    bool etichettata = false;
    for (const auto& [altro, relazione] : i->relations(QAccessible::Label)) {
        etichettata = etichettata || altro->object() == e;
    }
    QVERIFY(etichettata);
}

void TestAccesso::nomiDeiPulsanti_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("didascalia");
    QTest::addColumn<QString>("nome");
    for (const char* f : {"Form2", "Form3"}) {
        QTest::addRow("%s Command1", f) << f << "Command1"
                                        << "O K"
                                        << "OK";
        QTest::addRow("%s Command2", f) << f << "Command2"
                                        << "Annulla"
                                        << "Annulla";
    }
    QTest::newRow("Form4 Command1") << "Form4"
                                    << "Command1"
                                    << "O K"
                                    << "OK";
    QTest::newRow("Form4 Command2") << "Form4"
                                    << "Command2"
                                    << "A n n u l l a"
                                    << "Annulla";
    QTest::newRow("Form23 Command1") << "Form23"
                                     << "Command1"
                                     << "C A L C O L O"
                                     << "Calcolo";
    QTest::newRow("Form23 Command3") << "Form23"
                                     << "Command3"
                                     << "S T A M P A"
                                     << "Stampa";
    QTest::newRow("Form23 Command2") << "Form23"
                                     << "Command2"
                                     << "E  X  I  T"
                                     << "Exit";
}

void TestAccesso::nomiDeiPulsanti() {
    QFETCH(QString, finestra);
    QFETCH(QString, pulsante);
    QFETCH(QString, didascalia);
    QFETCH(QString, nome);
    QVERIFY(copiaDati("esempio"));
    QWidget* f = this->finestra(finestra);
    auto* p = controllo<QPushButton>(f, pulsante);
    QVERIFY(p);
    QCOMPARE(p->text(), didascalia); // the caption stays as it is
    QAccessibleInterface* i = interfaccia(p);
    QVERIFY(i && i->isValid());
    QCOMPARE(i->role(), QAccessible::Button);
    QCOMPARE(i->text(QAccessible::Name), nome);
}

void TestAccesso::titoloSpaziato_data() {
    QTest::addColumn<QString>("finestra");
    QTest::newRow("Form3") << "Form3";
    QTest::newRow("Form23") << "Form23";
}

void TestAccesso::titoloSpaziato() {
    QFETCH(QString, finestra);
    QVERIFY(copiaDati("esempio"));
    auto* titolo = controllo<QLabel>(this->finestra(finestra), "Label7");
    QVERIFY(titolo);
    QCOMPARE(titolo->text(), QStringLiteral("C  A  R  I  C  H  I"));
    QAccessibleInterface* i = interfaccia(titolo);
    QVERIFY(i && i->isValid());
    QCOMPARE(i->role(), QAccessible::StaticText);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Carichi"));
}

void TestAccesso::immagine() {
    QAccessibleInterface* i = interfaccia(controllo(form1_.get(), "Picture1"));
    QVERIFY(i && i->isValid());
    QCOMPARE(i->role(), QAccessible::Graphic);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Fondazione superficiale"));
    const QString descrizione = i->text(QAccessible::Description);
    for (const char* parola : {"fondazione", "B", "D", "piano di campagna", "Q"}) {
        QVERIFY2(descrizione.contains(QString::fromUtf8(parola)), qPrintable(descrizione));
    }
}

void TestAccesso::finestre_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QAccessible::Role>("ruolo");
    QTest::newRow("Form1") << "Form1"
                           << "Zolbrena" << QAccessible::Window;
    QTest::newRow("Form2") << "Form2"
                           << "Dati geometrici fondazione" << QAccessible::Dialog;
    QTest::newRow("Form3") << "Form3"
                           << "Form3" << QAccessible::Dialog;
    QTest::newRow("Form4") << "Form4"
                           << "Form4" << QAccessible::Dialog;
    QTest::newRow("Form23") << "Form23"
                            << "CALCOLO ZOLBRENA" << QAccessible::Window;
}

void TestAccesso::finestre() {
    QFETCH(QString, finestra);
    QFETCH(QString, nome);
    QFETCH(QAccessible::Role, ruolo);
    QVERIFY(copiaDati("esempio"));
    QAccessibleInterface* i = interfaccia(this->finestra(finestra));
    QVERIFY(i && i->isValid());
    QCOMPARE(i->role(), ruolo);
    QCOMPARE(i->text(QAccessible::Name), nome);
}

void TestAccesso::calcoloApreConFuocoSuCalcolo() {
    QVERIFY(copiaDati("caricato"));
    QVERIFY(tasto(Qt::Key_E, Qt::AltModifier));
    Form23* f = form1_->form23();
    QVERIFY(conTastiera(f));
    QCOMPARE(conFuoco(), QStringLiteral("Command1"));
    QVERIFY(tasto(Qt::Key_Return));
    QCOMPARE(testo(f, "Text14"), QStringLiteral("76463.87"));
    QCOMPARE(testo(f, "Text15"), QStringLiteral("2.549"));
    QVERIFY(tasto(Qt::Key_Tab));
    QCOMPARE(conFuoco(), QStringLiteral("Command3"));
}

void TestAccesso::ordineDiTabulazione() {
    QVERIFY(copiaDati("esempio"));
    Form23* f = qobject_cast<Form23*>(finestra("Form23"));
    QVERIFY(conTastiera(f));
    // Inputs top to bottom, the results top to bottom, the buttons top to bottom, round.
    QStringList attesi;
    for (int i = 1; i <= 12; ++i) {
        attesi << QStringLiteral("Text%1").arg(i);
    }
    attesi << "Text14"
           << "Text13"
           << "Text15"
           << "Command1"
           << "Command3"
           << "Command2";
    QCOMPARE(conFuoco(), QStringLiteral("Command1"));
    QStringList visti;
    for (qsizetype n = 0; n < attesi.size(); ++n) {
        QVERIFY(tasto(Qt::Key_Tab));
        visti << conFuoco();
    }
    attesi = attesi.mid(attesi.indexOf("Command3")) + attesi.mid(0, attesi.indexOf("Command3"));
    QCOMPARE(visti, attesi);
    // Shift+Tab walks back.
    QCOMPARE(conFuoco(), QStringLiteral("Command1"));
    QVERIFY(tasto(Qt::Key_Backtab, Qt::ShiftModifier));
    QCOMPARE(conFuoco(), QStringLiteral("Text15"));
}

void TestAccesso::caselleDiSolaLettura_data() {
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("valore");
    QTest::newRow("Text1 input") << "Text1"
                                 << "2";
    QTest::newRow("Text13 safety factor") << "Text13"
                                          << "3";
    QTest::newRow("Text14 limit load") << "Text14"
                                       << "76463.87";
    QTest::newRow("Text15 allowable pressure") << "Text15"
                                               << "2.549";
}

void TestAccesso::caselleDiSolaLettura() {
    QFETCH(QString, casella);
    QFETCH(QString, valore);
    QVERIFY(copiaDati("caricato"));
    Form23* f = qobject_cast<Form23*>(finestra("Form23"));
    QVERIFY(conTastiera(f));
    QVERIFY(tasto(Qt::Key_Return)); // "C A L C O L O"
    auto* c = controllo<QLineEdit>(f, casella);
    QVERIFY(c);

    QAccessibleInterface* i = interfaccia(c);
    QVERIFY(i && i->isValid());
    QVERIFY(i->state().focusable);
    QVERIFY(i->state().readOnly);
    QVERIFY(!i->state().disabled);
    QCOMPARE(i->text(QAccessible::Value), valore); // what a screen reader reads out

    // With the focus (Tab reaches it, see ordineDiTabulazione), typing changes nothing and
    // Ctrl+A, Ctrl+C copy the value.
    c->setFocus(Qt::TabFocusReason);
    QCOMPARE(conFuoco(), casella);
    QVERIFY(scrivi(QStringLiteral("99")));
    QVERIFY(tasto(Qt::Key_Backspace));
    QCOMPARE(c->text(), valore);
    QApplication::clipboard()->clear();
    QVERIFY(tasto(Qt::Key_A, Qt::ControlModifier));
    QCOMPARE(c->selectedText(), valore);
    QVERIFY(tasto(Qt::Key_C, Qt::ControlModifier));
    QCOMPARE(QApplication::clipboard()->text(), valore);
}

void TestAccesso::copiaDalMenuContestuale() {
    QVERIFY(copiaDati("caricato"));
    Form23* f = qobject_cast<Form23*>(finestra("Form23"));
    QVERIFY(conTastiera(f));
    QVERIFY(tasto(Qt::Key_Return));
    auto* c = controllo<QLineEdit>(f, "Text14");
    c->setFocus(Qt::TabFocusReason);
    QVERIFY(tasto(Qt::Key_A, Qt::ControlModifier));
    QApplication::clipboard()->clear();
    // The menu key asks the box for its context menu, as the platform does.
    QContextMenuEvent richiesta(QContextMenuEvent::Keyboard, c->rect().center(),
                                c->mapToGlobal(c->rect().center()));
    QApplication::sendEvent(c, &richiesta);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // A read-only box offers copying and selecting, nothing that changes its text.
    QAction* copia = nullptr;
    QStringList voci;
    const QString ctrlC = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator()) {
            voci << a->text().section(u'\t', 0, 0);
        }
        if (a->text().section(u'\t', 1) == ctrlC) {
            copia = a;
        }
    }
    QCOMPARE(voci, (QStringList{"&Copy", "Select All"}));
    QVERIFY(copia && copia->isEnabled());
    // Down to "Copy", then Enter.
    while (menu->activeAction() != copia) {
        QVERIFY(tasto(Qt::Key_Down));
    }
    QVERIFY(tasto(Qt::Key_Return));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("76463.87"));
    QCOMPARE(c->text(), QStringLiteral("76463.87"));
}

// The typical road: from the menu bar to the report on disk and printed, by keys alone.
void TestAccesso::percorsoTipicoDaTastiera() {
#ifdef Q_OS_WIN
    QSKIP("it prints through the private CUPS scheduler, which runs on Linux only");
#else
    SchedulatoreCups cups;
    QVERIFY2(cups.avvia(), qPrintable(cups.errore()));
    const ContaTopo topo;

    // F10, Down, Enter: "Geometria fondazioni"; the focus starts in the first box.
    QVERIFY(tasto(Qt::Key_F10));
    QVERIFY(tasto(Qt::Key_Down));
    QVERIFY(tasto(Qt::Key_Return));
    QVERIFY(conTastiera(form1_->form2()));
    for (const char* valore : {"2", "3", "1"}) {
        QVERIFY(tasto(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(scrivi(QString::fromLatin1(valore)));
        QVERIFY(tasto(Qt::Key_Tab));
    }
    QVERIFY(tasto(Qt::Key_Return)); // "O K" from any box
    QCOMPARE(contenuto("fondaz.dat"), QByteArray("2\r\n3\r\n1\r\n"));
    QVERIFY(tornaAllaPrincipale(form1_.get()));

    // Alt+D, C: "Carichi agenti"; Enter on the last box confirms.
    QVERIFY(tasto(Qt::Key_D, Qt::AltModifier));
    QVERIFY(tasto(Qt::Key_C));
    QVERIFY(conTastiera(form1_->form3()));
    const QStringList carichi = {"0.1", "0.2", "2000", "20000", "0", "0"};
    for (qsizetype i = 0; i < carichi.size(); ++i) {
        QVERIFY(tasto(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(scrivi(carichi[i]));
        if (i + 1 < carichi.size()) {
            QVERIFY(tasto(Qt::Key_Tab));
        }
    }
    QVERIFY(tasto(Qt::Key_Return));
    QCOMPARE(contenuto("carichi.dat"), QByteArray("0.1\r\n0.2\r\n2000\r\n20000\r\n0\r\n0\r\n"));
    QVERIFY(tornaAllaPrincipale(form1_.get()));

    // Alt alone, Enter, T: "Caratteristiche terreno"; Esc first discards, then again.
    QVERIFY(soloAlt());
    QVERIFY(tasto(Qt::Key_Return));
    QVERIFY(tasto(Qt::Key_T));
    QVERIFY(conTastiera(form1_->form4()));
    QVERIFY(scrivi(QStringLiteral("9")));
    QVERIFY(tasto(Qt::Key_Escape));
    eseguiEliminazioni();
    QVERIFY(!form1_->form4());
    QVERIFY(tornaAllaPrincipale(form1_.get()));
    QVERIFY(tasto(Qt::Key_D, Qt::AltModifier));
    QVERIFY(tasto(Qt::Key_T));
    QVERIFY(conTastiera(form1_->form4()));
    for (const char* valore : {"1800", "30", "500"}) {
        QVERIFY(tasto(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(scrivi(QString::fromLatin1(valore)));
        QVERIFY(tasto(Qt::Key_Tab));
    }
    QCOMPARE(conFuoco(), QStringLiteral("Command1"));
    QVERIFY(tasto(Qt::Key_Return));
    QCOMPARE(contenuto("terreno.dat"), QByteArray("1800\r\n30\r\n500\r\n"));
    QVERIFY(tornaAllaPrincipale(form1_.get()));

    // Alt+E: "Elaborazione"; Enter calculates, Tab, Enter prints.
    QVERIFY(tasto(Qt::Key_E, Qt::AltModifier));
    Form23* calcolo = form1_->form23();
    QVERIFY(conTastiera(calcolo));
    QVERIFY(tasto(Qt::Key_Return));
    QCOMPARE(testo(calcolo, "Text14"), QStringLiteral("76463.87"));
    QVERIFY(tasto(Qt::Key_Tab));
    QCOMPARE(conFuoco(), QStringLiteral("Command3"));
    const qsizetype lavori = cups.lavori().size();
    QVERIFY(tasto(Qt::Key_Return));
    QCOMPARE(registro_->messaggi(),
             QStringList{QStringLiteral("Report \"zolbren.lst\" inviato alla stampante.")});
    QCOMPARE(contenuto(nomeReport), reportDoro(true));
    QCOMPARE(cups.lavori().size(), lavori + 1);

    // Tab, Enter: "E  X  I  T".
    QVERIFY(tasto(Qt::Key_Tab));
    QVERIFY(tasto(Qt::Key_Return));
    eseguiEliminazioni();
    QVERIFY(!form1_->form23());
    QCOMPARE(topo.eventi(), 0);
#endif
}

ZOLBRENA_TEST_MAIN(TestAccesso)
#include "test_accesso.moc"
