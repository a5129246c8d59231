#pragma once

#include "stato.h"

#include <array>
#include <string>
#include <string_view>

namespace zolbrena {

// The texts of Text1 to Text13: B, L, D, gamma, phi (degrees), c, eB, eL, Qh, Qv,
// alpha, omega, Fs.
using TestiCalcolo = std::array<std::string_view, 13>;

struct RisultatoCalcolo {
    std::string caricoLimite;         // for Text14
    std::string pressioneAmmissibile; // for Text15
    std::string errore;               // why no result could be computed; empty on success

    bool riuscito() const { return errore.empty(); }
};

// The bearing-capacity factors for a friction angle in radians, as the calculation takes
// them. At phi = 0 Nc is not finite.
struct FattoriPortanza {
    double Nq;
    double Nc;
    double Ngamma;
};
FattoriPortanza fattoriPortanza(double phi);

// The friction angle in radians, converted as the calculation converts the typed degrees.
double inRadianti(double gradi);

// Whether the load is inclined: both Qh and Qv non-zero. The load-inclination factors and
// the report's load lines follow it.
bool caricoInclinato(const StatoCalcolo& stato);

// Reads the texts into `stato`, computes every factor, the limit load and the allowable
// pressure. On failure the result texts are empty, `errore` is a sentence for the user
// and `stato.calcolato` is false; the other fields then hold whatever had been reached.
// Inputs are refused in this order, the first refusal being the one told:
// - a box out of its own range, in the window's order: B, L, D, gamma, phi, c, eB, eL, Qh,
//   Qv negative, phi of 90 degrees or more, alpha or omega negative or of pi/2 or more;
// - a zero width or an eB of half of it or more; the same for L and eL; an effective width
//   longer than the effective length;
// - zero friction; a horizontal load without a vertical one; a load too inclined;
// - after computing: a result that is not finite, then a factor below zero (the first in
//   the report's order, with its value and the likely cause). No limit load is built on a
//   negative factor, so none is negative.
// Values in a sentence are written with `separatore`.
RisultatoCalcolo calcolo(const TestiCalcolo& testi, StatoCalcolo& stato, char separatore);

// The same calculation from the values already in `stato`, as the texts give them (phi
// in degrees): every factor, the limit load and the allowable pressure. An empty text on
// success, else the sentence for the user; it leaves `stato.calcolato` alone.
std::string calcolaDaiValori(StatoCalcolo& stato, char separatore);

// The refusal of a computed state for its first factor below zero, in the report's order;
// empty when none is.
std::string fattoreNegativo(const StatoCalcolo& stato, char separatore);

} // namespace zolbrena
