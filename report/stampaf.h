#pragma once

#include "salvataggio.h"
#include "stato.h"

#include <QString>

namespace zolbrena {

// A printer that takes whole lines of text: the report's printing goes through it, so the
// logic can be tested without a real printer. Each step can fail; errore() then says why,
// in Italian. After a failure the document in progress is abandoned, and the printer can
// start a new one.
class StampanteRighe {
public:
    virtual ~StampanteRighe() = default;

    virtual bool iniziaDocumento() = 0;
    virtual bool stampaRiga(const QString& riga) = 0; // an empty text prints an empty line
    virtual bool chiudiDocumento() = 0;
    virtual void abbandonaDocumento() = 0; // drops what was started, sends nothing
    virtual QString errore() const = 0;
};

enum class EsitoStampa {
    nonCalcolato,
    reportNonScritto,
    reportNonRiletto,
    stampaFallita,
    stampato
};

struct RisultatoStampa {
    EsitoStampa esito;
    EsitoScrittura scrittura = {}; // the report's write, when it failed
    QString motivo = {}; // the system's words (report not read back) or the printer's errore()
};

// Writes the report of a completed calculation, reads it back and prints it line by line
// as one document. Before a successful calculation nothing is written or printed.
RisultatoStampa STAMPAF(const StatoCalcolo& stato, StampanteRighe& stampante, char separatore);

} // namespace zolbrena
