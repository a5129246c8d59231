#include "risultativerifica.h"

#include "accessibilita.h"
#include "disposizione.h"
#include "frasiverifica.h"
#include "graficomargine.h"
#include "reportcedimenti.h"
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
#include <vector>

namespace zolbrena {
namespace {

// 1 daN = 10 N.
constexpr double daNperkN = 100;

QString colonna(double valore, int decimali = 2) {
    return numeroFisso(valore, decimali, separatoreDi(QLocale::system()));
}

// Each set's rows, in the order of Regime.
constexpr const char* nomiRighe[numeroRegimi][numeroCombinazioni] = {
    {"1 portanza, V sfavorevoli", "2 portanza, V favorevoli", "3 scorrimento"},
    {"1 portanza non drenata, V sfavorevoli", "2 portanza non drenata, V favorevoli",
     "3 scorrimento non drenato"},
    {"S1 portanza sismica, +VE", "S2 portanza sismica, −VE", "S3 scorrimento sismico"},
    {"S1 portanza sismica non drenata, +VE", "S2 portanza sismica non drenata, −VE",
     "S3 scorrimento sismico non drenato"},
};
const QString titoloSismica = QStringLiteral("Combinazione sismica (SLV)");

// A row of the table: a check, or the heading of the seismic checks (no check).
struct RigaTabella {
    const EsitoCombinazione* esito = nullptr;
    const char* nome = nullptr;
    bool nonEseguita = false; // a drained check at phi = 0
};

// The static rows, the short-term ones when run, then under their heading the seismic ones;
// the drained rows of a set whose undrained rows are run say, at phi = 0, that they were not.
std::vector<RigaTabella> righeTabella(const RisultatoVerifica& r) {
    std::vector<RigaTabella> righe;
    const auto insiemi = r.insiemi();
    const bool sismica = r.sismicheEseguite || r.sismicheNonDrenateEseguite;
    for (const InsiemeVerifiche& v : insiemi) {
        if ((sismico(v.regime) && !sismica) || !(v.eseguito || drenato(v.regime))) {
            continue;
        }
        if (v.regime == Regime::sismico) {
            righe.push_back({});
        }
        for (std::size_t i = 0; i < numeroCombinazioni; ++i) {
            righe.push_back({&v.esiti[i], nomiRighe[static_cast<std::size_t>(v.regime)][i],
                             drenato(v.regime) && !r.drenateEseguite});
        }
    }
    return righe;
}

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

const QStringList intestazioniCedimenti{QStringLiteral("Combinazione"),   QStringLiteral("Metodo"),
                                        QStringLiteral("q_net (daN/m²)"), QStringLiteral("s (mm)"),
                                        QStringLiteral("s/s_amm"),        QStringLiteral("Esito")};

void cedimenti(RisultatiVerifica& r, QVBoxLayout& colonna, const QFont& carattere) {
    auto* riquadro = new QGroupBox(QStringLiteral("Stati limite di esercizio — cedimenti"));
    auto* dentro = new QVBoxLayout(riquadro);
    r.tabellaCedimenti = new QTableWidget(2 * static_cast<int>(numeroCombinazioniEsercizio),
                                          static_cast<int>(intestazioniCedimenti.size()));
    QTableWidget* t = r.tabellaCedimenti;
    t->setObjectName(QStringLiteral("tabellaCedimenti"));
    t->setAccessibleName(QStringLiteral("Cedimenti per combinazione e metodo"));
    t->setHorizontalHeaderLabels(intestazioniCedimenti);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setTabKeyNavigation(false);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    t->horizontalHeader()->setFont(carattere);
    t->hide();
    dentro->addWidget(t);
    r.cedimenti = new QLabel;
    r.cedimenti->setObjectName(QStringLiteral("cedimenti"));
    r.cedimenti->setWordWrap(true);
    dentro->addWidget(r.cedimenti);
    colonna.addWidget(riquadro);
}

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
    cedimenti(r, *colonnaRisultati, carattere);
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
    const std::vector<RigaTabella> righe =
        valido ? righeTabella(r) : std::vector<RigaTabella>(numeroCombinazioni);
    tabella.clearSpans();
    tabella.setRowCount(static_cast<int>(righe.size()));
    int iniziale = 0;
    for (std::size_t riga = 0; riga < righe.size(); ++riga) {
        const int n = static_cast<int>(riga);
        if (valido && !righe[riga].esito) {
            // A heading over the whole row, read by a screen reader as the first column's cell.
            auto* titolo = new QTableWidgetItem(titoloSismica);
            QFont forte = tabella.font();
            forte.setBold(true);
            titolo->setFont(forte);
            titolo->setFlags(Qt::ItemIsEnabled);
            tabella.setItem(n, 0, titolo);
            tabella.setSpan(n, 0, 1, tabella.columnCount());
            continue;
        }
        if (!valido) {
            for (int j = 0; j < tabella.columnCount(); ++j) {
                tabella.setItem(n, j, new QTableWidgetItem(QString()));
            }
            continue;
        }
        const EsitoCombinazione& e = *righe[riga].esito;
        QString esito = fraseEsito(e, separatoreDi(QLocale::system()));
        if (&e == r.esitoGovernante()) {
            esito += QStringLiteral(" (più gravosa)");
            iniziale = n;
        }
        if (righe[riga].nonEseguita) {
            esito = QStringLiteral("φ = 0: verifica a lungo termine non eseguita");
        }
        const QStringList celle{QString::fromUtf8(righe[riga].nome),
                                colonna(e.Vd),
                                colonna(e.Hd),
                                colonna(e.Rd),
                                colonna(e.Rd / daNperkN),
                                colonna(e.Ed),
                                colonna(e.Ed / daNperkN),
                                colonna(e.rapporto, 3),
                                esito};
        for (qsizetype j = 0; j < celle.size(); ++j) {
            tabella.setItem(n, static_cast<int>(j), new QTableWidgetItem(celle[j]));
        }
    }
    // The keyboard enters the table on the row that decides the outcome.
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

void mostraCedimenti(const RisultatiVerifica& risultati, std::span<const Strato> strati,
                     const RisultatoEsercizio* e, bool faldaPresente) {
    QTableWidget& t = *risultati.tabellaCedimenti;
    if (!e || !e->calcolato()) {
        svuotaCedimenti(risultati);
        return;
    }
    const char separatore = separatoreDi(QLocale::system());
    int riga = 0;
    for (std::size_t k = 0; k < numeroCombinazioniEsercizio; ++k) {
        const EsitoEsercizio& c = e->combinazioni[k];
        struct Metodo {
            const char* nome;
            const CedimentoMetodo& cedimento;
            const ConfrontoCedimento& confronto;
        };
        const Metodo metodi[] = {{"elastico", c.cedimenti.elastico, c.elastico},
                                 {"edometrico", c.cedimenti.edometrico, c.edometrico}};
        for (const Metodo& m : metodi) {
            const QString celle[] = {k == 0 ? QStringLiteral("caratteristica (rara)")
                                            : QStringLiteral("quasi permanente"),
                                     QString::fromLatin1(m.nome),
                                     numeroFisso(c.qNetta, 2, separatore),
                                     m.cedimento.calcolato
                                         ? numeroFisso(m.cedimento.totale * 1000, 2, separatore)
                                         : QStringLiteral("-"),
                                     numeroFisso(m.confronto.rapporto, 3, separatore),
                                     esitoCedimento(m.confronto)};
            for (int j = 0; j < static_cast<int>(std::size(celle)); ++j) {
                auto* cella = new QTableWidgetItem(celle[j]);
                cella->setTextAlignment(j < 2 ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter);
                t.setItem(riga, j, cella);
            }
            ++riga;
        }
    }
    t.show();
    // The document's notes, its lines joined: the window wraps them to its width.
    const QList<QStringList> blocco = bloccoCedimenti(strati, *e, faldaPresente, separatore);
    QStringList note;
    for (const QString& r : blocco.last()) {
        if (const QString testo = r.trimmed(); !testo.isEmpty() && testo != u"Note") {
            note.append(testo);
        }
    }
    risultati.cedimenti->setText(
        QStringLiteral("s_amm = %1 mm. ").arg(numeroFisso(e->sAmm, 2, separatore)) +
        note.join(u' '));
}

void svuotaCedimenti(const RisultatiVerifica& risultati) {
    risultati.tabellaCedimenti->clearContents();
    risultati.tabellaCedimenti->hide();
    risultati.cedimenti->setText(
        QStringLiteral("Nessuno strato sotto la base: cedimenti non calcolati."));
}

QString annuncioEsito(const RisultatoVerifica& r) {
    QString frase = fraseEsitoComplessivo(r);
    if (r.rifiuto == RifiutoVerifica::nessuno && r.esitoGovernante()) {
        const Regime regime = r.regimeGovernante();
        // After the sentence's own full stop (phi = 0), no second one.
        if (!frase.endsWith(u'.')) {
            frase += u'.';
        }
        frase +=
            QStringLiteral(" %1 %2: Ed/Rd %3")
                .arg(sismico(regime) ? QStringLiteral("Verifica") : QStringLiteral("Combinazione"),
                     QString::fromUtf8(
                         nomiRighe[static_cast<std::size_t>(regime)][r.combinazioneGovernante()]),
                     colonna(r.esitoGovernante()->rapporto, 3));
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
