#pragma once

#include "calcolo.h"

#include <span>
#include <string>
#include <string_view>

// The validation page docs/validazione.md: the program's own numbers beside published ones.
namespace zolbrena {

// One row of a published table of bearing-capacity factors.
struct RigaPubblicata {
    int gradi; // friction angle
    double Nc;
    double Nq;
    double Ngamma;
};

// A worked example, as its thirteen box texts.
struct Esempio {
    std::string_view titolo;
    TestiCalcolo testi;
};

// An input the calculation refuses: one box of a worked example changed.
struct CasoRifiutato {
    std::string_view descrizione; // what the case means for a user
    std::size_t esempio;          // index of the worked example it changes
    std::size_t casella;          // index of the box
    std::string_view testo;       // the box's new text
};

// A footing of a published worked example, in the units the source gives it.
struct DatiPubblicati {
    std::string_view descrizione;
    double Bft, Lft, Dft; // sides and depth, feet
    double gammaPcf;      // unit weight, pounds per cubic foot
    double phi;           // degrees
    double cPsf;          // cohesion (or undrained strength), pounds per square foot
};

// A factor as the source prints it, beside the program's own.
struct FattorePubblicato {
    std::string_view nome;
    double StatoCalcolo::*campo;
    double pubblicato;
};

// One published ultimate bearing pressure of a worked example, and why the program's differs.
struct ConfrontoPubblicato {
    std::string_view fonte;
    const DatiPubblicati* dati;
    std::string_view metodo;
    double pubblicatoKsf; // kips per square foot
    std::span<const FattorePubblicato> fattori;
    std::string_view spiegazione;
    bool fuoriMetodo; // the program must refuse it
};

// The conversions to the program's units.
inline constexpr double metriPerPiede = 0.3048;
inline constexpr double kgfm3PerPcf = 16.0185;
inline constexpr double kgfm2PerKsf = 4882.43;

struct DatiPagina {
    std::span<const RigaPubblicata> tabella;
    std::span<const Esempio> esempi;
    std::span<const CasoRifiutato> rifiuti;
    std::span<const ConfrontoPubblicato> pubblicati;
};

// A page, or why none could be written (naming the row); never both.
struct Pagina {
    std::string testo;
    std::string errore;
};

// A computed factor agrees with a published one within this, in per cent, or within the
// published table's own rounding to two decimals when that is wider (near 1 it is 0.4 %).
inline constexpr double scartoAmmesso = 0.2;
inline constexpr double arrotondamentoPubblicato = 0.005;

// Vesic's factors, the classical table (Vesic 1973) as foundation-engineering textbooks and
// the 1992 edition of USACE EM 1110-1-1905, Table 4-4, give it.
inline constexpr RigaPubblicata tabellaVesic[] = {
    {5, 6.49, 1.57, 0.45},        {10, 8.35, 2.47, 1.22},     {15, 10.98, 3.94, 2.65},
    {20, 14.83, 6.40, 5.39},      {25, 20.72, 10.66, 10.88},  {30, 30.14, 18.40, 22.40},
    {35, 46.12, 33.30, 48.03},    {40, 75.31, 64.20, 109.41}, {45, 133.88, 134.88, 271.76},
    {50, 266.89, 319.07, 762.89},
};

// The page's own rows: the published table, the two worked examples, the refused inputs, the
// published worked examples.
DatiPagina datiValidazione();

// The factors the calculation takes for a friction angle typed in degrees.
FattoriPortanza fattoriInGradi(int gradi);

// (calcolato - pubblicato) / pubblicato, in per cent.
double scartoPercentuale(double calcolato, double pubblicato);

// Whether a computed factor agrees with the published one, as above.
bool concorda(double calcolato, double pubblicato);

// Writes the page from the core's calculation; refuses when a row's calculation fails or a
// factor does not agree with the published one.
Pagina componiPagina(const DatiPagina& dati);

} // namespace zolbrena
