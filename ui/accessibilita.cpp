#include "accessibilita.h"

#include "immagine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStringList>
#include <algorithm>

namespace zolbrena {
namespace {

// The picture box is a picture, and a window (the calculation window) a window, not
// empty panels.
QAccessibleInterface* interfacciaAccessibile(const QString& classe, QObject* oggetto) {
    auto* widget = qobject_cast<QWidget*>(oggetto);
    if (!widget || classe != QLatin1String("QWidget")) {
        return nullptr;
    }
    if (dynamic_cast<RiquadroImmagine*>(widget)) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void registraAccessibilita() {
    static const bool registrata = [] {
        QAccessible::installFactory(interfacciaAccessibile);
        return true;
    }();
    Q_UNUSED(registrata);
}

void nomina(QWidget& controllo, const Controllo& c, const DisegnoFinestra& disegno, QWidget& area) {
    switch (c.tipo) {
    case TipoControllo::Casella:
        if (const Controllo* etichetta = etichettaDella(disegno, c.nome)) {
            controllo.setAccessibleName(nomeLeggibile(QString::fromUtf8(etichetta->testo)));
            area.findChild<QLabel*>(QString::fromUtf8(etichetta->nome))->setBuddy(&controllo);
        }
        break;
    case TipoControllo::Etichetta:
    case TipoControllo::Pulsante: {
        const QString testo = QString::fromUtf8(c.testo);
        const QString nome = nomeLeggibile(testo);
        if (nome != testo) {
            controllo.setAccessibleName(nome);
        }
        break;
    }
    case TipoControllo::Immagine:
        break;
    }
}

QString nomeLeggibile(const QString& testo) {
    QString raccolto = testo.simplified();
    const QStringList parti = raccolto.split(u' ');
    const bool spaziato =
        parti.size() > 1 && std::all_of(parti.begin(), parti.end(), [](const QString& p) {
            return p.size() == 1 && p.front().isLetter();
        });
    if (!spaziato) {
        return raccolto;
    }
    QString parola = parti.join(QString());
    if (parola.size() <= 2 || parola != parola.toUpper()) {
        return parola;
    }
    return parola.front() + parola.mid(1).toLower();
}

} // namespace zolbrena
