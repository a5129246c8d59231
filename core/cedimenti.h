#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

// Settlements at the serviceability limit state under the centre of a flexible rectangular
// footing on layers: elastic (Steinbrenner) and oedometric (Holl's stresses). Values and
// reason codes only; the sentences are the window's.
namespace zolbrena {

inline constexpr std::size_t stratiMassimi = 20;

// Slices of the oedometric sum are at most this thick, m.
inline constexpr double spessoreFetta = 0.1;
// No layer under a footing is thicker; beyond it the slices' count would be unbounded. m.
inline constexpr double spessoreMassimo = 1000;

// One layer below the base, top down. A modulus not given is empty; a method needing it is
// then not computed.
struct Strato {
    double h = 0;              // thickness, m
    std::optional<double> E;   // Young's modulus, daN/cm2
    std::optional<double> nu;  // Poisson's ratio
    std::optional<double> Eed; // oedometric modulus, daN/cm2
};

struct DatiCedimenti {
    double B = 0;      // m; either side, the shorter one is taken as B
    double L = 0;      // m
    double qNetta = 0; // net pressure on the base, daN/m2
    std::span<const Strato> strati;
};

// The value that makes the input unusable.
enum class CampoCedimenti {
    nessuno,
    B,
    L,
    qNetta,
    strati, // their number
    h,
    E,
    nu,
    Eed,
};

enum class DifettoDato {
    nessuno,
    nonFinito,    // NaN or infinite
    nonPositivo,  // zero or below where only above zero makes sense
    fuoriCampo,   // Poisson's ratio outside 0 <= nu < 0.5
    troppoSpesso, // a layer thicker than spessoreMassimo
    nessunoStrato,
    troppiStrati, // more than stratiMassimi
};

// The first unusable value: its field, what is wrong with it and, for a layer's field, the
// layer (0 the one under the base).
struct ErroreCedimenti {
    CampoCedimenti campo = CampoCedimenti::nessuno;
    DifettoDato difetto = DifettoDato::nessuno;
    std::size_t strato = 0;

    bool presente() const { return campo != CampoCedimenti::nessuno; }
};

struct CedimentoMetodo {
    bool calcolato = false;
    // When not calculated on valid inputs: the first layer without the value and which one.
    CampoCedimenti mancante = CampoCedimenti::nessuno;
    std::size_t stratoMancante = 0;
    std::array<double, stratiMassimi> perStrato{};            // each layer's share, m
    double totale = std::numeric_limits<double>::quiet_NaN(); // m
};

struct RisultatoCedimenti {
    ErroreCedimenti errore; // when present nothing is computed
    double B = 0;           // the shorter side, m
    double L = 0;           // the longer side, m
    std::size_t numeroStrati = 0;
    // q_net <= 0: nothing settles ("nessun incremento di pressione netta"), whatever the
    // moduli.
    bool nessunIncremento = false;
    // The layers end less than 2B below the base: what lies deeper is not included.
    bool profonditaInsufficiente = false;
    CedimentoMetodo elastico;
    CedimentoMetodo edometrico;
};

// Both settlements under the centre. Allocates nothing.
RisultatoCedimenti cedimenti(const DatiCedimenti& dati);

// Steinbrenner's influence factors under the corner of a rectangle, M = long side / short
// side, N = depth / short side; both are 0 at N = 0.
double steinbrennerI1(double M, double N);
double steinbrennerI2(double M, double N);

// Holl's vertical stress increase under the corner of a rectangle a x b loaded by q, at
// depth z > 0, in the units of q.
double tensioneVerticaleSpigolo(double q, double a, double b, double z);

// The stress increase under the centre of the footing B x L, depth z > 0: four corners.
double tensioneVerticaleCentro(double q, double B, double L, double z);

enum class EsitoConfronto {
    verificato,            // s <= s_amm
    nonVerificato,         // s > s_amm
    cedimentoNonCalcolato, // s is not a finite number of zero or more
    ammissibileNonValido,  // s_amm is not a finite number above zero
};

struct ConfrontoCedimento {
    EsitoConfronto esito = EsitoConfronto::cedimentoNonCalcolato;
    double rapporto = std::numeric_limits<double>::quiet_NaN(); // s / s_amm
};

// A settlement s (m) against the admissible one (mm).
ConfrontoCedimento confrontaCedimento(double s, double sAmmissibile);

} // namespace zolbrena
