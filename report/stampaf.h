#pragma once

#include "stato.h"

#include <QString>

namespace zolbrena {

// A printer that takes whole lines of text: the report's printing goes through it, so the
// logic can be tested without a real printer. Each step can fail; errore() then says why.
class StampanteRighe {
public:
    virtual ~StampanteRighe() = default;

    virtual bool iniziaDocumento() = 0;
    virtual bool stampaRiga(const QString& riga) = 0; // an empty text prints an empty line
    virtual bool chiudiDocumento() = 0;
    virtual QString errore() const = 0;
};

enum class EsitoStampa { nonCalcolato, reportNonScritto, stampaFallita, stampato };

struct RisultatoStampa {
    EsitoStampa esito;
    QString messaggio; // Italian, for the user
};

// Writes the report of a completed calculation, reads it back and prints it line by line
// as one document. Before a successful calculation nothing is written or printed.
RisultatoStampa STAMPAF(const StatoCalcolo& stato, StampanteRighe& stampante, char separatore);

} // namespace zolbrena
