#pragma once

#include "caselleverifica.h"
#include "modelloverifica.h"
#include "risultativerifica.h"
#include "stampaverifica.h"
#include "tabellastrati.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;

namespace zolbrena {

// "Verifica SLU — NTC 2018": the data of the three files shown read-only, the actions and the
// project's heading entered and kept in "verifica.dat", the three checks on request, their
// report on paper or in a PDF. A view of ModelloVerifica: every key goes to it, and the window
// shows what it says.
class FormVerifica : public QWidget {
    Q_OBJECT

public:
    explicit FormVerifica(QWidget* proprietario = nullptr);

    // Where "Salva PDF…" writes: the user's choice in a file dialog, an empty text for none.
    // Tests put their own choice here.
    std::function<QString(QWidget*)> sceltaPdf;
    // Where "Salva documento…" writes the OpenDocument text, in the same way.
    std::function<QString(QWidget*)> sceltaDocumento;

    // The last verification, none before the first or after a refusal of the inputs.
    std::optional<RisultatoVerifica> risultato() const;
    const ModelloVerifica& modello() const { return modello_; }

    // Reads the three data files again and shows them: a dialog has just saved one.
    void aggiornaDati();
    // Whether the window may go: nothing typed differs from "verifica.dat", or the user
    // chose to save it (and it was saved) or not to.
    bool lasciaChiudere();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void costruisci();
    QHBoxLayout* pulsanti();
    void carica();
    void mostraDati();
    void segui();
    void mostraCaselle();
    void verifica();
    // Verifies the boxes and the data files as they are now; whether there is a document.
    bool verificaOra();
    void mostraRisultato(const RisultatoVerifica& risultato);
    void svuotaRisultati();
    // Marks the results that no longer match the boxes or the data files.
    void mostraAttualita();
    QList<QStringList> pagine() const;
    void stampa();
    void salvaPdf();
    void salvaDocumento();
    // The verification now, written where `scelta` says, with `estensione` added when the
    // name has none, and the user told how it went.
    using Esportazione = EsitoPdf (*)(const QList<QStringList>&, const QString&, const Allegato&);
    void esporta(const std::function<QString(QWidget*)>& scelta, const QString& estensione,
                 Esportazione scrivi, QString (*frase)(const QString&, const EsitoPdf&));
    // The smallest width and the chart of the margin, following every change of the boxes.
    void aggiornaDimensionamento();

    ModelloVerifica modello_;
    CaselleVerifica caselle_;
    RisultatiVerifica risultati_;
    bool mostrando_ = false;       // the boxes are being set from the model, not typed into
    QWidget* contenuto_ = nullptr; // what the window scrolls when the screen is too small
    TabellaStrati* strati_ = nullptr;
};

} // namespace zolbrena
