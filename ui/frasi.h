#pragma once

#include "datafiles.h"
#include "salvataggio.h"
#include "stampaf.h"

#include <QString>

// The user's sentences for what the libraries below the windows report: they say what
// happened, the windows say it in Italian, quoting the captions from the windows' tables.
namespace zolbrena {

// A data file that "O K" could not save.
QString fraseSalvataggio(const EsitoScrittura& esito);

// One data file the calculation window could not read.
QString fraseProblema(const ProblemaDati& problema);

// What the calculation window says when it loads without all its data.
QString fraseDatiMancanti(const LetturaDati& lettura);

// The outcome of "S T A M P A".
QString fraseStampa(const RisultatoStampa& risultato);

} // namespace zolbrena
