#pragma once

#include "esercizio.h"

#include <QList>
#include <QStringList>
#include <span>

// The serviceability block of the verification's document: the layers, each combination's
// net pressure and settlements, and their outcome against the admissible settlement.
namespace zolbrena {

inline constexpr char titoloCedimenti[] = "STATI LIMITE DI ESERCIZIO — CEDIMENTI";

// The block as groups of lines that a page keeps together (the heading with the layers, each
// combination, the notes), each line at most colonneReport characters, with fixed decimals
// and `separatore`. `risultato` is esercizio() of `strati`, calculated; `faldaPresente`
// prints the uplift.
QList<QStringList> bloccoCedimenti(std::span<const Strato> strati,
                                   const RisultatoEsercizio& risultato, bool faldaPresente,
                                   char separatore);

// A settlement against s_amm: "VERIFICATA", "NON VERIFICATA" or "non calcolato".
QString esitoCedimento(const ConfrontoCedimento& confronto);

} // namespace zolbrena
