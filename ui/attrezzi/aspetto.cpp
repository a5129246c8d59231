#include "aspetto.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace zolbrena {
namespace {

// The text the windows were designed with on the backgrounds they fix: a theme's own text
// colour is chosen for the theme's backgrounds, and can be white on the fixed yellow.
constexpr Rgb testoDisegno{0, 0, 0};

// The background of a disabled box in a light theme, which its dark text goes with.
constexpr Rgb sfondoDisabilitato{239, 239, 239};

// The role a background role's text is drawn in.
QPalette::ColorRole testoSu(QPalette::ColorRole sfondo) {
    switch (sfondo) {
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Button:
        return QPalette::ButtonText;
    default:
        return QPalette::WindowText;
    }
}

// How far a control's font is condensed and shrunk at most; beyond, it would not be legible.
constexpr int strettoMassimo = 75; // per cent of the normal width
constexpr double puntiMinimi = 5;

// Whether one line of `testo`, centred vertically as labels, boxes and buttons draw it,
// lies wholly inside `spazio`.
bool entra(const QFont& font, const QString& testo, QSizeF spazio) {
    const QFontMetricsF metriche(font);
    const QRectF inchiostro = metriche.tightBoundingRect(testo);
    const double larghezza = std::max(metriche.horizontalAdvance(testo), inchiostro.right());
    const double linea = (spazio.height() - metriche.height()) / 2 + metriche.ascent();
    return larghezza <= spazio.width() && linea + inchiostro.top() >= 0 &&
           linea + inchiostro.bottom() <= spazio.height();
}

// The room a control leaves for its text.
QSizeF spazioTesto(const QWidget& controllo) {
    const int cornice =
        controllo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &controllo);
    if (qobject_cast<const QLineEdit*>(&controllo)) {
        // QLineEdit keeps two more pixels free on each side of its text.
        return QSizeF(controllo.width() - 2 * cornice - 4, controllo.height() - 2 * cornice);
    }
    if (qobject_cast<const QPushButton*>(&controllo)) {
        const int margine =
            controllo.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &controllo);
        return QSizeF(controllo.width() - 2 * (cornice + margine),
                      controllo.height() - 2 * cornice);
    }
    return controllo.size();
}

} // namespace

QColor colore(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

QFont carattere(const Carattere& c) {
    QFont font(QString::fromLatin1(famigliaCaratteri));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(c.punti);
    font.setBold(c.grassetto);
    font.setItalic(c.corsivo);
    return font;
}

void coloraSfondo(QWidget& widget, QPalette::ColorRole ruolo, Rgb rgb) {
    QPalette tavolozza = widget.palette();
    tavolozza.setColor(ruolo, colore(rgb));
    tavolozza.setColor(testoSu(ruolo), colore(testoDisegno));
    widget.setPalette(tavolozza);
}

void comeDisabilitata(QLineEdit& casella, std::optional<Rgb> sfondo) {
    QPalette tavolozza = casella.palette();
    for (int ruolo = 0; ruolo < QPalette::NColorRoles; ++ruolo) {
        const auto r = static_cast<QPalette::ColorRole>(ruolo);
        if (r != QPalette::Highlight && r != QPalette::HighlightedText) {
            tavolozza.setColor(QPalette::Active, r, tavolozza.color(QPalette::Disabled, r));
            tavolozza.setColor(QPalette::Inactive, r, tavolozza.color(QPalette::Disabled, r));
        }
    }
    tavolozza.setColor(QPalette::Base, colore(sfondo.value_or(sfondoDisabilitato)));
    casella.setPalette(tavolozza);
}

void adattaCarattere(QWidget& controllo, const QString& testo, const Carattere& design) {
    QFont font = carattere(design);
    const QSizeF spazio = spazioTesto(controllo);
    int stretto = 100;
    while (!entra(font, testo, spazio)) {
        if (stretto > strettoMassimo) {
            stretto -= 5;
            font.setStretch(stretto);
        } else if (font.pointSizeF() > puntiMinimi) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
        } else {
            break;
        }
    }
    controllo.setFont(font);
}

void allargaPer(QWidget& controllo, const QString& testo, const QString& piuLargo,
                const Carattere& design) {
    const QFont font = carattere(design);
    const QSizeF spazio = spazioTesto(controllo);
    if (entra(font, testo, spazio)) {
        return;
    }
    const QFontMetricsF metriche(font);
    const double serve = std::max(metriche.horizontalAdvance(piuLargo),
                                  metriche.tightBoundingRect(piuLargo).right());
    if (serve > spazio.width()) {
        controllo.resize(controllo.width() + static_cast<int>(std::ceil(serve - spazio.width())),
                         controllo.height());
    }
}

} // namespace zolbrena
