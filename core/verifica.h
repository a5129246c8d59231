#pragma once

#include "calcolo.h"
#include "falda.h"
#include "nondrenato.h"
#include "stato.h"

#include <array>
#include <cstddef>

// The ultimate limit state checks of a shallow footing as the NTC 2018 set them (Approccio 2,
// A1+M1+R3): bearing capacity in two combinations and sliding on the base, on the limit load
// of the existing calculation. Values and reason codes only; the sentences are the window's.
namespace zolbrena {

// Characteristic actions on the foundation plane, daN (kgf).
struct AzioniCaratteristiche {
    double G1k = 0; // permanent structural, vertical
    double G2k = 0; // permanent non-structural, vertical
    double Qk = 0;  // variable, vertical
    double HG1k = 0;
    double HG2k = 0;
    double HQk = 0;
    // The moments of each action that move the resultant along B and along L, daN m.
    double MG1Bk = 0;
    double MG2Bk = 0;
    double MQBk = 0;
    double MG1Lk = 0;
    double MG2Lk = 0;
    double MQLk = 0;
};

// The seismic actions on the foundation from the structure's analysis at the life-safety limit
// state (SLV), daN and daN m: the vertical one is taken with both signs.
struct AzioniSismiche {
    double VE = 0;
    double HE = 0;
    double MEB = 0; // moves the resultant along B
    double MEL = 0; // along L
};

// The combination coefficient of the variable action in the seismic and quasi-permanent
// combinations: residential and office floors (NTC 2018 Tab. 2.5.I).
inline constexpr double psi2Residenziale = 0.3;

// Reinforced concrete and backfill together weigh about this much per cubic metre (daN/m3).
inline constexpr double pesoUnitarioFondazione = 2000;

struct DatiVerifica {
    AzioniCaratteristiche azioni;
    // The footing and the soil over it: B*L*D*pesoUnitario, or the typed pesoFondazione.
    bool pesoDaGeometria = true;
    double pesoUnitario = pesoUnitarioFondazione; // daN/m3
    double pesoFondazione = 0;                    // daN, when typed
    double attritoBase = 0;                       // degrees, friction of the base for sliding
    double adesione = 0;                          // daN/m2, adhesion of the base
    // A water table at the design depth falda.zw below the ground (not factored).
    bool faldaPresente = false;
    Falda falda{};
    // The short-term check in total stresses, on the undrained strength cu (daN/m2).
    bool nonDrenata = false;
    double cu = 0;
    double psi2 = psi2Residenziale;
    // The seismic combination E + G1 + G2 + psi2 Qk (NTC 2018 eq. 2.5.5), with the soil's own
    // inertia khk (the kinematic coefficient from the site's seismic study).
    bool sismica = false;
    AzioniSismiche sisma{};
    double khk = 0;
};

// The footing and the soil over it from the entered sides and depth, daN.
inline double pesoDallaGeometria(const StatoCalcolo& dati, double pesoUnitario) {
    return dati.B * dati.L * dati.D * pesoUnitario;
}

// A1 partial factors on one kind of action: favourable or unfavourable.
struct CoefficientiAzioni {
    double G1;
    double G2;
    double Q;
};

inline constexpr CoefficientiAzioni azioniSfavorevoli{1.3, 1.5, 1.5};
inline constexpr CoefficientiAzioni azioniFavorevoli{1.0, 0.8, 0.0};
inline constexpr double gammaRPortanza = 2.3;
inline constexpr double gammaRScorrimento = 1.1;

enum class Combinazione : std::size_t {
    portanzaSfavorevole, // bearing, vertical actions unfavourable
    portanzaFavorevole,  // bearing, vertical actions favourable: the more inclined load
    scorrimento,         // sliding, vertical favourable and horizontal unfavourable
};
inline constexpr std::size_t numeroCombinazioni = 3;

// The seismic checks, in the same places as the combinations: two of bearing, with the
// vertical seismic action down and up, and sliding with it up.
enum class ProvaSismica : std::size_t {
    portanzaConVE,   // V = G1k + W + G2k + psi2 Qk + VE
    portanzaSenzaVE, // V = G1k + W + G2k + psi2 Qk - VE
    scorrimento,     // sliding on the vertical force of portanzaSenzaVE
};

// The sets of three checks, in the document's order.
enum class Regime : std::size_t {
    drenato,           // long term, static
    nonDrenato,        // short term, static
    sismico,           // long term, seismic combination
    sismicoNonDrenato, // short term, seismic combination
};
inline constexpr std::size_t numeroRegimi = 4;

constexpr bool sismico(Regime r) {
    return r == Regime::sismico || r == Regime::sismicoNonDrenato;
}
constexpr bool drenato(Regime r) {
    return r == Regime::drenato || r == Regime::sismico;
}

// The lines of the margin's chart: the three combinations, the larger of the two seismic
// bearing checks, seismic sliding.
inline constexpr std::size_t numeroLineeMargine = 5;

// Paolucci and Pecker's factors for the soil's own inertia (Soils and Foundations 37(3),
// 1997): on the overburden, width and cohesion terms of the limit load.
struct FattoriCinematici {
    double zq = 1;
    double zgamma = 1;
    double zc = 1;
};

// The factors for a kinematic coefficient khk at a friction angle phi in degrees; 1 at
// khk = 0. khk must be below tan phi.
FattoriCinematici fattoriCinematici(double khk, double phi);
// Where the resultant falls along one side.
enum class PosizioneRisultante {
    terzoMedio,      // e <= side/6: the whole base is in compression
    fuoriTerzoMedio, // side/6 < e <= side/3: part of the base is not in compression
    oltreUnTerzo,    // e > side/3: less than half of the base is in compression
};

// What ends a check before its Ed/Rd, besides the calculation's own refusals.
enum class CausaEsito {
    nessuna,
    // Failed checks.
    fuoriDallaBase, // "la risultante cade fuori dalla base": B - 2eB or L - 2eL not positive
    sottospinta,    // "la sottospinta supera i carichi verticali": V - U not positive
    caricoSismicoNonPositivo,   // a seismic check's V, before the uplift, not positive
    orizzontaleOltreResistenza, // undrained bearing: H > A' cu
    // No verdict.
    inclinazioneTerreno, // undrained bearing: Annex D.3 has no ground-inclination factor
    nonFinito,           // an undrained limit load that is not a finite number
    resistenzaNonFinita, // Rd or Ed not a finite number, beyond any real footing
};

struct EsitoCombinazione {
    CoefficientiAzioni verticali{};
    CoefficientiAzioni orizzontali{};
    double gammaR = 0;
    double Vd = 0;                          // design vertical action, daN
    double Hd = 0;                          // design horizontal action, daN
    double VE = 0;                          // the seismic vertical action in Vd, with its sign, daN
    FattoriCinematici cinematici{};         // of the seismic checks; 1 in the static ones
    double Bp = StatoCalcolo::nonImpostato; // effective width B', m
    double Lp = StatoCalcolo::nonImpostato; // effective length L', m
    // The combination's eccentricities, eB + MBd/V and eL + MLd/V, along the entered sides;
    // Bp is the shorter effective side, whichever they make it.
    double eB = StatoCalcolo::nonImpostato; // m
    double eL = StatoCalcolo::nonImpostato; // m
    bool latiScambiati = false; // L - 2eL is the shorter effective side: B' lies along L
    double U = 0;               // the water's uplift on the base, daN
    // The overburden at the base (effective in the drained checks, total in the undrained)
    // and the width term's unit weight, daN/m2 and daN/m3.
    double q = StatoCalcolo::nonImpostato;
    double gammaLarghezza = StatoCalcolo::nonImpostato;
    PosizioneRisultante lungoB = PosizioneRisultante::terzoMedio;
    PosizioneRisultante lungoL = PosizioneRisultante::terzoMedio;
    bool nelNocciolo = true;
    CausaEsito causa = CausaEsito::nessuna;
    RisultatoNonDrenato nonDrenato{};             // the undrained bearing checks' limit load
    double Qlim = StatoCalcolo::nonImpostato;     // daN/m2, bearing only
    double Rd = StatoCalcolo::nonImpostato;       // daN
    double Ed = StatoCalcolo::nonImpostato;       // daN
    double rapporto = StatoCalcolo::nonImpostato; // Ed/Rd
    RifiutoCalcolo rifiutoCalcolo;                // the calculation's own refusal, if any
    StatoCalcolo stato; // the calculation with the design loads: every factor of the method

    bool calcolata() const { return !rifiutoCalcolo && causa == CausaEsito::nessuna; }
    bool verificata() const { return calcolata() && rapporto <= 1; }
    // The soil cannot carry the design load (a load too inclined for the friction angle, or
    // a cause of CausaEsito that fails the check): a failed check, though it has no Ed/Rd.
    bool nonSostenuta() const;
    // Calculated, or failed for want of a soil that carries the load: a verdict either way.
    bool determinata() const { return calcolata() || nonSostenuta(); }
};

enum class RifiutoVerifica {
    nessuno,
    azioneNegativa,        // a characteristic action below zero
    pesoNegativo,          // the footing's weight, or its unit weight, below zero
    attritoBaseFuoriCampo, // the base friction outside 0 to 90 degrees
    attritoBaseOltrePhi,   // the base friction above the soil's: the base cannot be rougher
    adesioneNegativa,
    momentoNegativo,             // a characteristic moment below zero
    profonditaFaldaNonValida,    // zw negative or not a number
    pesoSaturoNonValido,         // gammaSat not above the water's unit weight
    coesioneNonDrenataNonValida, // cu not above zero
    psi2FuoriCampo,              // psi2 outside 0 to 1
    azioneSismicaNegativa,       // VE or HE below zero
    momentoSismicoNegativo,      // MEB or MEL below zero
    khkNegativo,
    khkOltreTanPhi, // khk of tan phi or more: the soil's inertia alone would carry it away
};

// One set of checks as the result holds it.
struct InsiemeVerifiche {
    Regime regime;
    bool eseguito;
    const std::array<EsitoCombinazione, numeroCombinazioni>& esiti;
    std::size_t governante;
};

struct RisultatoVerifica {
    RifiutoVerifica rifiuto = RifiutoVerifica::nessuno;
    double peso = 0; // the footing's weight the actions include, daN (a G1 action)
    std::array<EsitoCombinazione, numeroCombinazioni> combinazioni{};
    // The farthest the resultant falls along each side over the checks run, with each
    // combination's eccentricities (those of "carichi.dat" without moments).
    PosizioneRisultante lungoB = PosizioneRisultante::terzoMedio;
    PosizioneRisultante lungoL = PosizioneRisultante::terzoMedio;
    // Both eccentricities together: the whole base is in compression only inside the kern,
    // the rhombus eB/B + eL/L <= 1/6, smaller than the two middle thirds; in every check run.
    bool nelNocciolo = true;
    // The first combination the soil cannot carry, else the calculated one with the largest
    // Ed/Rd; numeroCombinazioni if none. Of the drained checks.
    std::size_t governante = numeroCombinazioni;

    // The drained checks are not run at phi = 0 with the short-term check on.
    bool drenateEseguite = true;
    bool nonDrenateEseguite = false;
    // The short-term checks, in the same three combinations, and the one that governs them.
    std::array<EsitoCombinazione, numeroCombinazioni> nonDrenate{};
    std::size_t governanteNonDrenata = numeroCombinazioni;
    // The seismic checks (ProvaSismica), drained and, with the short-term check, undrained.
    bool sismicheEseguite = false;
    std::array<EsitoCombinazione, numeroCombinazioni> sismiche{};
    std::size_t governanteSismica = numeroCombinazioni;
    bool sismicheNonDrenateEseguite = false;
    std::array<EsitoCombinazione, numeroCombinazioni> sismicheNonDrenate{};
    std::size_t governanteSismicaNonDrenata = numeroCombinazioni;

    const EsitoCombinazione& operator[](Combinazione c) const {
        return combinazioni[static_cast<std::size_t>(c)];
    }
    // Every set in the document's order, run or not.
    std::array<InsiemeVerifiche, numeroRegimi> insiemi() const;
    // The check that governs over every set, as `governante` does within one; none when no
    // check has a verdict.
    const EsitoCombinazione* esitoGovernante() const;
    Regime regimeGovernante() const; // of esitoGovernante; drenato if none
    // The place (0 to 2) of esitoGovernante in its set; numeroCombinazioni if none.
    std::size_t combinazioneGovernante() const;
    // Ed/Rd of a line of the chart over the sets run, the larger; NaN where none has one.
    double rapportoDellaLinea(std::size_t linea) const;
    bool calcolata() const;     // no refusal of the inputs, and a verdict for every check run
    bool verificata() const;    // calcolata and every check satisfied
    bool nonVerificata() const; // a check with a verdict is not satisfied

private:
    // Where esitoGovernante stands: its set and its place in it.
    struct PostoGovernante {
        Regime regime = Regime::drenato;
        std::size_t combinazione = numeroCombinazioni;
    };
    PostoGovernante postoGovernante() const;
};

// The water's uplift on the entered base B x L with factor 1, daN: none without a water table.
double sottospintaSullaBase(const StatoCalcolo& dati, const DatiVerifica& d);

// The checks for the loaded values of `dati` (B, L, D, gamma, phi in degrees, c, eB, eL,
// alpha, omega; its Qh and Qv are ignored): the design loads of each combination take the
// place of Qv and Qh in the calculation, whose refusals each combination keeps. The uplift
// comes off the vertical load (the design vertical force V - U); the moments, always
// unfavourable, move the resultant by M/V. An entered eccentricity that alone puts the
// resultant outside the base stays the calculation's refusal, as the calculation window
// tells it. Allocates nothing.
RisultatoVerifica verifica(const StatoCalcolo& dati, const DatiVerifica& verifica);

} // namespace zolbrena
