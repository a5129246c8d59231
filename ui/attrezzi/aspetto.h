#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <optional>

class QLineEdit;
class QWidget;

// How the controls look: their colours, their font, and the font fitted to the room a
// control leaves for its text.
namespace zolbrena {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

QColor colore(Rgb rgb);

// Every control asks for "MS Sans Serif"; where the platform lacks it, a sans family of
// similar width stands in (the substitutions of impostaApplicazione).
struct Carattere {
    double punti = 8;
    bool grassetto = false;
    bool corsivo = false;
};

inline constexpr char famigliaCaratteri[] = "MS Sans Serif";

QFont carattere(const Carattere& c);

// A fixed background, and with it the text colour of the design, so that a dark or a
// high-contrast theme cannot put its own text colour on it.
void coloraSfondo(QWidget& widget, QPalette::ColorRole ruolo, Rgb rgb);

// A read-only box looks as a disabled one, with dark text instead of the faint default, on
// its own background `sfondo` or on light grey; only a selection shows in the usual colours.
void comeDisabilitata(QLineEdit& casella, std::optional<Rgb> sfondo);

// Keeps the design font when the text fits. A stand-in font wider than the design font is
// first condensed, then shrunk in half points, until the text fits: nothing is clipped.
void adattaCarattere(QWidget& controllo, const QString& testo, const Carattere& design);

// Where `testo` would not fit in the design font, widens `controllo` to the right until
// `piuLargo`, the widest text it may show, fits: a box too narrow for its figures keeps
// them legible rather than condense them until they touch. Never narrows it.
void allargaPer(QWidget& controllo, const QString& testo, const QString& piuLargo,
                const Carattere& design);

} // namespace zolbrena
