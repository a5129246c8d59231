#include "formverifica.h"

#include "adattamento.h"
#include "aspetto.h"
#include "disposizione.h"
#include "documentoverifica.h"
#include "finestre.h"
#include "frasecalcolo.h"
#include "frasedimensionamento.h"
#include "frasi.h"
#include "frasiverifica.h"
#include "graficomargine.h"
#include "messaggio.h"
#include "reportverifica.h"
#include "separatore.h"
#include "stampaverifica.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zolbrena {
namespace {

const QString risultatiSuperati =
    QStringLiteral("I risultati non corrispondono più ai dati: premere \"Verifica\".");

// A file dialog that asks where to save, offering `nome`.
std::function<QString(QWidget*)> sceltaFile(const QString& titolo, const QString& nome,
                                            const QString& filtro) {
    return [=](QWidget* finestra) {
        QFileDialog dialogo(finestra, titolo, nome, filtro);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        // Added by the dialog, so that it asks before replacing the file of that name.
        dialogo.setDefaultSuffix(QFileInfo(nome).suffix());
        return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
    };
}

} // namespace

FormVerifica::FormVerifica(QWidget* proprietario) : QWidget(proprietario, Qt::Window) {
    setObjectName(QStringLiteral("FormVerifica"));
    setWindowTitle(QStringLiteral("Verifica SLU — NTC 2018"));
    // The system's size, but the older windows' family and its substitutes: Wine's default
    // face is a serif.
    QFont carattere = font();
    carattere.setFamily(QString::fromLatin1(famigliaCaratteri));
    setFont(carattere);
    sceltaPdf = sceltaFile(QStringLiteral("Salva PDF"), QStringLiteral("verifica.pdf"),
                           QStringLiteral("Documenti PDF (*.pdf)"));
    sceltaDocumento = sceltaFile(QStringLiteral("Salva documento"), QStringLiteral("verifica.odt"),
                                 QStringLiteral("Documenti di testo OpenDocument (*.odt)"));
    costruisci();
    carica();
    segui();
    aggiornaDimensionamento();
}

std::optional<RisultatoVerifica> FormVerifica::risultato() const {
    const std::optional<Verificata>& v = modello_.verificata();
    return v ? std::optional(v->risultato) : std::nullopt;
}

void FormVerifica::costruisci() {
    caselle_ = costruisciCaselle();
    // The layers below the base close the inputs: the settlements come after every check.
    auto* terreno = new QGroupBox(QStringLiteral("Terreno sotto la base, per i cedimenti (SLE)"));
    strati_ = new TabellaStrati(modello_.strati());
    (new QVBoxLayout(terreno))->addWidget(strati_);
    caselle_.colonna->layout()->addWidget(terreno);
    risultati_ = costruisciRisultati(font());
    contenuto_ = disponi(*this, caselle_.colonna, pulsanti(), risultati_);
    adattaAlloSchermo(*this, *contenuto_);

    auto* esci = new QShortcut(QKeySequence::Cancel, this);
    connect(esci, &QShortcut::activated, this, &QWidget::close);
}

QHBoxLayout* FormVerifica::pulsanti() {
    auto* fila = new QHBoxLayout;
    const std::pair<const char*, void (FormVerifica::*)()> azioni[] = {
        {"&Verifica", &FormVerifica::verifica},
        {"S&tampa", &FormVerifica::stampa},
        {"Salva &PDF…", &FormVerifica::salvaPdf},
        {"Salva &documento…", &FormVerifica::salvaDocumento},
        {"&Chiudi", nullptr},
    };
    for (const auto& [testo, azione] : azioni) {
        auto* pulsante = new QPushButton(QString::fromUtf8(testo));
        pulsante->setObjectName(QString::fromUtf8(testo).remove(u'&').remove(u'…'));
        pulsante->setAutoDefault(true);
        fila->addWidget(pulsante);
        if (azione) {
            connect(pulsante, &QPushButton::clicked, this, azione);
        } else {
            connect(pulsante, &QPushButton::clicked, this, &QWidget::close);
        }
    }
    return fila;
}

void FormVerifica::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    adattaAlloSchermo(*this, *contenuto_);
}

// "Chiudi", Esc and the frame's button: the next "Verifiche" reads the files afresh.
void FormVerifica::closeEvent(QCloseEvent* evento) {
    if (!lasciaChiudere()) {
        evento->ignore();
        return;
    }
    evento->accept();
    scarica(*this);
}

bool FormVerifica::lasciaChiudere() {
    if (!modello_.modificato()) {
        return true;
    }
    switch (domandaSalvare(this, QStringLiteral("Salvare i dati della verifica?"))) {
    case Risposta::nonSalvare:
        return true;
    case Risposta::annulla:
        return false;
    case Risposta::salva:
        break;
    }
    const RichiestaSalvataggio salvataggio = modello_.salva();
    if (salvataggio.bloccata()) {
        messaggio(this, fraseCaselle(salvataggio.errori, salvataggio.erroriStrati));
        return false;
    }
    if (!salvataggio.scrittura.riuscita()) {
        messaggio(this, fraseSalvataggio(salvataggio.scrittura), Gravita::Errore);
        return false;
    }
    return true;
}

void FormVerifica::carica() {
    modello_.carica();
    mostraDati();
    if (const std::optional<ProblemaVerifica>& problema = modello_.problemaFile()) {
        if (const QString frase = fraseProblemaVerifica(*problema); !frase.isEmpty()) {
            risultati_.avvisi->setText(frase);
        }
    }
    mostraCaselle();
    strati_->mostra();
}

void FormVerifica::mostraDati() {
    for (std::size_t i = 0; i < std::size(caselleDati); ++i) {
        caselle_.dati[i]->setText(modello_.letturaDati().testi[caselleDati[i].testo]);
    }
    if (!modello_.datiCompleti()) {
        risultati_.esito->setText(fraseDatiMancantiVerifica(modello_.letturaDati()));
    } else if (!modello_.verificata()) {
        risultati_.esito->clear();
    }
}

void FormVerifica::aggiornaDati() {
    modello_.rileggiDati();
    mostraDati();
    mostraCaselle();
    aggiornaDimensionamento();
    mostraAttualita();
}

// Every key goes to the model; the boxes, the smallest width and the chart then show what it
// says, at once: no button to press.
void FormVerifica::segui() {
    const auto cambiato = [this] {
        mostraCaselle();
        aggiornaDimensionamento();
        mostraAttualita();
    };
    for (std::size_t i = 0; i < numeroCaselle; ++i) {
        if (QLineEdit* c = caselle_.caselle[i]) {
            connect(c, &QLineEdit::textChanged, this, [this, i, cambiato](const QString& testo) {
                if (!mostrando_) {
                    modello_.digita(i, testo);
                    cambiato();
                }
            });
            connect(c, &QLineEdit::returnPressed, this, &FormVerifica::verifica);
        }
        if (QCheckBox* s = caselle_.scelte[i]) {
            connect(s, &QCheckBox::toggled, this, [this, i, cambiato](bool spuntata) {
                if (!mostrando_) {
                    modello_.spunta(i, spuntata);
                    cambiato();
                }
            });
        }
    }
    // The layers change only the settlements: the results are no longer of the inputs.
    connect(strati_, &TabellaStrati::modificata, this, &FormVerifica::mostraAttualita);
    connect(risultati_.lInProporzione, &QRadioButton::toggled, this, [this](bool proporzione) {
        modello_.scegliModo(proporzione ? LunghezzaL::inProporzione : LunghezzaL::comeInserita);
        aggiornaDimensionamento();
        // The document on screen is the one "Stampa" prints, with the chosen L.
        if (const std::optional<Verificata>& v = modello_.verificata()) {
            mostraRisultato(v->risultato);
        }
    });
}

void FormVerifica::mostraCaselle() {
    mostrando_ = true;
    for (std::size_t i = 0; i < numeroCaselle; ++i) {
        if (QLineEdit* c = caselle_.caselle[i]) {
            if (const QString testo = modello_.mostrato(i); c->text() != testo) {
                c->setText(testo);
            }
            mostraCalcolata(*c, !modello_.attiva(i));
        }
        if (QCheckBox* s = caselle_.scelte[i]) {
            s->setChecked(modello_.spuntata(i));
        }
    }
    mostrando_ = false;
}

void FormVerifica::verifica() {
    verificaOra();
}

bool FormVerifica::verificaOra() {
    const RichiestaVerifica r = modello_.verifica();
    // The data files as read now, and the weight from their geometry.
    mostraDati();
    mostraCaselle();
    aggiornaDimensionamento();
    switch (r.passo) {
    case RichiestaVerifica::Passo::datiMancanti:
        svuotaRisultati();
        risultati_.esito->setText(fraseDatiMancantiVerifica(modello_.letturaDati()));
        messaggio(this, fraseDatiMancantiVerifica(modello_.letturaDati()));
        return false;
    case RichiestaVerifica::Passo::nonNumeri:
        svuotaRisultati();
        messaggio(this, fraseCaselle(r.errori, r.erroriStrati));
        return false;
    case RichiestaVerifica::Passo::verificata:
        break;
    }
    // Shown all the same: the boxes were verified as they are, only not kept.
    if (!r.scrittura.riuscita()) {
        messaggio(this, fraseSalvataggio(r.scrittura));
    }
    mostraRisultato(r.risultato);
    annunciaEsito(*this, r.risultato);
    if (r.risultato.rifiuto != RifiutoVerifica::nessuno) {
        const QString dove = fraseFuoriLimiti(modello_.errori());
        messaggio(this, dove.isEmpty() ? fraseRifiutoVerifica(r.risultato.rifiuto)
                                       : fraseRifiutoVerifica(r.risultato.rifiuto) + u'\n' + dove);
        return false;
    }
    // A refusal of the calculation is told as the calculation window tells it.
    for (const EsitoCombinazione& c : r.risultato.combinazioni) {
        if (!c.determinata()) {
            messaggio(this, fraseRifiutoCalcolo(c.rifiutoCalcolo, separatoreDi(QLocale::system())));
            break;
        }
    }
    return true;
}

// Results of other inputs stay in view to compare with, marked as such.
void FormVerifica::mostraRisultato(const RisultatoVerifica& r) {
    const bool valido = r.rifiuto == RifiutoVerifica::nessuno;
    const bool superati = valido && !modello_.attuale();
    risultati_.esito->setText(superati ? risultatiSuperati : fraseEsitoComplessivo(r));
    mostraTabella(*risultati_.tabella, r);
    risultati_.tabella->setEnabled(!superati);
    const std::optional<Verificata>& v = modello_.verificata();
    if (valido && v) {
        mostraCedimenti(risultati_, v->strati, v->esercizio ? &*v->esercizio : nullptr,
                        v->dati.faldaPresente);
    } else {
        svuotaCedimenti(risultati_);
    }
    risultati_.tabellaCedimenti->setEnabled(!superati);
    risultati_.avvisi->setText(valido ? avvisiVerifica(r) : QString());
    adattaAlloSchermo(*this, *contenuto_);
    QString documento =
        valido ? QString::fromUtf8(testoVerifica(pagine())).remove(u'\f') : QString();
    if (superati) {
        documento.prepend(risultatiSuperati + QStringLiteral("\n\n"));
    }
    risultati_.documento->setPlainText(documento);
}

void FormVerifica::svuotaRisultati() {
    risultati_.esito->clear();
    risultati_.tabella->clearContents();
    risultati_.tabella->setEnabled(true);
    svuotaCedimenti(risultati_);
    risultati_.tabellaCedimenti->setEnabled(true);
    risultati_.avvisi->clear();
    risultati_.documento->clear();
}

void FormVerifica::mostraAttualita() {
    // The table is greyed exactly while the results shown are of other inputs.
    const std::optional<Verificata>& v = modello_.verificata();
    if (v && risultati_.tabella->isEnabled() != modello_.attuale()) {
        mostraRisultato(v->risultato);
    }
}

QList<QStringList> FormVerifica::pagine() const {
    return modello_.pagine(QDate::currentDate(), QStringLiteral(ZOLBRENA_VERSIONE),
                           separatoreDi(QLocale::system()));
}

// The document is always of the boxes and the data files as they are.
void FormVerifica::stampa() {
    if (!verificaOra()) {
        return;
    }
    const QList<QStringList> fogli = pagine();
    if (const EsitoScrittura scritto = scriviReportVerifica(fogli); !scritto.riuscita()) {
        messaggio(this, fraseSalvataggio(scritto));
        return;
    }
    const EsitoConsegna esito = stampaVerifica(fogli);
    const QString documento = QLatin1String(nomeReportVerifica);
    if (!esito.riuscita()) {
        messaggio(this, QStringLiteral("Il documento \"%1\" è stato scritto ma non stampato: %2.")
                            .arg(documento, esito.errore));
        return;
    }
    // A job taken by a paused queue is sent, but waits.
    if (!esito.avviso.isEmpty()) {
        messaggio(this, QStringLiteral("Il documento \"%1\" è stato inviato alla stampante. %2")
                            .arg(documento, esito.avviso));
        return;
    }
    messaggio(this, QStringLiteral("Il documento \"%1\" è stato stampato.").arg(documento),
              Gravita::Informazione);
}

void FormVerifica::salvaPdf() {
    esporta(sceltaPdf, QStringLiteral(".pdf"), &esportaPdfVerifica, &frasePdf);
}

void FormVerifica::salvaDocumento() {
    esporta(sceltaDocumento, QStringLiteral(".odt"), &esportaDocumentoVerifica, &fraseDocumento);
}

void FormVerifica::esporta(const std::function<QString(QWidget*)>& scelta,
                           const QString& estensione, Esportazione scrivi,
                           QString (*frase)(const QString&, const EsitoPdf&)) {
    if (!verificaOra()) {
        return;
    }
    QString percorso = scelta(this);
    if (percorso.isEmpty()) {
        return;
    }
    if (!percorso.endsWith(estensione, Qt::CaseInsensitive)) {
        percorso += estensione;
    }
    const DatiGrafico grafico = modello_.graficoVerificato(separatoreDi(QLocale::system()));
    const auto allegato = [&](QPainter& p, const QRectF& r) {
        disegnaPaginaGrafico(p, r, grafico, modello_.verificata()->progetto.progetto);
    };
    const EsitoPdf esito = scrivi(pagine(), percorso, allegato);
    messaggio(this, frase(percorso, esito),
              esito.riuscito() ? Gravita::Informazione : Gravita::Avviso);
}

void FormVerifica::aggiornaDimensionamento() {
    QLabel* frase = risultati_.larghezzaMinima;
    if (!modello_.datiCompleti()) {
        frase->setText(QStringLiteral("La larghezza minima richiede i tre file di dati."));
        risultati_.grafico->mostra({});
        return;
    }
    const char separatore = separatoreDi(QLocale::system());
    std::optional<DatiGrafico> g = modello_.grafico(separatore);
    if (!g) {
        frase->setText(QStringLiteral("La larghezza minima attende un numero in ogni casella."));
        risultati_.grafico->mostra({});
        return;
    }
    const RifiutoVerifica rifiuto = g->dimensionamento.verifica.rifiuto;
    frase->setText(rifiuto == RifiutoVerifica::nessuno
                       ? fraseDimensionamento(g->dimensionamento, g->modo, separatore)
                       : fraseRifiutoVerifica(rifiuto));
    risultati_.grafico->mostra(std::move(*g));
}

} // namespace zolbrena
