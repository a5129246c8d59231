#include "finestre.h"

#include "accessibilita.h"
#include "casella.h"
#include "immagine.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>
#include <algorithm>

namespace zolbrena {
namespace {

const char* const proprietaScaricata = "zolbrenaScaricata";

QWidget* creaEtichetta(QWidget& area, const Controllo& c) {
    auto* etichetta = new QLabel(QString::fromUtf8(c.testo), &area);
    if (c.sfondo) {
        etichetta->setAutoFillBackground(true);
        coloraSfondo(*etichetta, QPalette::Window, *c.sfondo);
    }
    return etichetta;
}

QWidget* creaCasella(QWidget& area, const Controllo& c) {
    auto* casella = new CasellaTesto(QString::fromUtf8(c.testo), &area);
    if (c.sfondo) {
        coloraSfondo(*casella, QPalette::Base, *c.sfondo);
    }
    QPalette tavolozza = casella->palette();
    tavolozza.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    casella->setPalette(tavolozza);
    if (!c.modificabile) {
        // Not disabled: the value can still take the focus, be selected, copied and read.
        casella->setReadOnly(true);
        comeDisabilitata(*casella, c.sfondo);
        const Carattere design = c.font;
        QObject::connect(
            casella, &QLineEdit::textChanged, casella,
            [casella, design](const QString& testo) { adattaCarattere(*casella, testo, design); });
    }
    return casella;
}

QWidget* creaPulsante(QWidget& area, const Controllo& c) {
    auto* pulsante = new QPushButton(QString::fromUtf8(c.testo), &area);
    // Enter presses the button that has the focus, in a dialog or not.
    pulsante->setAutoDefault(true);
    if (c.sfondo) {
        // Windows's own style draws a native face over the palette's colour; Fusion draws
        // the palette's. Made after the button and owned by its window, it outlives it.
        QStyle* stile = QStyleFactory::create(QStringLiteral("Fusion"));
        stile->setParent(&area);
        pulsante->setStyle(stile);
        coloraSfondo(*pulsante, QPalette::Button, *c.sfondo);
    }
    return pulsante;
}

QWidget* crea(QWidget& area, const Controllo& c) {
    switch (c.tipo) {
    case TipoControllo::Etichetta:
        return creaEtichetta(area, c);
    case TipoControllo::Casella:
        return creaCasella(area, c);
    case TipoControllo::Pulsante:
        return creaPulsante(area, c);
    case TipoControllo::Immagine:
        return new RiquadroImmagine(&area, c);
    }
    return nullptr;
}

} // namespace

void costruisci(QWidget& finestra, QWidget& area, const DisegnoFinestra& disegno) {
    // Before the caption is set: a screen reader may ask as soon as that.
    registraAccessibilita();
    finestra.setObjectName(QString::fromUtf8(disegno.nome));
    finestra.setWindowTitle(QString::fromUtf8(disegno.titolo));
    finestra.move(pixel(disegno.left), pixel(disegno.top));
    area.resize(pixel(disegno.width), pixel(disegno.height));
    area.setAutoFillBackground(true);
    coloraSfondo(area, QPalette::Window, disegno.sfondo);
    for (const Controllo& c : disegno.controlli) {
        QWidget* controllo = crea(area, c);
        controllo->setObjectName(QString::fromUtf8(c.nome));
        controllo->setGeometry(pixel(c.left), pixel(c.top), pixel(c.width), pixel(c.height));
        adattaCarattere(*controllo, QString::fromUtf8(c.testo), c.font);
        nomina(*controllo, c, disegno, area);
    }
}

void entroLoSchermo(QWidget& finestra) {
    // The frame is known once the window is on screen.
    const QWindow* vetro = finestra.windowHandle();
    const QMargins cornice = vetro ? vetro->frameMargins() : QMargins();
    const QRect disponibile = finestra.screen()->availableGeometry();
    const QSize dentro = finestra.size().boundedTo(disponibile.size().shrunkBy(cornice));
    if (dentro != finestra.size()) {
        finestra.resize(dentro.expandedTo(finestra.minimumSize()));
    }
    const QRect telaio(finestra.pos(), finestra.size().grownBy(cornice));
    const QPoint posto(
        std::clamp(telaio.x(), disponibile.left(),
                   std::max(disponibile.left(), disponibile.right() + 1 - telaio.width())),
        std::clamp(telaio.y(), disponibile.top(),
                   std::max(disponibile.top(), disponibile.bottom() + 1 - telaio.height())));
    if (posto != telaio.topLeft()) {
        finestra.move(posto);
    }
}

bool caricata(const QWidget* finestra) {
    return finestra && !finestra->property(proprietaScaricata).toBool();
}

void nascondi(QWidget& finestra) {
    finestra.hide();
}

void scarica(QWidget& finestra) {
    finestra.hide();
    finestra.setProperty(proprietaScaricata, true);
    finestra.deleteLater();
}

} // namespace zolbrena
