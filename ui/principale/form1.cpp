#include "form1.h"

#include "finestre.h"
#include "frasi.h"
#include "testi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

namespace zolbrena {
namespace {

// Picture1: a footing of width B at depth D under the ground line, a column and its load.
void disegnaFondazione(QPainter& p, const QRect& area, const Controllo& c) {
    const double w = area.width();
    const double h = area.height();
    const QColor linee = colore(c.primoPiano);
    const QColor fondazione = colore(c.riempimento);
    const double terreno = 0.40 * h;  // ground line
    const double piano = 0.70 * h;    // foundation plane, D below the ground
    const double sinistra = 0.27 * w; // footing, width B
    const double destra = 0.73 * w;
    const double spessore = 0.10 * h; // footing slab
    const double pilastro = 0.06 * w; // half the column's width
    const double centro = w / 2;
    const double cimaPilastro = 0.22 * h;

    // Soil: the ground line, hatched below, on either side of the column.
    p.setPen(QPen(linee, 3));
    p.drawLine(QPointF(0.04 * w, terreno), QPointF(0.96 * w, terreno));
    p.setPen(QPen(linee, 1.5));
    for (double x = 0.05 * w; x < 0.95 * w; x += 14) {
        if (x + 10 < centro - pilastro || x > centro + pilastro) {
            p.drawLine(QPointF(x, terreno + 10), QPointF(x + 10, terreno));
        }
    }

    // The footing and its column.
    QPainterPath sagoma;
    sagoma.moveTo(centro - pilastro, cimaPilastro);
    sagoma.lineTo(centro + pilastro, cimaPilastro);
    sagoma.lineTo(centro + pilastro, piano - spessore);
    sagoma.lineTo(destra, piano - spessore);
    sagoma.lineTo(destra, piano);
    sagoma.lineTo(sinistra, piano);
    sagoma.lineTo(sinistra, piano - spessore);
    sagoma.lineTo(centro - pilastro, piano - spessore);
    sagoma.closeSubpath();
    p.setPen(QPen(linee, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fondazione);
    p.drawPath(sagoma);

    // The load arrow on the column.
    const double punta = cimaPilastro - 4;
    p.setPen(QPen(fondazione, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(centro, 0.04 * h), QPointF(centro, punta - 14));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{QPointF(centro - 10, punta - 18), QPointF(centro + 10, punta - 18),
                            QPointF(centro, punta)});

    // Dimension lines: B under the footing, D beside it.
    const double quotaB = piano + 0.12 * h;
    const double quotaD = destra + 0.09 * w;
    p.setPen(QPen(fondazione, 2));
    p.drawLine(QPointF(sinistra, quotaB), QPointF(destra, quotaB));
    p.drawLine(QPointF(sinistra, piano + 6), QPointF(sinistra, quotaB + 7));
    p.drawLine(QPointF(destra, piano + 6), QPointF(destra, quotaB + 7));
    p.drawLine(QPointF(quotaD, terreno), QPointF(quotaD, piano));
    p.drawLine(QPointF(destra + 6, piano), QPointF(quotaD + 7, piano));
    for (const QPointF& estremo : {QPointF(sinistra, quotaB), QPointF(destra, quotaB),
                                   QPointF(quotaD, terreno), QPointF(quotaD, piano)}) {
        p.drawLine(estremo + QPointF(-5, 5), estremo + QPointF(5, -5));
    }

    QFont lettere = carattere({14, true});
    p.setFont(lettere);
    p.drawText(QRectF(sinistra, quotaB + 2, destra - sinistra, 0.12 * h),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("B"));
    p.drawText(QRectF(quotaD + 8, terreno, 0.1 * w, piano - terreno),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("D"));
    p.drawText(QRectF(centro + 14, 0.02 * h, 0.2 * w, cimaPilastro - 0.02 * h),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Q"));
}

// Alt pressed and released alone takes the keyboard to the menu bar on every platform, as
// on Windows; everything else, the look included, is the application's style.
class StileMenuDaTastiera : public QProxyStyle {
public:
    StileMenuDaTastiera() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint suggerimento, const QStyleOption* opzione, const QWidget* widget,
                  QStyleHintReturn* risposta) const override {
        if (suggerimento == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(suggerimento, opzione, widget, risposta);
    }
};

constexpr char descrizioneFondazione[] =
    "Sezione di una fondazione di larghezza B, posata alla profondità D sotto il piano di "
    "campagna, con il pilastro e il carico Q.";

constexpr Controllo controlli[] = {
    immagine("Picture1", 720, 600, 5895, 4695, {192, 192, 0}, {0, 192, 0}, {255, 192, 255},
             disegnaFondazione)
        .descritta("Fondazione superficiale", descrizioneFondazione),
    etichetta("Label1", 1080, 5640, 5415, 255,
              "Zolbrena: capacità portante delle fondazioni superficiali"),
    etichetta("Label2", 1320, 6000, 4935, 255,
              "Versione " ZOLBRENA_VERSIONE " - metodo di Brinch-Hansen"),
};

constexpr DisegnoFinestra disegno{"Form1", testo::titoloForm1, 1605,     1785, 7065,
                                  6300,    {0, 192, 0},        controlli};

} // namespace

// What each menu item does; the items without an action here are the drop-downs.
struct Form1::Azione {
    const char* voce;
    void (Form1::*esegui)();
};

const Form1::Azione Form1::azioni[] = {
    {"mnugeometria", &Form1::mostraForm2},
    {"mnucarichiù", &Form1::mostraForm3},
    {"mnuterreno", &Form1::mostraForm4},
    {"mnucalcolo", &Form1::mostraForm23},
    {"mnuverifiche", &Form1::mostraVerifica}, // beyond the specified menu: the NTC 2018 checks
    {"mnufine", &Form1::fine},
};

Form1::Form1() {
    // A fixed frame without minimize and maximize buttons, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* area = new QWidget;
    costruisci(*this, *area, disegno);
    // The picture cannot take the focus, so a screen reader would never say what it shows:
    // the window reached says it.
    setAccessibleDescription(QString::fromUtf8(descrizioneFondazione));
    area->setFixedSize(area->size());
    setCentralWidget(area);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (const VoceMenu& voce : vociMenu) {
        const QString nome = QString::fromUtf8(voce.nome);
        const QString titolo = QString::fromUtf8(voce.titolo);
        const auto esegui =
            std::find_if(std::begin(azioni), std::end(azioni),
                         [&](const Azione& a) { return std::string_view(voce.nome) == a.voce; });
        QAction* azione = nullptr;
        if (!voce.padre && esegui == std::end(azioni)) { // a drop-down
            QMenu* tendina = menuBar()->addMenu(titolo);
            tendina->setObjectName(nome);
            azione = tendina->menuAction();
        } else if (voce.padre) {
            azione = menuBar()->findChild<QMenu*>(QString::fromUtf8(voce.padre))->addAction(titolo);
        } else {
            azione = menuBar()->addAction(titolo);
        }
        azione->setObjectName(nome);
        if (esegui != std::end(azioni)) {
            connect(azione, &QAction::triggered, this, esegui->esegui);
        }
    }

    // Owned by the window and made after the bar, so it outlives the bar.
    auto* stile = new StileMenuDaTastiera;
    stile->setParent(this);
    menuBar()->setStyle(stile);
    // F10 opens the first drop-down, as in GTK and KDE programs.
    auto* f10 = new QAction(this);
    f10->setShortcut(Qt::Key_F10);
    addAction(f10);
    connect(f10, &QAction::triggered, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
}

template <typename D> void Form1::mostraDialogo(QPointer<D>& dialogo) {
    // A dialog loaded afresh is a new object: connected once per load.
    connect(mostra(dialogo, this), &DialogoDati::datiSalvati, this, &Form1::avvisiDopoIlSalvataggio,
            Qt::UniqueConnection);
}

void Form1::mostraForm2() {
    mostraDialogo(form2_);
}

void Form1::mostraForm3() {
    mostraDialogo(form3_);
}

void Form1::mostraForm4() {
    mostraDialogo(form4_);
}

void Form1::avvisiDopoIlSalvataggio(QStringList& avvisi) {
    // The calculation window reads the files only when it is loaded.
    if (form23_ && form23_->isVisible()) {
        avvisi.append(fraseCalcoloDaRiaprire());
    }
    // The verification window reads them again at once, the boxes typed in it kept.
    if (caricata(formVerifica_)) {
        formVerifica_->aggiornaDati();
        avvisi.append(QStringLiteral("La finestra %1 è aggiornata con i dati appena salvati.")
                          .arg(citazione(formVerifica_->windowTitle())));
    }
}

void Form1::mostraForm23() {
    mostra(form23_, this);
}

void Form1::mostraVerifica() {
    mostra(formVerifica_, this);
}

void Form1::fine() {
    finisci();
}

bool Form1::finisci() {
    // What was typed in the verification window is not dropped unasked.
    if (caricata(formVerifica_) && !formVerifica_->lasciaChiudere()) {
        return false;
    }
    termina(*this, form2_, form3_, form4_, form23_, formVerifica_);
    return true;
}

// The design's place is low on a small or scaled screen: the window moves up into it.
void Form1::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    entroLoSchermo(*this);
}

void Form1::closeEvent(QCloseEvent* evento) {
    // Closing through the frame is "Fine".
    if (finisci()) {
        evento->accept();
    } else {
        evento->ignore();
    }
}

} // namespace zolbrena
