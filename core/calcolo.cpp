#include "calcolo.h"

#include "numeri.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace zolbrena {
namespace {

using S = StatoCalcolo;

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
constexpr std::string_view erroreLatiScambiati =
    "La larghezza efficace B − 2·eB supera la lunghezza efficace L − 2·eL: scambiare B con L "
    "ed eB con eL.";
constexpr std::string_view erroreAttritoNullo = "L'angolo di attrito deve essere diverso da zero.";
constexpr std::string_view erroreSoloOrizzontale =
    "Il carico orizzontale non può agire senza un carico verticale: inserire il carico "
    "verticale o azzerare quello orizzontale.";
constexpr std::string_view erroreCaricoInclinato =
    "Il carico è troppo inclinato per l'angolo di attrito: diminuire il carico orizzontale.";
constexpr std::string_view erroreNonFinito =
    "Il calcolo non dà un risultato finito: controllare i dati inseriti.";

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

// One box's own range: from zero, included, to `massimo`, excluded.
struct Intervallo {
    double (*valore)(const S&);
    std::string_view negativo;
    double massimo = std::numeric_limits<double>::infinity();
    std::string_view oltre = {};
};

// A bound, so a constant: the same double as the calculation's 4·atan(1), halved.
constexpr double angoloRetto = std::numbers::pi / 2;

// The boxes in the window's order, phi in degrees as typed.
constexpr Intervallo intervalli[] = {
    {campo<&S::B>, erroreLatoMinore},
    {campo<&S::L>, erroreLatoMaggiore},
    {campo<&S::D>, "L'affondamento D è negativo: inserire zero o un valore positivo."},
    {campo<&S::gamma>, "Il peso specifico è negativo: inserire zero o un valore positivo."},
    {campo<&S::phi>, "L'angolo di attrito è negativo: inserire un angolo positivo.", 90,
     "L'angolo di attrito è di 90° o più: inserire un angolo in gradi minore di 90."},
    {campo<&S::c>, "La coesione c è negativa: inserire zero o un valore positivo."},
    {campo<&S::eB>, "L'eccentricità lato B è negativa: inserire zero o un valore positivo."},
    {campo<&S::eL>, "L'eccentricità lato L è negativa: inserire zero o un valore positivo."},
    {campo<&S::Qh>, "Il carico orizzontale è negativo: inserire zero o un valore positivo."},
    {campo<&S::Qv>, "Il carico verticale è negativo: inserire zero o un valore positivo."},
    {campo<&S::alpha>,
     "L'inclinazione del piano di fondazione è negativa: inserire zero o un valore positivo.",
     angoloRetto,
     "L'inclinazione del piano di fondazione è di π/2 o più: le inclinazioni sono in radianti "
     "(10° = 0.1745); inserire un valore minore di π/2."},
    {omega, "L'inclinazione del piano di campagna è negativa: inserire zero o un valore positivo.",
     angoloRetto,
     "L'inclinazione del piano di campagna è di π/2 o più: le inclinazioni sono in radianti "
     "(10° = 0.1745); inserire un valore minore di π/2."},
};

std::string_view fuoriIntervallo(const S& s) {
    for (const Intervallo& i : intervalli) {
        const double v = i.valore(s);
        if (v < 0) {
            return i.negativo;
        }
        if (v >= i.massimo) {
            return i.oltre;
        }
    }
    return {};
}

// On the entered dimensions, known not to be negative: 2e >= side says that the effective
// side, side - 2e, is not positive, also where 2e overflows. A zero side is told as the
// side's fault, whatever its eccentricity.
std::string_view dimensioniEfficaci(const S& s) {
    if (2 * s.eB >= s.B) {
        return s.B == 0 ? erroreLatoMinore : erroreLarghezzaEfficace;
    }
    if (2 * s.eL >= s.L) {
        return s.L == 0 ? erroreLatoMaggiore : erroreLunghezzaEfficace;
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

// What most likely drives a factor below zero.
constexpr std::string_view attritoPiccolo = "l'angolo di attrito è troppo piccolo per il metodo";
constexpr std::string_view attritoGrande =
    "l'angolo di attrito è troppo grande per il metodo con questa forma della fondazione";
constexpr std::string_view caricoTroppoInclinato =
    "il carico è troppo inclinato: diminuire il carico orizzontale";
constexpr std::string_view posaTroppoInclinata =
    "il piano di fondazione è troppo inclinato: diminuirne l'inclinazione";
constexpr std::string_view campagnaTroppoInclinata =
    "il piano di campagna è troppo inclinato per il metodo (oltre 1.107 radianti, 63.4°)";

struct Fattore {
    double S::*campo;
    std::string_view nome;
    std::string_view causa;
};

// Every factor, in the report's order. Sq goes below zero at a friction angle of a degree
// or two, Sgamma from about 48 degrees on a square footing, the ground factors where
// tan omega exceeds 2, Nc at a friction angle so small that Nq rounds below 1. The others
// stay positive over the inputs the checks above let through; they are checked all the same.
constexpr Fattore fattori[] = {
    {&S::Ngamma, "di capacità portante Nγ", attritoPiccolo},
    {&S::Nq, "di capacità portante Nq", attritoPiccolo},
    {&S::Nc, "di capacità portante Nc", attritoPiccolo},
    {&S::Dgamma, "di profondità Dγ", attritoPiccolo},
    {&S::Dq, "di profondità Dq", attritoPiccolo},
    {&S::Dc, "di profondità Dc", attritoPiccolo},
    {&S::Sgamma, "di forma Sγ", attritoGrande},
    {&S::Sq, "di forma Sq", attritoPiccolo},
    {&S::Sc, "di forma Sc", attritoGrande},
    {&S::Igamma, "di inclinazione del carico Iγ", caricoTroppoInclinato},
    {&S::Iq, "di inclinazione del carico Iq", caricoTroppoInclinato},
    {&S::Ic, "di inclinazione del carico Ic", caricoTroppoInclinato},
    {&S::Bgamma, "di inclinazione del piano di fondazione Bγ", posaTroppoInclinata},
    {&S::Bq, "di inclinazione del piano di fondazione Bq", posaTroppoInclinata},
    {&S::Bc, "di inclinazione del piano di fondazione Bc", posaTroppoInclinata},
    {&S::Ggamma, "di inclinazione del piano di campagna Gγ", campagnaTroppoInclinata},
    {&S::Gq, "di inclinazione del piano di campagna Gq", campagnaTroppoInclinata},
    {&S::Gc, "di inclinazione del piano di campagna Gc", campagnaTroppoInclinata},
};

// As the report prints a factor, two decimals; a value that would print as zero there, or
// with more digits than a sentence should carry, is given to two significant digits.
std::string valoreFattore(double v, char separatore) {
    if (std::fabs(v) >= 0.005 && std::fabs(v) < 1e9) {
        return formatta(v, "########.##", separatore);
    }
    char testo[32];
    const auto fine = std::to_chars(testo, testo + sizeof testo, v, std::chars_format::general, 2);
    std::string t(testo, fine.ptr);
    for (char& c : t) {
        c = c == '.' ? separatore : c;
    }
    return t;
}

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

} // namespace

double inRadianti(double gradi) {
    return gradoInRadianti() * gradi;
}

bool caricoInclinato(const StatoCalcolo& s) {
    return s.Qh != 0 && s.Qv != 0;
}

std::string fattoreNegativo(const StatoCalcolo& s, char separatore) {
    for (const Fattore& f : fattori) {
        if (s.*f.campo < 0) {
            return "Il fattore " + std::string(f.nome) + " è negativo (" +
                   valoreFattore(s.*f.campo, separatore) + "): " + std::string(f.causa) + ".";
        }
    }
    return {};
}

std::string calcolaDaiValori(StatoCalcolo& s, char separatore) {
    s.pi = piGreco();
    s.rad = gradoInRadianti();
    if (auto errore = fuoriIntervallo(s); !errore.empty()) {
        return std::string(errore);
    }
    s.phi = inRadianti(s.phi);
    s.q = s.D * s.gamma;

    if (auto errore = dimensioniEfficaci(s); !errore.empty()) {
        return std::string(errore);
    }
    s.B = s.B - 2 * s.eB;
    s.L = s.L - 2 * s.eL;
    // The shape and depth factors take B as the shorter side.
    if (s.B > s.L) {
        return std::string(erroreLatiScambiati);
    }

    const double t = std::tan(s.phi);
    if (t == 0) {
        return std::string(erroreAttritoNullo);
    }
    // The load's inclination is the angle of Qh to Qv: without Qv it has none.
    if (s.Qh != 0 && s.Qv == 0) {
        return std::string(erroreSoloOrizzontale);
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
        return std::string(erroreCaricoInclinato);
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
        return std::string(erroreNonFinito);
    }
    return fattoreNegativo(s, separatore);
}

FattoriPortanza fattoriPortanza(double phi) {
    return fattoriPortanza(piGreco(), phi, std::tan(phi));
}

RisultatoCalcolo calcolo(const TestiCalcolo& testi, StatoCalcolo& stato, char separatore) {
    stato.calcolato = false;
    RisultatoCalcolo risultato;
    leggiTesti(testi, stato);
    risultato.errore = calcolaDaiValori(stato, separatore);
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
