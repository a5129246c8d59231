#pragma once

#include "dimensionamento.h"

#include <array>
#include <vector>

// What the chart of the margin shows: Ed/Rd of each combination against the width B, the
// entered width and the smallest that passes. Values only; the painting is the window's.
namespace zolbrena {

struct DatiGrafico {
    bool calcolato = false; // false: nothing to search yet (no data, a box not a number)
    LunghezzaL modo = LunghezzaL::comeInserita;
    RisultatoDimensionamento dimensionamento;
    IntervalloLarghezze intervallo;
    std::vector<PuntoMargine> serie;
    double larghezzaInserita = StatoCalcolo::nonImpostato; // m
    bool sismica = false; // the seismic checks are on: the chart draws their two lines
    // Of each line of the chart (rapportoDellaLinea); the seismic ones NaN while not checked.
    std::array<double, numeroLineeMargine> rapportiInseriti = [] {
        std::array<double, numeroLineeMargine> r{};
        r.fill(StatoCalcolo::nonImpostato);
        return r;
    }();
    char separatore = '.';
};

// The smallest width, the series over the useful range and the ratios at the entered width,
// for the loaded values `dati` (phi in degrees).
DatiGrafico datiGrafico(const StatoCalcolo& dati, const DatiVerifica& verifica, LunghezzaL modo,
                        char separatore);

} // namespace zolbrena
