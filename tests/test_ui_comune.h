#pragma once

// What the window tests share: the fresh working directory and the tmpfs of the report
// tests, the data-file fixtures, and finding and pressing controls by their names; the
// program's own quoting (citazione) comes with it.
#include "applicazione.h"
#include "frasi.h"
#include "messaggio.h"
#include "test_report_comune.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace zolbrena::prova {

// A key to the active window, as the keyboard sends it: to the focus, or to a shortcut.
inline void tastoAllaFinestra(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::activeWindow()->windowHandle(), k, m);
}

// Key by key, each to the focus of the moment (a cell's editor once the first key opens it).
inline void scriviAllaFinestra(const QString& testo) {
    for (const QChar ch : testo) {
        QTest::keyClick(QApplication::activeWindow()->windowHandle(), ch.toLatin1());
    }
}

// Copies "fondaz.dat", "carichi.dat" and "terreno.dat" of tests/data/ui/<esempio> into the
// working directory; `file` limits it to those named.
inline bool copiaDati(const QString& esempio,
                      const QStringList& file = {QStringLiteral("fondaz.dat"),
                                                 QStringLiteral("carichi.dat"),
                                                 QStringLiteral("terreno.dat")}) {
    for (const QString& nome : file) {
        if (!QFile::copy(QStringLiteral(ZOLBRENA_TEST_DATA "/ui/%1/%2").arg(esempio, nome), nome)) {
            return false;
        }
    }
    return true;
}

// The width a box draws its text in, as Qt lays it out: the style's contents rectangle
// less the text margins and the two pixels QLineEdit keeps free on each side. Found apart
// from the program's own reckoning of the room, which it checks.
inline double spazioTesto(const QLineEdit* casella) {
    // initStyleOption is protected; taken through a subclass, it is called on the box itself.
    struct Opzioni : QLineEdit {
        using QLineEdit::initStyleOption;
    };
    QStyleOptionFrame opzioni;
    (casella->*&Opzioni::initStyleOption)(&opzioni);
    const QRect contenuto =
        casella->style()->subElementRect(QStyle::SE_LineEditContents, &opzioni, casella);
    const QMargins margini = casella->textMargins();
    return contenuto.width() - margini.left() - margini.right() - 4;
}

template <typename T = QWidget> T* controllo(const QWidget* finestra, const QString& nome) {
    return finestra ? finestra->findChild<T*>(nome) : nullptr;
}

inline QString testo(const QWidget* finestra, const QString& casella) {
    const auto* c = controllo<QLineEdit>(finestra, casella);
    return c ? c->text() : QStringLiteral("<no %1>").arg(casella);
}

// The texts of the named boxes, in order.
inline QStringList testiDi(const QWidget* finestra, const QStringList& caselle) {
    QStringList testi;
    for (const QString& casella : caselle) {
        testi << testo(finestra, casella);
    }
    return testi;
}

// A left click in the middle of the named button, as a user makes it.
inline bool premi(QWidget* finestra, const QString& pulsante) {
    auto* p = controllo<QPushButton>(finestra, pulsante);
    if (!p || !p->isVisible()) {
        return false;
    }
    QTest::mouseClick(p, Qt::LeftButton);
    return true;
}

// Replaces a box's text as a user does: select all, then type.
inline bool digita(QWidget* finestra, const QString& casella, const QString& nuovo) {
    auto* c = controllo<QLineEdit>(finestra, casella);
    if (!c || !c->isEnabled() || c->isReadOnly()) {
        return false;
    }
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClicks(c, nuovo);
    return c->text() == nuovo;
}

// Runs the calls a window queued for once it is on screen (its load-time message), as
// the event loop does before the user's next step.
inline void eseguiChiamateInCoda() {
    QCoreApplication::processEvents();
}

// Chooses a menu item of the main window.
inline bool scegli(QWidget* principale, const QString& voce) {
    auto* azione = principale->findChild<QAction*>(voce);
    if (!azione || !azione->isEnabled()) {
        return false;
    }
    azione->trigger();
    eseguiChiamateInCoda();
    return true;
}

// Unloaded windows are deleted by the event loop; this runs that part of it.
inline void eseguiEliminazioni() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace zolbrena::prova

// QTEST_MAIN with the application-wide settings the program makes in main().
#define ZOLBRENA_TEST_MAIN(Classe)                                                                 \
    QTEST_MAIN_WRAPPER(Classe, QTEST_MAIN_SETUP() zolbrena::impostaApplicazione();)
