#include "applicazione.h"

#include "aspetto.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zolbrena {
namespace {

// Qt's translations: on Windows they ship beside the program, on Linux they are the
// system's Qt's (qt6-translations-l10n).
QString cartellaTraduzioni() {
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

void impostaApplicazione() {
    // The program ends through "Fine" only, not when its last ordinary window closes:
    // the main window is a tool window, which does not count as one.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Families with the widths of the design font, tried before the system's default sans.
    QFont::insertSubstitutions(QString::fromLatin1(famigliaCaratteri),
                               {QStringLiteral("Microsoft Sans Serif"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                                QStringLiteral("Arial")});
#ifdef Q_OS_WIN
    // Wine names "MS Shell Dlg" as the system's face and draws it in whatever serif it finds
    // when Tahoma is missing: a face other than the one named takes the windows' family, at
    // the system's size, so that the dialogs and the PDF's chart page are set in a sans.
    if (QFont sistema = QGuiApplication::font(); QFontInfo(sistema).family() != sistema.family()) {
        sistema.setFamily(QString::fromLatin1(famigliaCaratteri));
        QGuiApplication::setFont(sistema);
    }
#endif
    // Qt's own dialogs and buttons (the file dialog of "Salva PDF", a message's standard
    // button) speak Italian like the rest of the interface, whatever the system's language.
    const QString nome = QStringLiteral("qtbase_it");
    if (QCoreApplication::instance()->findChild<QTranslator*>(nome, Qt::FindDirectChildrenOnly)) {
        return;
    }
    auto* traduzione = new QTranslator(QCoreApplication::instance());
    traduzione->setObjectName(nome);
    if (traduzione->load(nome, cartellaTraduzioni())) {
        QCoreApplication::installTranslator(traduzione);
    } else {
        qWarning("Zolbrena: qtbase_it.qm is not in %s: Qt's dialogs speak English",
                 qPrintable(cartellaTraduzioni()));
        delete traduzione;
    }
}

} // namespace zolbrena
