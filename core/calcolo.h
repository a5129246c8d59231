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
    std::string_view errore;          // why no result could be computed; empty on success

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

// Reads the texts into `stato`, computes every factor, the limit load and the allowable
// pressure. On failure the result texts are empty, `errore` is a sentence for the user
// and `stato.calcolato` is false; the other fields then hold whatever had been reached.
// Inputs are refused in this order, the first refusal being the one told: a negative B,
// L, D, gamma, phi, c, eB, eL, Qh or Qv (the first in the window's order); a zero width or
// an eB of half of it or more; the same for L and eL; then what the method cannot compute
// (zero friction, a load too inclined, a result that is not finite, a negative limit
// load).
RisultatoCalcolo calcolo(const TestiCalcolo& testi, StatoCalcolo& stato, char separatore);

// The same calculation from the values already in `stato`, as the texts give them (phi
// in degrees): every factor, the limit load and the allowable pressure. An empty view on
// success, else the sentence for the user; it leaves `stato.calcolato` alone.
std::string_view calcolaDaiValori(StatoCalcolo& stato);

} // namespace zolbrena
