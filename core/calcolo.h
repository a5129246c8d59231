#pragma once

#include "falda.h"
#include "stato.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zolbrena {

// The texts of Text1 to Text13: B, L, D, gamma, phi (degrees), c, eB, eL, Qh, Qv,
// alpha, omega, Fs.
using TestiCalcolo = std::array<std::string_view, 13>;

// The inputs the calculation checks, in the window's order (Text1 to Text12).
enum class Grandezza : unsigned char { B, L, D, gamma, phi, c, eB, eL, Qh, Qv, alpha, omega };
inline constexpr std::size_t numeroGrandezze = 12;

// The method's factors, in the report's order.
enum class Fattore : unsigned char {
    Ngamma,
    Nq,
    Nc,
    Dgamma,
    Dq,
    Dc,
    Sgamma,
    Sq,
    Sc,
    Igamma,
    Iq,
    Ic,
    Bgamma,
    Bq,
    Bc,
    Ggamma,
    Gq,
    Gc,
};
inline constexpr std::size_t numeroFattori = 18;

enum class MotivoRifiuto : unsigned char {
    nessuno,
    sottoIlMinimo,     // `grandezza` negative; B and L also zero
    oltreIlMassimo,    // `grandezza` at its upper bound or past it: phi 90 degrees, alpha and
                       // omega pi/2
    larghezzaEfficace, // eB of half of B or more
    lunghezzaEfficace, // eL of half of L or more
    latiScambiati,     // the effective width longer than the effective length
    attritoNullo,
    soloOrizzontale, // Qh without Qv
    caricoInclinato, // the load too inclined for the friction angle
    nonFinito,       // a result that is not a finite number
    fattoreNegativo, // `fattore` below zero, of `valore`
};

// Why the calculation gave no result, with what its sentence names; the windows and the
// reports word it (report/frasecalcolo.h).
struct RifiutoCalcolo {
    MotivoRifiuto motivo = MotivoRifiuto::nessuno;
    Grandezza grandezza = Grandezza::B; // for sottoIlMinimo and oltreIlMassimo
    Fattore fattore = Fattore::Ngamma;  // for fattoreNegativo
    double valore = 0;                  // for fattoreNegativo

    explicit operator bool() const { return motivo != MotivoRifiuto::nessuno; }
    bool operator==(const RifiutoCalcolo&) const = default;
};

struct RisultatoCalcolo {
    std::string caricoLimite;         // for Text14
    std::string pressioneAmmissibile; // for Text15
    RifiutoCalcolo rifiuto;           // why no result could be computed; none on success

    bool riuscito() const { return !rifiuto; }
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
// pressure, the results written with `separatore`. On failure the result texts are empty,
// `rifiuto` says why and `stato.calcolato` is false; the other fields then hold whatever had
// been reached.
// Inputs are refused in this order, the first refusal being the one told:
// - a box out of its own range, in the window's order: B, L, D, gamma, phi, c, eB, eL, Qh,
//   Qv negative, phi of 90 degrees or more, alpha or omega negative or of pi/2 or more (the
//   others have no upper bound: an infinite one is a result that is not finite);
// - a zero width or an eB of half of it or more; the same for L and eL; an effective width
//   longer than the effective length;
// - zero friction; a horizontal load without a vertical one; a load too inclined;
// - after computing: a result that is not finite, then a factor below zero (the first in
//   the report's order, with its value). No limit load is built on a negative factor, so
//   none is negative.
RisultatoCalcolo calcolo(const TestiCalcolo& testi, StatoCalcolo& stato, char separatore);

// The same calculation from the values already in `stato`, as the texts give them (phi
// in degrees): every factor, the limit load and the allowable pressure. No refusal on
// success, else the first one; it leaves `stato.calcolato` alone.
RifiutoCalcolo calcolaDaiValori(StatoCalcolo& stato);

// The same with a water table: the effective overburden q' takes the place of D*gamma (in
// `stato.q`) and the buoyant unit weight, on the formula's B', that of gamma in the width
// term; gamma itself stays as loaded.
RifiutoCalcolo calcolaDaiValori(StatoCalcolo& stato, const Falda& falda);

// The limit load's three terms, daN/m2, from a computed state whose width term takes the unit
// weight `gammaLarghezza`: Qlim is (larghezza + sovraccarico) + coesione.
struct TerminiCaricoLimite {
    double larghezza;
    double sovraccarico;
    double coesione;
};
TerminiCaricoLimite terminiCaricoLimite(const StatoCalcolo& stato, double gammaLarghezza);

// The refusals of the loaded values before any factor is computed, in the calculation's
// order: a box out of its own range, then an effective side that is not positive.
RifiutoCalcolo rifiutoDeiLati(const StatoCalcolo& stato);

// The refusal of a computed state for its first factor below zero, in the report's order;
// none when no factor is.
RifiutoCalcolo fattoreNegativo(const StatoCalcolo& stato);

} // namespace zolbrena
