// The table of layers by keys alone and as a screen reader reads it, asked in process as the
// accessibility bridge asks.
#include "prova_finestre.h"
#include "tabellastrati.h"
#include "test_ui_comune.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

using C = CellaStrato;

// The window on screen with the keyboard, as the desktop gives it.
bool inPrimoPiano(QWidget& f) {
    f.show();
    QApplication::setActiveWindow(&f);
    return QTest::qWaitForWindowActive(&f);
}

} // namespace

class TestTabellaStrati : public ProvaFinestre {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stratiDaTastiera();
    void frecceETab();
    void aggiungiRimuovi();
    void alPiuVenti();
    void ammissibile();
    void nomiAccessibili();
    void mostraIlModello();

private:
    ModelloStrati modello_;
    std::unique_ptr<TabellaStrati> t_;
    QTableWidget* tabella() const { return t_->tabella(); }
    QPushButton* pulsante(const char* nome) const {
        return t_->findChild<QPushButton*>(QString::fromLatin1(nome));
    }
};

void TestTabellaStrati::init() {
    ProvaFinestre::init();
    modello_ = ModelloStrati();
    t_ = std::make_unique<TabellaStrati>(modello_);
    QVERIFY(inPrimoPiano(*t_));
}

void TestTabellaStrati::cleanup() {
    t_.reset();
    ProvaFinestre::cleanup();
}

// Alt+A adds a layer with the keyboard on its thickness; typing fills a cell, Tab goes to the
// next, and the model holds what was typed.
void TestTabellaStrati::stratiDaTastiera() {
    int modifiche = 0;
    connect(t_.get(), &TabellaStrati::modificata, this, [&] { ++modifiche; });
    // A button's mnemonic clicks it a moment later, as a click shows.
    tastoAllaFinestra(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(modello_.numeroStrati(), std::size_t{1});
    QCOMPARE(QApplication::focusWidget(), tabella());
    QCOMPARE(tabella()->currentRow(), 0);
    QCOMPARE(tabella()->currentColumn(), 0);
    const QStringList testi{"1,5", "80", "0.3", "60"};
    for (const QString& testo : testi) {
        scriviAllaFinestra(testo);
        tastoAllaFinestra(Qt::Key_Tab);
    }
    for (std::size_t j = 0; j < colonneStrati; ++j) {
        QCOMPARE(modello_.testo(0, static_cast<C>(j)), testi[static_cast<qsizetype>(j)]);
    }
    QCOMPARE(modifiche, 5);
    // The last cell's Tab leaves the table, for the buttons.
    QCOMPARE(QApplication::focusWidget(), pulsante("aggiungiStrato"));
    modello_.digitaAmmissibile(QStringLiteral("25"));
    const std::optional<std::vector<Strato>> s = modello_.strati();
    QVERIFY(s);
    QCOMPARE(s->at(0).h, 1.5);
    QCOMPARE(s->at(0).nu, std::optional(0.3));
}

// The arrows move between cells, a cell being typed keeps what was typed when the arrow
// leaves it with Enter; F2 edits the current cell's text.
void TestTabellaStrati::frecceETab() {
    modello_.aggiungi(0);
    modello_.aggiungi(1);
    t_->mostra();
    tabella()->setFocus(Qt::TabFocusReason);
    tabella()->setCurrentCell(0, 0);
    tastoAllaFinestra(Qt::Key_Down);
    tastoAllaFinestra(Qt::Key_Right);
    tastoAllaFinestra(Qt::Key_Right);
    QCOMPARE(tabella()->currentRow(), 1);
    QCOMPARE(tabella()->currentColumn(), 2);
    scriviAllaFinestra(QStringLiteral("0,35"));
    tastoAllaFinestra(Qt::Key_Return);
    QCOMPARE(modello_.testo(1, C::nu), QStringLiteral("0,35"));
    tastoAllaFinestra(Qt::Key_Up);
    tastoAllaFinestra(Qt::Key_Left);
    QCOMPARE(tabella()->currentRow(), 0);
    QCOMPARE(tabella()->currentColumn(), 1);
    scriviAllaFinestra(QStringLiteral("150"));
    tastoAllaFinestra(Qt::Key_Return);
    tastoAllaFinestra(Qt::Key_F2);
    tastoAllaFinestra(Qt::Key_End);
    scriviAllaFinestra(QStringLiteral("0"));
    tastoAllaFinestra(Qt::Key_Return);
    QCOMPARE(modello_.testo(0, C::E), QStringLiteral("1500"));
    // Shift+Tab goes back a cell, across the row's start; before the first, out of the table.
    tabella()->setCurrentCell(1, 0);
    tastoAllaFinestra(Qt::Key_Backtab);
    QCOMPARE(tabella()->currentRow(), 0);
    QCOMPARE(tabella()->currentColumn(), 3);
    tabella()->setCurrentCell(0, 0);
    tastoAllaFinestra(Qt::Key_Backtab);
    QVERIFY(QApplication::focusWidget() != tabella());
    QVERIFY(!tabella()->isAncestorOf(QApplication::focusWidget()));
    // Tab past the last cell, not typed, leaves it too.
    tabella()->setFocus(Qt::TabFocusReason);
    tabella()->setCurrentCell(1, 3);
    tastoAllaFinestra(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pulsante("aggiungiStrato"));
}

// Insert adds under the current layer, Ctrl+Delete and Alt+M remove the current one; what is
// being typed in a cell is kept.
void TestTabellaStrati::aggiungiRimuovi() {
    tastoAllaFinestra(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(modello_.numeroStrati(), std::size_t{1});
    scriviAllaFinestra(QStringLiteral("1"));
    tastoAllaFinestra(Qt::Key_Insert); // while the cell is being typed
    QCOMPARE(modello_.numeroStrati(), std::size_t{2});
    QCOMPARE(modello_.testo(0, C::h), QStringLiteral("1"));
    QCOMPARE(tabella()->currentRow(), 1);
    scriviAllaFinestra(QStringLiteral("3"));
    tastoAllaFinestra(Qt::Key_Return);
    tastoAllaFinestra(Qt::Key_Up);
    tastoAllaFinestra(Qt::Key_Insert);
    scriviAllaFinestra(QStringLiteral("2"));
    tastoAllaFinestra(Qt::Key_Return);
    QCOMPARE(modello_.numeroStrati(), std::size_t{3});
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(modello_.testo(i, C::h), QString::number(i + 1));
        QCOMPARE(tabella()->item(static_cast<int>(i), 0)->text(), QString::number(i + 1));
    }
    // The second goes, the keyboard on the one that took its place.
    tabella()->setCurrentCell(1, 2);
    tastoAllaFinestra(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(modello_.numeroStrati(), std::size_t{2});
    QCOMPARE(modello_.testo(1, C::h), QStringLiteral("3"));
    QCOMPARE(tabella()->currentRow(), 1);
    QCOMPARE(tabella()->currentColumn(), 2);
    QCOMPARE(tabella()->rowCount(), 2);
    tastoAllaFinestra(Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(modello_.numeroStrati(), std::size_t{1});
    QCOMPARE(modello_.testo(0, C::h), QStringLiteral("1"));
    QCOMPARE(tabella()->currentRow(), 0);
    tastoAllaFinestra(Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(modello_.numeroStrati(), std::size_t{0});
    QVERIFY(!pulsante("rimuoviStrato")->isEnabled());
}

void TestTabellaStrati::alPiuVenti() {
    tabella()->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 0; i < stratiMassimi; ++i) {
        tastoAllaFinestra(Qt::Key_Insert);
    }
    QCOMPARE(modello_.numeroStrati(), stratiMassimi);
    QVERIFY(!pulsante("aggiungiStrato")->isEnabled());
    tastoAllaFinestra(Qt::Key_Insert);
    QCOMPARE(modello_.numeroStrati(), stratiMassimi);
    QCOMPARE(tabella()->rowCount(), static_cast<int>(stratiMassimi));
}

// Alt+N reaches the admissible settlement, named as its label says.
void TestTabellaStrati::ammissibile() {
    tastoAllaFinestra(Qt::Key_N, Qt::AltModifier);
    auto* box = t_->findChild<QLineEdit*>(QStringLiteral("sAmm"));
    QCOMPARE(QApplication::focusWidget(), box);
    scriviAllaFinestra(QStringLiteral("25,5"));
    QCOMPARE(modello_.testoAmmissibile(), QStringLiteral("25,5"));
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
             QStringLiteral("Cedimento ammissibile s_amm (mm)"));
    // Alt+S goes back to the table.
    tastoAllaFinestra(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), tabella());
}

// Each cell as a screen reader reads it: its layer, its quantity and its unit; the value typed
// as its text; the headings with their units.
void TestTabellaStrati::nomiAccessibili() {
    tabella()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i) {
        tastoAllaFinestra(Qt::Key_Insert);
    }
    tabella()->setCurrentCell(1, 3);
    scriviAllaFinestra(QStringLiteral("120"));
    tastoAllaFinestra(Qt::Key_Return);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(tabella());
    QVERIFY(a && a->tableInterface());
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Strati sotto il piano di posa"));
    QCOMPARE(a->tableInterface()->rowCount(), 3);
    QCOMPARE(a->tableInterface()->columnCount(), 4);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            QAccessibleInterface* cella = a->tableInterface()->cellAt(i, j);
            QVERIFY(cella);
            QCOMPARE(cella->text(QAccessible::Name),
                     nomeCella(static_cast<std::size_t>(i), static_cast<C>(j)));
        }
    }
    QAccessibleInterface* edometrico = a->tableInterface()->cellAt(1, 3);
    QCOMPARE(edometrico->text(QAccessible::Name),
             QStringLiteral("strato 2, modulo edometrico, daN/cm²"));
    // Qt's cells have no value of their own: the description says what is typed.
    QCOMPARE(edometrico->text(QAccessible::Description), QStringLiteral("120"));
    QCOMPARE(a->tableInterface()->cellAt(1, 2)->text(QAccessible::Description),
             QStringLiteral("vuoto"));
    QCOMPARE(tabella()->item(1, 3)->text(), QStringLiteral("120"));
    QCOMPARE(a->tableInterface()->cellAt(0, 2)->text(QAccessible::Name),
             QStringLiteral("strato 1, coefficiente di Poisson"));
    // The headings, read with each cell as its column's header.
    const QList<QAccessibleInterface*> intestazioni =
        a->tableInterface()->cellAt(0, 3)->tableCellInterface()->columnHeaderCells();
    QCOMPARE(intestazioni.size(), qsizetype{1});
    QCOMPARE(intestazioni[0]->text(QAccessible::Name), QStringLiteral("Eed (daN/cm²)"));
    // Qt hands the header cells over owned by nobody: the cache takes them, and frees them.
    for (QAccessibleInterface* i : intestazioni) {
        QAccessible::registerAccessibleInterface(i);
    }
}

// A model filled elsewhere, e.g. from the file, shows as it is.
void TestTabellaStrati::mostraIlModello() {
    modello_.aggiungi(0);
    modello_.digita(0, C::h, QStringLiteral("2.5"));
    modello_.digita(0, C::Eed, QStringLiteral("90"));
    modello_.digitaAmmissibile(QStringLiteral("40"));
    int modifiche = 0;
    connect(t_.get(), &TabellaStrati::modificata, this, [&] { ++modifiche; });
    t_->mostra();
    QCOMPARE(tabella()->rowCount(), 1);
    QCOMPARE(tabella()->item(0, 0)->text(), QStringLiteral("2.5"));
    QCOMPARE(tabella()->item(0, 3)->text(), QStringLiteral("90"));
    QCOMPARE(t_->findChild<QLineEdit*>(QStringLiteral("sAmm"))->text(), QStringLiteral("40"));
    // Showing is not typing.
    QCOMPARE(modifiche, 0);
}

ZOLBRENA_TEST_MAIN(TestTabellaStrati)
#include "test_tabellastrati.moc"
