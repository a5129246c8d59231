#include "calcolo.h"

#include "numeri.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>

namespace zolbrena {
namespace {

using S = StatoCalcolo;

// The method uses this truncated value of e, not the full-precision constant.
constexpr double e = 2.7182818;

double piGreco() {
    return 4 * std::atan(1.0);
}

double gradoInRadianti() {
    return piGreco() / 180;
}

template <double S::*membro> double campo(const S& s) {
    return s.*membro;
}

double omega(const S& s) {
    return static_cast<double>(s.omega);
}

// One box's own range: from zero, included, to `massimo`, excluded. A box without a bound
// takes any value from zero up; an infinite one is refused later, as a result not finite.
struct Intervallo {
    double (*valore)(const S&);
    std::optional<double> massimo = std::nullopt;
};

// A bound, so a constant: the same double as the calculation's 4·atan(1), halved.
constexpr double angoloRetto = std::numbers::pi / 2;

// The boxes in the window's order (Grandezza), phi in degrees as typed.
constexpr Intervallo intervalli[] = {
    {campo<&S::B>},
    {campo<&S::L>},
    {campo<&S::D>},
    {campo<&S::gamma>},
    {campo<&S::phi>, 90},
    {campo<&S::c>},
    {campo<&S::eB>},
    {campo<&S::eL>},
    {campo<&S::Qh>},
    {campo<&S::Qv>},
    {campo<&S::alpha>, angoloRetto},
    {omega, angoloRetto},
};
static_assert(std::size(intervalli) == numeroGrandezze);

RifiutoCalcolo fuoriIntervallo(const S& s) {
    for (std::size_t i = 0; i < std::size(intervalli); ++i) {
        const double v = intervalli[i].valore(s);
        const std::optional<double> massimo = intervalli[i].massimo;
        if (v < 0 || (massimo && v >= *massimo)) {
            return {.motivo = v < 0 ? MotivoRifiuto::sottoIlMinimo : MotivoRifiuto::oltreIlMassimo,
                    .grandezza = static_cast<Grandezza>(i)};
        }
    }
    return {};
}

// On the entered dimensions, known not to be negative: 2e >= side says that the effective
// side, side - 2e, is not positive, also where 2e overflows. A zero side is told as the
// side's fault, whatever its eccentricity.
RifiutoCalcolo dimensioniEfficaci(const S& s) {
    if (2 * s.eB >= s.B) {
        return s.B == 0 ? RifiutoCalcolo{.motivo = MotivoRifiuto::sottoIlMinimo,
                                         .grandezza = Grandezza::B}
                        : RifiutoCalcolo{.motivo = MotivoRifiuto::larghezzaEfficace};
    }
    if (2 * s.eL >= s.L) {
        return s.L == 0 ? RifiutoCalcolo{.motivo = MotivoRifiuto::sottoIlMinimo,
                                         .grandezza = Grandezza::L}
                        : RifiutoCalcolo{.motivo = MotivoRifiuto::lunghezzaEfficace};
    }
    return {};
}

bool tuttiFiniti(const S& s) {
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

// Every factor, in the report's order (Fattore). Sq goes below zero at a friction angle of
// a degree or two, Sgamma from about 48 degrees on a square footing, the ground factors where
// tan omega exceeds 2, Nc at a friction angle so small that Nq rounds below 1. The others
// stay positive over the inputs the checks above let through; they are checked all the same.
constexpr double S::*fattori[] = {
    &S::Ngamma, &S::Nq, &S::Nc, &S::Dgamma, &S::Dq, &S::Dc, &S::Sgamma, &S::Sq, &S::Sc,
    &S::Igamma, &S::Iq, &S::Ic, &S::Bgamma, &S::Bq, &S::Bc, &S::Ggamma, &S::Gq, &S::Gc,
};
static_assert(std::size(fattori) == numeroFattori);

// The load-inclination factors, for a friction angle strictly between 0 and 90 degrees;
// false when the load is too inclined for them.
bool fattoriInclinazioneCarico(S& s, double t) {
    if (!caricoInclinato(s)) {
        s.Iq = 1;
        s.Igamma = 1;
        s.Ic = 1;
        return true;
    }
    const double delta = std::atan(s.Qh / s.Qv);
    const double rapporto = std::tan(delta) / t;
    const double radicando = 1 - std::pow(rapporto, 2);
    if (radicando < 0) {
        return false;
    }
    // Both loads are positive and 0 < phi < 90 degrees: the denominator is above 1.
    const double u = std::atan((std::sqrt(radicando) - std::tan(delta)) /
                               (1 + std::tan(delta) / std::sin(s.phi)));
    const double psi = s.phi / 2 + u;
    s.Iq = std::pow(e, -(s.phi + 0.5 * s.pi - 2 * psi) * t) *
           (1 + std::sin(s.phi) * std::sin(2 * psi - s.phi)) / (1 + std::sin(s.phi));
    s.Ic = s.Iq - (1 - s.Iq) / (s.Nc * t);
    s.Igamma = std::pow(s.Iq, 2);
    return true;
}

// t is tan(phi), which the calculation has at hand.
FattoriPortanza fattoriPortanza(double pi, double phi, double t) {
    const double Nq = std::pow(std::tan(pi / 4 + phi / 2), 2) * std::pow(e, pi * t);
    return {Nq, (Nq - 1) / t, 2 * (Nq + 1) * t};
}

void leggiTesti(const TestiCalcolo& testi, S& s) {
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

// The calculation, with the water table's overburden and width-term weight where there is one.
RifiutoCalcolo calcolaConFalda(S& s, const Falda* falda) {
    s.pi = piGreco();
    s.rad = gradoInRadianti();
    if (const RifiutoCalcolo r = fuoriIntervallo(s)) {
        return r;
    }
    s.phi = inRadianti(s.phi);
    s.q = sovraccaricoAllaBase(s.gamma, s.D, falda);

    if (const RifiutoCalcolo r = dimensioniEfficaci(s)) {
        return r;
    }
    s.B = s.B - 2 * s.eB;
    s.L = s.L - 2 * s.eL;
    // The shape and depth factors take B as the shorter side.
    if (s.B > s.L) {
        return {.motivo = MotivoRifiuto::latiScambiati};
    }

    const double t = std::tan(s.phi);
    if (t == 0) {
        return {.motivo = MotivoRifiuto::attritoNullo};
    }
    // The load's inclination is the angle of Qh to Qv: without Qv it has none.
    if (s.Qh != 0 && s.Qv == 0) {
        return {.motivo = MotivoRifiuto::soloOrizzontale};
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

    if (!fattoriInclinazioneCarico(s, t)) {
        return {.motivo = MotivoRifiuto::caricoInclinato};
    }

    s.Bgamma = std::pow(e, -2.7 * s.alpha * t);
    s.Bq = std::pow(e, -2 * s.alpha * t);
    s.Bc = s.Bq;

    s.Ggamma = std::pow(1 - 0.5 * std::tan(static_cast<double>(s.omega)), 5);
    s.Gq = s.Ggamma;
    s.Gc = s.Gq;

    const double gammaLarghezza = falda ? pesoEfficace(s.gamma, s.D, s.B, *falda) : s.gamma;
    const TerminiCaricoLimite termini = terminiCaricoLimite(s, gammaLarghezza);
    s.Qlim = (termini.larghezza + termini.sovraccarico) + termini.coesione;
    s.Qamm = inSingolaPrecisione(s.Qlim / 3);

    if (!tuttiFiniti(s)) {
        return {.motivo = MotivoRifiuto::nonFinito};
    }
    return fattoreNegativo(s);
}

} // namespace

TerminiCaricoLimite terminiCaricoLimite(const StatoCalcolo& s, double gammaLarghezza) {
    return {0.5 * gammaLarghezza * s.B * s.Ngamma * s.Sgamma * s.Dgamma * s.Igamma * s.Bgamma *
                s.Ggamma,
            s.q * s.Nq * s.Sq * s.Dq * s.Iq * s.Bq * s.Gq,
            s.c * s.Nc * s.Sc * s.Dc * s.Ic * s.Bc * s.Gc};
}

double inRadianti(double gradi) {
    return gradoInRadianti() * gradi;
}

bool caricoInclinato(const StatoCalcolo& s) {
    return s.Qh != 0 && s.Qv != 0;
}

RifiutoCalcolo fattoreNegativo(const StatoCalcolo& s) {
    for (std::size_t i = 0; i < std::size(fattori); ++i) {
        if (const double v = s.*fattori[i]; v < 0) {
            return {.motivo = MotivoRifiuto::fattoreNegativo,
                    .fattore = static_cast<Fattore>(i),
                    .valore = v};
        }
    }
    return {};
}

RifiutoCalcolo rifiutoDeiLati(const StatoCalcolo& s) {
    if (const RifiutoCalcolo r = fuoriIntervallo(s)) {
        return r;
    }
    return dimensioniEfficaci(s);
}

RifiutoCalcolo calcolaDaiValori(StatoCalcolo& s) {
    return calcolaConFalda(s, nullptr);
}

RifiutoCalcolo calcolaDaiValori(StatoCalcolo& s, const Falda& falda) {
    return calcolaConFalda(s, &falda);
}

FattoriPortanza fattoriPortanza(double phi) {
    return fattoriPortanza(piGreco(), phi, std::tan(phi));
}

RisultatoCalcolo calcolo(const TestiCalcolo& testi, StatoCalcolo& stato, char separatore) {
    stato.calcolato = false;
    RisultatoCalcolo risultato;
    leggiTesti(testi, stato);
    risultato.rifiuto = calcolaDaiValori(stato);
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
