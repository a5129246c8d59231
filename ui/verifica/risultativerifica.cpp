#include "risultativerifica.h"

#include "accessibilita.h"
#include "disposizione.h"
#include "frasiverifica.h"
#include "graficomargine.h"
#include "reportverifica.h"
#include "separatore.h"
#include "stampaverifica.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace zolbrena {
namespace {

// 1 daN = 10 N.
constexpr double daNperkN = 100;

QString colonna(double valore, int decimali = 2) {
    return numeroFisso(valore, decimali, separatoreDi(QLocale::system()));
}

constexpr const char* nomiCombinazioni[numeroCombinazioni] = {
    "1 portanza, V sfavorevoli",
    "2 portanza, V favorevoli",
    "3 scorrimento",
};
constexpr const char* nomiNonDrenate[numeroCombinazioni] = {
    "1 portanza non drenata, V sfavorevoli",
    "2 portanza non drenata, V favorevoli",
    "3 scorrimento non drenato",
};

const QStringList intestazioniTabella{
    QStringLiteral("Combinazione"), QStringLiteral("Vd (daN)"), QStringLiteral("Hd (daN)"),
    QStringLiteral("Rd (daN)"),     QStringLiteral("Rd (kN)"),  QStringLiteral("Ed (daN)"),
    QStringLiteral("Ed (kN)"),      QStringLiteral("Ed/Rd"),    QStringLiteral("Esito")};

// A radio button that its mnemonic checks before it takes the focus: Qt's animated click would
// check it only after a screen reader had read it as not selected.
class Scelta : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(evento)->isAmbiguous()) {
            click();
            setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return QRadioButton::event(evento);
    }
};

const char rigaIniziale[] = "zolbrenaRigaIniziale";

// The keyboard enters the table on a cell, which a screen reader reads with its heading: the
// first of the row that decides the outcome, the first row before any verification. Set only
// then, as Qt tells a screen reader that a new current cell has the focus even while the
// table has not; and after the table's focus, which a reader would otherwise say last.
class PrimaCella : public QObject {
public:
    explicit PrimaCella(QTableWidget& tabella) : QObject(&tabella), tabella_(tabella) {
        // Once the table's own focus is told, so the reader goes on to the cell.
        poi_.setSingleShot(true);
        poi_.setInterval(0);
        connect(&poi_, &QTimer::timeout, this, [this] {
            if (tabella_.hasFocus() && !tabella_.currentIndex().isValid()) {
                tabella_.setCurrentCell(tabella_.property(rigaIniziale).toInt(), 0);
            }
        });
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn && !tabella_.currentIndex().isValid()) {
            poi_.start();
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QTableWidget& tabella_;
    QTimer poi_;
};

void dimensionamento(RisultatiVerifica& r, QVBoxLayout& colonna) {
    auto* riquadro = new QGroupBox(QStringLiteral("Larghezza minima che verifica"));
    auto* dentro = new QVBoxLayout(riquadro);
    auto* scelta = new QHBoxLayout;
    auto* comeInserito = new Scelta(QStringLiteral("L come &inserito"));
    comeInserito->setObjectName(QStringLiteral("lComeInserito"));
    comeInserito->setToolTip(QStringLiteral("cerca B con il lato maggiore L di \"fondaz.dat\""));
    comeInserito->setChecked(true);
    r.lInProporzione = new Scelta(QStringLiteral("L in p&roporzione a B"));
    r.lInProporzione->setObjectName(QStringLiteral("lInProporzione"));
    r.lInProporzione->setToolTip(QStringLiteral("cerca B con L/B come in \"fondaz.dat\", L "
                                                "arrotondato al centimetro superiore"));
    scelta->addWidget(comeInserito);
    scelta->addWidget(r.lInProporzione);
    scelta->addStretch();
    dentro->addLayout(scelta);
    r.larghezzaMinima = new QLabel;
    r.larghezzaMinima->setObjectName(QStringLiteral("larghezzaMinima"));
    r.larghezzaMinima->setWordWrap(true);
    r.larghezzaMinima->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dentro->addWidget(r.larghezzaMinima);
    r.grafico = new GraficoMargine;
    // Lower than the chart asks on its own, so that the window and its frame fit a 720 px
    // screen; it grows with the window.
    r.grafico->setMinimumHeight(12 * r.grafico->fontMetrics().height());
    dentro->addWidget(r.grafico, 1);
    colonna.addWidget(riquadro, 1);
}

} // namespace

RisultatiVerifica costruisciRisultati(const QFont& carattere) {
    RisultatiVerifica r;
    r.pagina = new QWidget;
    r.pagina->setAccessibleName(QStringLiteral("Risultati"));
    auto* colonnaRisultati = new QVBoxLayout(r.pagina);
    r.esito = new QLabel;
    r.esito->setObjectName(QStringLiteral("esito"));
    QFont forte = carattere;
    forte.setBold(true);
    r.esito->setFont(forte);
    r.esito->setWordWrap(true);
    colonnaRisultati->addWidget(r.esito);
    r.tabella = new QTableWidget(static_cast<int>(numeroCombinazioni),
                                 static_cast<int>(intestazioniTabella.size()));
    QTableWidget* t = r.tabella;
    t->setObjectName(QStringLiteral("tabella"));
    t->setAccessibleName(QStringLiteral("Risultati per combinazione"));
    t->setHorizontalHeaderLabels(intestazioniTabella);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setTabKeyNavigation(false);
    t->installEventFilter(new PrimaCella(*t));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Windows gives headers a font of their own, which would not follow the window's.
    t->horizontalHeader()->setFont(carattere);
    colonnaRisultati->addWidget(t);
    r.avvisi = new QLabel;
    r.avvisi->setObjectName(QStringLiteral("avvisi"));
    r.avvisi->setWordWrap(true);
    colonnaRisultati->addWidget(r.avvisi);
    dimensionamento(r, *colonnaRisultati);
    // The report's lines are cut at 80 columns; here the label wraps them to its width.
    const QString elenco =
        fuoriCampoVerifica().join(u'\n').replace(QStringLiteral("\n    "), QStringLiteral(" "));
    auto* fuoriCampo = new QLabel(QStringLiteral("Fuori dal campo di questa verifica:\n") + elenco);
    fuoriCampo->setObjectName(QStringLiteral("fuoriCampo"));
    fuoriCampo->setWordWrap(true);
    colonnaRisultati->addWidget(fuoriCampo);

    r.documento = new QPlainTextEdit;
    r.documento->setObjectName(QStringLiteral("documento"));
    // Named as its tab, which a screen reader then says on entering it.
    r.documento->setAccessibleName(QStringLiteral("Relazione"));
    r.documento->setAccessibleDescription(
        QStringLiteral("il documento della verifica, come si stampa"));
    r.documento->setReadOnly(true);
    // A caret that the arrows move, so a screen reader reads the document line by line.
    r.documento->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    r.documento->setLineWrapMode(QPlainTextEdit::NoWrap);
    r.documento->setFont(carattereFisso());
    r.documento->setMinimumWidth(r.documento->fontMetrics().horizontalAdvance(QString(82, u'M')));
    return r;
}

void mostraTabella(QTableWidget& tabella, const RisultatoVerifica& r) {
    const bool valido = r.rifiuto == RifiutoVerifica::nessuno;
    // The short-term checks' rows after the drained ones; at phi = 0 the drained rows say
    // they were not run.
    const bool nonDrenate = valido && r.nonDrenateEseguite;
    tabella.setRowCount(static_cast<int>(numeroCombinazioni * (nonDrenate ? 2 : 1)));
    for (std::size_t riga = 0; riga < static_cast<std::size_t>(tabella.rowCount()); ++riga) {
        const bool drenata = riga < numeroCombinazioni;
        const std::size_t i = riga % numeroCombinazioni;
        const EsitoCombinazione& e = drenata ? r.combinazioni[i] : r.nonDrenate[i];
        QString esito = fraseEsito(e, separatoreDi(QLocale::system()));
        if (&e == r.esitoGovernante()) {
            esito += QStringLiteral(" (più gravosa)");
        }
        if (drenata && !r.drenateEseguite) {
            esito = QStringLiteral("φ = 0: verifica a lungo termine non eseguita");
        }
        const QStringList celle{
            QString::fromUtf8(drenata ? nomiCombinazioni[i] : nomiNonDrenate[i]),
            colonna(e.Vd),
            colonna(e.Hd),
            colonna(e.Rd),
            colonna(e.Rd / daNperkN),
            colonna(e.Ed),
            colonna(e.Ed / daNperkN),
            colonna(e.rapporto, 3),
            esito};
        for (qsizetype j = 0; j < celle.size(); ++j) {
            tabella.setItem(static_cast<int>(riga), static_cast<int>(j),
                            new QTableWidgetItem(valido ? celle[j] : QString()));
        }
    }
    // The keyboard enters the table on the row that decides the outcome.
    const int iniziale =
        valido && r.governante < numeroCombinazioni ? static_cast<int>(r.governante) : 0;
    tabella.setProperty(rigaIniziale, iniziale);
    if (tabella.hasFocus()) {
        tabella.setCurrentCell(iniziale, 0);
    } else {
        tabella.setCurrentIndex({});
    }
    // Every column and row in view: the window grows to the table rather than scroll it, a
    // long Esito wrapped to the width the screen leaves.
    tabella.resizeColumnsToContents();
    adattaTabella(tabella);
}

QString annuncioEsito(const RisultatoVerifica& r) {
    QString frase = fraseEsitoComplessivo(r);
    if (r.rifiuto == RifiutoVerifica::nessuno && r.governante < numeroCombinazioni) {
        const EsitoCombinazione& e = r.combinazioni[r.governante];
        frase +=
            QStringLiteral(". Combinazione %1: Ed/Rd %2")
                .arg(QString::fromUtf8(nomiCombinazioni[r.governante]), colonna(e.rapporto, 3));
    }
    return frase;
}

void annunciaEsito(QWidget& finestra, const RisultatoVerifica& r) {
    // A refusal is told by its message box.
    if (r.rifiuto == RifiutoVerifica::nessuno) {
        annuncia(finestra, annuncioEsito(r));
    } else {
        ritiraAnnuncio(finestra);
    }
}

} // namespace zolbrena
