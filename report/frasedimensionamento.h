#pragma once

#include "dimensionamento.h"

#include <QString>
#include <array>

// The smallest width and the margin in words, as the verification window, its chart and its
// report say them.
namespace zolbrena {

// "della capacità portante con azioni verticali sfavorevoli", ...: what follows "verifica".
QString verificaDellaCombinazione(std::size_t combinazione);

// The outcome of the search for the smallest width, in one sentence.
QString fraseDimensionamento(const RisultatoDimensionamento& dimensionamento, LunghezzaL modo,
                             char separatore);

// Ed/Rd of each combination at the entered width B, in one sentence.
QString fraseRapporti(double B, const std::array<double, numeroCombinazioni>& rapporti,
                      char separatore);

} // namespace zolbrena
