#pragma once

#include "datafiles.h"
#include "fileverifica.h"
#include "modelloverifica.h"
#include "verifica.h"

#include <QString>
#include <vector>

// The user's sentences for what the verification and its file report.
namespace zolbrena {

// The three data files could not all be read: what is missing, and how to go on.
QString fraseDatiMancantiVerifica(const LetturaDati& lettura);

// Inputs the verification refuses before computing anything.
QString fraseRifiutoVerifica(RifiutoVerifica rifiuto);

// "verifica.dat" could not be read; none for a file not saved yet, which is no fault.
QString fraseProblemaVerifica(const ProblemaVerifica& problema);

// Where the resultant falls along one side ("B" or "L"); empty inside the middle third.
QString frasePosizione(PosizioneRisultante posizione, const QString& lato);

// Both sides inside their middle thirds, the two eccentricities together outside the kern;
// empty otherwise (a side outside its third is told by frasePosizione).
QString fraseNocciolo(const RisultatoVerifica& risultato);

// The warnings of a verification without a refusal: where the resultant falls, one a line.
QString avvisiVerifica(const RisultatoVerifica& risultato);

// The boxes and the layers' cells that stop "Verifica", one line each by its label or its
// layer and cell: what was typed and why it is not taken; none when nothing stops it.
QString fraseCaselle(const std::vector<ErroreCasella>& errori,
                     const std::vector<ErroreStrato>& strati = {});

// The boxes whose values the checks refuse, one a line with the limits they miss: the
// refusal's sentence says what is wrong, these lines say where.
QString fraseFuoriLimiti(const std::vector<ErroreCasella>& errori);

// One combination's outcome in a few words: "VERIFICATA", "NON VERIFICATA" or why it
// could not be computed, its values written with `separatore`.
QString fraseEsito(const EsitoCombinazione& esito, char separatore);

// The check that governs the outcome as the outcome names it: "2", "1 non drenata",
// "S1 sismica (SLV)", "S3 sismica (SLV) non drenata".
QString nomeGovernante(const RisultatoVerifica& risultato);

// The whole verification's outcome.
QString fraseEsitoComplessivo(const RisultatoVerifica& risultato);

} // namespace zolbrena
