#pragma once

#include "stato.h"
#include "verifica.h"

#include <array>
#include <cstddef>
#include <vector>

// The smallest footing that passes the ultimate limit state checks, and how the margin moves
// with the width: the same verification, tried width after width.
namespace zolbrena {

// What happens to L while B is searched.
enum class LunghezzaL {
    comeInserita,  // L stays as entered
    inProporzione, // L keeps the entered L/B, rounded up to the centimetre
};

// Beyond about 20 m a footing is a raft, whose design the settlements and the structure's
// stiffness govern, not the bearing capacity of a rigid footing; and 2000 widths stay well
// within what a change of the inputs may cost. With L as entered, B also stops at L: B is the
// shorter side, and the shape factors take B/L as such.
inline constexpr double larghezzaMassima = 20; // m

struct Lati {
    double B = StatoCalcolo::nonImpostato; // m
    double L = StatoCalcolo::nonImpostato; // m
};

// The sides of the footing tried at width B.
Lati latiPer(const StatoCalcolo& dati, LunghezzaL modo, double B);

// The widest width tried, m; 0 when the entered sides give no length to keep (L below one
// centimetre) or no proportion (B or L not a positive number).
double larghezzaLimite(const StatoCalcolo& dati, LunghezzaL modo);

enum class EsitoDimensionamento {
    trovata,           // a width passes: the smallest
    nessunaVerificata, // widths were calculated, none passes: the one closest to passing
    // Widths pass the checks, but at none of them does every resultant fall within a third
    // of each side from the centre: the first of them
    nessunaNelTerzo,
    // Widths were calculated, but at each a check fails for a load the soil cannot carry:
    // the verification at the entered width, which names why
    nessunaSostenuta,
    nessunaCalcolata, // no width could be calculated: the refusal at the entered width
    latiNonValidi,    // no width to try (larghezzaLimite is 0)
};

struct RisultatoDimensionamento {
    EsitoDimensionamento esito = EsitoDimensionamento::latiNonValidi;
    double limite = 0; // the widest width tried, m
    // The width the outcome speaks of (see EsitoDimensionamento) and its verification, whose
    // `governante` is the check that governs there.
    Lati lati;
    RisultatoVerifica verifica;
};

// Every whole centimetre from 1 cm to the limit is tried, so the first that passes is the
// smallest even where the margin is not monotonic in B (a wider footing is also heavier).
// A width passes when every check passes and the resultant lies within a third of each side
// from the centre: beyond it less than half the base carries the load (EN 1997-1 §6.5.4).
// The footing's weight, when computed, follows the tried sides. Nothing is allocated.
RisultatoDimensionamento dimensiona(const StatoCalcolo& dati, const DatiVerifica& verifica,
                                    LunghezzaL modo);

struct IntervalloLarghezze {
    double da = 0; // m
    double a = 0;  // m

    bool vuoto() const { return !(a > da); }
};

// From zero to twice the smallest passing width or one and a half times the entered one,
// whichever is wider, within the limit; to the limit when none passes.
IntervalloLarghezze intervalloMargine(const StatoCalcolo& dati,
                                      const RisultatoDimensionamento& dimensionamento);

struct PuntoMargine {
    Lati lati;
    // Ed/Rd of each line of the chart (RisultatoVerifica::rapportoDellaLinea); NaN where it
    // could not be calculated.
    std::array<double, numeroLineeMargine> rapporto{};
};

// Enough for a smooth line across a chart a page wide.
inline constexpr std::size_t puntiMargine = 400;

// Ed/Rd at `punti` widths evenly spread over the range, its lower end excluded.
std::vector<PuntoMargine> serieMargine(const StatoCalcolo& dati, const DatiVerifica& verifica,
                                       LunghezzaL modo, IntervalloLarghezze intervallo,
                                       std::size_t punti);

} // namespace zolbrena
