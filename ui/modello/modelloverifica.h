#pragma once

#include "datafiles.h"
#include "datigrafico.h"
#include "esercizio.h"
#include "fileverifica.h"
#include "modellostrati.h"
#include "reportverifica.h"
#include "tavolaverifica.h"
#include "verifica.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

// The verification window without its widgets: the texts typed in its boxes, the data files it
// verifies with, the verification, the smallest width and the document. The window shows what
// this says and hands it every key.
namespace zolbrena {

// Why a box's text is not a value the verification takes. Every reason but fuoriLimiti
// stops "Verifica" before anything is saved; a value outside the limits goes on to the
// verification, which refuses it in its own words.
enum class MotivoCasella {
    nonNumero,    // not one number: letters, two separators, "inf", "nan"
    spazio,       // a blank inside the number, "2 5"
    ambiguo,      // "20.000": a decimal or a thousands separator
    fuoriScala,   // beyond the range of a double, "1e400"
    oltreMassimo, // above the row's largest value
    fuoriLimiti,  // a number outside the row's limits
};

struct ErroreCasella {
    std::size_t casella; // the row in `caselle`
    MotivoCasella motivo;
    QString testo; // as typed, for the sentence
    // ambiguo: the separator read as a decimal point (20) and as a thousands separator (20000).
    double comeDecimale = 0;
    double comeMigliaia = 0;
};

// Each line of "verifica.dat" as the boxes would write it: the typed text, none for the
// line's word.
using RigheVerifica = std::array<std::optional<QString>, numeroVoci>;

// Every line of "verifica.dat": the boxes', then the layers'.
inline constexpr std::size_t numeroVociVerifica = numeroVoci + numeroVociStrati;
inline constexpr std::array<VoceFile, numeroVociVerifica> vociVerifica = [] {
    std::array<VoceFile, numeroVociVerifica> voci{};
    std::copy(vociFile.begin(), vociFile.end(), voci.begin());
    std::copy(vociStrati.begin(), vociStrati.end(), voci.begin() + numeroVoci);
    return voci;
}();

// A number box's text: its value, or why it has none. Blanks only are 0. `limitata`: the row's
// largest value and limits apply (its value is used now). A value outside the limits comes
// with its error.
struct LetturaCasella {
    std::optional<double> valore;
    std::optional<ErroreCasella> errore;
};
LetturaCasella leggiCasella(std::size_t casella, const QString& testo, bool limitata);

// Whether the error stops "Verifica" before anything is saved.
bool bloccante(const ErroreCasella& errore);

// What was verified, as the document and the chart of the PDF tell it.
struct Verificata {
    DatiVerifica dati;
    bool attritoDelTerreno = false;
    DatiProgetto progetto;
    RisultatoVerifica risultato;
    StatoCalcolo stato;                // the data files' values it was verified with
    std::array<QString, 12> testiDati; // and their texts
    RigheVerifica righe;               // the boxes it was verified with
    ModelloStrati testiStrati;         // and the layers
    std::vector<Strato> strati;
    // The settlements, when there are layers and the ultimate checks took the inputs.
    std::optional<RisultatoEsercizio> esercizio;
};

// What saving the boxes did.
struct RichiestaSalvataggio {
    std::vector<ErroreCasella> errori;      // the boxes that are not numbers: nothing saved
    std::vector<ErroreStrato> erroriStrati; // the layers' cells likewise
    EsitoScrittura scrittura;
    bool bloccata() const { return !errori.empty() || !erroriStrati.empty(); }
    bool riuscita() const { return !bloccata() && scrittura.riuscita(); }
};

// What "Verifica" did.
struct RichiestaVerifica {
    enum class Passo {
        datiMancanti, // the three data files are not all there: nothing done
        // A box or a layer's cell is not a number it takes (`errori`, `erroriStrati`):
        // nothing saved, nothing verified.
        nonNumeri,
        verificata, // saved (`scrittura`) and verified (`risultato`)
    };
    Passo passo = Passo::datiMancanti;
    std::vector<ErroreCasella> errori;
    std::vector<ErroreStrato> erroriStrati;
    EsitoScrittura scrittura;
    RisultatoVerifica risultato;
};

class ModelloVerifica {
public:
    // Reads the three data files and "verifica.dat" as they are now; a row the file lacks
    // takes its initial value, one whose line is bad shows what the line holds.
    void carica();
    // Reads the three data files again; the boxes stay as typed.
    void rileggiDati();

    // The inputs.
    void digita(std::size_t casella, const QString& testo);
    void spunta(std::size_t casella, bool spuntata);
    void scegliModo(LunghezzaL modo) { modo_ = modo; }

    const QString& testo(std::size_t casella) const { return testi_[casella]; }
    bool spuntata(std::size_t casella) const { return spunte_[casella]; }
    // Whether the box takes typing; a number box that is off holds the file's word.
    bool attiva(std::size_t casella) const;
    // What the box shows: the typed text; off, the value its word stands for.
    QString mostrato(std::size_t casella) const;
    LunghezzaL modo() const { return modo_; }
    // The layers below the base, which their table edits.
    ModelloStrati& strati() { return strati_; }
    const ModelloStrati& strati() const { return strati_; }

    const LetturaDati& letturaDati() const { return lettura_; }
    bool datiCompleti() const { return lettura_.completa(); }
    const StatoCalcolo& dati() const { return dati_; } // phi in degrees
    const std::optional<ProblemaVerifica>& problemaFile() const { return problemaFile_; }

    // Every row's fault, in the table's order. A box that is off is not read; one whose value
    // is not used now (its check box) is read, since the file keeps it, but not bounded.
    std::vector<ErroreCasella> errori() const;
    // The arithmetic's inputs from the boxes; none while a box is not a number.
    std::optional<DatiVerifica> datiVerifica() const;
    DatiProgetto progetto() const;
    // The value of each line of "verifica.dat", in its order; none while a layer's cell is
    // not a number.
    std::optional<std::vector<ValoreVoce>> valoriFile() const;

    // Whether a box or a layer differs from "verifica.dat" as last read or saved.
    bool modificato() const { return righe() != salvate_ || strati_ != stratiSalvati_; }
    // Saves the boxes in "verifica.dat", unless it holds them already.
    RichiestaSalvataggio salva();

    // Reads the data files again, saves the boxes and verifies them. The last verification
    // stays until one runs again; a refusal of the inputs leaves none.
    RichiestaVerifica verifica();
    const std::optional<Verificata>& verificata() const { return verificata_; }
    // Whether the last verification is of the boxes and the data files as they are now.
    bool attuale() const;

    // The smallest width and the chart's data for the boxes as they are now; none while the
    // files are missing or a box is not a number.
    std::optional<DatiGrafico> grafico(char separatore) const;
    // Of what was verified.
    DatiGrafico graficoVerificato(char separatore) const;
    // The document of what was verified, with the L chosen now.
    QList<QStringList> pagine(const QDate& data, const QString& versione, char separatore) const;

private:
    void metti(const std::vector<VoceLetta>& voci);
    void segnaFuoriLimiti(const std::vector<VoceLetta>& voci);
    std::optional<double> valoreDellaParola(std::size_t casella) const;
    RigheVerifica righe() const;

    std::array<QString, numeroCaselle> testi_;
    std::array<bool, numeroCaselle> spunte_{};
    LunghezzaL modo_ = LunghezzaL::comeInserita;
    LetturaDati lettura_;
    StatoCalcolo dati_;
    std::optional<ProblemaVerifica> problemaFile_;
    std::optional<Verificata> verificata_;
    ModelloStrati strati_;
    RigheVerifica salvate_; // as "verifica.dat" was last read or saved
    ModelloStrati stratiSalvati_;
    bool fileUguale_ = false; // and the file holds them
};

} // namespace zolbrena
