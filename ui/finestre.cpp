#include "finestre.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace zolbrena {
namespace {

const char* const proprietaScaricata = "zolbrenaScaricata";

// How far a control's font is condensed and shrunk at most; beyond, it would not be legible.
constexpr int strettoMassimo = 75; // per cent of the normal width
constexpr double puntiMinimi = 5;

// The picture box: its background, then the drawing of its table row.
class RiquadroImmagine : public QWidget {
public:
    RiquadroImmagine(QWidget* genitore, const Controllo& controllo)
        : QWidget(genitore), controllo_(controllo) {
        setAutoFillBackground(true);
        QPalette tavolozza = palette();
        tavolozza.setColor(QPalette::Window, colore(controllo.sfondo.value_or(Rgb{})));
        setPalette(tavolozza);
        setAccessibleName(QString::fromUtf8(controllo.testo));
        setAccessibleDescription(QString::fromUtf8(controllo.descrizione));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pittore(this);
        pittore.setRenderHint(QPainter::Antialiasing);
        controllo_.disegno(pittore, rect(), controllo_);
    }

private:
    Controllo controllo_;
};

// What Qt cannot tell of a plain QWidget: the picture box is a picture, and a window (the
// calculation window) a window, not empty panels.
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

// Keeps the design font when the text fits. A stand-in font wider than the design font is
// first condensed, then shrunk in half points, until the text fits: nothing is clipped.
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

void coloraSfondo(QWidget& widget, QPalette::ColorRole ruolo, Rgb rgb) {
    QPalette tavolozza = widget.palette();
    tavolozza.setColor(ruolo, colore(rgb));
    widget.setPalette(tavolozza);
}

QWidget* creaEtichetta(QWidget& area, const Controllo& c) {
    auto* etichetta = new QLabel(QString::fromUtf8(c.testo), &area);
    if (c.sfondo) {
        etichetta->setAutoFillBackground(true);
        coloraSfondo(*etichetta, QPalette::Window, *c.sfondo);
    }
    return etichetta;
}

// A read-only box looks as a disabled one, with dark text instead of the faint default;
// only a selection shows in the usual colours.
void comeDisabilitata(QLineEdit& casella) {
    QPalette tavolozza = casella.palette();
    for (int ruolo = 0; ruolo < QPalette::NColorRoles; ++ruolo) {
        const auto r = static_cast<QPalette::ColorRole>(ruolo);
        if (r != QPalette::Highlight && r != QPalette::HighlightedText) {
            tavolozza.setColor(QPalette::Active, r, tavolozza.color(QPalette::Disabled, r));
            tavolozza.setColor(QPalette::Inactive, r, tavolozza.color(QPalette::Disabled, r));
        }
    }
    casella.setPalette(tavolozza);
}

QWidget* creaCasella(QWidget& area, const Controllo& c) {
    auto* casella = new QLineEdit(QString::fromUtf8(c.testo), &area);
    QPalette tavolozza = casella->palette();
    tavolozza.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    casella->setPalette(tavolozza);
    if (c.sfondo) {
        coloraSfondo(*casella, QPalette::Base, *c.sfondo);
    }
    if (!c.modificabile) {
        // Not disabled: the value can still take the focus, be selected, copied and read.
        casella->setReadOnly(true);
        comeDisabilitata(*casella);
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

// The names screen readers say: a box takes the text of its label, a spaced-out caption
// its word. Other controls keep what Qt derives from their text.
void nomina(QWidget& controllo, const Controllo& c, const Controllo* precedente,
            QWidget* etichettaPrecedente) {
    switch (c.tipo) {
    case TipoControllo::Casella:
        if (precedente && precedente->tipo == TipoControllo::Etichetta) {
            controllo.setAccessibleName(nomeLeggibile(QString::fromUtf8(precedente->testo)));
            static_cast<QLabel*>(etichettaPrecedente)->setBuddy(&controllo);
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

} // namespace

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

QSize dimensioniSchermo() {
    const QSize pixel = QGuiApplication::primaryScreen()->geometry().size();
    return pixel * twipPerPixel;
}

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

QString testoControllo(const DisegnoFinestra& disegno, std::string_view nome) {
    for (const Controllo& c : disegno.controlli) {
        if (c.nome == nome) {
            return QString::fromUtf8(c.testo);
        }
    }
    Q_ASSERT_X(false, "testoControllo", "no such control");
    return {};
}

void costruisci(QWidget& finestra, QWidget& area, const DisegnoFinestra& disegno) {
    // Only registered: it runs when a screen reader first asks, which may be as soon as
    // the caption below is set.
    static const bool registrata = [] {
        QAccessible::installFactory(interfacciaAccessibile);
        return true;
    }();
    Q_UNUSED(registrata);
    finestra.setObjectName(QString::fromUtf8(disegno.nome));
    finestra.setWindowTitle(QString::fromUtf8(disegno.titolo));
    finestra.move(pixel(disegno.left), pixel(disegno.top));
    area.resize(pixel(disegno.width), pixel(disegno.height));
    area.setAutoFillBackground(true);
    coloraSfondo(area, QPalette::Window, disegno.sfondo);
    const Controllo* precedente = nullptr;
    QWidget* controlloPrecedente = nullptr;
    for (const Controllo& c : disegno.controlli) {
        QWidget* controllo = crea(area, c);
        controllo->setObjectName(QString::fromUtf8(c.nome));
        controllo->setGeometry(pixel(c.left), pixel(c.top), pixel(c.width), pixel(c.height));
        adattaCarattere(*controllo, QString::fromUtf8(c.testo), c.font);
        nomina(*controllo, c, precedente, controlloPrecedente);
        precedente = &c;
        controlloPrecedente = controllo;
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
