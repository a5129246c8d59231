#include "graficomargine.h"
#include "verifica_esempio.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

using namespace zolbrena;

namespace {

constexpr double nan = StatoCalcolo::nonImpostato;

// Colours no antialiasing can produce by chance, in a light and a dark theme.
QPalette tavolozza(bool scura) {
    QPalette c;
    c.setColor(QPalette::Base, scura ? QColor(30, 30, 30) : QColor(255, 255, 255));
    c.setColor(QPalette::Text, scura ? QColor(255, 255, 255) : QColor(0, 0, 0));
    c.setColor(QPalette::Mid, QColor(128, 128, 128));
    c.setColor(QPalette::Highlight, QColor(0, 120, 215));
    return c;
}

// A chart of given values, not of a calculation: Ed/Rd = k/B for each combination, no value
// below 0.2 m, the range 0 to 3 m, the entered width 2 m, the smallest passing 2.06 m.
DatiGrafico datiDiProva() {
    DatiGrafico g;
    g.calcolato = true;
    g.separatore = ',';
    g.intervallo = {0, 3};
    g.larghezzaInserita = 2;
    g.rapportiInseriti = {1.03, 0.55, 0.15};
    g.dimensionamento.esito = EsitoDimensionamento::trovata;
    g.dimensionamento.limite = 3;
    g.dimensionamento.lati = {2.06, 3};
    for (int i = 1; i <= 300; ++i) {
        const double B = i / 100.0;
        PuntoMargine p{{B, 3}, {2.06 / B, 1.1 / B, 0.3 / B}};
        if (B < 0.2) {
            p.rapporto = {nan, nan, nan};
        }
        g.serie.push_back(p);
    }
    return g;
}

// Nothing passes up to 6 m: the closest, 1.66 m, fails bearing with Ed/Rd 1.584.
DatiGrafico nessunaPassa() {
    DatiGrafico g = datiDiProva();
    g.dimensionamento.esito = EsitoDimensionamento::nessunaVerificata;
    g.dimensionamento.limite = 6;
    g.dimensionamento.lati = {1.66, 6};
    g.dimensionamento.verifica.governante = 0;
    g.dimensionamento.verifica.combinazioni[0].rapporto = 1.584;
    g.intervallo = {0, 6};
    for (PuntoMargine& p : g.serie) {
        p.rapporto[0] += 1;
    }
    return g;
}

// The same with the seismic checks' lines, on or off: bearing 1.6/B, sliding 0.6/B; at the
// entered width 0.8 and 0.3.
DatiGrafico conSismica(bool sismica) {
    DatiGrafico g = datiDiProva();
    g.sismica = sismica;
    g.rapportiInseriti[3] = 0.8;
    g.rapportiInseriti[4] = 0.3;
    for (PuntoMargine& p : g.serie) {
        const bool calcolato = std::isfinite(p.rapporto[0]);
        p.rapporto[3] = calcolato ? 1.6 / p.lati.B : nan;
        p.rapporto[4] = calcolato ? 0.6 / p.lati.B : nan;
    }
    return g;
}

constexpr QSize dimensione{700, 420};

struct Disegno {
    QImage immagine;
    QRectF riquadro;
    double rapportoMassimo;
    std::function<double(double)> x;
    std::function<double(double)> y;
};

// Painted straight into an image, as on a printed page; `scala` device pixels to a logical one.
Disegno disegna(const DatiGrafico& g, bool scura, qreal scala = 1) {
    Disegno d;
    d.immagine = QImage(dimensione * scala, QImage::Format_RGB32);
    d.immagine.setDevicePixelRatio(scala);
    d.immagine.fill(Qt::magenta);
    QPainter p(&d.immagine);
    const QRectF area(QPointF(0, 0), QSizeF(dimensione));
    disegnaGrafico(p, area, g, tavolozza(scura));
    const PianoGrafico piano(area, g, QFontMetricsF(p.font()));
    d.riquadro = piano.riquadro();
    d.rapportoMassimo = piano.rapportoMassimo();
    d.x = [piano, scala](double B) { return piano.x(B) * scala; };
    d.y = [piano, scala](double r) { return piano.y(r) * scala; };
    return d;
}

QColor pixel(const QImage& i, double x, double y) {
    return i.pixelColor(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// How many pixels of the colour along a vertical segment of the image, within a pixel or
// two of x.
int inColonna(const QImage& i, double x, double da, double a, const QColor& colore) {
    int n = 0;
    for (int y = static_cast<int>(da); y <= static_cast<int>(a); ++y) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (i.pixelColor(static_cast<int>(std::lround(x)) + dx, y) == colore) {
                ++n;
                break;
            }
        }
    }
    return n;
}

int inRiga(const QImage& i, double y, double da, double a, const QColor& colore) {
    int n = 0;
    for (int x = static_cast<int>(da); x <= static_cast<int>(a); ++x) {
        for (int dy = -2; dy <= 2; ++dy) {
            if (i.pixelColor(x, static_cast<int>(std::lround(y)) + dy) == colore) {
                ++n;
                break;
            }
        }
    }
    return n;
}

// Pixels of text: near the text's lightness, which the grid's grey and the lines' colours are
// not.
int scritti(const QImage& i, const QRect& zona, const QColor& testo) {
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        for (int x = zona.left(); x <= zona.right(); ++x) {
            n += std::abs(i.pixelColor(x, y).lightness() - testo.lightness()) < 50;
        }
    }
    return n;
}

// A line's trace between two widths, clear of the markers: of each column, the hue of the
// most saturated pixel within three of the line's height, none where no pixel is saturated.
struct Traccia {
    int colonne = 0;
    int tracciate = 0;
    int tinta = -1; // the hue most columns have
};
Traccia traccia(const Disegno& d, const std::function<double(double)>& rapporto, double da,
                double a) {
    Traccia t;
    std::array<int, 360> tinte{};
    for (int x = static_cast<int>(d.x(da)); x <= static_cast<int>(d.x(a)); ++x) {
        ++t.colonne;
        const double B = da + (x - d.x(da)) / (d.x(a) - d.x(da)) * (a - da);
        const int y = static_cast<int>(std::lround(d.y(rapporto(B))));
        QColor piu;
        for (int dy = -3; dy <= 3; ++dy) {
            const QColor q = d.immagine.pixelColor(x, y + dy);
            if (q.hslSaturation() > 100 && q.hslSaturation() > piu.hslSaturation()) {
                piu = q;
            }
        }
        if (piu.isValid()) {
            ++t.tracciate;
            ++tinte.at(static_cast<std::size_t>(piu.hslHue()));
        }
    }
    if (t.tracciate > 0) {
        t.tinta = static_cast<int>(std::max_element(tinte.begin(), tinte.end()) - tinte.begin());
    }
    return t;
}

int distanzaTinte(int a, int b) {
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

} // namespace

class TestGraficoMargine : public QObject {
    Q_OBJECT

private slots:
    void piano();
    void assi_data();
    void assi();
    void limite();
    void segni_data();
    void segni();
    void coloriDelTema_data();
    void coloriDelTema();
    void nessunaLarghezza();
    void intervalloVuoto();
    void accessibile();
    void frasiSenzaLarghezza_data();
    void frasiSenzaLarghezza();
    void datiDelCalcolo();
    void lineeSismiche_data();
    void lineeSismiche();
};

// 1.25 times the largest ratio at the entered width, 1.03, rounds up to 1.5; the plot spans
// the range and zero to that.
void TestGraficoMargine::piano() {
    const Disegno d = disegna(datiDiProva(), false);
    QCOMPARE(d.rapportoMassimo, 1.5);
    QCOMPARE(d.x(0), d.riquadro.left());
    QCOMPARE(d.x(3), d.riquadro.right());
    QCOMPARE(d.x(1.5), d.riquadro.center().x());
    QCOMPARE(d.y(0), d.riquadro.bottom());
    QCOMPARE(d.y(1.5), d.riquadro.top());
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(dimensione)).contains(d.riquadro));
    QCOMPARE(disegna(nessunaPassa(), false).rapportoMassimo, 2.0); // 1.25 * 1.584 = 1.98
}

void TestGraficoMargine::assi_data() {
    QTest::addColumn<bool>("scura");
    QTest::addColumn<qreal>("scala");
    QTest::newRow("light") << false << 1.0;
    QTest::newRow("dark") << true << 1.0;
    QTest::newRow("light at 200 %") << false << 2.0;
}

// The two axes in the text's colour over the whole plot, the tick values beside them, the
// whole area in the base colour.
void TestGraficoMargine::assi() {
    QFETCH(bool, scura);
    QFETCH(qreal, scala);
    const Disegno d = disegna(datiDiProva(), scura, scala);
    const QPalette c = tavolozza(scura);
    const QRectF r(d.riquadro.topLeft() * scala, d.riquadro.size() * scala);
    const QColor testo = c.color(QPalette::Text);
    QCOMPARE(inColonna(d.immagine, d.x(0), r.top(), r.bottom(), testo),
             static_cast<int>(r.bottom()) - static_cast<int>(r.top()) + 1);
    QCOMPARE(inRiga(d.immagine, d.y(0), r.left(), r.right(), testo),
             static_cast<int>(r.right()) - static_cast<int>(r.left()) + 1);
    QCOMPARE(pixel(d.immagine, 2, 2), c.color(QPalette::Base));
    QCOMPARE(pixel(d.immagine, d.immagine.width() - 3, d.immagine.height() - 3),
             c.color(QPalette::Base));
    const double h = QFontMetricsF(QFont()).height() * scala;
    // The labels of 1 m below the axis and of 0.5 left of it.
    QVERIFY(scritti(d.immagine, QRectF(d.x(1) - h, r.bottom() + 0.3 * h, 2 * h, h).toRect(),
                    testo) > 5);
    QVERIFY(scritti(d.immagine, QRectF(r.left() - 3 * h, d.y(0.5) - h / 2, 2.5 * h, h).toRect(),
                    testo) > 5);
}

// The limit across the whole plot at Ed/Rd = 1, and nowhere at 0.5.
void TestGraficoMargine::limite() {
    const Disegno d = disegna(datiDiProva(), false);
    const QColor testo(0, 0, 0);
    const double larghezza = d.riquadro.width();
    QVERIFY(inRiga(d.immagine, d.y(1), d.riquadro.left() + 5, d.riquadro.right() - 5, testo) >
            0.95 * larghezza);
    QVERIFY(inRiga(d.immagine, d.y(0.6), d.riquadro.left() + 5, d.riquadro.right() - 5, testo) <
            0.1 * larghezza);
}

void TestGraficoMargine::segni_data() {
    QTest::addColumn<qreal>("scala");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

// The entered width a dashed line in the text's colour, the smallest passing one a solid line
// in the highlight's colour, each at its width; neither elsewhere.
void TestGraficoMargine::segni() {
    QFETCH(qreal, scala);
    const Disegno d = disegna(datiDiProva(), false, scala);
    const QColor testo(0, 0, 0);
    const QColor evidenza(0, 120, 215);
    // Between the limit line and the axis, clear of both.
    const double da = d.y(0.9);
    const double a = d.y(0.1);
    const double righe = a - da;
    QVERIFY(inColonna(d.immagine, d.x(2.06), da, a, evidenza) > 0.95 * righe);
    const int tratteggio = inColonna(d.immagine, d.x(2), da, a, testo);
    QVERIFY2(tratteggio > 0.3 * righe && tratteggio < 0.9 * righe,
             qPrintable(QString::number(tratteggio)));
    QCOMPARE(inColonna(d.immagine, d.x(1.5), da, a, evidenza), 0);
    QVERIFY(inColonna(d.immagine, d.x(1.5), da, a, testo) < 0.1 * righe);
}

void TestGraficoMargine::coloriDelTema_data() {
    QTest::addColumn<bool>("scura");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The first combination's line, at B = 2.5 m (Ed/Rd 0.824), reads against the base: dark on
// light, light on dark.
void TestGraficoMargine::coloriDelTema() {
    QFETCH(bool, scura);
    const Disegno d = disegna(datiDiProva(), scura);
    const int fondo = tavolozza(scura).color(QPalette::Base).lightness();
    int contrasto = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        const QColor q = pixel(d.immagine, d.x(2.5), d.y(2.06 / 2.5) + dy);
        if (q.hslSaturation() > 100) {
            contrasto = std::max(contrasto, std::abs(q.lightness() - fondo));
        }
    }
    QVERIFY2(contrasto > 80, qPrintable(QString::number(contrasto)));
}

// No width passes: no marker of the smallest, and the notice where it would be.
void TestGraficoMargine::nessunaLarghezza() {
    const Disegno d = disegna(nessunaPassa(), false);
    const QColor evidenza(0, 120, 215);
    for (int y = 0; y < d.immagine.height(); ++y) {
        for (int x = 0; x < d.immagine.width(); ++x) {
            QVERIFY(d.immagine.pixelColor(x, y) != evidenza);
        }
    }
    const double h = QFontMetricsF(QFont()).height();
    QVERIFY(scritti(d.immagine,
                    QRectF(d.riquadro.left() + h, d.riquadro.top() + 0.7 * h, 8 * h, h).toRect(),
                    Qt::black) > 20);
}

// No range: no axes, only the reason, in the middle.
void TestGraficoMargine::intervalloVuoto() {
    DatiGrafico g = datiDiProva();
    g.intervallo = {0, 0};
    g.serie.clear();
    g.dimensionamento = {};
    const Disegno d = disegna(g, false);
    const int h = d.immagine.height();
    const int w = d.immagine.width();
    QCOMPARE(scritti(d.immagine, QRect(0, 0, w, h / 3), Qt::black), 0);
    QCOMPARE(scritti(d.immagine, QRect(0, 2 * h / 3, w, h / 3), Qt::black), 0);
    QVERIFY(scritti(d.immagine, QRect(0, h / 3, w, h / 3), Qt::black) > 50);
}

// A screen reader reads the smallest width and the ratios at the entered width.
void TestGraficoMargine::accessibile() {
    GraficoMargine grafico;
    grafico.mostra(datiDiProva());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&grafico);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name),
             QStringLiteral("Grafico del rapporto Ed/Rd rispetto alla larghezza B"));
    QCOMPARE(a->text(QAccessible::Description),
             QStringLiteral("Larghezza minima che verifica: B = 2,06 m, L = 3,00 m (L come "
                            "inserito). Alla larghezza inserita, B = 2,00 m, Ed/Rd vale: 1,030 "
                            "nella verifica della capacità portante con azioni verticali "
                            "sfavorevoli; 0,550 nella verifica della capacità portante con azioni "
                            "verticali favorevoli; 0,150 nella verifica allo scorrimento sul "
                            "piano di posa."));
    grafico.mostra(nessunaPassa());
    QCOMPARE(a->text(QAccessible::Description).section(u'.', 0, 0),
             QStringLiteral("Nessuna larghezza fino a 6,00 m verifica (L come inserito): la più "
                            "vicina, B = 1,66 m, non supera la verifica della capacità portante "
                            "con azioni verticali sfavorevoli (Ed/Rd = 1,584)"));
    QVERIFY(grafico.focusPolicy() & Qt::TabFocus);
}

void TestGraficoMargine::frasiSenzaLarghezza_data() {
    QTest::addColumn<int>("esito");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("frase");
    using E = EsitoDimensionamento;
    QTest::newRow("none calculated")
        << int(E::nessunaCalcolata) << int(LunghezzaL::inProporzione)
        << QStringLiteral("Nessuna larghezza fino a 20,00 m si può calcolare (L in proporzione a "
                          "B); alla larghezza inserita, B = 2,00 m: «L'angolo di attrito deve "
                          "essere diverso da zero.»");
    QTest::newRow("L as entered below one centimetre")
        << int(E::latiNonValidi) << int(LunghezzaL::comeInserita)
        << QStringLiteral("La larghezza minima non si può cercare con L come inserito: L deve "
                          "essere di almeno 1 cm.");
    QTest::newRow("no proportion")
        << int(E::latiNonValidi) << int(LunghezzaL::inProporzione)
        << QStringLiteral("La larghezza minima non si può cercare con L in proporzione a B: B e "
                          "L inseriti devono essere positivi.");
}

// Where no width can be calculated or tried, the chart's text says why.
void TestGraficoMargine::frasiSenzaLarghezza() {
    QFETCH(int, esito);
    QFETCH(int, modo);
    QFETCH(QString, frase);
    DatiGrafico g = datiDiProva();
    g.modo = static_cast<LunghezzaL>(modo);
    g.dimensionamento.esito = static_cast<EsitoDimensionamento>(esito);
    g.dimensionamento.limite = esito == int(EsitoDimensionamento::latiNonValidi) ? 0 : 20;
    g.dimensionamento.lati = {2, 3};
    g.dimensionamento.verifica.combinazioni[1].rifiutoCalcolo = {.motivo =
                                                                     MotivoRifiuto::attritoNullo};
    QVERIFY2(descrizioneGrafico(g).startsWith(frase + u' '), qPrintable(descrizioneGrafico(g)));
}

// The chart of a calculation: the search's outcome, its range and series, and the
// verification at the entered width.
void TestGraficoMargine::datiDelCalcolo() {
    const StatoCalcolo s = prova::terrenoEsempio();
    const DatiVerifica d{
        .azioni = {100000, 20000, 40000, 0, 0, 0}, .pesoDaGeometria = false, .attritoBase = 30};
    const DatiGrafico g = datiGrafico(s, d, LunghezzaL::comeInserita, ',');
    const RisultatoDimensionamento r = dimensiona(s, d, LunghezzaL::comeInserita);
    QCOMPARE(g.dimensionamento.esito, r.esito);
    QCOMPARE(g.dimensionamento.lati.B, r.lati.B);
    QCOMPARE(g.intervallo.a, intervalloMargine(s, r).a);
    QCOMPARE(g.serie.size(), puntiMargine);
    QCOMPARE(g.serie.back().lati.B, g.intervallo.a);
    QCOMPARE(g.larghezzaInserita, 2.0);
    // The worked example's ratios, computed apart with bc in the verification's own test.
    QCOMPARE(g.rapportiInseriti[0], 1.04211059402198290869);
    QCOMPARE(g.rapportiInseriti[1], 0.549476495029772806401);
    QCOMPARE(g.rapportiInseriti[2], 0.0);
}

void TestGraficoMargine::lineeSismiche_data() {
    QTest::addColumn<bool>("sismica");
    QTest::addColumn<bool>("scura");
    QTest::newRow("seismic check off") << false << false;
    QTest::newRow("on, light") << true << false;
    QTest::newRow("on, dark") << true << true;
}

// With the seismic check on, its bearing and sliding lines are drawn, each in a hue of its
// own and dashed, and the legend and the description name them; with it off, neither is
// drawn nor named, whatever the series holds.
void TestGraficoMargine::lineeSismiche() {
    QFETCH(bool, sismica);
    QFETCH(bool, scura);
    const DatiGrafico g = conSismica(sismica);
    const Disegno d = disegna(g, scura);
    // From 2.2 to 2.9 m, right of the markers: the static lines at 2.06/B, 1.1/B and 0.3/B
    // lie 30 pixels or more away from the seismic ones.
    const std::array<std::function<double(double)>, numeroLineeMargine> linee{
        [](double B) { return 2.06 / B; }, [](double B) { return 1.1 / B; },
        [](double B) { return 0.3 / B; }, [](double B) { return 1.6 / B; },
        [](double B) { return 0.6 / B; }};
    std::array<Traccia, numeroLineeMargine> tracce{};
    for (std::size_t k = 0; k < numeroLineeMargine; ++k) {
        tracce[k] = traccia(d, linee[k], 2.2, 2.9);
    }
    for (std::size_t k = 0; k < numeroCombinazioni; ++k) {
        QVERIFY(tracce[k].tracciate > 0);
    }
    for (std::size_t k = numeroCombinazioni; k < numeroLineeMargine; ++k) {
        const Traccia& t = tracce[k];
        if (!sismica) {
            QCOMPARE(t.tracciate, 0);
            continue;
        }
        // Dashed: drawn along a good part of the way, not all of it.
        QVERIFY2(
            t.tracciate > 0.3 * t.colonne && t.tracciate < 0.9 * t.colonne,
            qPrintable(QStringLiteral("line %1: %2 of %3").arg(k).arg(t.tracciate).arg(t.colonne)));
        for (std::size_t altra = 0; altra < k; ++altra) {
            QVERIFY2(distanzaTinte(t.tinta, tracce[altra].tinta) >= 25,
                     qPrintable(QStringLiteral("line %1 hue %2, line %3 hue %4")
                                    .arg(k)
                                    .arg(t.tinta)
                                    .arg(altra)
                                    .arg(tracce[altra].tinta)));
        }
    }
    // The legend below the plot shows the seismic bearing's sample in its colour, the hue of
    // its line when drawn.
    const int tinta =
        traccia(disegna(conSismica(true), scura), linee[numeroCombinazioni], 2.2, 2.9).tinta;
    QVERIFY(tinta >= 0);
    int campioni = 0;
    for (int y = static_cast<int>(d.riquadro.bottom() + 2.5 * QFontMetricsF(QFont()).height());
         y < d.immagine.height(); ++y) {
        for (int x = 0; x < d.immagine.width(); ++x) {
            const QColor q = d.immagine.pixelColor(x, y);
            campioni += q.hslSaturation() > 100 && distanzaTinte(q.hslHue(), tinta) < 5;
        }
    }
    QCOMPARE(campioni > 10, sismica);
    const QString descrizione = descrizioneGrafico(g);
    QCOMPARE(descrizione.endsWith(QStringLiteral(
                 " Nella combinazione sismica (SLV) Ed/Rd vale: 0,800 nella portanza sismica; "
                 "0,300 nello scorrimento sismico.")),
             sismica);
    QCOMPARE(descrizione.contains(QStringLiteral("sismic")), sismica);
}

QTEST_MAIN(TestGraficoMargine)
#include "test_graficomargine.moc"
