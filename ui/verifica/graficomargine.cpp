#include "graficomargine.h"

#include "accessibilita.h"
#include "frasedimensionamento.h"
#include "reportverifica.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <array>
#include <cmath>

namespace zolbrena {
namespace {

struct Serie {
    const char* nome;
    int tinta; // hue; the lightness follows the palette
    Qt::PenStyle tratto;
};

// Told apart by their stroke too, on a printer without colour and for eyes that do not see
// every hue.
constexpr Serie serie[numeroLineeMargine] = {
    {"Portanza, azioni verticali sfavorevoli", 0, Qt::SolidLine},
    {"Portanza, azioni verticali favorevoli", 280, Qt::DashLine},
    {"Scorrimento sul piano di posa", 130, Qt::DotLine},
    {"Portanza sismica (SLV)", 35, Qt::DashDotLine},
    {"Scorrimento sismico (SLV)", 185, Qt::DashDotDotLine},
};

// The static lines always; the seismic ones while their checks are on.
std::size_t lineeDisegnate(const DatiGrafico& g) {
    return g.sismica ? numeroLineeMargine : numeroCombinazioni;
}

const QString titoloX = QStringLiteral("Larghezza B (m)");
const QString titoloY = QStringLiteral("Ed/Rd (adimensionale)");

// Light hues on a dark base, dark ones on a light base.
QColor coloreSerie(const QPalette& colori, std::size_t k) {
    const bool scuro = colori.color(QPalette::Base).lightness() < 128;
    return QColor::fromHsl(serie[k].tinta, 200, scuro ? 175 : 85);
}

double spessore(const QFontMetricsF& metrica) {
    return std::max(1.0, metrica.height() / 8);
}

// The smallest of these steps that leaves room for every label.
struct Passo {
    double passo;
    int decimali;
};
constexpr Passo passiX[] = {{0.01, 2}, {0.02, 2}, {0.05, 2}, {0.1, 1}, {0.2, 1}, {0.25, 2},
                            {0.5, 1},  {1, 0},    {2, 0},    {2.5, 1}, {5, 0},   {10, 0}};

Passo passoX(const IntervalloLarghezze& i, double larghezza, const QFontMetricsF& metrica,
             char separatore) {
    for (const Passo& p : passiX) {
        const double etichetta =
            metrica.horizontalAdvance(numeroFisso(i.a, p.decimali, separatore)) + metrica.height();
        if ((i.a - i.da) / p.passo * etichetta <= larghezza) {
            return p;
        }
    }
    return passiX[std::size(passiX) - 1];
}

Passo passoY(double massimo) {
    if (massimo <= 2) {
        return {0.25, 2};
    }
    return massimo <= 3 ? Passo{0.5, 1} : (massimo <= 5 ? Passo{1, 0} : Passo{2, 0});
}

// Ed/Rd = 1 with room above it for the ratios that matter: at the entered width and, when no
// width passes, at the closest.
double massimoDelGrafico(const DatiGrafico& g) {
    double v = 1;
    for (std::size_t k = 0; k < lineeDisegnate(g); ++k) {
        if (std::isfinite(g.rapportiInseriti[k])) {
            v = std::max(v, g.rapportiInseriti[k]);
        }
    }
    const RisultatoDimensionamento& d = g.dimensionamento;
    if (d.esito == EsitoDimensionamento::nessunaVerificata) {
        v = std::max(v, d.verifica.esitoGovernante()->rapporto);
    }
    for (double massimo : {1.5, 2.0, 3.0, 4.0, 5.0}) {
        if (1.25 * v <= massimo) {
            return massimo;
        }
    }
    return 10;
}

// The legend's entries, a sample of the line and its name each, flowing in rows across
// `larghezza` from `origine`.
struct Voce {
    QRectF campione;
    QPointF testo; // baseline start
};
std::array<Voce, numeroLineeMargine> legenda(QPointF origine, double larghezza, std::size_t linee,
                                             const QFontMetricsF& metrica, int* righe) {
    const double h = metrica.height();
    std::array<Voce, numeroLineeMargine> voci{};
    double x = 0;
    int riga = 0;
    for (std::size_t k = 0; k < linee; ++k) {
        const double w =
            2.5 * h + 0.4 * h + metrica.horizontalAdvance(QString::fromUtf8(serie[k].nome));
        if (x > 0 && x + w > larghezza) {
            x = 0;
            ++riga;
        }
        const double alto = origine.y() + riga * 1.3 * h;
        voci[k].campione = QRectF(origine.x() + x, alto, 2.5 * h, h);
        voci[k].testo = QPointF(origine.x() + x + 2.9 * h, alto + metrica.ascent());
        x += w + h;
    }
    if (righe) {
        *righe = riga + 1;
    }
    return voci;
}

QString metri(double v, char separatore) {
    return numeroFisso(v, 2, separatore);
}

// No range to draw; why, when the search was made.
QString nienteDaRappresentare(const DatiGrafico& g) {
    const QString testo = QStringLiteral("Nessuna larghezza da rappresentare.");
    return g.calcolato
               ? testo + u' ' + fraseDimensionamento(g.dimensionamento, g.modo, g.separatore)
               : testo;
}

bool dentro(const IntervalloLarghezze& i, double B) {
    return B >= i.da && B <= i.a;
}

void griglia(QPainter& p, const PianoGrafico& piano, const DatiGrafico& g, const QPalette& c,
             const QFontMetricsF& m) {
    const QRectF& r = piano.riquadro();
    const double h = m.height();
    p.setPen(QPen(c.color(QPalette::Mid), 1));
    const Passo px = passoX(g.intervallo, r.width(), m, g.separatore);
    const Passo py = passoY(piano.rapportoMassimo());
    const QPen testo(c.color(QPalette::Text));
    for (int i = static_cast<int>(std::ceil(g.intervallo.da / px.passo - 1e-9));
         i * px.passo <= g.intervallo.a + 1e-9; ++i) {
        const double x = piano.x(i * px.passo);
        p.setPen(QPen(c.color(QPalette::Mid), 1));
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        p.setPen(testo);
        const QString t = numeroFisso(i * px.passo, px.decimali, g.separatore);
        p.drawText(QPointF(x - m.horizontalAdvance(t) / 2, r.bottom() + 0.3 * h + m.ascent()), t);
    }
    for (int i = 0; i * py.passo <= piano.rapportoMassimo() + 1e-9; ++i) {
        const double y = piano.y(i * py.passo);
        p.setPen(QPen(c.color(QPalette::Mid), 1));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        p.setPen(testo);
        const QString t = numeroFisso(i * py.passo, py.decimali, g.separatore);
        p.drawText(QPointF(r.left() - 0.3 * h - m.horizontalAdvance(t), y + m.ascent() / 2 - 1), t);
    }
}

void assi(QPainter& p, const PianoGrafico& piano, const QPalette& c, const QFontMetricsF& m) {
    const QRectF& r = piano.riquadro();
    const double h = m.height();
    p.setPen(QPen(c.color(QPalette::Text), spessore(m)));
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawText(QPointF(r.center().x() - m.horizontalAdvance(titoloX) / 2,
                       r.bottom() + 1.5 * h + m.ascent()),
               titoloX);
    p.save();
    p.translate(r.left() - m.horizontalAdvance(QStringLiteral("00,00")) - 0.8 * h,
                r.center().y() + m.horizontalAdvance(titoloY) / 2);
    p.rotate(-90);
    p.drawText(QPointF(0, 0), titoloY);
    p.restore();
}

void limite(QPainter& p, const PianoGrafico& piano, const DatiGrafico& g, const QPalette& c,
            const QFontMetricsF& m) {
    const QRectF& r = piano.riquadro();
    const double y = piano.y(1);
    p.setPen(QPen(c.color(QPalette::Text), 2 * spessore(m)));
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    const QString t = QStringLiteral("Ed/Rd = %1").arg(numeroFisso(1, 0, g.separatore));
    p.drawText(QPointF(r.right() - m.horizontalAdvance(t) - 0.3 * m.height(), y - m.descent() - 2),
               t);
}

void linee(QPainter& p, const PianoGrafico& piano, const DatiGrafico& g, const QPalette& c,
           const QFontMetricsF& m) {
    p.save();
    p.setClipRect(piano.riquadro());
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < lineeDisegnate(g); ++k) {
        QPainterPath percorso;
        bool aperto = false;
        for (const PuntoMargine& punto : g.serie) {
            const double v = punto.rapporto[k];
            if (!std::isfinite(v)) {
                aperto = false;
                continue;
            }
            // Far above the plot the line only needs to leave it.
            const QPointF q(piano.x(punto.lati.B),
                            piano.y(std::min(v, 2 * piano.rapportoMassimo())));
            if (aperto) {
                percorso.lineTo(q);
            } else {
                percorso.moveTo(q);
            }
            aperto = true;
        }
        p.setPen(QPen(coloreSerie(c, k), 1.5 * spessore(m), serie[k].tratto, Qt::FlatCap));
        p.drawPath(percorso);
    }
    p.restore();
}

// A vertical line at B and its label above the plot, on the given row.
void segno(QPainter& p, const PianoGrafico& piano, double B, const QPen& penna,
           const QString& etichetta, int riga, const QFontMetricsF& m) {
    const QRectF& r = piano.riquadro();
    const double x = piano.x(B);
    p.setPen(penna);
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    const double w = m.horizontalAdvance(etichetta);
    const double sinistra = std::clamp(x - w / 2, r.left(), r.right() - w);
    p.drawText(
        QPointF(sinistra, r.top() - (2 - riga) * 1.2 * m.height() + m.ascent() - 0.2 * m.height()),
        etichetta);
}

void segni(QPainter& p, const PianoGrafico& piano, const DatiGrafico& g, const QPalette& c,
           const QFontMetricsF& m) {
    if (std::isfinite(g.larghezzaInserita) && dentro(g.intervallo, g.larghezzaInserita)) {
        segno(p, piano, g.larghezzaInserita,
              QPen(c.color(QPalette::Text), spessore(m), Qt::DashLine),
              QStringLiteral("B inserita = %1 m").arg(metri(g.larghezzaInserita, g.separatore)), 0,
              m);
    }
    const RisultatoDimensionamento& d = g.dimensionamento;
    if (d.esito == EsitoDimensionamento::trovata && dentro(g.intervallo, d.lati.B)) {
        segno(p, piano, d.lati.B, QPen(c.color(QPalette::Highlight), spessore(m)),
              QStringLiteral("B minima = %1 m").arg(metri(d.lati.B, g.separatore)), 1, m);
    }
}

// No width passes: said inside the plot, where the marker would be.
void avviso(QPainter& p, const PianoGrafico& piano, const DatiGrafico& g, const QPalette& c,
            const QFontMetricsF& m) {
    const RisultatoDimensionamento& d = g.dimensionamento;
    const QString t = d.esito == EsitoDimensionamento::nessunaVerificata
                          ? QStringLiteral("Nessuna larghezza fino a %1 m verifica")
                          : QStringLiteral("Nessuna larghezza fino a %1 m si può calcolare");
    const QString testo = t.arg(metri(d.limite, g.separatore));
    const double h = m.height();
    const QRectF box(piano.riquadro().left() + 0.5 * h, piano.riquadro().top() + 0.5 * h,
                     m.horizontalAdvance(testo) + h, 1.4 * h);
    p.fillRect(box, c.color(QPalette::Base));
    p.setPen(QPen(c.color(QPalette::Text), spessore(m)));
    p.drawRect(box);
    p.drawText(box, Qt::AlignCenter, testo);
}

void disegnaLegenda(QPainter& p, const PianoGrafico& piano, const DatiGrafico& g, const QPalette& c,
                    const QFontMetricsF& m) {
    const QRectF& r = piano.riquadro();
    const auto voci = legenda(QPointF(r.left(), r.bottom() + 2.9 * m.height()), r.width(),
                              lineeDisegnate(g), m, nullptr);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < lineeDisegnate(g); ++k) {
        const QRectF& s = voci[k].campione;
        p.setPen(QPen(coloreSerie(c, k), 1.5 * spessore(m), serie[k].tratto, Qt::FlatCap));
        p.drawLine(QPointF(s.left(), s.center().y()), QPointF(s.right(), s.center().y()));
        p.setPen(c.color(QPalette::Text));
        p.drawText(voci[k].testo, QString::fromUtf8(serie[k].nome));
    }
    p.restore();
}

} // namespace

PianoGrafico::PianoGrafico(const QRectF& area, const DatiGrafico& dati,
                           const QFontMetricsF& metrica)
    : intervallo_(dati.intervallo), rapportoMassimo_(massimoDelGrafico(dati)) {
    const double h = metrica.height();
    const double sinistra = metrica.horizontalAdvance(QStringLiteral("00,00")) + 2 * h;
    const double destra = 1.5 * h;
    int righe = 1;
    legenda({}, area.width() - sinistra - destra, lineeDisegnate(dati), metrica, &righe);
    const double sopra = 2.6 * h;
    const double sotto = 3 * h + righe * 1.3 * h;
    riquadro_ = area.adjusted(sinistra, sopra, -destra, -sotto);
}

double PianoGrafico::x(double B) const {
    return riquadro_.left() +
           (B - intervallo_.da) / (intervallo_.a - intervallo_.da) * riquadro_.width();
}

double PianoGrafico::y(double rapporto) const {
    return riquadro_.bottom() - rapporto / rapportoMassimo_ * riquadro_.height();
}

void disegnaGrafico(QPainter& p, const QRectF& area, const DatiGrafico& g, const QPalette& c) {
    p.save();
    p.fillRect(area, c.color(QPalette::Base));
    const QFontMetricsF m(p.font());
    if (g.intervallo.vuoto() || g.serie.empty()) {
        p.setPen(c.color(QPalette::Text));
        p.drawText(area.adjusted(m.height(), m.height(), -m.height(), -m.height()),
                   Qt::AlignCenter | Qt::TextWordWrap, nienteDaRappresentare(g));
        p.restore();
        return;
    }
    const PianoGrafico piano(area, g, m);
    griglia(p, piano, g, c, m);
    limite(p, piano, g, c, m);
    linee(p, piano, g, c, m);
    segni(p, piano, g, c, m);
    assi(p, piano, c, m);
    disegnaLegenda(p, piano, g, c, m);
    if (g.dimensionamento.esito != EsitoDimensionamento::trovata) {
        avviso(p, piano, g, c, m);
    }
    p.restore();
}

void disegnaPaginaGrafico(QPainter& p, const QRectF& pagina, const DatiGrafico& g,
                          const QString& progetto) {
    p.save();
    QFont carattere = QGuiApplication::font();
    carattere.setPointSizeF(9);
    p.setFont(carattere);
    const QFontMetricsF m(carattere, p.device());
    QPalette carta;
    carta.setColor(QPalette::Base, Qt::white);
    carta.setColor(QPalette::Text, Qt::black);
    carta.setColor(QPalette::Mid, QColor(170, 170, 170));
    carta.setColor(QPalette::Highlight, QColor(0, 90, 180));
    p.setPen(Qt::black);
    const QString testata =
        QStringLiteral("ALLEGATO: RAPPORTO Ed/Rd RISPETTO ALLA LARGHEZZA B\nProgetto: %1\n%2")
            .arg(progetto, g.calcolato
                               ? fraseDimensionamento(g.dimensionamento, g.modo, g.separatore)
                               : nienteDaRappresentare(g));
    const QRectF spazio = p.boundingRect(pagina, Qt::TextWordWrap, testata);
    p.drawText(pagina, Qt::TextWordWrap, testata);
    const double alto = spazio.bottom() + m.height();
    disegnaGrafico(p,
                   QRectF(pagina.left(), alto, pagina.width(),
                          std::min(0.62 * pagina.width(), pagina.bottom() - alto)),
                   g, carta);
    p.restore();
}

QString descrizioneGrafico(const DatiGrafico& g) {
    if (!g.calcolato) {
        return nienteDaRappresentare(g);
    }
    QString testo = fraseDimensionamento(g.dimensionamento, g.modo, g.separatore);
    if (!std::isfinite(g.larghezzaInserita)) {
        return testo;
    }
    std::array<double, numeroCombinazioni> statici{};
    std::copy_n(g.rapportiInseriti.begin(), numeroCombinazioni, statici.begin());
    testo += u' ' + fraseRapporti(g.larghezzaInserita, statici, g.separatore);
    if (g.sismica) {
        const auto rapporto = [&g](std::size_t k) {
            const double v = g.rapportiInseriti[k];
            return std::isfinite(v) ? numeroFisso(v, 3, g.separatore)
                                    : QStringLiteral("non calcolato");
        };
        testo += QStringLiteral(" Nella combinazione sismica (SLV) Ed/Rd vale: %1 nella portanza "
                                "sismica; %2 nello scorrimento sismico.")
                     .arg(rapporto(numeroCombinazioni), rapporto(numeroCombinazioni + 1));
    }
    return testo;
}

GraficoMargine::GraficoMargine(QWidget* proprietario) : QWidget(proprietario) {
    // Before anything asks what it is: the answer is kept.
    comeImmagine(*this);
    setObjectName(QStringLiteral("graficoMargine"));
    setAccessibleName(QStringLiteral("Grafico del rapporto Ed/Rd rispetto alla larghezza B"));
    setToolTip(QStringLiteral("Ed/Rd di ogni combinazione al variare della larghezza B; la "
                              "verifica è soddisfatta sotto la linea Ed/Rd = 1"));
    // Reachable by Tab, so that a screen reader reads its description.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mostra({});
}

void GraficoMargine::mostra(DatiGrafico dati) {
    dati_ = std::move(dati);
    setAccessibleDescription(descrizioneGrafico(dati_));
    update();
}

QSize GraficoMargine::sizeHint() const {
    const int h = fontMetrics().height();
    return {44 * h, 24 * h};
}

QSize GraficoMargine::minimumSizeHint() const {
    const int h = fontMetrics().height();
    return {30 * h, 16 * h};
}

void GraficoMargine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    disegnaGrafico(p, rect(), dati_, palette());
    if (hasFocus()) {
        QStyleOptionFocusRect opzione;
        opzione.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opzione, &p, this);
    }
}

} // namespace zolbrena
