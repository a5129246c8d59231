#include "messaggio.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace zolbrena {
namespace {

RegistroMessaggi* registro = nullptr;

QMessageBox::Icon icona(Gravita gravita) {
    switch (gravita) {
    case Gravita::Informazione:
        return QMessageBox::Information;
    case Gravita::Avviso:
        return QMessageBox::Warning;
    case Gravita::Errore:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

RegistroMessaggi::RegistroMessaggi() {
    Q_ASSERT(!registro);
    registro = this;
}

RegistroMessaggi::~RegistroMessaggi() {
    registro = nullptr;
}

void messaggio(QWidget* genitore, const QString& testo, Gravita gravita) {
    if (registro) {
        registro->messaggi_.append(testo);
        registro->finestre_.append(genitore ? genitore->window()->objectName() : QString());
        return;
    }
    QMessageBox scatola(icona(gravita), QStringLiteral("Zolbrena"), testo, QMessageBox::Ok,
                        genitore ? genitore : QApplication::activeWindow());
    scatola.exec();
}

} // namespace zolbrena
