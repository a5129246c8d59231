#include "cedimenti.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace zolbrena {
namespace {

constexpr double pi = 3.14159265358979323846;
// The moduli are typed in daN/cm2, the pressure in daN/m2.
constexpr double daNcm2InDaNm2 = 1e4;

using C = CampoCedimenti;
using D = DifettoDato;

// What is wrong with a value that must be finite and, when `positivo`, above zero.
D difetto(double v, bool positivo) {
    if (!std::isfinite(v)) {
        return D::nonFinito;
    }
    return positivo && !(v > 0) ? D::nonPositivo : D::nessuno;
}

D difettoNu(double nu) {
    if (!std::isfinite(nu)) {
        return D::nonFinito;
    }
    return nu >= 0 && nu < 0.5 ? D::nessuno : D::fuoriCampo;
}

ErroreCedimenti erroreDati(const DatiCedimenti& d) {
    if (d.strati.empty()) {
        return {C::strati, D::nessunoStrato, 0};
    }
    if (d.strati.size() > stratiMassimi) {
        return {C::strati, D::troppiStrati, 0};
    }
    for (auto [campo, v, positivo] : {std::tuple{C::B, d.B, true}, std::tuple{C::L, d.L, true},
                                      std::tuple{C::qNetta, d.qNetta, false}}) {
        if (const D e = difetto(v, positivo); e != D::nessuno) {
            return {campo, e, 0};
        }
    }
    for (std::size_t i = 0; i < d.strati.size(); ++i) {
        const Strato& s = d.strati[i];
        D h = difetto(s.h, true);
        if (h == D::nessuno && s.h > spessoreMassimo) {
            h = D::troppoSpesso;
        }
        const D E = s.E ? difetto(*s.E, true) : D::nessuno;
        const D nu = s.nu ? difettoNu(*s.nu) : D::nessuno;
        const D Eed = s.Eed ? difetto(*s.Eed, true) : D::nessuno;
        for (auto [campo, e] : {std::pair{C::h, h}, std::pair{C::E, E}, std::pair{C::nu, nu},
                                std::pair{C::Eed, Eed}}) {
            if (e != D::nessuno) {
                return {campo, e, i};
            }
        }
    }
    return {};
}

// The value a layer lacks for a method; nessuno when it has them all.
C mancante(const Strato& s, bool elastico) {
    if (!elastico) {
        return s.Eed ? C::nessuno : C::Eed;
    }
    if (!s.E) {
        return C::E;
    }
    return s.nu ? C::nessuno : C::nu;
}

// The first layer lacking a value the method needs, in `m`; false when none does.
bool manca(std::span<const Strato> strati, bool elastico, CedimentoMetodo& m) {
    for (std::size_t i = 0; i < strati.size(); ++i) {
        if (const C campo = mancante(strati[i], elastico); campo != C::nessuno) {
            m.mancante = campo;
            m.stratoMancante = i;
            return true;
        }
    }
    return false;
}

// Steinbrenner's corner factor Is = I1 + (1 - 2nu)/(1 - nu)*I2 at depth z, the corner
// rectangle b x (M b).
double fattoreIs(double M, double z, double b, double nu) {
    const double N = z / b;
    return steinbrennerI1(M, N) + (1 - 2 * nu) / (1 - nu) * steinbrennerI2(M, N);
}

void elastico(const DatiCedimenti& d, double B, double L, CedimentoMetodo& m) {
    const double b = B / 2;
    const double M = L / B;
    double z = 0;
    m.totale = 0;
    for (std::size_t i = 0; i < d.strati.size(); ++i) {
        const Strato& s = d.strati[i];
        const double nu = *s.nu;
        // Both ends with this layer's nu: the layer above took its own at the same depth.
        const double Is1 = fattoreIs(M, z, b, nu);
        z += s.h;
        const double Is2 = fattoreIs(M, z, b, nu);
        m.perStrato[i] = 4 * d.qNetta * b * (1 - nu * nu) / (*s.E * daNcm2InDaNm2) * (Is2 - Is1);
        m.totale += m.perStrato[i];
    }
}

void edometrico(const DatiCedimenti& d, double B, double L, CedimentoMetodo& m) {
    double z = 0;
    m.totale = 0;
    for (std::size_t i = 0; i < d.strati.size(); ++i) {
        const Strato& s = d.strati[i];
        // h > 0, so at least one slice. Every thickness of whole tenths up to 200 m divides
        // to its whole number in double precision, so ceil adds no slice of rounding.
        const auto fette = static_cast<std::size_t>(std::ceil(s.h / spessoreFetta));
        const double dz = s.h / static_cast<double>(fette);
        double somma = 0;
        for (std::size_t k = 0; k < fette; ++k) {
            const double centro = z + (static_cast<double>(k) + 0.5) * dz;
            somma += tensioneVerticaleCentro(d.qNetta, B, L, centro);
        }
        m.perStrato[i] = somma * dz / (*s.Eed * daNcm2InDaNm2);
        m.totale += m.perStrato[i];
        z += s.h;
    }
}

} // namespace

// At the base (N = 0) both factors are taken as their limit, 0, whatever the rounding of
// the closed forms there.
double steinbrennerI1(double M, double N) {
    if (N == 0) {
        return 0;
    }
    const double M2 = M * M;
    const double N2 = N * N;
    const double rM = std::sqrt(M2 + 1);
    const double rMN = std::sqrt(M2 + N2);
    const double rMN1 = std::sqrt(M2 + N2 + 1);
    return (M * std::log((1 + rM) * rMN / (M * (1 + rMN1))) +
            std::log((M + rM) * std::sqrt(1 + N2) / (M + rMN1))) /
           pi;
}

double steinbrennerI2(double M, double N) {
    if (N == 0) {
        return 0;
    }
    return N / (2 * pi) * std::atan(M / (N * std::sqrt(M * M + N * N + 1)));
}

double tensioneVerticaleSpigolo(double q, double a, double b, double z) {
    const double z2 = z * z;
    const double R1q = a * a + z2;
    const double R2q = b * b + z2;
    const double R3 = std::sqrt(a * a + b * b + z2);
    return q / (2 * pi) * (std::atan(a * b / (z * R3)) + a * b * z / R3 * (1 / R1q + 1 / R2q));
}

double tensioneVerticaleCentro(double q, double B, double L, double z) {
    return 4 * tensioneVerticaleSpigolo(q, L / 2, B / 2, z);
}

RisultatoCedimenti cedimenti(const DatiCedimenti& d) {
    RisultatoCedimenti r;
    r.errore = erroreDati(d);
    if (r.errore.presente()) {
        return r;
    }
    r.B = std::min(d.B, d.L);
    r.L = std::max(d.B, d.L);
    r.numeroStrati = d.strati.size();
    double fondo = 0;
    for (const Strato& s : d.strati) {
        fondo += s.h;
    }
    r.profonditaInsufficiente = fondo < 2 * r.B;
    if (!(d.qNetta > 0)) {
        r.nessunIncremento = true;
        for (CedimentoMetodo* m : {&r.elastico, &r.edometrico}) {
            m->calcolato = true;
            m->totale = 0;
        }
        return r;
    }
    if (!manca(d.strati, true, r.elastico)) {
        r.elastico.calcolato = true;
        elastico(d, r.B, r.L, r.elastico);
    }
    if (!manca(d.strati, false, r.edometrico)) {
        r.edometrico.calcolato = true;
        edometrico(d, r.B, r.L, r.edometrico);
    }
    return r;
}

ConfrontoCedimento confrontaCedimento(double s, double sAmmissibile) {
    if (!(std::isfinite(s) && s >= 0)) {
        return {EsitoConfronto::cedimentoNonCalcolato};
    }
    if (!(std::isfinite(sAmmissibile) && sAmmissibile > 0)) {
        return {EsitoConfronto::ammissibileNonValido};
    }
    const double rapporto = s * 1000 / sAmmissibile;
    return {rapporto <= 1 ? EsitoConfronto::verificato : EsitoConfronto::nonVerificato, rapporto};
}

} // namespace zolbrena
