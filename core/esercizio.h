#pragma once

#include "cedimenti.h"
#include "stato.h"
#include "verifica.h"

#include <array>
#include <cstddef>
#include <span>

// The serviceability check of the footing: the settlements under the characteristic and the
// quasi-permanent combination against the admissible one. Values and reason codes only; the
// sentences are the window's and the report's.
namespace zolbrena {

enum class CombinazioneEsercizio : std::size_t {
    rara,            // V = G1k + W + G2k + Qk
    quasiPermanente, // V = G1k + W + G2k + psi2 Qk
};
inline constexpr std::size_t numeroCombinazioniEsercizio = 2;

enum class RifiutoEsercizio {
    nessuno,
    verifica,             // the verification refused the inputs: `RisultatoVerifica::rifiuto`
    psi2NonValido,        // psi2 outside 0 to 1, which the verification refused
    ammissibileNonValido, // s_amm not a finite number above zero
};

struct EsitoEsercizio {
    double V = 0;      // the combination's vertical load with factor 1, daN
    double qNetta = 0; // (V - U)/(B L) - q', daN/m2
    RisultatoCedimenti cedimenti;
    // Each method's total against s_amm; cedimentoNonCalcolato where the method was not
    // computed.
    ConfrontoCedimento elastico;
    ConfrontoCedimento edometrico;
};

struct RisultatoEsercizio {
    RifiutoEsercizio rifiuto = RifiutoEsercizio::nessuno;
    double peso = 0; // W, the footing's weight as the verification took it, daN
    double U = 0;    // the water's uplift on the whole base, daN
    double q = 0;    // the effective overburden at the base q', daN/m2
    double psi2 = 0;
    double sAmm = 0; // mm
    std::array<EsitoEsercizio, numeroCombinazioniEsercizio> combinazioni{};

    const EsitoEsercizio& operator[](CombinazioneEsercizio c) const {
        return combinazioni[static_cast<std::size_t>(c)];
    }
    // The layers are usable (no `errore` in the settlements) and nothing was refused.
    bool calcolato() const;
    // Calcolato, and at least one settlement compared, each within s_amm.
    bool verificato() const;
    // A compared settlement above s_amm.
    bool nonVerificato() const;
};

// Both combinations on the whole base B x L of `dati` (the sides entered), the load taken as
// centred whatever the eccentricities. W is `verificata.peso`, the weight the ultimate checks
// of the same inputs took, and their refusal refuses these too; U and q' follow the water
// table of `d` as the ultimate checks take them. `sAmm` in mm. Allocates nothing.
RisultatoEsercizio esercizio(const StatoCalcolo& dati, const DatiVerifica& d,
                             const RisultatoVerifica& verificata, std::span<const Strato> strati,
                             double sAmm);

} // namespace zolbrena
