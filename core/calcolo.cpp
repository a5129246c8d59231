#include "calcolo.h"

#include "numeri.h"

#include <cmath>
#include <utility>

namespace zolbrena {
namespace {

// The method uses this truncated value of e, not the full-precision constant.
constexpr double e = 2.7182818;

constexpr std::string_view erroreLatoMinore =
    "Il lato minore B non è positivo: inserire un valore maggiore di zero.";
constexpr std::string_view erroreLatoMaggiore =
    "Il lato maggiore L non è positivo: inserire un valore maggiore di zero.";
constexpr std::string_view erroreLarghezzaEfficace =
    "La larghezza efficace non è positiva: ridurre l'eccentricità lato B sotto metà del lato "
    "minore.";
constexpr std::string_view erroreLunghezzaEfficace =
    "La lunghezza efficace non è positiva: ridurre l'eccentricità lato L sotto metà del lato "
    "maggiore.";
constexpr std::string_view erroreAttritoNullo = "L'angolo di attrito deve essere diverso da zero.";
constexpr std::string_view erroreCaricoInclinato =
    "Il carico è troppo inclinato per l'angolo di attrito: diminuire il carico orizzontale.";
constexpr std::string_view erroreInclinazioneIndefinita =
    "Il fattore di inclinazione del carico non è definito per questi carichi.";
constexpr std::string_view erroreNonFinito =
    "Il calcolo non dà un risultato finito: controllare i dati inseriti.";
constexpr std::string_view erroreCaricoNegativo =
    "Il carico limite calcolato è negativo: con questi dati il metodo non dà un risultato "
    "valido.";

bool tuttiFiniti(const StatoCalcolo& s) {
    for (double v : {s.B,      s.eB,     s.L,  s.eL,     s.D,      s.gamma,  s.phi,    s.c,
                     s.Qh,     s.Qv,     s.q,  s.Fs,     s.alpha,  s.Ngamma, s.Nq,     s.Nc,
                     s.Dgamma, s.Dq,     s.Dc, s.Sgamma, s.Sq,     s.Sc,     s.Igamma, s.Iq,
                     s.Ic,     s.Bgamma, s.Bq, s.Bc,     s.Ggamma, s.Gq,     s.Gc,     s.Qlim}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    // The report prints the entered dimensions and the angles in degrees: they must be
    // numbers too.
    for (double v : {s.B + 2 * s.eB, s.L + 2 * s.eL, 180 * s.phi / s.pi, s.alpha / s.rad,
                     static_cast<double>(s.omega) / s.rad}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return std::isfinite(s.omega) && std::isfinite(s.Qamm);
}

// The quantities that cannot be negative, in the window's order, with the sentence for each.
constexpr std::pair<double StatoCalcolo::*, std::string_view> quantitaNonNegative[] = {
    {&StatoCalcolo::B, erroreLatoMinore},
    {&StatoCalcolo::L, erroreLatoMaggiore},
    {&StatoCalcolo::D, "L'affondamento D è negativo: inserire zero o un valore positivo."},
    {&StatoCalcolo::gamma, "Il peso specifico è negativo: inserire zero o un valore positivo."},
    {&StatoCalcolo::phi, "L'angolo di attrito è negativo: inserire un angolo positivo."},
    {&StatoCalcolo::c, "La coesione c è negativa: inserire zero o un valore positivo."},
    {&StatoCalcolo::eB, "L'eccentricità lato B è negativa: inserire zero o un valore positivo."},
    {&StatoCalcolo::eL, "L'eccentricità lato L è negativa: inserire zero o un valore positivo."},
    {&StatoCalcolo::Qh, "Il carico orizzontale è negativo: inserire zero o un valore positivo."},
    {&StatoCalcolo::Qv, "Il carico verticale è negativo: inserire zero o un valore positivo."},
};

std::string_view primoNegativo(const StatoCalcolo& s) {
    for (const auto& [campo, errore] : quantitaNonNegative) {
        if (s.*campo < 0) {
            return errore;
        }
    }
    return {};
}

// On the entered dimensions, known not to be negative: 2e >= side says that the effective
// side, side - 2e, is not positive, also where 2e overflows. A zero side is told as the
// side's fault, whatever its eccentricity.
std::string_view dimensioniEfficaci(const StatoCalcolo& s) {
    if (2 * s.eB >= s.B) {
        return s.B == 0 ? erroreLatoMinore : erroreLarghezzaEfficace;
    }
    if (2 * s.eL >= s.L) {
        return s.L == 0 ? erroreLatoMaggiore : erroreLunghezzaEfficace;
    }
    return {};
}

// The load-inclination factors; an empty view when they are defined.
std::string_view fattoriInclinazioneCarico(StatoCalcolo& s, double t) {
    if (s.Qv == 0 || s.Qh == 0) {
        s.Iq = 1;
        s.Igamma = 1;
        s.Ic = 1;
        return {};
    }
    const double delta = std::atan(s.Qh / s.Qv);
    const double rapporto = std::tan(delta) / t;
    const double radicando = 1 - std::pow(rapporto, 2);
    if (radicando < 0) {
        return erroreCaricoInclinato;
    }
    const double denominatore = 1 + std::tan(delta) / std::sin(s.phi);
    if (denominatore == 0) {
        return erroreInclinazioneIndefinita;
    }
    const double u = std::atan((std::sqrt(radicando) - std::tan(delta)) / denominatore);
    const double psi = s.phi / 2 + u;
    s.Iq = std::pow(e, -(s.phi + 0.5 * s.pi - 2 * psi) * t) *
           (1 + std::sin(s.phi) * std::sin(2 * psi - s.phi)) / (1 + std::sin(s.phi));
    s.Ic = s.Iq - (1 - s.Iq) / (s.Nc * t);
    s.Igamma = std::pow(s.Iq, 2);
    return {};
}

// t is tan(phi), which the calculation has at hand.
FattoriPortanza fattoriPortanza(double pi, double phi, double t) {
    const double Nq = std::pow(std::tan(pi / 4 + phi / 2), 2) * std::pow(e, pi * t);
    return {Nq, (Nq - 1) / t, 2 * (Nq + 1) * t};
}

void leggiTesti(const TestiCalcolo& testi, StatoCalcolo& s) {
    s.B = legginum(testi[0]);
    s.L = legginum(testi[1]);
    s.D = legginum(testi[2]);
    s.gamma = legginum(testi[3]);
    s.phi = legginum(testi[4]);
    s.c = legginum(testi[5]);
    s.eB = legginum(testi[6]);
    s.eL = legginum(testi[7]);
    s.Qh = legginum(testi[8]);
    s.Qv = legginum(testi[9]);
    s.alpha = legginum(testi[10]);
    s.omega = inclinazioneSingola(legginum(testi[11]));
    s.Fs = legginum(testi[12]);
}

} // namespace

std::string_view calcolaDaiValori(StatoCalcolo& s) {
    s.pi = 4 * std::atan(1.0);
    s.rad = s.pi / 180;
    s.phi = s.rad * s.phi;
    s.q = s.D * s.gamma;

    if (auto errore = primoNegativo(s); !errore.empty()) {
        return errore;
    }
    if (auto errore = dimensioniEfficaci(s); !errore.empty()) {
        return errore;
    }
    s.B = s.B - 2 * s.eB;
    s.L = s.L - 2 * s.eL;

    const double t = std::tan(s.phi);
    if (t == 0) {
        return erroreAttritoNullo;
    }
    const FattoriPortanza n = fattoriPortanza(s.pi, s.phi, t);
    s.Nq = n.Nq;
    s.Nc = n.Nc;
    s.Ngamma = n.Ngamma;

    const double t6 = std::pow(t, 6);
    s.Sgamma = 1 - 0.5 * (0.2 + t6) * s.B / s.L;
    s.Sc = 1 + (0.2 + t6) * s.B / s.L;
    // Strictly greater: 0.43633 itself takes the reduced form.
    s.Sq = s.phi > 0.43633 ? s.Sc : s.Sc - (s.Sc - 1) / (s.Nq - 1);

    s.Dc = s.D == 0 ? 1 : 1 + 0.35 / (s.B / s.D + 0.6 / (1 + 7 * std::pow(t, 4)));
    s.Dq = s.Dc - (s.Dc - 1) / (s.Nc * t + 1);
    s.Dgamma = 1;

    if (auto errore = fattoriInclinazioneCarico(s, t); !errore.empty()) {
        return errore;
    }

    s.Bgamma = std::pow(e, -2.7 * s.alpha * t);
    s.Bq = std::pow(e, -2 * s.alpha * t);
    s.Bc = s.Bq;

    s.Ggamma = std::pow(1 - 0.5 * std::tan(static_cast<double>(s.omega)), 5);
    s.Gq = s.Ggamma;
    s.Gc = s.Gq;

    s.Qlim =
        (0.5 * s.gamma * s.B * s.Ngamma * s.Sgamma * s.Dgamma * s.Igamma * s.Bgamma * s.Ggamma +
         s.q * s.Nq * s.Sq * s.Dq * s.Iq * s.Bq * s.Gq) +
        s.c * s.Nc * s.Sc * s.Dc * s.Ic * s.Bc * s.Gc;
    s.Qamm = inSingolaPrecisione(s.Qlim / 3);

    if (!tuttiFiniti(s)) {
        return erroreNonFinito;
    }
    // A friction angle near zero drives the shape factor Sq, a ground steeper than about
    // 63 degrees the factor Gq, below zero: no bearing capacity is negative.
    return s.Qlim < 0 ? erroreCaricoNegativo : std::string_view{};
}

FattoriPortanza fattoriPortanza(double phi) {
    return fattoriPortanza(4 * std::atan(1.0), phi, std::tan(phi));
}

RisultatoCalcolo calcolo(const TestiCalcolo& testi, StatoCalcolo& stato, char separatore) {
    stato.calcolato = false;
    RisultatoCalcolo risultato;
    leggiTesti(testi, stato);
    risultato.errore = calcolaDaiValori(stato);
    if (!risultato.riuscito()) {
        return risultato;
    }
    stato.calcolato = true;
    const float pressioneCmq = inSingolaPrecisione(static_cast<double>(stato.Qamm) / 10000);
    risultato.caricoLimite = formatta(stato.Qlim, "######.##", separatore);
    risultato.pressioneAmmissibile = formatta(pressioneCmq, "##.###", separatore);
    return risultato;
}

} // namespace zolbrena
