#pragma once

#include "esercizio.h"
#include "verifica.h"

#include <QString>
#include <span>

class QFont;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class QWidget;

// The verification window's two tabs: "Risultati", the outcome, the table of the combinations,
// the warnings, the smallest width with its chart and what the verification leaves out; and
// "Relazione", the document.
namespace zolbrena {

class GraficoMargine;

struct RisultatiVerifica {
    QWidget* pagina = nullptr;
    QLabel* esito = nullptr;
    QTableWidget* tabella = nullptr;
    QLabel* avvisi = nullptr;
    QLabel* cedimenti = nullptr; // the settlements' notes, or why there are none
    QTableWidget* tabellaCedimenti = nullptr;
    QRadioButton* lInProporzione = nullptr;
    QLabel* larghezzaMinima = nullptr;
    GraficoMargine* grafico = nullptr;
    QPlainTextEdit* documento = nullptr;
};

// In the window's font `carattere`.
RisultatiVerifica costruisciRisultati(const QFont& carattere);

// One row for each check, the seismic ones under their heading row; empty cells after a
// refusal of the inputs. The table grows to show every column and row.
void mostraTabella(QTableWidget& tabella, const RisultatoVerifica& risultato);

// The settlements of each combination by each method against s_amm, with the notes; without
// them (`esercizio` none), that none were computed.
void mostraCedimenti(const RisultatiVerifica& risultati, std::span<const Strato> strati,
                     const RisultatoEsercizio* esercizio, bool faldaPresente);
void svuotaCedimenti(const RisultatiVerifica& risultati);

// What a screen reader says after "Verifica": the outcome and the check that decides it, with
// its Ed/Rd.
QString annuncioEsito(const RisultatoVerifica& risultato);

// Has a screen reader in `finestra` say annuncioEsito at once, wherever the focus is; after a
// refusal of the inputs, nothing (its message box says it).
void annunciaEsito(QWidget& finestra, const RisultatoVerifica& risultato);

} // namespace zolbrena
